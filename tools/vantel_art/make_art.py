#!/usr/bin/env python3
"""Draws the bitmaps and cursors of Vantel.dll.

    python3 tools/vantel_art/make_art.py --out DIR

writes every picture into DIR (the build does this into <build>/generated/vantel_art before
it compiles the resource scripts, so editing a drawing and rebuilding is all it takes). The
output depends on nothing but these sources: the same sources give the same bytes.

    python3 tools/vantel_art/contact_sheet.py --art DIR --out sheet.png

lays them out enlarged for a person to look at (the win64 build makes one next to the tests).
"""
import argparse
import os

import cursors
import logo
import page_icons
import panels
import toolbar_buttons
from dib_files import bmp_bytes, cur_bytes
from palettes import DARK_GREY, LIGHT_GREY

# File name (as the resource scripts name it) and the drawing that makes it.
BITMAPS = {
    'preview_full_buttons.bmp': toolbar_buttons.preview_full_buttons,
    'preview_plain_buttons.bmp': toolbar_buttons.preview_plain_buttons,
    'print_bar_buttons.bmp': toolbar_buttons.print_bar_buttons,
    'panel_mid_grey.bmp': lambda: panels.uniform_square(DARK_GREY),
    'panel_light_grey.bmp': lambda: panels.uniform_square(LIGHT_GREY),
    'page_to_print.bmp': page_icons.page_to_print,
    'page_removed.bmp': page_icons.page_removed,
    'logo.bmp': logo.logo,
    'status_panel.bmp': panels.status_panel,
}
CURSORS = {
    'zoom.cur': cursors.zoom,
    'not_allowed.cur': cursors.not_allowed,
}
# Written last, so that the build sees it only once every picture is complete.
STAMP = 'made.stamp'


def _write_if_changed(path, data):
    """Leaves an unchanged file alone, so that its time stamp does not trigger more work."""
    if os.path.exists(path):
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    with open(path, 'wb') as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', required=True, help='folder to write the pictures into')
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, draw in BITMAPS.items():
        _write_if_changed(os.path.join(args.out, name), bmp_bytes(draw()))
    for name, draw in CURSORS.items():
        rows, hotspot = draw()
        _write_if_changed(os.path.join(args.out, name), cur_bytes(rows, hotspot))
    with open(os.path.join(args.out, STAMP), 'w', encoding='ascii') as f:
        f.write('\n'.join(sorted(BITMAPS) + sorted(CURSORS)) + '\n')


if __name__ == '__main__':
    main()
