"""Writers and readers for the two image formats the program carries.

Images are lists of rows, top row first; a pixel is an (r, g, b) tuple, or (r, g, b, a) for PNG.
Output is deterministic: the same pixels always give the same bytes.
"""

import struct
import zlib

BMP_FILE_HEADER = "<2sIHHI"
BMP_INFO_HEADER = "<IiiHHIIiiII"
PIXELS_PER_METRE_96_DPI = 3780


def palette_of(pixels, size):
    """The colours of an image in order of first use (top row first), padded with black."""
    colours = []
    seen = set()
    for row in pixels:
        for colour in row:
            if colour not in seen:
                seen.add(colour)
                colours.append(colour)
    if len(colours) > size:
        raise ValueError(f"{len(colours)} colours do not fit a palette of {size}")
    return colours + [(0, 0, 0)] * (size - len(colours))


def fit_colours(pixels, limit, keep):
    """Merges the rarest colours not in `keep` into their nearest ones until `limit` remain."""
    counts = {}
    for row in pixels:
        for colour in row:
            counts[colour] = counts.get(colour, 0) + 1
    while len(counts) > limit:
        rarest = min((c for c in counts if c not in keep), key=lambda c: (counts[c], c))
        nearest = min((c for c in counts if c != rarest),
                      key=lambda c: (sum((a - b) ** 2 for a, b in zip(c, rarest)), c))
        counts[nearest] += counts.pop(rarest)
        pixels = [[nearest if colour == rarest else colour for colour in row] for row in pixels]
    return pixels


def bmp8_bytes(pixels, palette_size):
    """A Windows BMP: 8 bits per pixel, rows bottom-up padded to 4 bytes, biClrUsed = palette."""
    height = len(pixels)
    width = len(pixels[0])
    palette = palette_of(pixels, palette_size)
    index = {}
    for i, colour in enumerate(palette):
        index.setdefault(colour, i)
    stride = (width + 3) & ~3
    rows = bytearray()
    for row in reversed(pixels):
        rows += bytes(index[colour] for colour in row)
        rows += bytes(stride - width)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = struct.calcsize(BMP_FILE_HEADER) + struct.calcsize(BMP_INFO_HEADER) + len(table)
    info = struct.pack(BMP_INFO_HEADER, 40, width, height, 1, 8, 0, len(rows),
                       PIXELS_PER_METRE_96_DPI, PIXELS_PER_METRE_96_DPI, palette_size, 0)
    head = struct.pack(BMP_FILE_HEADER, b"BM", offset + len(rows), 0, 0, offset)
    return head + info + table + bytes(rows)


def read_bmp8(data):
    """The pixels of an 8-bit BMP as written above (bottom-up, uncompressed)."""
    magic, file_size, _, _, offset = struct.unpack_from(BMP_FILE_HEADER, data, 0)
    fields = struct.unpack_from(BMP_INFO_HEADER, data, struct.calcsize(BMP_FILE_HEADER))
    header_size, width, height, planes, bits, compression, _, _, _, colours_used, _ = fields
    if magic != b"BM" or header_size != 40 or planes != 1 or bits != 8 or compression != 0:
        raise ValueError("not an uncompressed 8-bit BMP with a BITMAPINFOHEADER")
    if file_size != len(data) or height <= 0:
        raise ValueError("BMP size fields do not match the data")
    table_at = struct.calcsize(BMP_FILE_HEADER) + header_size
    palette = [(data[table_at + 4 * i + 2], data[table_at + 4 * i + 1], data[table_at + 4 * i])
               for i in range(colours_used)]
    stride = (width + 3) & ~3
    pixels = []
    for y in range(height):
        start = offset + (height - 1 - y) * stride
        pixels.append([palette[i] for i in data[start:start + width]])
    return pixels


def _png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png_bytes(pixels):
    """An RGBA PNG, 8 bits per channel, no filtering."""
    height = len(pixels)
    width = len(pixels[0])
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header)
            + _png_chunk(b"IDAT", zlib.compress(raw, 9)) + _png_chunk(b"IEND", b""))


def read_png_rgba(data):
    """(width, height, raw scanlines) of a PNG written by png_bytes, for comparing pictures."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at = 8
    header = None
    compressed = b""
    while at < len(data):
        (length,) = struct.unpack_from(">I", data, at)
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    width, height = header[0], header[1]
    return width, height, header[2:], zlib.decompress(compressed)
