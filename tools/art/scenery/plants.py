"""Grass, bushes and trees, as silhouettes."""

from ..shapes import between, polar, ragged, ribbon, smooth, steps
from ..svg import outline


def grass(canvas, rng, ground, count, height, colour, wind=.3, depth=0, seeds=0):
    """Tufts along the line `ground` and up to `depth` below it; the share `seeds` of the blades carry a head."""
    blades = []
    for _ in range(count // 7):
        index = rng.randrange(len(ground) - 1)
        x, y = between(ground[index], ground[index + 1], rng.random())
        y, vigour = y + 2 + rng.random() * depth, .3 + rng.random() ** 2
        for _ in range(7):
            tall = height * vigour * rng.uniform(.5, 1)
            root, lean, wide = x + rng.gauss(0, height * .08), tall * rng.gauss(wind, .28), .6 + height * .022
            blades.append(f"M{root:.1f},{y:.1f}q{lean * .1:.1f},{-tall * .65:.1f} {lean:.1f},{-tall:.1f}"
                          f"q{wide - lean * .9:.1f},{tall * .35:.1f} {wide - lean:.1f},{tall:.1f}Z")
            if rng.random() < seeds:
                head = [(root + lean * (.85 + t * .5), y - tall * (.94 + t * .17)) for t in (0, .3, .6, 1)]
                blades.append(outline(ribbon(head, lambda t: wide * 7 * t * (1 - t))))
    canvas.path("".join(blades), colour)


def foliage(canvas, rng, x, y, rx, ry, colour, leaf=3):
    """A mass of leaves, thinning out towards its edge."""
    leaves = []
    for _ in range(int(min(420, 8 + rx * ry * 2.6 / leaf ** 2))):
        dx, dy = polar(0, 0, rng.random() ** .62, rng.uniform(0, 360))
        turn, at = rng.uniform(0, 360), (x + dx * rx, y + dy * ry)
        leaves.append(outline([polar(*at, leaf * rng.uniform(.6, 1.5), turn + corner) for corner in (0, 90, 180, 270)]))
    canvas.path("".join(leaves), colour)


def pine(canvas, rng, x, y, height, colour, lit, wind=1):
    """A pine that the wind has bent, with flat crowns on bare limbs."""
    trunk = smooth([(x, y + 8), (x + wind * height * .03, y - height * .3), (x + wind * height * .17, y - height * .62),
                    (x + wind * height * .22, y - height * .95)])
    canvas.path(ribbon(trunk, lambda t: height * (.07 - .06 * t ** .6)), colour)
    for index, start in enumerate(trunk[13:]):
        reach = height * rng.uniform(.55, 1) * (.46 - .028 * index) * (wind if index % 3 else -.6 * wind)
        limb = ragged(rng, [start, (start[0] + reach, start[1] - height * rng.uniform(.03, .1))], .16, height / 30)
        canvas.path(ribbon(limb, lambda t: height * (.018 - .013 * t)), colour)
        for tip in (limb[-1], limb[-1], limb[len(limb) * 2 // 3], limb[len(limb) // 2]):
            at = tip[0] + rng.gauss(0, height * .035), tip[1] - height * rng.uniform(.005, .045)
            size = height * rng.uniform(.06, .11), height * rng.uniform(.016, .028)
            foliage(canvas, rng, at[0], at[1] + 1.5, *size, lit, .8 + height / 420)
            foliage(canvas, rng, *at, *size, colour, .8 + height / 380)


def firs(canvas, rng, ground, count, height, colour):
    """A forest's edge along the line `ground`."""
    trees = []
    for _ in range(count):
        (x, y), tall = rng.choice(ground), height * rng.uniform(.4, 1)
        tiers = [(tall * t * rng.uniform(.14, .26), y + 4 - tall * (1 - t)) for t in steps(7)[1:]]
        left, right = ([point for reach, level in tiers
                        for point in ((x + side * reach, level), (x + side * reach * .4, level - 1))]
                       for side in (-1, 1))
        trees.append(outline([(x, y - tall), *right, *left[::-1]]))
    canvas.path("".join(trees), colour)
