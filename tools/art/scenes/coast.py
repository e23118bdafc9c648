"""KV5: sea cliffs and a lighthouse."""

from dataclasses import dataclass
from random import Random

from ..colour import alpha, mix
from ..effects import blur
from ..scenery import land, plants, sky, things, water
from ..scenery.light import HEIGHT, WIDTH, Light, finish, stage
from ..shapes import down_to, height_at, lerp, ragged, smooth

HOURS = {
    "dusk": Light(("#161b36", "#33305a", "#7d4a62", "#d9704e", "#f9a952"), "#ffb04f", "#34263f", "#100c18", "#b8685a",
                  cover=.44, lamps=.75),
    "golden": Light(("#1f3d57", "#42677a", "#9a9682", "#e0ad6a", "#f7c877"), "#ffd27f", "#5a5560", "#15161a", "#c99c6c",
                    elevation=130, cover=.42, lamps=.1),
    "ember": Light(("#140c1c", "#36152c", "#77202f", "#c53e2a", "#f2782e"), "#ff7a35", "#260f1f", "#0e070d", "#8c3230",
                   elevation=12, disc=27, cover=.72, lamps=.8),
    "twilight": Light(("#0a1230", "#1a2a58", "#3d4780", "#8a6488", "#e39070"), "#f59a76", "#1c2144", "#080b1a", "#54507c",
                      elevation=-10, disc=0, power=.5, cover=.35, lamps=1, stars=.3),
    "moon": Light(("#040916", "#0a1730", "#142a4a", "#23446a", "#3b6084"), "#a9c8ea", "#0b1426", "#03060e", "#27425f",
                  elevation=290, disc=24, power=.5, cover=.42, lamps=1, stars=.8),
    "aurora": Light(("#030814", "#07142a", "#0b2638", "#12444c", "#276a62"), "#6fd8b0", "#07141e", "#02060b", "#164048",
                    disc=0, power=.35, cover=.12, lamps=1, stars=1, aurora=True),
    "dawn": Light(("#232f52", "#4a5680", "#94809c", "#e0a396", "#fad0a0"), "#ffd0a0", "#585577", "#151728", "#b394a0",
                  elevation=35, disc=17, power=.85, cover=.4, fog=.4, lamps=.4),
    "fog": Light(("#3a4048", "#585a5c", "#837a6c", "#ab9474", "#bda27a"), "#f2cd90", "#5e5b58", "#16181a", "#998a72",
                 elevation=170, power=.55, cover=.5, fog=1, lamps=.9),
    "storm": Light(("#0c1218", "#1a252e", "#2f4046", "#5b6864", "#b09c6e"), "#dcb878", "#121a21", "#06090c", "#46545a",
                   elevation=30, disc=0, power=.55, cover=1.1, fog=.25, lamps=1, rain=True),
}


@dataclass(frozen=True)
class View:
    horizon: int
    sun_x: int
    # From far to near: where the cliff's top ends, its waterline, its side of the picture (-1 left) and its distance.
    headlands: tuple
    stacks: tuple  # x, waterline, width, height, distance
    lighthouse: tuple  # the headland it stands on, x, scale
    foreground: tuple  # the line of the near slope
    pine: tuple = ()  # x, height, wind
    boat: tuple = ()  # x, y, scale
    walker: int = 0  # x


