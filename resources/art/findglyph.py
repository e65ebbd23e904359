"""The Find button's glyph: a torch pointing down to the right, and a grey copy for disabled.

Two 16 x 16 pictures side by side. The button draws the bottom-left pixel's colour transparent,
so the background is a key colour that appears nowhere in the pictures.
"""

KEY = (0xFF, 0x00, 0xFF)
OUTLINE = (0x1E, 0x2C, 0x48)
DISABLED_OUTLINE = (0x8C, 0x8C, 0x8C)
COLOURS = {
    ".": KEY,
    "o": OUTLINE,
    "w": (0xFF, 0xFF, 0xFF),  # body and head, lit side
    "b": (0x9C, 0xCF, 0xF6),  # light blue shade
    "B": (0x5E, 0xA2, 0xE4),  # head, shadow side
    "r": (0xE0, 0x22, 0x22),  # switch
    "p": (0xDD, 0xEE, 0xFC),  # lens
}

# Every edge runs at 45 degrees to the torch, so it stays crisp at this size.
TORCH = """
..oo............
.owwo...........
owwwwo..........
obwwwro.........
.obwwrro........
..obwwwwo.......
...obwwwwooo....
....obwwwwwwo...
.....obwbbwwwo..
......obbbbwwwo.
......oBbbbbwppo
......oBBbbbppo.
.......oBBbppo..
........oBppo...
.........opo....
..........o.....
""".split()


def _grey(colour):
    if colour == KEY:
        return KEY
    if colour == OUTLINE:
        return DISABLED_OUTLINE
    r, g, b = colour
    level = round(0x90 + (0.30 * r + 0.59 * g + 0.11 * b) * 0.42)
    return (level,) * 3


def find_glyph():
    torch = [[COLOURS[c] for c in row] for row in TORCH]
    return [row + [_grey(c) for c in row] for row in torch]
