"""Pages: the drawing of a sheet of paper shared by the toolbar buttons, and the two 16 x 16
icons of the page list (a page to print, a page taken out of the print)."""
from palettes import BLACK, BLUE, RED, SYSTEM_16, WHITE, YELLOW
from picture import Picture

ICON_SIZE = 16
ICON_DEPTH = 4
FOLD = 3  # size of the turned-down top right corner


def draw_page(picture, left, top, width, height, paper, ink=BLACK, fold=FOLD):
    """A sheet with an outline and a turned-down top right corner."""
    right, bottom = left + width - 1, top + height - 1
    fold_left = right - fold
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            into_fold = x - fold_left - (y - top)  # > 0 above the fold's diagonal: cut away
            if into_fold > 0:
                continue
            edge = x in (left, right) or y in (top, bottom) or into_fold == 0
            picture.set(x, y, ink if edge else paper)
    for i in range(fold + 1):  # the flap's two folded edges
        picture.set(fold_left, top + i, ink)
        picture.set(fold_left + i, top + fold, ink)


# The page of both icons: columns 2 to 13, rows 1 to 14, on white.
PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT = 2, 1, 12, 14
TEXT_LEFT, TEXT_RIGHT, LAST_LINE_RIGHT = 4, 11, 8
TEXT_ROWS = (4, 6, 8, 10, 12)


def _icon_with_page():
    icon = Picture(ICON_SIZE, ICON_SIZE, SYSTEM_16, ICON_DEPTH, fill=WHITE)
    draw_page(icon, PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT, paper=YELLOW)
    return icon


def page_to_print():
    """A yellow page with blue lines of text."""
    icon = _icon_with_page()
    for row in TEXT_ROWS:
        right = LAST_LINE_RIGHT if row == TEXT_ROWS[-1] else TEXT_RIGHT
        icon.fill_rect(TEXT_LEFT, row, right, row, BLUE)
    return icon


def page_removed():
    """A yellow page crossed out by a red X, two pixels thick, corner to corner."""
    icon = _icon_with_page()
    last = ICON_SIZE - 1
    for i in range(1, last - 1):
        for dx in (0, 1):
            icon.set(i + dx, i, RED)
            icon.set(last - i - dx, i, RED)
    return icon
