#!/usr/bin/env python3
"""Draws the launcher's program icon from code and writes it as an .ico file with nine
images: 32 and 16 pixels at 4 bits per pixel, 48, 32 and 16 at 8 bits, and 256 (PNG), 48,
32 and 16 at 32 bits. The same input always gives the same bytes.
    make_icon.py OUT.ico"""
import struct
import sys
import zlib

# The picture: a printer (grey body, white paper) with a blue arrow pointing down into it,
# described in a unit square and sampled at each size.
BODY = (92, 98, 112)
BODY_DARK = (58, 62, 74)
PAPER = (250, 250, 250)
ARROW = (28, 110, 210)
SLOT = (30, 30, 34)


def inside_rect(x, y, x0, y0, x1, y1):
    return x0 <= x < x1 and y0 <= y < y1


def shade(x, y):
    """Colour and coverage (0 or 1) of the unit-square point (x, y), y growing downwards."""
    # Arrow: a shaft and a head, above and into the paper.
    if inside_rect(x, y, 0.42, 0.02, 0.58, 0.30):
        return ARROW
    if 0.30 <= y < 0.50 and abs(x - 0.5) < (0.50 - y) * 1.1:
        return ARROW
    # Paper coming out of the top of the printer.
    if inside_rect(x, y, 0.24, 0.30, 0.76, 0.56):
        return PAPER
    # Printer body, with a darker lower band and an output slot.
    if inside_rect(x, y, 0.08, 0.48, 0.92, 0.88):
        if inside_rect(x, y, 0.20, 0.74, 0.80, 0.79):
            return SLOT
        return BODY_DARK if y >= 0.80 else BODY
    return None


def render(size):
    """RGBA rows, top row first, with 4x4 supersampling for smooth edges."""
    rows = []
    n = 4
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0]
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    c = shade((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    if c:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                row.append((acc[0] // hits, acc[1] // hits, acc[2] // hits, 255 * hits // (n * n)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
         (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
         (0, 255, 255), (255, 255, 255)]


def palette256():
    pal = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    pal += [(i * 255 // 39, i * 255 // 39, i * 255 // 39) for i in range(40)]
    return pal


def nearest(pal, rgb):
    return min(range(len(pal)), key=lambda i: sum((pal[i][k] - rgb[k]) ** 2 for k in range(3)))


def and_mask(rows, size):
    stride = ((size + 31) // 32) * 4
    out = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, px in enumerate(row):
            if px[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def bmp_image(size, bpp):
    rows = render(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bpp, 0, 0, 0, 0, 0, 0)
    if bpp == 32:
        pixels = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(rows) for p in row)
        return header + pixels + and_mask(rows, size)
    pal = VGA16 if bpp == 4 else palette256()
    colours = 16 if bpp == 4 else 256
    table = b"".join(bytes((c[2], c[1], c[0], 0)) for c in pal) + b"\0\0\0\0" * (colours - len(pal))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bpp, 0, 0, 0, 0, colours, 0)
    stride = ((size * bpp + 31) // 32) * 4
    cache = {}
    body = b""
    for row in reversed(rows):
        idx = []
        for p in row:
            key = p[:3] if p[3] >= 128 else (0, 0, 0)
            if key not in cache:
                cache[key] = nearest(pal, key)
            idx.append(cache[key])
        line = bytearray(stride)
        if bpp == 8:
            line[:size] = bytes(idx)
        else:
            for x, i in enumerate(idx):
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
        body += bytes(line)
    return header + table + body + and_mask(rows, size)


def png_image(size):
    rows = render(size)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


IMAGES = [(32, 4), (16, 4), (48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]


def main(out):
    blobs = [png_image(s) if s == 256 else bmp_image(s, bpp) for s, bpp in IMAGES]
    data = struct.pack("<HHH", 0, 1, len(IMAGES))
    offset = 6 + 16 * len(IMAGES)
    for (size, bpp), blob in zip(IMAGES, blobs):
        colours = 16 if bpp == 4 else 0
        data += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bpp, len(blob), offset)
        offset += len(blob)
    with open(out, "wb") as f:
        f.write(data + b"".join(blobs))


if __name__ == "__main__":
    main(sys.argv[1])
