"""Rock and hills."""

from ..colour import alpha, mix
from ..effects import tinted, turbulence
from ..shapes import bounds, down_to, lerp, ragged, ridge
from ..svg import outline, tag
from .light import HEIGHT, WIDTH


def relief(canvas, area, frequency, lit, dark, azimuth, seed=1, strength=1):
    """The filter that gives a flat shape a creased surface, lit from `azimuth` (0 is the right, 270 above)."""
    x, y, width, height = area
    left, top = max(x, -10), max(y, -10)
    return canvas.filter(
        turbulence(frequency, 5, seed, kind="turbulence"),
        tag("feDiffuseLighting", tag("feDistantLight", azimuth=azimuth, elevation=30), surfaceScale=-11),
        tag("feColorMatrix", type="luminanceToAlpha", result="light"),
        tinted("light", lit, 1.3 * strength, -.7 * strength, "high"),
        tinted("light", dark, -1.5 * strength, .75 * strength, "low"),
        tag("feComposite", in_="high", in2="SourceGraphic", operator="atop", result="raised"),
        tag("feComposite", in_="low", in2="raised", operator="atop"),
        area=(left, top, max(1, min(x + width, WIDTH + 10) - left), max(1, min(y + height, HEIGHT + 10) - top)))


def rock(canvas, rng, shape, lit, shade, dark, sunward, size=1, reach=500, strata=.5):
    """A cliff filling `shape`. Its buttresses catch the light from the left (`sunward` -1) or the right (1), most of
    all within `reach` of that end. `size` scales the detail."""
    x, y, width, height = area = bounds(shape, 2)
    edge = x if sunward < 0 else x + width
    surface = relief(canvas, area, (.022 / size, .011 / size), mix(shade, lit, .6), dark, 270 + 65 * sunward,
                     rng.randrange(999), .42)
    with canvas.group(filter=surface), canvas.group(clip_path=canvas.clip(shape)):
        canvas.rect(*area, canvas.linear([mix(shade, lit, .3), shade], (edge, y), (edge - sunward * reach, y + height * .3)))
        for scale, count in ((.42, width * height / 2200 / size ** 2), (1, width / 40 / size)):
            for _ in range(int(count)):
                at, tall = rng.uniform(x, x + width), rng.uniform(90, 260) * size * scale
                exposure = max(.1, 1 - abs(at - edge) / reach) * rng.uniform(.3, 1)
                _buttress(canvas, rng, at, rng.uniform(y - tall * .4, y + height - tall * .3), tall, size * scale, -sunward,
                          alpha(lit, exposure * .85), dark)
        at = edge - sunward * 70 * size
        while x < at < x + width:
            _spur(canvas, rng, at, y, height, size, -sunward, alpha(lit, max(.16, .75 - .6 * abs(at - edge) / reach)), dark)
            at -= sunward * rng.uniform(70, 190) * size
        for _ in range(int(strata * height / 7 / size)):
            level, start = rng.uniform(y, y + height), rng.uniform(x - width * .3, x + width)
            length = rng.uniform(.2, .8) * width
            ledge = outline(ragged(rng, [(start, level), (start + length, level + length * .04)], .25, 7, 3 * size), False)
            canvas.line(ledge, alpha(dark, rng.uniform(.1, .35)), rng.uniform(1, 4) * size)
            canvas.line(ledge, alpha(lit, rng.uniform(.04, .2)), size, transform=f"translate(0 {-2 * size:.1f})")
        canvas.rect(*area, canvas.linear([(.35, alpha(dark, 0)), (1, alpha(dark, .6))]))
        rim = outline(shape) + outline([(px - sunward * 3.5 * size, py + 1.5 * size) for px, py in shape])
        canvas.path(rim, canvas.linear([alpha(lit, .9), alpha(lit, .1)], (edge, 0), (edge - sunward * reach, 0)),
                    fill_rule="evenodd")


def _buttress(canvas, rng, x, y, tall, size, away, lit, dark):
    """A rib of rock: a lit facet, and a shaded one on the side `away` from the sun."""
    wide, foot = rng.uniform(14, 40) * size, x - away * tall * rng.uniform(-.04, .16)
    spine = ragged(rng, [(x, y), (foot, y + tall)], .2, 6, 9 * size)
    for side, colour in ((away * 1.3, alpha(dark, .5)), (-away, lit)):
        flank = [spine[-1], (foot + side * wide, y + tall * .85), (x + side * wide * .6, y + tall * rng.uniform(.08, .3)), spine[0]]
        canvas.path(spine + ragged(rng, flank, .2, 8, 6 * size), canvas.linear([colour, colour, alpha(colour, 0)]))


def _spur(canvas, rng, x, y, height, size, away, lit, dark):
    """A fold as tall as the cliff, standing out brightly against the recess before it."""
    profile = cliff_face(rng, (x + away * height * .2, y), (x - away * height * .08, y + height), size)
    for side, wide, colour in ((-away, 90, alpha(dark, .62)), (away, 70, lit)):
        for share in (1, .55, .25):
            hem = [(px + side * wide * size * share * rng.uniform(.5, 1.2), py) for px, py in profile[::-9] + profile[:1]]
            canvas.path(profile + ragged(rng, hem, .2, 8), colour, fill_opacity=.42)


def boulder(canvas, rng, x, y, radius, lit, shade, sunward):
    peak = x + radius * rng.uniform(-.4, .4), y - radius * rng.uniform(.6, 1.1)
    near, far = ([(x + side * radius * rng.uniform(.6, .9), y - radius * rng.uniform(.35, .7)), (x + side * radius * 1.1, y)]
                 for side in (sunward, -sunward))
    flank = ragged(rng, [peak, *near], .14)
    canvas.path(flank + far[::-1], shade)
    canvas.path(flank + ragged(rng, [(x + sunward * radius * .45, y - radius * .25), peak], .25), canvas.linear([lit, shade]))


def cliff_face(rng, top, foot, size=1):
    """The profile of a cliff from `top` down to `foot`: sheer drops with ledges between them."""
    count = max(2, int((foot[1] - top[1]) / 42 / size))
    drops, ledges = (sorted(rng.random() for _ in range(count)) for _ in range(2))
    points, out = [top], 0
    for drop, ledge in zip(drops, ledges):
        points.append((lerp(top[0], foot[0], out) + rng.uniform(-4, 4) * size, lerp(top[1], foot[1], drop * .95)))
        out = ledge
        points.append((lerp(top[0], foot[0], out), lerp(top[1], foot[1], drop * .95 + .05)))
    return ragged(rng, points + [foot], .2, 4, 6 * size)


def hills(canvas, rng, left, right, base, height, colour, foot, wavelength=260):
    """A far range that sinks to `base` at each end within the picture and pales to `foot` at the bottom."""
    def rise(x):
        return min(1, (x - left) / 260 if left > 0 else 1, (right - x) / 260 if right < WIDTH else 1) ** .7

    line = [(x, lerp(base, y, rise(x))) for x, y in ridge(rng, left, right, base, height, wavelength)]
    canvas.path(down_to(line, base + 1), canvas.linear([colour, foot]))
    return line
