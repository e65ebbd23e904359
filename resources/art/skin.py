"""The three skin bitmaps of the window frame: caption bar, caption-button glyphs, border pieces.

The frame is painted from slices of these (caption bar 100 | 40 tiled | 100; glyphs 19 x 20 at
y 4; border pieces 6 x 6), so they share one set of rows and columns:

    caption bar row 0     outer edge              x: 0 outer edge
    row 1                 highlight                  1..4 frame face
    rows 2..27            light gradient             5 inner line (content starts at 6)
    row 28                frame face
    row 29                inner line from x 5 to CW-6; the side pieces continue it downward

Every row of the striped part is one colour across, so the middle tile repeats seamlessly and
a glyph copied opaque at y 4 matches the bar behind it row for row.
"""

import imagefile
import logo

CAPTION_WIDTH = 240
CAPTION_HEIGHT = 30
CAPTION_LEFT = 100
BUTTON_WIDTH = 19
BUTTON_HEIGHT = 20
BUTTON_TOP = 4
PIECE = 6
CAPTION_PALETTE = 97
BUTTONS_PALETTE = 19
BORDER_PALETTE = 16

EDGE = (0x8C, 0x8C, 0x8C)
HIGHLIGHT = (0xFF, 0xFF, 0xFF)
GRADIENT_TOP = 0xF7
FACE = (0xE4, 0xE4, 0xE4)
LINE = (0xC2, 0xC2, 0xC2)
GLYPH = (0x26, 0x26, 0x26)
LOGO_LEFT = 10
LOGO_TOP = 6
LOGO_SIZE = 16
GLOW_CENTRE = (18.0, 13.5)
GLOW_RADII = (72.0, 16.0)
GLOW_STRENGTH = 0.55


def stripe(row):
    """The colour of a caption bar row wherever the bar is plain stripes (x 1 to 238)."""
    if row == 0:
        return EDGE
    if row == 1:
        return HIGHLIGHT
    if row >= CAPTION_HEIGHT - 2:
        return FACE
    level = GRADIENT_TOP + (FACE[0] - GRADIENT_TOP) * (row - 2) / (CAPTION_HEIGHT - 5)
    return (round(level),) * 3


def _glow(x, y):
    """How far toward white the highlight behind the logo lifts a pixel (0 at x 90 and beyond)."""
    dx = (x - GLOW_CENTRE[0]) / GLOW_RADII[0]
    dy = (y - GLOW_CENTRE[1]) / GLOW_RADII[1]
    falloff = max(0.0, 1.0 - dx * dx - dy * dy)
    return GLOW_STRENGTH * falloff * falloff


def _lift(colour, amount):
    return tuple(round(c + (255 - c) * amount) for c in colour)


def _over(base, rgba):
    *rgb, alpha = rgba
    return tuple(round(b + (c - b) * alpha / 255) for b, c in zip(base, rgb))


def caption_bar():
    last = CAPTION_WIDTH - 1
    pixels = []
    for y in range(CAPTION_HEIGHT):
        row = []
        for x in range(CAPTION_WIDTH):
            if y == 0 or x in (0, last):
                row.append(EDGE)
            elif y == CAPTION_HEIGHT - 1:
                row.append(LINE if PIECE - 1 <= x <= last - (PIECE - 1) else FACE)
            elif x < CAPTION_LEFT and 2 <= y < CAPTION_HEIGHT - 2:
                row.append(_lift(stripe(y), _glow(x, y)))
            else:
                row.append(stripe(y))
        pixels.append(row)
    mark = logo.render(LOGO_SIZE, 0)
    for y, mark_row in enumerate(mark):
        for x, rgba in enumerate(mark_row):
            at = pixels[LOGO_TOP + y]
            at[LOGO_LEFT + x] = _over(at[LOGO_LEFT + x], rgba)
    keep = {EDGE, FACE, LINE} | {stripe(y) for y in range(CAPTION_HEIGHT)}
    return imagefile.fit_colours(pixels, CAPTION_PALETTE, keep)


# Glyphs inside a 19 x 20 button: a 9 x 9 box at x 5..13, y 5..13, level with the caption text.
GLYPH_LEFT = 5
GLYPH_TOP = 5
GLYPH_SIZE = 9


def _close(x, y):
    across, down = x - GLYPH_LEFT, y - GLYPH_TOP
    return 0 <= down < GLYPH_SIZE and (across == down or GLYPH_SIZE - 1 - across == down)


def _square(x, y, left, top, side):
    inside = left <= x < left + side and top <= y < top + side
    return inside and (x in (left, left + side - 1) or y in (top, top + side - 1))


def _restore(x, y):
    # A 7 x 7 window in front (bottom left), the one behind showing above and to the right.
    front_left, front_top = GLYPH_LEFT, GLYPH_TOP + 2
    in_front = front_left <= x < front_left + 7 and front_top <= y < front_top + 7
    return _square(x, y, front_left, front_top, 7) or (
        not in_front and _square(x, y, GLYPH_LEFT + 2, GLYPH_TOP, 7))


def _maximise(x, y):
    return _square(x, y, GLYPH_LEFT, GLYPH_TOP, GLYPH_SIZE)


def _minimise(x, y):
    return y == GLYPH_TOP + GLYPH_SIZE // 2 and GLYPH_LEFT <= x < GLYPH_LEFT + GLYPH_SIZE


GLYPHS = (_close, _restore, _maximise, _minimise)


def caption_buttons():
    pixels = []
    for y in range(BUTTON_HEIGHT):
        row = []
        for glyph in GLYPHS:
            for x in range(BUTTON_WIDTH):
                row.append(GLYPH if glyph(x, y) else stripe(BUTTON_TOP + y))
        pixels.append(row)
    return pixels


def border():
    """Left side, bottom-left corner, bottom edge, right side, bottom-right corner, 6 x 6 each."""
    inner = PIECE - 1

    def left(x, y):
        return EDGE if x == 0 else LINE if x == inner else FACE

    def bottom_left(x, y):
        return EDGE if x == 0 or y == inner else LINE if (x, y) == (inner, 0) else FACE

    def bottom(x, y):
        return EDGE if y == inner else LINE if y == 0 else FACE

    def right(x, y):
        return EDGE if x == inner else LINE if x == 0 else FACE

    def bottom_right(x, y):
        return EDGE if x == inner or y == inner else LINE if (x, y) == (0, 0) else FACE

    pieces = (left, bottom_left, bottom, right, bottom_right)
    return [[piece(x, y) for piece in pieces for x in range(PIECE)] for y in range(PIECE)]
