"""Shapes as signed distance functions: f(x, y) is negative inside, positive outside, and
about the distance to the edge in pixels. The logo and the cursors are drawn from these, so
that edges can be smoothed (logo) or cut cleanly at a pixel's centre (cursors)."""
import math


def capsule(ax, ay, bx, by, radius):
    """A stroke of the given half-width from (ax, ay) to (bx, by) with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def distance(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - radius
    return distance


def polyline(points, radius):
    """Strokes joining the points in order."""
    return union(*(capsule(*a, *b, radius) for a, b in zip(points, points[1:])))


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, half_width):
    """A circle stroked with the given half-width, centred on radius."""
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - half_width


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def minus(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def grown(shape, amount):
    """The shape with its edge moved outwards by amount pixels."""
    return lambda x, y: shape(x, y) - amount


def coverage(shape, x, y):
    """Share of a pixel centred at (x, y) that the shape covers, from its distance to the edge."""
    return max(0.0, min(1.0, 0.5 - shape(x, y)))
