#!/usr/bin/env python3
"""Lays the library's pictures out on one PNG for a person to look at:

    python3 tools/vantel_art/contact_sheet.py --art DIR --out sheet.png

DIR is the folder make_art.py wrote. Small pictures are enlarged with square pixels; cursors
are shown on a blue ground (where they are transparent) with their hotspot framed in red.
Needs ImageMagick's convert."""
import argparse
import os
import subprocess

from dib_files import cursor_hotspot
from make_art import BITMAPS, CURSORS

# Pictures narrower than this are enlarged four times, up to twice that twice, others as they are.
SMALL, MEDIUM = 60, 200
CURSOR_ZOOM = 6
GROUND = '#5b8bd0'
SHEET = '#f4f4f4'
PICTURES_PER_ROW = 3
# Found through fontconfig; the font package comes with ImageMagick's own dependencies.
FONT = 'DejaVu-Sans'


def _zoom(width):
    return 4 if width < SMALL else 2 if width < MEDIUM else 1


def _bmp_size(path):
    with open(path, 'rb') as f:
        header = f.read(26)
    return int.from_bytes(header[18:22], 'little'), int.from_bytes(header[22:26], 'little')


def _card(label, picture_args):
    """A picture with its label above it, as a parenthesised convert sequence."""
    return (['(', '-background', SHEET, '-fill', 'black', '-font', FONT, '-pointsize', '13',
             f'label:{label}',
             '('] + picture_args + [')', '-gravity', 'center', '-append',
                                    '-bordercolor', SHEET, '-border', '12', ')'])


def _bitmap_card(art, name):
    path = os.path.join(art, name)
    width, height = _bmp_size(path)
    zoom = _zoom(width)
    return _card(f'{name}  {width} x {height}  (x{zoom})',
                 [path, '-scale', f'{zoom * 100}%', '-bordercolor', '#999', '-border', '1'])


def _cursor_card(art, name):
    path = os.path.join(art, name)
    with open(path, 'rb') as f:
        hx, hy = cursor_hotspot(f.read())
    x0, y0 = hx * CURSOR_ZOOM, hy * CURSOR_ZOOM
    frame = f'rectangle {x0},{y0} {x0 + CURSOR_ZOOM - 1},{y0 + CURSOR_ZOOM - 1}'
    return _card(f'{name}  hotspot ({hx}, {hy})  (x{CURSOR_ZOOM})',
                 [f'cur:{path}', '-background', GROUND, '-flatten', '-scale',
                  f'{CURSOR_ZOOM * 100}%', '-fill', 'none', '-stroke', 'red', '-draw', frame])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--art', required=True, help='folder of the pictures (make_art.py --out)')
    ap.add_argument('--out', required=True, help='PNG file to write')
    args = ap.parse_args()
    cards = ([_bitmap_card(args.art, n) for n in BITMAPS]
             + [_cursor_card(args.art, n) for n in CURSORS])
    # Settings such as -background and -stroke stay inside the parentheses that set them.
    command = ['convert', '-respect-parentheses', '-background', SHEET]
    for start in range(0, len(cards), PICTURES_PER_ROW):
        command.append('(')
        for card in cards[start:start + PICTURES_PER_ROW]:
            command += card
        command += ['-gravity', 'north', '+append', ')']
    command += ['-gravity', 'west', '-append', '+repage', args.out]
    subprocess.run(command, check=True)


if __name__ == '__main__':
    main()
