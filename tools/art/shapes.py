"""Outlines as lists of points. Whatever is irregular takes a seeded random.Random, so every build draws the same."""

import math


def lerp(first, second, share):
    return first + (second - first) * share


def between(first, second, share):
    return tuple(lerp(a, b, share) for a, b in zip(first, second))


def polar(x, y, radius, degrees):
    """The point at an angle clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def steps(count):
    """`count` + 1 values from 0 to 1."""
    return [index / count for index in range(count + 1)]


def box(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def bounds(points, margin=0):
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) - min(xs) + 2 * margin, max(ys) - min(ys) + 2 * margin


def star(x, y, outer, inner, rays, turn=0):
    return [polar(x, y, inner if index % 2 else outer, turn + index * 180 / rays) for index in range(2 * rays)]


def smooth(points, detail=8):
    """A curve through the points (Catmull-Rom)."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for corners in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in steps(detail)[:-1]:
            curve.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                               for a, b, c, d in zip(*corners)))
    return curve + [points[-1]]


def ragged(rng, points, roughness=.15, finest=4, limit=math.inf):
    """A line through the points, broken like a coast or torn paper; no single kink is deeper than `limit`."""
    def split(start, end):
        dx, dy = end[0] - start[0], end[1] - start[1]
        length = math.hypot(dx, dy)
        if length <= finest:
            return [end]
        along, aside = rng.uniform(.35, .65), rng.uniform(-1, 1) * min(roughness, limit / length)
        middle = start[0] + dx * along - dy * aside, start[1] + dy * along + dx * aside
        return split(start, middle) + split(middle, end)

    return [points[0]] + [point for start, end in zip(points, points[1:]) for point in split(start, end)]


def ragged_box(rng, x, y, width, height, depth=2):
    corners = box(x, y, width, height)
    return ragged(rng, corners + corners[:1], .3, 3, depth)


def noise(rng, octaves=4):
    """A smooth function of one number, within about -1 to 1, with roughly one bump per unit."""
    table = [rng.uniform(-1, 1) for _ in range(256)]

    def value(position):
        total = 0
        for octave in range(octaves):
            cell, part = divmod(position * 2 ** octave + 37.3 * octave, 1)
            total += lerp(table[int(cell) % 256], table[int(cell + 1) % 256], part * part * (3 - 2 * part)) / 2 ** octave
        return total / 1.4

    return value


def ridge(rng, left, right, base, height, wavelength=300, octaves=6):
    """A skyline that wanders between `base` and `height` above it."""
    wave = noise(rng, octaves)
    xs = (lerp(left, right, t) for t in steps(max(2, int(right - left) // 4)))
    return [(x, base - height * (.5 + .5 * wave(x / wavelength))) for x in xs]


def down_to(line, bottom):
    """The area between a skyline and the level `bottom`."""
    return [*line, (line[-1][0], bottom), (line[0][0], bottom)]


def height_at(line, x):
    return min(line, key=lambda point: abs(point[0] - x))[1]


def ribbon(line, width):
    """The outline of a stroke along `line` whose width is `width(t)`, for t from 0 to 1."""
    left, right = [], []
    for index, (x, y) in enumerate(line):
        (x1, y1), (x2, y2) = line[max(0, index - 1)], line[min(len(line) - 1, index + 1)]
        half = width(index / (len(line) - 1)) / 2 / (math.hypot(x2 - x1, y2 - y1) or 1)
        left.append((x + (y2 - y1) * half, y - (x2 - x1) * half))
        right.append((x - (y2 - y1) * half, y + (x2 - x1) * half))
    return left + right[::-1]


def arch(left, bottom, width, height, detail=8):
    """A round-headed opening, for coordinates in which y goes up."""
    radius = width / 2
    head = [polar(left + radius, bottom + height - radius, radius, 270 - 180 * t) for t in steps(detail)]
    return [(left, bottom), *head, (left + width, bottom)]


def terrain(rng, octaves=4):
    """Like `noise`, of two numbers."""
    table = [[rng.uniform(-1, 1) for _ in range(65)] for _ in range(65)]

    def value(x, y):
        total = 0
        for octave in range(octaves):
            (column, u), (row, v) = divmod(x, 1), divmod(y, 1)
            u, v = u * u * (3 - 2 * u), v * v * (3 - 2 * v)
            left, right = int(column) % 64, int(column + 1) % 64
            upper, lower = table[int(row) % 64], table[int(row + 1) % 64]
            total += lerp(lerp(upper[left], upper[right], u), lerp(lower[left], lower[right], u), v) / 2 ** octave
            x, y = 1.8 * x + .9 * y + 7, 1.8 * y - .9 * x
        return total / 1.4

    return value


def contours(xs, ys, heights, level):
    """The closed outlines of where `heights[row][column]` is above `level`; fill them by the even-odd rule."""
    def height(node):
        column, row = node
        return heights[row][column] if 0 < column < len(xs) - 1 and 0 < row < len(ys) - 1 else level - 1

    def crossing(inside, outside):
        share = (height(inside) - level) / (height(inside) - height(outside))
        return between((xs[inside[0]], ys[inside[1]]), (xs[outside[0]], ys[outside[1]]), share)

    above = {(column, row) for row in range(len(ys)) for column in range(len(xs)) if height((column, row)) > level}
    following = {}
    for row in range(len(ys) - 1):
        for column in range(len(xs) - 1):
            corners = box(column, row, 1, 1)
            sides = list(zip(corners, corners[1:] + corners[:1]))
            leaving = [(a, b) for a, b in sides if a in above and b not in above]
            following.update(zip(leaving, [(b, a) for a, b in sides if b in above and a not in above]))
    loops = []
    while following:
        edge, loop = next(iter(following)), []
        while edge in following:
            loop.append(crossing(*edge))
            edge = following.pop(edge)
        loops.append(loop)
    return loops
