"""The maker's logo: a round emblem of three wavy bands and the word VANTEL, dark blue on
white. Drawn as a shape, so that it can be smoothed on 256 colours or cut to one ink on 16."""
import math

import shapes
from palettes import RAMP_TOP, ink_ramp
from picture import Picture

LOGO_WIDTH, LOGO_HEIGHT = 120, 42
LOGO_DEPTH = 8

EMBLEM_CX, EMBLEM_CY, EMBLEM_RADIUS = 21.0, 21.0, 17.0
WAVE_OFFSET = 6.0       # the two white waves lie this far above and below the centre
WAVE_AMPLITUDE = 2.5
WAVE_PERIOD = 5.0       # pixels per radian
WAVE_HALF_WIDTH = 2.2

WORD = "VANTEL"
LETTER_LEFT, LETTER_TOP = 42.0, 11.0
LETTER_WIDTH, LETTER_HEIGHT, LETTER_GAP = 11.0, 20.0, 2.0
STROKE_HALF_WIDTH = 1.8

# Strokes of each letter in a unit box (u to the right, v downwards).
LETTER_STROKES = {
    'V': [[(0, 0), (0.5, 1), (1, 0)]],
    'A': [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.66), (0.78, 0.66)]],
    'N': [[(0, 1), (0, 0), (1, 1), (1, 0)]],
    'T': [[(0, 0), (1, 0)], [(0.5, 0), (0.5, 1)]],
    'E': [[(1, 0), (0, 0), (0, 1), (1, 1)], [(0, 0.5), (0.8, 0.5)]],
    'L': [[(0, 0), (0, 1), (1, 1)]],
}


def _letter(ch, left, top):
    inner_w = LETTER_WIDTH - 2 * STROKE_HALF_WIDTH
    inner_h = LETTER_HEIGHT - 2 * STROKE_HALF_WIDTH
    x0, y0 = left + STROKE_HALF_WIDTH, top + STROKE_HALF_WIDTH
    return shapes.union(*(
        shapes.polyline([(x0 + u * inner_w, y0 + v * inner_h) for u, v in stroke],
                        STROKE_HALF_WIDTH)
        for stroke in LETTER_STROKES[ch]))


def _wave(centre_y):
    def distance(x, y):
        wave_y = centre_y + WAVE_AMPLITUDE * math.sin((x - EMBLEM_CX) / WAVE_PERIOD)
        return abs(y - wave_y) - WAVE_HALF_WIDTH
    return distance


def logo_shape(left=0.0, top=0.0):
    """The whole logo with its top left corner at (left, top)."""
    emblem = shapes.minus(
        shapes.disc(EMBLEM_CX, EMBLEM_CY, EMBLEM_RADIUS),
        shapes.union(_wave(EMBLEM_CY - WAVE_OFFSET), _wave(EMBLEM_CY + WAVE_OFFSET)))
    word = shapes.union(*(
        _letter(ch, LETTER_LEFT + i * (LETTER_WIDTH + LETTER_GAP), LETTER_TOP)
        for i, ch in enumerate(WORD)))
    whole = shapes.union(emblem, word)
    return lambda x, y: whole(x - left, y - top)


def logo():
    """The 256-colour logo: white paper (index 0) to dark blue ink (index 255)."""
    picture = Picture(LOGO_WIDTH, LOGO_HEIGHT, ink_ramp(), LOGO_DEPTH)
    shape = logo_shape()
    picture.paint(0, 0, LOGO_WIDTH, LOGO_HEIGHT,
                  lambda x, y: round(RAMP_TOP * shapes.coverage(shape, x, y)))
    return picture


def stamp_logo(picture, left, top, ink):
    """The logo in one ink, where it covers at least half a pixel; the rest stays as it is."""
    shape = logo_shape()
    picture.paint(left, top, LOGO_WIDTH, LOGO_HEIGHT,
                  lambda x, y: ink if shape(x, y) <= 0 else None)
