"""An indexed-colour raster and the few ways the pictures are drawn into it."""


class Picture:
    """Width x height palette indices, top row first; bits is the depth it is stored in."""

    def __init__(self, width, height, palette, bits, fill=0):
        assert len(palette) <= 1 << bits
        self.width, self.height = width, height
        self.palette, self.bits = palette, bits
        self.pixels = [fill] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def set(self, x, y, index):
        assert 0 <= x < self.width and 0 <= y < self.height, (x, y)
        self.pixels[y * self.width + x] = index

    def fill_rect(self, left, top, right, bottom, index):
        """Fills columns left..right and rows top..bottom, both ends included."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.set(x, y, index)

    def paste_art(self, left, top, rows, key):
        """Draws pixel art: one string per row, one character per pixel, looked up in key;
        a space leaves the pixel as it is."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ' ':
                    self.set(left + dx, top + dy, key[ch])

    def paste(self, left, top, other):
        for y in range(other.height):
            for x in range(other.width):
                self.set(left + x, top + y, other.get(x, y))

    def paint(self, left, top, width, height, colour_at):
        """Sets each pixel of a rectangle to colour_at(x, y) unless that returns None; x and y
        are the pixel's centre relative to the rectangle's corner."""
        for y in range(height):
            for x in range(width):
                index = colour_at(x + 0.5, y + 0.5)
                if index is not None:
                    self.set(left + x, top + y, index)


def mirrored(rows):
    """Pixel art turned left to right (rows padded to the widest first)."""
    width = max(len(row) for row in rows)
    return [row.ljust(width)[::-1] for row in rows]


def flipped(rows):
    """Pixel art turned upside down."""
    return rows[::-1]
