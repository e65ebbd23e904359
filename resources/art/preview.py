#!/usr/bin/env python3
"""Composes a skinned window frame from the skin bitmaps, tiled as the frame paints them.

    preview.py OUT.png [WIDTH HEIGHT [STATE]]     STATE: normal (default) or maximised

The client area is filled with the form colour; the caption text is not drawn.
"""

import pathlib
import sys

import imagefile

FORM_COLOUR = (0xEA, 0xEA, 0xEA)
BITMAPS = pathlib.Path(__file__).resolve().parent.parent / "bitmap"


def load(name):
    return imagefile.read_bmp8((BITMAPS / f"{name}.bmp").read_bytes())


def compose(width, height, maximised=False):
    canvas = [[FORM_COLOUR] * width for _ in range(height)]
    bar, buttons, border = load("SKINCAPBAR"), load("SKINCAPBTN"), load("SKINBORDER")

    def draw(bitmap, source_x, slice_width, x, y):
        for row_index, row in enumerate(bitmap):
            for dx in range(slice_width):
                if 0 <= y + row_index < height and 0 <= x + dx < width:
                    canvas[y + row_index][x + dx] = row[source_x + dx]

    left, right = 100, 100
    middle = len(bar[0]) - left - right
    button = len(buttons[0]) // 4
    piece = len(border[0]) // 5
    caption = len(bar)
    draw(bar, 0, left, 0, 0)
    for i in range((width - left - right + middle - 1) // middle):
        draw(bar, left, middle, left + i * middle, 0)
    draw(bar, left + middle, right, width - right, 0)
    draw(buttons, 3 * button, button, width - 3 * button - 3, 4)
    draw(buttons, (1 if maximised else 2) * button, button, width - 2 * button - 3, 4)
    draw(buttons, 0, button, width - button - 3, 4)
    for i in range((height - caption - 1) // piece):
        draw(border, 0, piece, 0, caption + i * piece)
        draw(border, 3 * piece, piece, width - piece, caption + i * piece)
    draw(border, piece, piece, 0, height - piece)
    for i in range((width - piece - 1) // piece):
        draw(border, 2 * piece, piece, (i + 1) * piece, height - piece)
    draw(border, 4 * piece, piece, width - piece, height - piece)
    return canvas


def main(argv):
    width, height = (int(argv[2]), int(argv[3])) if len(argv) > 3 else (524, 396)
    maximised = len(argv) > 4 and argv[4] == "maximised"
    canvas = compose(width, height, maximised)
    rgba = [[colour + (255,) for colour in row] for row in canvas]
    pathlib.Path(argv[1]).write_bytes(imagefile.png_bytes(rgba))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