VIEWS = {
    "cape": View(560, 800, (((930, 512), 574, 1, .8), ((1050, 470), 612, 1, .58), ((1150, 440), 722, 1, .14)),
                 ((880, 590, 26, 36, .66), (1010, 716, 54, 122, .18), (948, 728, 30, 42, .14)), (2, 1240, 1),
                 ((0, 690), (180, 715), (420, 800), (700, 868), (900, 910)), pine=(110, 430, 1), boat=(640, 612, .55)),
    "bay": View(520, 1230, (((1010, 478), 531, -1, .82), ((900, 420), 572, -1, .5), ((520, 360), 650, -1, .26),
                            ((210, 270), 770, -1, .08)),
                ((1020, 578, 34, 74, .48), (1075, 582, 20, 30, .47), (690, 672, 48, 96, .22)), (1, 850, .62),
                ((760, 915), (1000, 850), (1300, 775), (1600, 745)), boat=(1130, 640, .8), walker=1370),
    "shore": View(690, 560, (((640, 650), 699, 1, .8), ((800, 590), 722, 1, .5), ((1040, 450), 830, 1, .08)),
                  ((330, 760, 84, 190, .26), (430, 768, 44, 70, .22), (235, 750, 36, 84, .34), (850, 836, 70, 74, .06)),
                  (2, 1160, 1.5), ((0, 850), (200, 865), (480, 910))),
    "heights": View(400, 620, (((760, 372), 408, 1, .85), ((880, 360), 438, 1, .68), ((1120, 345), 492, 1, .5),
                               ((940, 490), 640, 1, .27), ((1430, 480), 800, 1, .08)),
                    ((815, 646, 40, 84, .27), (755, 655, 24, 36, .25)), (3, 1010, .72),
                    ((0, 660), (240, 690), (480, 790), (860, 860), (1150, 910)), boat=(470, 500, .45), walker=330),
}

STONE, TURF = "#c08560", "#55582c"


def draw(hour="dusk", view="cape", seed=1):
    light, view, rng = HOURS[hour], VIEWS[view], Random(seed)
    bearer, tower_x, tower_scale = view.lighthouse
    # The land has its own random numbers, so that it keeps its shape in every weather.
    terrain = Random(view.horizon)
    masses = [_headland(terrain, *headland) for headland in view.headlands] + [_stack(terrain, *stack) for stack in view.stacks]
    tower = tower_x, height_at(masses[bearer].top, tower_x) + 5
    canvas = stage((lerp(tower_x, view.sun_x, .4), tower[1] - 20 * tower_scale))

    sky.sky(canvas, rng, light, view.horizon, view.sun_x)
    water.open_water(canvas, light, view.horizon, view.sun_x)
    land.hills(canvas, terrain, 0, 520, view.horizon, 46, light.far(light.shadow, .86), light.haze)
    with canvas.group(filter=water.rippled(canvas, view.horizon, 46, 4)):
        for mass in masses:
            canvas.path(mass.shape, alpha(light.far(light.shadow, mass.distance * .8), .72),
                        transform=water.mirrored(mass.waterline, .62))
    water.waves(canvas, rng, light, view.horizon, 1.7 if light.rain else 1)
    water.glitter(canvas, rng, view.sun_x, view.horizon + 2, HEIGHT, 62, light.glow, light.power * (1 if light.disc else .4))
    sky.mist(canvas, rng, view.horizon, 26 + 90 * light.fog, light.haze, .4 + .5 * light.fog)
    if view.boat:
        things.sailing_boat(canvas, *view.boat, light.far(light.shadow, .2), light.shaded("#ffffff", .3))

    for mass in sorted(masses, key=lambda mass: mass.waterline):
        if mass is masses[bearer]:
            _station(canvas, light, mass, tower, tower_scale)
        _paint(canvas, terrain, light, mass, view.sun_x)
        if mass.side:
            sky.mist(canvas, rng, mass.waterline - 6, lerp(50, 20, mass.distance) * (1 + 2 * light.fog), light.haze,
                     .1 + .3 * mass.distance + .25 * light.fog)
    _beam(canvas, light, tower[0], tower[1] - 172 * tower_scale, tower_scale, -masses[bearer].side)
    canvas.glow(view.sun_x, view.horizon - light.elevation, 700, 330, light.glow, .3 * light.power, blend="screen")
    if light.rain:
        sky.rain(canvas, rng, light)
    elif light.stars < .5:
        sky.birds(canvas, rng, lerp(tower_x, view.sun_x, .55), tower[1] - 70, 80, 9, light.far(light.shadow, .2))
    _foreground(canvas, terrain, light, view)
    return finish(canvas, light)


