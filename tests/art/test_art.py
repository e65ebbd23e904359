#!/usr/bin/env python3
"""Checks the committed bitmaps and icons: BMP layout, sizes, palettes, the seams between the skin
slices, and that every file is exactly what resources/art/make_art.py makes."""

import pathlib
import struct
import sys
import unittest

sys.dont_write_bytecode = True

RESOURCES = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else
                         pathlib.Path(__file__).resolve().parents[2] / "resources")
sys.path.insert(0, str(RESOURCES / "art"))

import imagefile  # noqa: E402
import make_art  # noqa: E402

# file, width, height, palette entries
BITMAPS = [
    ("SKINCAPBAR", 240, 30, 97),
    ("SKINCAPBTN", 76, 20, 19),
    ("SKINBORDER", 30, 6, 16),
    ("FINDGLYPH", 32, 16, 256),
]


def bitmap(name):
    return imagefile.read_bmp8((RESOURCES / "bitmap" / f"{name}.bmp").read_bytes())


class BitmapFormat(unittest.TestCase):
    def test_headers_are_plain_8_bit_bottom_up_with_the_palette_size(self):
        for name, width, height, colours in BITMAPS:
            with self.subTest(name):
                data = (RESOURCES / "bitmap" / f"{name}.bmp").read_bytes()
                magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data)
                info = struct.unpack_from("<IiiHHIIiiII", data, 14)
                self.assertEqual((magic, size), (b"BM", len(data)))
                # A positive height means bottom-up rows.
                self.assertEqual(info[:6], (40, width, height, 1, 8, 0))
                self.assertEqual(info[9], colours)  # biClrUsed
                self.assertEqual(offset, 14 + 40 + 4 * colours)
                self.assertEqual(len(data) - offset, ((width + 3) & ~3) * height)


class Seams(unittest.TestCase):
    """The frame tiles the slices next to each other; neighbouring edges must agree."""

    def setUp(self):
        self.bar = bitmap("SKINCAPBAR")

    def column(self, pixels, x):
        return [row[x] for row in pixels]

    def test_middle_tile_repeats_and_meets_both_end_parts(self):
        for x in (99, 139, 140):  # left part | tile ... tile | tile ... tile | right part
            with self.subTest(x=x):
                self.assertEqual(self.column(self.bar, x), self.column(self.bar, 100))

    def test_glyph_backgrounds_match_the_bar_under_the_buttons(self):
        buttons = bitmap("SKINCAPBTN")
        for glyph, bar_x in enumerate((218, 199, 199, 180)):
            for x in (0, 1, 17, 18):  # columns outside every glyph
                with self.subTest(glyph=glyph, x=x):
                    self.assertEqual(self.column(buttons, 19 * glyph + x),
                                     self.column(self.bar, bar_x + x)[4:24])

    def test_border_pieces_continue_the_bar_edges_and_inner_line(self):
        border = bitmap("SKINBORDER")
        bottom = self.bar[-1]
        self.assertEqual(border[0][0:6], bottom[0:6], "left side under the left part")
        self.assertEqual(border[0][18:24], bottom[234:240], "right side under the right part")
        self.assertTrue(all(row[0:6] == border[0][0:6] for row in border), "left side tiles down")
        self.assertTrue(all(row[18:24] == border[0][18:24] for row in border), "right side too")
        line = bottom[120]
        self.assertEqual(border[0][11:18] + border[0][24:25], [line] * 8,
                         "the corners and the bottom edge carry the inner line across")


class FindGlyph(unittest.TestCase):
    def test_background_is_the_key_and_the_disabled_copy_is_grey(self):
        pixels = bitmap("FINDGLYPH")
        key = pixels[-1][0]
        self.assertEqual(key, (0xFF, 0x00, 0xFF))
        enabled = {c for row in pixels for c in row[:16]} - {key}
        disabled = {c for row in pixels for c in row[16:]} - {key}
        self.assertTrue(enabled and disabled)
        self.assertTrue(all(r == g == b for r, g, b in disabled))


class Generated(unittest.TestCase):
    def test_committed_files_are_what_the_generator_makes(self):
        for name, data in make_art.assets().items():
            with self.subTest(name):
                committed = (RESOURCES / name).read_bytes()
                if name.endswith(".png"):  # compressed bytes may vary with zlib; compare pixels
                    self.assertEqual(imagefile.read_png_rgba(committed),
                                     imagefile.read_png_rgba(data))
                else:
                    self.assertEqual(committed, data)


if __name__ == "__main__":
    unittest.main()
