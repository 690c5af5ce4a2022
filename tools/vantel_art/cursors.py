"""The two cursors, 32 x 32 monochrome: black shapes with a white outline, so that they show
on dark and light backgrounds alike; everything else is transparent."""
import math

import shapes
from dib_files import CURSOR_SIZE

OUTLINE = 1.0    # width of the white outline around the black strokes, in pixels
DIAGONAL = math.sqrt(0.5)

# Magnifying glass: lens at the upper left, handle towards the lower right. The hotspot is
# the pixel at the centre of the lens.
ZOOM_HOTSPOT = (15, 14)
LENS_RADIUS, LENS_HALF_WIDTH = 8.0, 1.0
HANDLE_END = (28.5, 27.5)
HANDLE_HALF_WIDTH = 1.6

# Not-allowed sign: a ring crossed by a bar from upper left to lower right. The hotspot is the
# top left pixel.
NOT_ALLOWED_HOTSPOT = (0, 0)
SIGN_CENTRE = (15.5, 15.5)
SIGN_RADIUS, SIGN_HALF_WIDTH = 11.5, 1.75


def _rows(black, white):
    """Cursor rows from two shapes, tested at each pixel's centre: black wins over white. A
    centre exactly on an edge stays out, so that round shapes get no one-pixel bumps where
    their edge passes through pixel centres along the axes."""
    def pixel(x, y):
        cx, cy = x + 0.5, y + 0.5
        if black(cx, cy) < 0:
            return 'k'
        return 'w' if white(cx, cy) < 0 else ' '
    return [''.join(pixel(x, y) for x in range(CURSOR_SIZE)) for y in range(CURSOR_SIZE)]


def zoom():
    cx, cy = ZOOM_HOTSPOT[0] + 0.5, ZOOM_HOTSPOT[1] + 0.5
    reach = LENS_RADIUS + LENS_HALF_WIDTH
    handle = shapes.capsule(cx + reach * DIAGONAL, cy + reach * DIAGONAL, *HANDLE_END,
                            HANDLE_HALF_WIDTH)
    black = shapes.union(shapes.ring(cx, cy, LENS_RADIUS, LENS_HALF_WIDTH), handle)
    # The glass itself is white, so that the hotspot at its centre stays visible.
    white = shapes.union(shapes.disc(cx, cy, reach + OUTLINE), shapes.grown(handle, OUTLINE))
    return _rows(black, white), ZOOM_HOTSPOT


def not_allowed():
    cx, cy = SIGN_CENTRE
    inner = SIGN_RADIUS - SIGN_HALF_WIDTH
    ring = shapes.ring(cx, cy, SIGN_RADIUS, SIGN_HALF_WIDTH)
    bar = shapes.capsule(cx - inner * DIAGONAL, cy - inner * DIAGONAL,
                         cx + inner * DIAGONAL, cy + inner * DIAGONAL, SIGN_HALF_WIDTH)
    black = shapes.union(ring, bar)
    white = shapes.grown(black, OUTLINE)
    return _rows(black, white), NOT_ALLOWED_HOTSPOT
