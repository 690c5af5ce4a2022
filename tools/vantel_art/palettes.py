"""Colour tables of the pictures. Every 16-colour picture uses the standard 16-colour system
palette, so that toolbar code that swaps the button-face grey for the user's colours finds it
at its usual index."""

BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, LIGHT_GREY = range(8)
DARK_GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)

SYSTEM_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# The logo's ink: a dark blue. The 256-colour logo uses a ramp from white (index 0) to this ink
# (index 255), so that the lettering's edges can be smoothed.
LOGO_INK = (0, 40, 120)
RAMP_TOP = 255


def ink_ramp(paper=(255, 255, 255), ink=LOGO_INK):
    """256 colours from paper to ink; index i is i/255 of the way."""
    return [tuple(round(p + (k - p) * i / RAMP_TOP) for p, k in zip(paper, ink))
            for i in range(RAMP_TOP + 1)]