@dataclass(frozen=True)
class _Mass:
    shape: list
    top: list
    waterline: int
    side: int
    distance: float

    @property
    def size(self):
        return lerp(1.15, .25, self.distance ** .7)


def _headland(rng, tip, waterline, side, distance):
    (x, y), end = tip, WIDTH / 2 + side * (WIDTH / 2 + 20)
    tall, size = waterline - y, lerp(1.15, .25, distance ** .7)
    run = end - x
    rise = min(110, abs(run) * .09)
    top = ragged(rng, smooth([tip, (x + run * .08, y - 9 * size), (x + run * .45, y - rise * rng.uniform(.2, .5)),
                              (x + run * .75, y - rise * rng.uniform(.6, 1)), (end, y - rise)]), .1, 5)
    face = land.cliff_face(rng, tip, (x - side * tall * .36, waterline), size)
    shore = ragged(rng, [face[-1], (end, waterline + 6 * size)], .2, 6, 3 * size)
    return _Mass(top[::-1] + face + shore, top, waterline, side, distance)


def _stack(rng, x, waterline, width, height, distance):
    left, right = (x - width * .2, waterline - height * .94), (x + width * .18, waterline - height)
    shape = (land.cliff_face(rng, left, (x - width * .7, waterline), .6)[::-1] + ragged(rng, [left, right], .3)
             + land.cliff_face(rng, right, (x + width * .7, waterline), .6))
    return _Mass(shape, [], waterline, 0, distance)


