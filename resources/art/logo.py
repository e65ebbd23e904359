"""The Quenlo logo: a blue rounded tile with a white magnifying glass.

One geometry, in units of the tile's side, drives the caption bar's 16-pixel logo, the program
icon and the scalable icon, so they always match.
"""

import math

TILE_RADIUS = 0.22
TILE_TOP = (0x4C, 0xA2, 0xF2)
TILE_BOTTOM = (0x1B, 0x5C, 0xC6)
LENS_CENTRE = 0.42
LENS_OUTER = 0.28
LENS_INNER = 0.165
HANDLE_FROM = 0.62
HANDLE_TO = 0.78
HANDLE_RADIUS = 0.085
WHITE = (255, 255, 255)
SAMPLES = 8


def _in_tile(x, y):
    r = TILE_RADIUS
    dx = max(r - x, 0.0, x - (1 - r))
    dy = max(r - y, 0.0, y - (1 - r))
    return 0 <= x <= 1 and 0 <= y <= 1 and dx * dx + dy * dy <= r * r


def _in_glass(x, y):
    d = math.hypot(x - LENS_CENTRE, y - LENS_CENTRE)
    if LENS_INNER <= d <= LENS_OUTER:
        return True
    # The handle is a capsule on the diagonal: project onto its axis, clamp, measure.
    t = min(max((x + y) / 2, HANDLE_FROM), HANDLE_TO)
    return math.hypot(x - t, y - t) <= HANDLE_RADIUS


def _sample(x, y):
    """The colour at a point of the unit tile, or None outside it."""
    if not _in_tile(x, y):
        return None
    if _in_glass(x, y):
        return WHITE
    return tuple(round(a + (b - a) * y) for a, b in zip(TILE_TOP, TILE_BOTTOM))


def render(size, margin):
    """RGBA pixels of the logo on a transparent square of `size`, the tile `margin` pixels in."""
    side = size - 2 * margin
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px - margin + (sx + 0.5) / SAMPLES) / side
                    y = (py - margin + (sy + 0.5) / SAMPLES) / side
                    colour = _sample(x, y)
                    if colour is not None:
                        covered += 1
                        total = [t + c for t, c in zip(total, colour)]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(t / covered) for t in total)
                           + (round(255 * covered / SAMPLES ** 2),))
        pixels.append(row)
    return pixels


def svg(size, margin):
    """The same logo as a scalable picture on a `size` unit canvas."""
    side = size - 2 * margin

    def at(value):
        return f"{margin + value * side:g}"

    def length(value):
        return f"{value * side:g}"

    def hexcolour(rgb):
        return "#%02x%02x%02x" % rgb

    ring = (LENS_OUTER + LENS_INNER) / 2
    white = 'stroke="#ffffff"'
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}"'
        f' viewBox="0 0 {size} {size}">',
        "  <defs>",
        '    <linearGradient id="tile" x1="0" y1="0" x2="0" y2="1">',
        f'      <stop offset="0" stop-color="{hexcolour(TILE_TOP)}"/>',
        f'      <stop offset="1" stop-color="{hexcolour(TILE_BOTTOM)}"/>',
        "    </linearGradient>",
        "  </defs>",
        f'  <rect x="{at(0)}" y="{at(0)}" width="{length(1)}" height="{length(1)}"'
        f' rx="{length(TILE_RADIUS)}" fill="url(#tile)"/>',
        f'  <circle cx="{at(LENS_CENTRE)}" cy="{at(LENS_CENTRE)}" r="{length(ring)}" fill="none"'
        f' {white} stroke-width="{length(LENS_OUTER - LENS_INNER)}"/>',
        f'  <line x1="{at(HANDLE_FROM)}" y1="{at(HANDLE_FROM)}" x2="{at(HANDLE_TO)}"'
        f' y2="{at(HANDLE_TO)}" {white} stroke-width="{length(2 * HANDLE_RADIUS)}"'
        ' stroke-linecap="round"/>',
        "</svg>",
        "",
    ])
