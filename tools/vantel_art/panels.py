"""Plain panels: the uniform grey squares and the status panel with its logo."""
from logo import LOGO_HEIGHT, stamp_logo
from palettes import BLACK, DARK_GREY, LIGHT_GREY, NAVY, SYSTEM_16, WHITE
from picture import Picture

DEPTH = 4
SQUARE_SIZE = 48

STATUS_WIDTH, STATUS_HEIGHT = 520, 317
BOX_WIDTH, BOX_HEIGHT = 400, 160
LOGO_MARGIN = 16


def uniform_square(colour):
    return Picture(SQUARE_SIZE, SQUARE_SIZE, SYSTEM_16, DEPTH, fill=colour)


def _edges(picture, left, top, right, bottom, top_left, bottom_right):
    """Two-pixel three-dimensional edges. top_left and bottom_right each give the colours of
    the outer and the inner line: light above dark looks raised, dark above light sunken."""
    for depth in (0, 1):
        l, t, r, b = left + depth, top + depth, right - depth, bottom - depth
        picture.fill_rect(l, t, r, t, top_left[depth])
        picture.fill_rect(l, t, l, b, top_left[depth])
        picture.fill_rect(l, b, r, b, bottom_right[depth])
        picture.fill_rect(r, t, r, b, bottom_right[depth])


def status_panel():
    """A grey panel with a raised border, a sunken box in its middle and the logo at the
    lower left."""
    panel = Picture(STATUS_WIDTH, STATUS_HEIGHT, SYSTEM_16, DEPTH, fill=LIGHT_GREY)
    _edges(panel, 0, 0, STATUS_WIDTH - 1, STATUS_HEIGHT - 1,
           top_left=(LIGHT_GREY, WHITE), bottom_right=(BLACK, DARK_GREY))
    box_left = (STATUS_WIDTH - BOX_WIDTH) // 2
    box_top = (STATUS_HEIGHT - BOX_HEIGHT) // 2
    _edges(panel, box_left, box_top, box_left + BOX_WIDTH - 1, box_top + BOX_HEIGHT - 1,
           top_left=(DARK_GREY, BLACK), bottom_right=(WHITE, LIGHT_GREY))
    stamp_logo(panel, LOGO_MARGIN, STATUS_HEIGHT - LOGO_MARGIN - LOGO_HEIGHT, NAVY)
    return panel
