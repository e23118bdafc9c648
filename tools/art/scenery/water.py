"""Water: its colour, what it mirrors, its waves and the light on them."""

from ..colour import alpha, mix, ramp
from ..effects import displaced, turbulence
from ..shapes import lerp, noise
from ..svg import tag
from .light import HEIGHT, WIDTH


def below(level):
    return 0, level, WIDTH, HEIGHT - level


def mirrored(level, squash=1):
    """The transform that turns a picture over at a waterline."""
    return f"translate(0 {level * (1 + squash):.1f}) scale(1 {-squash})"


def rippled(canvas, level, amount, softness=1.5):
    """The filter for reflections below `level`: pushed sideways, line by line."""
    return canvas.filter(turbulence((.014, .2), 2, 4),
                         tag("feColorMatrix", values="1 0 0 0 0  0 .3 0 0 .35  0 0 0 0 0  0 0 0 0 1", result="noise"),
                         tag("feGaussianBlur", in_="SourceGraphic", stdDeviation=f".6 {softness}", result="soft"),
                         displaced("soft", amount), area=(-30, level, WIDTH + 60, HEIGHT - level + 20))


def open_water(canvas, light, horizon, sun_x):
    colours = [mix(light.sky[-1], light.haze, .6), mix(ramp(light.sky, .62), light.shadow, .25),
               mix(ramp(light.sky, .3), light.shadow, .3), mix(light.sky[0], light.shadow, .5)]
    canvas.rect(*below(horizon), canvas.linear(list(zip((0, .16, .5, 1), colours))))
    with canvas.group(clip_path=canvas.clip(f"M0,{horizon}H{WIDTH}V{HEIGHT}H0Z")):
        canvas.glow(sun_x, horizon, 620, 210, light.glow, .55 * light.power)
        canvas.glow(sun_x, horizon, 170, 520, light.glow, .7 * light.power)


def _crest(x, y, length, height):
    return f"M{x - length:.0f},{y:.1f}q{length:.1f},{-2 * height:.1f} {2 * length:.1f},0q{-length:.1f},{height:.1f} {-2 * length:.1f},0"


def waves(canvas, rng, light, horizon, swell=1):
    """Dark backs and sky-lit crests, growing towards the viewer and gathered in long rollers."""
    rollers, layers = noise(rng, 2), ([], [], [], [])
    for _ in range(7000):
        near, x = rng.random() ** 2.1, rng.uniform(0, WIDTH)
        bright = rollers(9 * near ** .45 * 3 + x / 700) + rng.uniform(-.7, .7) > 0
        size = rng.uniform(.3, 1.2)
        layers[2 * bright + rng.randrange(2)].append(
            _crest(x, lerp(horizon + 2, HEIGHT, near), size * lerp(7, 60, near), size * swell * lerp(.3, 3.6, near)))
    dark = canvas.linear([alpha(light.shadow, .04), alpha(light.shadow, .26), alpha(light.shadow, .36)])
    pale = canvas.linear([alpha(light.sky[-1], .16), alpha(light.sky[-2], .2), alpha(ramp(light.sky, .5), .2)])
    with canvas.group(filter=canvas.filter(turbulence((.03, .1), 2), displaced("SourceGraphic", 7 * swell), area=below(horizon + 2))):
        for index in (0, 2, 1, 3):
            canvas.path("".join(layers[index]), pale if index > 1 else dark)


def glitter(canvas, rng, x, top, bottom, width, colour, strength=1, count=1500):
    """The broken path of a light on the water."""
    for tone, narrow, opacity in ((colour, 1, .5), (mix(colour, "#ffffff", .65), .42, .85)):
        glints = []
        for _ in range(int(count * narrow)):
            near, size = rng.random() ** 2.2, rng.uniform(.2, 1)
            glints.append(_crest(rng.gauss(x, width * narrow * lerp(.45, 1.5, near)), lerp(top, bottom, near),
                                 size * lerp(5, 22, near), size * lerp(.45, 1.5, near)))
        canvas.path("".join(glints), canvas.linear([alpha(tone, opacity * strength), alpha(tone, .25 * opacity * strength)]))


def surf(canvas, rng, left, right, y, size, colour):
    """Foam along the foot of a rock."""
    flecks = "".join(_crest(rng.uniform(left, right) + rng.gauss(0, 12 * size), y + rng.expovariate(1) * 4 * size - 2 * size,
                            rng.uniform(2, 13) * size, rng.uniform(.2, 1.1) * size)
                     for _ in range(int((right - left) / size * .55)))
    canvas.path(flecks, alpha(colour, .42))
