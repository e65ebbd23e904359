#!/usr/bin/env python3
"""Draws the program's bitmaps and icons and writes them under the resources folder.

    make_art.py [RESOURCES_DIR]     default: the folder above this script

The output is deterministic; the committed files are exactly what this script writes.
"""

import pathlib
import sys

import findglyph
import imagefile
import logo
import skin

ICON_SIZE = 48
ICON_MARGIN = 3


def assets():
    """Relative path -> file bytes, for every asset."""
    return {
        "bitmap/SKINCAPBAR.bmp": imagefile.bmp8_bytes(skin.caption_bar(), skin.CAPTION_PALETTE),
        "bitmap/SKINCAPBTN.bmp": imagefile.bmp8_bytes(skin.caption_buttons(), skin.BUTTONS_PALETTE),
        "bitmap/SKINBORDER.bmp": imagefile.bmp8_bytes(skin.border(), skin.BORDER_PALETTE),
        "bitmap/FINDGLYPH.bmp": imagefile.bmp8_bytes(findglyph.find_glyph(), 256),
        "icon/Quenlo.png": imagefile.png_bytes(logo.render(ICON_SIZE, ICON_MARGIN)),
        "desktop/quenlo.svg": logo.svg(ICON_SIZE, ICON_MARGIN).encode(),
    }


def main(argv):
    here = pathlib.Path(__file__).resolve().parent
    root = pathlib.Path(argv[1]) if len(argv) > 1 else here.parent
    for name, data in assets().items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
