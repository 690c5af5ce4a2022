"""The button images of the print preview window's toolbars, as pixel art on the button-face
grey. Each image is 21 x 18 pixels; the strips put them side by side in toolbar order."""
from page_icons import draw_page
from palettes import AQUA, BLACK, BLUE, DARK_GREY, LIGHT_GREY, NAVY, RED, SYSTEM_16, WHITE
from picture import Picture, flipped, mirrored

BUTTON_WIDTH, BUTTON_HEIGHT = 21, 18
PRINT_BAR_WIDTH, PRINT_BAR_HEIGHT = 76, 15
DEPTH = 4

# Colours of the pixel art; a stamp's 's' takes the ink of the stamp.
KEY = {'.': LIGHT_GREY, 'k': BLACK, 'w': WHITE, 'g': DARK_GREY, 'b': BLUE, 'n': NAVY, 'c': AQUA}

ARROW_POINTER = [
    "k",
    "kk",
    "kwk",
    "kwwk",
    "kwwwk",
    "kwwwwk",
    "kwwwwwk",
    "kwwwwwwk",
    "kwwwwwwwk",
    "kwwwwwkkkk",
    "kwwkwwk",
    "kwk kwwk",
    "kk  kwwk",
    "k    kwwk",
    "     kwwk",
    "      kk",
]

MAGNIFIER = [
    "  kkkkk",
    " kwwcwwk",
    "kwccwwwwk",
    "kwcwwwwwk",
    "kwwwwwwwk",
    "kwwwwwwwk",
    "kwwwwwwwk",
    " kwwwwwkgk",
    "  kkkkkkkkk",
    "        kkkk",
    "         kkkk",
    "          kkkk",
    "           kkg",
]

SMALL_MAGNIFIER = [
    "  kkk",
    " kwcwk",
    "kwcwwwk",
    "kwwwwwk",
    "kwwwwwk",
    " kwwwkk",
    "  kkkkkk",
    "      kkk",
    "       kkk",
]

# An arrow from the page towards the top left corner of the button.
CORNER_ARROW = [
    "nnn",
    "nn ",
    "n n",
    "   n",
]

STAMP = [
    "  sss  ",
    " s   s ",
    "s  s  s",
    "s sss s",
    "s  s  s",
    " s   s ",
    "  sss  ",
]

LEFT_ARROW = [
    "     n",
    "    nn",
    "   nbn",
    "  nbbnnnnnnn",
    " nbbbbbbbbbn",
    "nbbbbbbbbbbn",
    " nbbbbbbbbbn",
    "  nbbnnnnnnn",
    "   nbn",
    "    nn",
    "     n",
]


def _button():
    return Picture(BUTTON_WIDTH, BUTTON_HEIGHT, SYSTEM_16, DEPTH, fill=LIGHT_GREY)


def arrow_pointer():
    image = _button()
    image.paste_art(6, 1, ARROW_POINTER, KEY)
    return image


def magnifying_glass():
    image = _button()
    image.paste_art(4, 2, MAGNIFIER, KEY)
    return image


def page_with_corner_arrows():
    """Fit to the window: a page with arrows pointing to the button's four corners."""
    image = _button()
    draw_page(image, 7, 5, 7, 8, paper=WHITE, fold=2)
    right = mirrored(CORNER_ARROW)
    image.paste_art(2, 1, CORNER_ARROW, KEY)
    image.paste_art(15, 1, right, KEY)
    image.paste_art(2, 13, flipped(CORNER_ARROW), KEY)
    image.paste_art(15, 13, flipped(right), KEY)
    return image


def page_with_magnifier():
    """Largest zoom: a page with a magnifying glass over its lower right part."""
    image = _button()
    draw_page(image, 3, 1, 10, 15, paper=WHITE)
    image.paste_art(9, 7, SMALL_MAGNIFIER, KEY)
    return image


def empty_page_frame():
    """Printable area: the outline of an empty page."""
    image = _button()
    draw_page(image, 5, 1, 11, 16, paper=WHITE)
    return image


def page_with_stamp(ink):
    """Watermark: a page with a round stamp on it, red for its properties, grey for restoring
    its settings."""
    image = _button()
    draw_page(image, 5, 1, 11, 16, paper=WHITE)
    image.paste_art(7, 7, STAMP, dict(KEY, s=ink))
    return image


def page_arrow(pointing_left):
    image = _button()
    art = LEFT_ARROW if pointing_left else mirrored(LEFT_ARROW)
    image.paste_art(4, 3, art, KEY)
    return image


def strip(images, width, height):
    """Images side by side from the left; columns past the last image stay button-face grey."""
    picture = Picture(width, height, SYSTEM_16, DEPTH, fill=LIGHT_GREY)
    for i, image in enumerate(images):
        picture.paste(i * BUTTON_WIDTH, 0, image)
    return picture


def preview_full_buttons():
    """Toolbar with the watermark commands: 9 buttons."""
    images = [arrow_pointer(), magnifying_glass(), page_with_corner_arrows(),
              page_with_magnifier(), empty_page_frame(), page_with_stamp(RED),
              page_with_stamp(DARK_GREY), page_arrow(True), page_arrow(False)]
    return strip(images, len(images) * BUTTON_WIDTH, BUTTON_HEIGHT)


# The plain toolbar's strip is one column wider than its seven images; the toolbar takes its
# images 21 pixels apart from the left, so that column is never shown.
PLAIN_STRIP_WIDTH = 148


def preview_plain_buttons():
    """Toolbar without the watermark commands: 7 buttons."""
    images = [arrow_pointer(), magnifying_glass(), page_with_corner_arrows(),
              page_with_magnifier(), empty_page_frame(), page_arrow(True), page_arrow(False)]
    return strip(images, PLAIN_STRIP_WIDTH, BUTTON_HEIGHT)


def print_bar_buttons():
    """Print and cancel: two blank images, which the window draws its own texts on."""
    return Picture(2 * PRINT_BAR_WIDTH, PRINT_BAR_HEIGHT, SYSTEM_16, DEPTH, fill=LIGHT_GREY)
