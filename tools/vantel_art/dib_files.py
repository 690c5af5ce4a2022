"""Writes pictures as Windows bitmap (.bmp) and cursor (.cur) files: uncompressed,
device-independent, with a 40-byte BITMAPINFOHEADER and rows stored bottom-up, as the
resource compiler copies them into the library unchanged (less the bitmap file header)."""
import struct

INFO_HEADER_SIZE = 40
FILE_HEADER_SIZE = 14
BI_RGB = 0

CURSOR_SIZE = 32
CURSOR_TYPE = 2
MONOCHROME = [(0, 0, 0), (255, 255, 255)]


def _row_bytes(width, bits):
    """Rows of a DIB are padded to whole 32-bit words."""
    return (width * bits + 31) // 32 * 4


def _pack_rows(width, height, bits, index_at):
    """Packed pixel rows, bottom row first, most significant bits leftmost."""
    stride = _row_bytes(width, bits)
    per_byte = 8 // bits
    out = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            shift = (per_byte - 1 - x % per_byte) * bits
            row[x // per_byte] |= index_at(x, y) << shift
        out += row
    return bytes(out)


def _info_header(width, height, bits, image_size):
    # Colours used 0: the palette has all 2^bits entries.
    return struct.pack('<IiiHHIIiiII', INFO_HEADER_SIZE, width, height, 1, bits, BI_RGB,
                       image_size, 0, 0, 0, 0)


def _palette_bytes(palette, bits):
    entries = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    return b''.join(struct.pack('<BBBx', b, g, r) for r, g, b in entries)


def bmp_bytes(picture):
    pixels = _pack_rows(picture.width, picture.height, picture.bits, picture.get)
    body = (_info_header(picture.width, picture.height, picture.bits, len(pixels))
            + _palette_bytes(picture.palette, picture.bits))
    offset = FILE_HEADER_SIZE + len(body)
    return struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset) + body + pixels


def cur_bytes(rows, hotspot):
    """A 32 x 32 monochrome cursor from rows of 'k' (black), 'w' (white) and ' ' (transparent).
    The image holds an XOR mask (the colour) above an AND mask (1 where the screen shows
    through), so its header gives twice the height."""
    assert len(rows) == CURSOR_SIZE and all(len(r) == CURSOR_SIZE for r in rows)
    xor_mask = _pack_rows(CURSOR_SIZE, CURSOR_SIZE, 1, lambda x, y: rows[y][x] == 'w')
    and_mask = _pack_rows(CURSOR_SIZE, CURSOR_SIZE, 1, lambda x, y: rows[y][x] == ' ')
    image = (_info_header(CURSOR_SIZE, 2 * CURSOR_SIZE, 1, len(xor_mask) + len(and_mask))
             + _palette_bytes(MONOCHROME, 1) + xor_mask + and_mask)
    directory = struct.pack('<HHH', 0, CURSOR_TYPE, 1)
    entry_size = 16
    entry = struct.pack('<BBBBHHII', CURSOR_SIZE, CURSOR_SIZE, len(MONOCHROME), 0,
                        hotspot[0], hotspot[1], len(image), len(directory) + entry_size)
    return directory + entry + image


def cursor_hotspot(data):
    """The hotspot of the first image of a .cur file."""
    return struct.unpack_from('<HH', data, 6 + 4)