def _paint(canvas, rng, light, mass, sun_x):
    xs, distance, size = [x for x, _ in mass.shape], mass.distance, mass.size
    sunward = -mass.side or (1 if xs[0] < sun_x else -1)
    land.rock(canvas, rng, mass.shape, light.lit(STONE, distance), light.shaded(STONE, distance),
              light.far(light.shadow, distance * .85), sunward, size, 460 * size if mass.side else max(xs) - min(xs))
    if mass.top:
        hem = [(x, y + size * lerp(3, 62, min(1, abs(x - mass.top[0][0]) / 420)) * rng.uniform(.5, 1.2)) for x, y in mass.top[::7]]
        turf = canvas.linear([mix(light.lit(TURF, distance), light.shaded(TURF, distance), .55), light.shaded(TURF, distance),
                              light.far(light.shadow, distance)], mass.top[0], mass.top[-1])
        canvas.path(mass.top + ragged(rng, [(mass.top[-1][0], hem[-1][1])] + hem[::-1], .3), turf)
        plants.grass(canvas, rng, mass.top, 900, 7 * size, turf)
        for _ in range(26):
            x, y = rng.choice(mass.top[len(mass.top) // 3:])
            plants.foliage(canvas, rng, x, y + rng.uniform(-3, 22) * size, rng.uniform(8, 24) * size, rng.uniform(4, 9) * size,
                           light.far(light.shadow, distance), 2.4 * size)
    for drop in sorted(rng.random() ** 2 for _ in range(int((max(xs) - min(xs)) / 16 / size))):
        land.boulder(canvas, rng, rng.uniform(min(xs) - 14, max(xs)), mass.waterline + size * lerp(4, 20, drop),
                     size * lerp(4, 30, rng.random() ** 3 * (1 - drop)), mix(light.lit(STONE, distance), light.shadow, .35 * (1 - distance)),
                     light.far(light.shadow, distance * .9), sunward)
    water.surf(canvas, rng, min(xs), max(xs), mass.waterline + 9 * size, size, mix(light.haze, "#ffffff", .3 * light.power))


def _station(canvas, light, mass, foot, scale):
    """The lighthouse and the keeper's house."""
    def rounded(colour):
        lit, shade = light.lit(colour, mass.distance), light.shaded(colour, mass.distance)
        return canvas.linear([(0, lit), (.14, lit), (.45, mix(lit, shade, .68)), (1, shade)], (-20, 0), (20, 0))

    iron, white = light.far(light.shadow, mass.distance * .8), "#fff6e8"
    house_x = foot[0] + mass.side * 66 * scale
    things.cottage(canvas, house_x, height_at(mass.top, house_x), scale * 1.1, mass.side, light.lit("#b0a090", mass.distance),
                   light.shaded(white, mass.distance), iron, light.lamps)
    with things.placed(canvas, *foot, scale, mass.side):
        tower = "M-22,6Q-15,-70 -13,-150H13Q15,-70 22,6Z"
        canvas.path(tower, rounded(white))
        canvas.path("M-30,-38Q0,-45 30,-38V-64Q0,-71 -30,-64ZM-30,-94Q0,-102 30,-94V-120Q0,-128 -30,-120Z", rounded("#500808"),
                    clip_path=canvas.clip(tower))
        canvas.path("M-25,6V-13Q0,-17 25,-13V6ZM-13,-146L-19,-155H19L13,-146Z", rounded("#807060"))
        for level in (-32, -86, -140):
            canvas.rect(-3, level, 4.5, 9, mix(iron, things.LAMPLIGHT, light.lamps * .8), rx=2)
        canvas.rect(-10, -183, 20, 21, mix(light.haze, "#ffe2a0", .4 + light.lamps))
        canvas.path("M-21,-155V-158H-11V-164H11V-158H21V-155ZM-13,-182Q-11,-193 -2,-196L0,-209L2,-196Q11,-193 13,-182Z", iron)
        canvas.line("M-20,-167H20M-20,-162H20M-10,-183V-163M-3.5,-183V-163M3.5,-183V-163M10,-183V-163"
                    + "".join(f"M{x},-167V-157" for x in range(-20, 21, 5)), iron, .9)


def _beam(canvas, light, x, y, scale, seaward):
    strength = light.lamps * (.42 + .2 * light.fog)
    with canvas.group(filter=blur(canvas, 4, (0, y - 150, WIDTH, 260)), blend="screen"):
        for reach in (1000 * seaward, -330 * seaward):
            fading = canvas.linear([(0, alpha("#ffe2a8", strength)), (.3, alpha("#ffd890", strength * .35)), (1, "#ffd89000")],
                                   (x, y), (x + reach, y))
            for spread in (.075, .035):
                canvas.path([(x, y - 4), (x + reach, y - 30 - abs(reach) * spread), (x + reach, y - 30 + abs(reach) * spread),
                             (x, y + 4)], fading)
    things.lamp(canvas, x, y, 5.5 * scale, .4 + light.lamps)


def _foreground(canvas, rng, light, view):
    ground, dark = ragged(rng, smooth(view.foreground), .08, 6), mix(light.shadow, "#000000", .25)
    catching = mix(dark, light.lit(TURF), .42)
    plants.grass(canvas, rng, ground, 1100, 36, catching, seeds=.05)
    if view.pine:
        x, height, wind = view.pine
        plants.pine(canvas, rng, x, height_at(ground, x), height, dark, catching, wind)
    if view.walker:
        things.figure(canvas, view.walker, height_at(ground, view.walker) + 3, 108, dark, 1 if view.walker < view.sun_x else -1)
    elif view.pine:
        posts = range(250, 760, 86)
        things.fence(canvas, rng, [(x, height_at(ground, x)) for x in posts], [lerp(62, 88, x / 760) for x in posts], dark)
    canvas.path(down_to(ground, HEIGHT + 20), canvas.linear([mix(dark, catching, .3), dark]))
    plants.grass(canvas, rng, ground, 1500, 30, mix(dark, catching, .45), depth=70)
    plants.grass(canvas, rng, ground, 2600, 44, dark, depth=110, seeds=.04)
