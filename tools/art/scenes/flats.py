"""KVGT: tidal flats at low water, with what the sea has left on them."""

import math
from dataclasses import dataclass
from functools import lru_cache
from random import Random

from ..colour import alpha, mix, ramp
from ..scenery import land, plants, sky, things, water
from ..scenery.camera import Camera
from ..scenery.landmarks import refuge, stranded, windpump, wreck
from ..scenery.light import HEIGHT, WIDTH, Light, finish, stage
from ..shapes import contours, down_to, lerp, noise, ragged, ribbon, smooth, steps, terrain
from ..svg import outline

HOURS = {
    "dawn": Light(("#23263a", "#45455e", "#7f6682", "#d088a4", "#f8bcb4"), "#ffa6bc", "#454158", "#13121b", "#a4849a",
                  elevation=34, disc=19, cover=.46, fog=.15, lamps=.7),
    "first light": Light(("#0e1226", "#222848", "#4a4470", "#9a5c8c", "#ee8fa4"), "#f77fb0", "#22223c", "#0a0a14", "#665078",
                         elevation=-14, disc=0, power=.65, cover=.3, lamps=1, stars=.35),
    "rose": Light(("#262030", "#483850", "#85566e", "#dc7c8c", "#ffc0a0"), "#ff9c9c", "#3a3044", "#140f18", "#a07080",
                  elevation=10, disc=26, cover=.7, lamps=.8),
    "mist": Light(("#40424e", "#5c5a68", "#84768a", "#b094a4", "#c8a8b0"), "#ffc4cc", "#666272", "#1a1a22", "#a08c9c",
                  elevation=120, disc=23, power=.6, cover=.3, fog=1, lamps=.9),
    "pearl": Light(("#36445a", "#5c6a80", "#9094a4", "#ccb0b4", "#f0d0c0"), "#ffdccc", "#5c6074", "#171a22", "#a8a0ac",
                   elevation=150, disc=17, power=.9, cover=.5, fog=.2, lamps=.1),
    "squall": Light(("#14171e", "#262b36", "#414452", "#74626f", "#d493a0"), "#eea0b0", "#1c1f29", "#0a0b0f", "#5e5866",
                    elevation=22, disc=0, power=.6, cover=1.05, fog=.25, lamps=1, rain=True),
    "moonset": Light(("#070a18", "#121830", "#262c4c", "#484468", "#7c5c80"), "#dcc0e4", "#14172a", "#06070e", "#443e5c",
                     elevation=190, disc=27, power=.5, cover=.3, lamps=1, stars=.9),
}

MUD = "#8a8890"


@dataclass(frozen=True)
class View:
    horizon: int
    sun_x: int
    landmarks: tuple  # from far to near: what, x, y, scale, facing
    poles: tuple  # the marked way across the flats, from near to far
    reeds: tuple  # the line of the near bank
    waders: tuple  # x, y
    walker: tuple = ()  # x, y, height


VIEWS = {
    "wreck": View(500, 700, ((refuge, 330, 516, .2, -1), (wreck, 1130, 622, 1.08, -1)), ((170, 760), (470, 600), (380, 522)),
                  ((-10, 810), (200, 850), (520, 915)), (760, 690)),
    "refuge": View(540, 620, ((wreck, 250, 556, .22, 1), (refuge, 1150, 650, 1.16, 1)), ((420, 850), (860, 660), (700, 556)),
                   ((1080, 915), (1380, 850), (1610, 820)), (330, 680), (905, 676, 74)),
    "saltworks": View(570, 1130, ((windpump, 1400, 579, .17, -1), (windpump, 880, 592, .36, -1), (windpump, 440, 646, 1.08, -1)),
                      ((1480, 830), (1180, 660), (1290, 590)), ((-10, 800), (300, 845), (720, 915)), (940, 740)),
    "creek": View(420, 900, ((windpump, 1330, 430, .2, 1), (stranded, 1130, 480, .42, -1), (stranded, 480, 620, 1.3, 1)),
                  ((1420, 760), (1250, 560), (1010, 440)), ((900, 915), (1300, 850), (1610, 790)), (1010, 660)),
}


def draw(hour="dawn", view="wreck", seed=1):
    light, view, rng = HOURS[hour], VIEWS[view], Random(seed)
    _, x, y, scale, _ = view.landmarks[-1]
    canvas = stage((lerp(x, view.sun_x, .4), y - 130 * scale))
    # What stands on the flats has its own random numbers, so that it keeps its shape in every weather.
    fixed = view.horizon

    sky.sky(canvas, rng, light, view.horizon, view.sun_x, ((.55, 1, .4), (-.1, .62, .9)))
    for left, right, height in ((0, 560, 20), (1050, WIDTH, 30)):
        land.hills(canvas, Random(fixed), left, right, view.horizon, height, light.far(light.shadow, .72), light.haze)
    _shallows(canvas, rng, light, view)
    with canvas.group(filter=water.rippled(canvas, view.horizon, 13), opacity=.92):
        _standing(canvas, Random(fixed), light, view, reflected=True)
    _banks(canvas, Random(fixed), light, view)
    sky.mist(canvas, rng, view.horizon + 4, 24 + 90 * light.fog, light.haze, .4 + .5 * light.fog)
    _standing(canvas, Random(fixed), light, view)
    sky.mist(canvas, rng, y, 30 + 70 * light.fog, light.haze, .08 + .35 * light.fog)
    canvas.glow(view.sun_x, view.horizon - light.elevation, 640, 260, light.glow, .28 * light.power, blend="screen")
    if light.rain:
        sky.rain(canvas, rng, light)
    elif light.stars < .5:
        sky.birds(canvas, rng, lerp(x, view.sun_x, .8), view.horizon - 190, 110, 22, light.far(light.shadow, .2), 8)
    _reeds(canvas, Random(fixed), light, view)
    return finish(canvas, light)


def _shallows(canvas, rng, light, view):
    """Water so thin and still that it is a second sky."""
    canvas.rect(*water.below(view.horizon), canvas.linear([mix(ramp(light.sky, 1 - .66 * t), light.shadow, .08 + .12 * t)
                                                           for t in steps(6)]))
    with canvas.group(clip_path=canvas.clip(f"M0,{view.horizon}H{WIDTH}V{HEIGHT}H0Z")):
        for _ in range(int(70 * light.cover)):
            near = rng.random()
            canvas.glow(rng.uniform(0, WIDTH), lerp(view.horizon + 50, HEIGHT, near), rng.uniform(150, 380), lerp(8, 34, near),
                        rng.choice((light.cloud, light.glow)), .4)
        canvas.glow(view.sun_x, view.horizon, 700, 240, light.glow, .6 * light.power)
        canvas.glow(view.sun_x, view.horizon + light.elevation, 130, 420, mix(light.glow, "#ffffff", .5), .85 * light.power)
    water.glitter(canvas, rng, view.sun_x, view.horizon + 2, HEIGHT, 34, light.glow, light.power * (.8 if light.disc else .2),
                  500)


@lru_cache
def _shores(view):
    """Path data of the mud at three heights. A creek winds through it towards the sun."""
    rng, camera = Random(view.sun_x), Camera(view.sun_x, view.horizon, 3)
    swell, bend = terrain(rng), noise(rng, 2)

    def height(across, down):
        x, z = camera.ground(across, down)
        depth = math.log(z)
        creek = (across - view.sun_x) / (down - view.horizon + 30) - 1.3 * math.sin(depth * 4.2) - bend(depth * 3)
        level = swell(x / z ** .6 * .75, depth * 5.5) + .14 - .8 * math.exp(-creek * creek * 1.6)
        for _, left, top, scale, _ in view.landmarks:
            level += .9 * math.exp(-((across - left) / 300 / scale) ** 2 - ((down - top) / 13 / scale) ** 2)
            level -= .5 * math.exp(-((across - left) / 240 / scale) ** 2 - ((down - top - 90 * scale) / 55 / scale) ** 2)
        return level

    xs = range(-20, WIDTH + 30, 9)
    ys = [lerp(view.horizon + 1.5, HEIGHT + 16, t ** 1.5) for t in steps(150)]
    heights = [[height(x, y) for x in xs] for y in ys]
    return ["".join(map(outline, contours(xs, ys, heights, level))) for level in (-.09, 0, .2)]


def _banks(canvas, rng, light, view):
    def receding(near, opacity):
        return canvas.linear([(at, alpha(light.far(near, distance), opacity)) for at,
                              distance in ((0, .85), (.12, .5), (.45, .2), (1, 0))],
                             (0, view.horizon), (0, HEIGHT))

    wet, mud, crown = _shores(view)
    shade = light.shaded(MUD)
    canvas.path(wet, receding(shade, .26), fill_rule="evenodd")
    canvas.path(mud, receding(light.shadow, .6), fill_rule="evenodd", transform="translate(0 1.6)")
    canvas.path(mud, receding(mix(shade, light.sky[2], .2), .8), fill_rule="evenodd", stroke=alpha(light.sky[-1], .3),
                stroke_width=.7)
    canvas.path(crown, receding(shade, .45), fill_rule="evenodd")
    with canvas.group(clip_path=canvas.clip(mud)):
        for colour, lift in ((alpha(light.sky[-2], .3), .9), (alpha(light.shadow, .6), 0)):
            canvas.path(_pebbles(Random(view.sun_x), view.horizon), colour, transform=f"translate(0 {-lift})")
    ripples = _ripple_marks(rng, view.horizon)
    with canvas.group(clip_path=canvas.clip(wet)):
        canvas.glow(view.sun_x, view.horizon + 60, 420, 380, light.glow, .3 * light.power)
        canvas.path(ripples, receding(light.shadow, .42), transform="translate(0 2)")
        canvas.path(ripples, canvas.radial([alpha(light.glow, .25 + .45 * light.power), alpha(light.sky[-2], .36),
                                            alpha(light.sky[2], .3)],
                                           (view.sun_x, view.horizon + 60), 820))


def _pebbles(rng, horizon):
    def pebble(near):
        size = near * lerp(1.2, 8, rng.random() ** 6)
        return f"M{rng.uniform(0, WIDTH):.0f},{lerp(horizon, HEIGHT, near):.1f}a{size:.1f},{size * .6:.1f} 0 0 1 {2 * size:.1f},0Z"

    return "".join(pebble(rng.uniform(.12, 1)) for _ in range(2600))


def _ripple_marks(rng, horizon):
    """Path data of the water that stands between the ribs of the sand."""
    sway, patches, marks, y = terrain(rng, 2), terrain(rng, 2), [], horizon + 26
    while y < HEIGHT + 40:
        size, x = (y - horizon) / 400, -rng.uniform(0, 60)
        while x < WIDTH:
            length, depth = rng.uniform(50, 170) * size + 14, math.log(size)
            fullness = patches((x - 800) / 420 / size ** .5, depth * 5) + rng.uniform(0, .6)
            if fullness > .15:
                line = [(at, y + size * (13 * sway((at - 800) / size / 85, depth * 11) + (at - 800) * .03))
                        for at in (x + length * t for t in steps(8))]
                marks.append(outline(ribbon(line, lambda t: 4.2 * size * fullness * math.sin(math.pi * t))))
            x += length * rng.uniform(.9, 1.2)
        y += 1.4 + 9 * size
    return "".join(marks)


def _standing(canvas, rng, light, view, reflected=False):
    """Everything upright, or its mirror image."""
    def rooted(x, y, scale, facing=1):
        return canvas.group(transform=f"translate({x:.1f} {y:.1f}) scale({scale * facing:.3f} {-scale if reflected else scale:.3f})")

    def distance(y):
        return math.exp(-(y - view.horizon) / 42) * .85 + .02

    for landmark, x, y, scale, facing in view.landmarks:
        with rooted(x, y, scale, facing):
            dark, pale = light.far(light.shadow, distance(y)), mix(light.lit(MUD, distance(y)), light.shadow, .4)
            landmark(canvas, rng, light, dark, pale)
            _silt(canvas, rng, dark, pale)
    way = smooth(view.poles, 60)
    for index in range(17):
        x, y = way[round((len(way) - 1) * (1 - .86 ** index) / (1 - .86 ** 16))]
        with rooted(x, y, (y - view.horizon) / 190):
            _pole(canvas, rng, light.far(light.shadow, distance(y)))
    for _ in range(7):
        x, y = rng.gauss(view.waders[0], 70), rng.gauss(view.waders[1], 16)
        with rooted(x, y, (y - view.horizon) / 230, rng.choice((-1, 1))):
            _wader(canvas, light.far(light.shadow, distance(y)), rng.random() < .5)
    if view.walker:
        with rooted(*view.walker[:2], 1):
            things.figure(canvas, 0, 0, view.walker[2], light.far(light.shadow, .05))


def _silt(canvas, rng, dark, pale):
    """The shade, stones and weed that gather at the foot of anything that stands in the tide."""
    canvas.glow(0, 8, 440, 34, dark, .9)
    for drop in sorted(rng.random() ** 2 for _ in range(70)):
        land.boulder(canvas, rng, rng.gauss(0, 150), lerp(5, 24, drop), lerp(2, 15, rng.random() ** 4), mix(dark, pale, .6), dark,
                     1)


def _pole(canvas, rng, colour):
    top = rng.uniform(-9, 9), -rng.uniform(85, 120)
    canvas.path(ribbon(ragged(rng, [(0, 1), top], .03, 20), lambda t: 5 - 2.6 * t), colour)
    if rng.random() < .6:
        canvas.line("".join(outline([(top[0], top[1] + rng.uniform(2, 14)),
                                     (top[0] + rng.gauss(0, 7), top[1] - rng.uniform(4, 20))], False)
                            for _ in range(12)), colour, .7)


def _wader(canvas, colour, feeding):
    canvas.path("M-15,-17Q-4,-27 6,-22Q10,-15 1,-13Q-7,-12 -15,-17Z", colour)
    canvas.line("M5,-20Q11,-22 13,-15" if feeding else "M5,-20Q7,-26 8,-30h2", colour, 3.4)
    canvas.line("M-2,-14L-3,0M1,-14L3,-7L2,0" + ("M13,-15Q16,-8 15,-1" if feeding else "M10,-30Q17,-30 22,-25"), colour, .9)


def _reeds(canvas, rng, light, view):
    ground, dark = ragged(rng, smooth(view.reeds), .08, 6), mix(light.shadow, "#000000", .2)
    plants.grass(canvas, rng, ground, 500, 120, mix(dark, light.lit(MUD), .22), wind=.2, depth=30, seeds=.2)
    canvas.path(down_to(ground, HEIGHT + 20), dark)
    plants.grass(canvas, rng, ground, 1300, 84, dark, wind=.2, depth=70, seeds=.1)
