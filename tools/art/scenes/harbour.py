"""KV3: a fishing harbour in fog."""

from random import Random

from ..colour import alpha, mix
from ..effects import mottle, weathered
from ..scenery import land, sky, things, vessels, water
from ..scenery.camera import Camera
from ..scenery.light import HEIGHT, WIDTH, Light, finish, stage
from ..shapes import arch, box, steps
from ..svg import outline

HOURS = {
    "fog": Light(("#14222c", "#243c4a", "#3e6270", "#5a8997", "#7ca2ac"), "#c8dde2", "#2c4654", "#060c11", "#5c8492",
                 elevation=250, disc=25, power=.62, cover=.3, fog=1, lamps=1),
    "murk": Light(("#262c30", "#343c42", "#485258", "#5a666a", "#667276"), "#98a4a8", "#3a4248", "#0c0f11", "#5a666a",
                  elevation=250, disc=0, power=.3, cover=.6, fog=1, lamps=.3),
    "clearing": Light(("#1c3448", "#34586e", "#64909e", "#b8bcac", "#f4cc94"), "#ffdca0", "#44607a", "#09121a", "#8ca4a8",
                      elevation=110, disc=21, cover=.45, fog=.15, lamps=.5),
}

HORIZON, SUN_X = 545, 760
CAMERA = Camera(640, HORIZON, 3.6)
BOATS = ((140, 578, .4, -1, .58), (760, 582, .42, 1, .52), (400, 632, .8, 1, .3))  # x, waterline, scale, facing, distance
MOORED = (1030, 724, 1.72, -1, .01)


def draw(hour="fog", seed=1):
    light, rng = HOURS[hour], Random(seed)
    canvas = stage((900, 510))
    sky.sky(canvas, rng, light, HORIZON, SUN_X, ((.3, .8, .7), (-.1, .5, 1)))
    sky.mist(canvas, rng, 400, 260, light.haze, .5 * light.fog)
    land.hills(canvas, Random(4), 0, 700, HORIZON, 230, light.far(light.shadow, .74), light.haze, 380)
    water.open_water(canvas, light, HORIZON, SUN_X)
    sky.mist(canvas, rng, HORIZON, 110, mix(light.haze, light.glow, .12), .3 + .7 * light.fog)
    with canvas.group(filter=water.rippled(canvas, HORIZON, 30, 2.5), opacity=.85):
        _port(canvas, light, CAMERA.mirrored())
    with canvas.group(opacity=.6):
        water.waves(canvas, rng, light, HORIZON, .6)
    water.glitter(canvas, rng, SUN_X - 40, HORIZON + 20, HEIGHT, 60, light.glow, .5 * light.power, 800)
    with canvas.group(filter=weathered(canvas, light.cloud, .45, area=(0, 40, WIDTH, 760))):
        _port(canvas, light, CAMERA)
    with canvas.group(mask=canvas.mask(canvas.linear([(.25, "#000"), (.62, "#fff"), (.82, "#000")]))):
        mottle(canvas, mix(light.haze, light.glow, .2), (.0022, .011), .42 * light.fog, 2.8, area=(0, 220, WIDTH, 600))
    canvas.glow(SUN_X, HORIZON - light.elevation, 620, 420, light.glow, .3 * light.power, blend="screen")
    sky.birds(canvas, rng, 520, 330, 110, 8, light.far(light.shadow, .12), 13)
    _mooring(canvas, light)
    return finish(canvas, light, .7)


def _port(canvas, light, camera):
    """Everything that stands or floats, from far to near, with a veil of fog between one layer and the next."""
    rng = Random(9)

    def rooted(x, y, scale=1):
        return canvas.group(transform=f"translate({x} {y}) scale({scale} {scale * camera.up})")

    def veil(y, depth, opacity):
        if camera.up > 0:
            sky.mist(canvas, Random(y), y, depth, light.haze, opacity * (.3 + light.fog))

    def boat(x, y, scale, facing, distance):
        with rooted(x, y):
            vessels.trawler(canvas, 0, 0, scale, light.far(light.shadow, distance),
                            mix(light.lit("#b7c9d0", distance), light.shadow, .2), light.lamps, facing)

    with rooted(0, HORIZON + 10):
        _breakwater(canvas, light)
    for x, scale, distance in ((930, .55, .7), (1150, .86, .42), (1480, 1.25, .2)):
        with rooted(x, HORIZON + 22 * scale, scale):
            _crane(canvas, light, light.far(light.shadow, distance))
    veil(HORIZON, 90, .5)
    for z in (120, 100, 82, 66, 52):
        _warehouse(canvas, rng, light, camera, z)
    veil(HORIZON + 24, 56, .3)
    for placing in BOATS:
        boat(*placing)
        veil(placing[1], 26, .22)
    _pier(canvas, rng, light, camera)
    boat(*MOORED)


def _breakwater(canvas, light):
    colour = light.far(light.shadow, .66)
    canvas.path("M-10,0V-13H620L636,0ZM586,-13L591,-74H587V-78H593V-90L598,-97L603,-90V-78H609V-74H605L610,-13Z", colour)
    things.lamp(canvas, 598, -84, 4, light.lamps, "#b0ffe0")


def _crane(canvas, light, colour):
    girders = (vessels.lattice(((-46, 0), (-18, -200)), ((46, 0), (18, -200)), 5)
               + vessels.lattice(((-22, -214), (-212, -392)), ((-6, -240), (-208, -398)), 15)
               + vessels.lattice(((4, -244), (22, -326)), ((34, -244), (26, -326)), 4))
    canvas.line(girders, colour, 2.4)
    canvas.line("M-210,-395L24,-326L62,-232M-120,-318L24,-326M-210,-395V-262m0,12q-9,9 0,14q7,0 7,-7", colour, 1.3)
    canvas.path("M-32,-198V-232L-22,-246H44V-234H70V-206H44V-198ZM-215,-266h10v16h-10ZM-90,2V-14H140V2Z", colour)
    canvas.rect(-24, -234, 15, 12, things.LAMPLIGHT, fill_opacity=.5 * light.lamps)
    things.lamp(canvas, -210, -399, 2, light.lamps, "#ff7060")


def _warehouse(canvas, rng, light, camera, z):
    distance, left, eaves = (z - 36) / 150, 40, rng.uniform(9, 13)
    dark, pale = light.far(light.shadow, distance), mix(light.shaded("#b7c9d0", distance), light.far(light.shadow, distance), .55)
    camera.block(canvas, (left, 0, z), (14, eaves, 13), pale, mix(pale, light.glow, .07))
    canvas.path([camera.at(*corner) for corner in ((left - .5, eaves, z), (left - .5, eaves, z + 13),
                                                   (left + 7, eaves + 5, z + 13), (left + 7, eaves + 5, z))], dark)
    gable = camera.facing(z, [(left - .5, eaves - .2), (left + 7, eaves + 5), (left + 14.5, eaves - .2)])
    canvas.path(gable, pale)
    canvas.line(gable, dark, 300 / z)
    canvas.line("".join(outline(camera.facing(z, [(left + 14 * t, 0), (left + 14 * t, eaves)]), False) for t in steps(28)),
                alpha(dark, .4), .8)
    for sill in range(3, int(eaves) - 1, 3):
        for bay in range(4):
            for pane in (camera.facing(z, arch(left + 1.4 + 3.2 * bay, sill, 1.2, 1.8)),
                         camera.along(left, arch(z + 1.2 + 3 * bay, sill, 1.3, 1.8))):
                burning = rng.random() < .25
                canvas.path(pane, mix(dark, things.LAMPLIGHT, .7 * light.lamps * burning))
                if burning:
                    canvas.glow(*pane[3], 2800 / z, 2800 / z, things.LAMPLIGHT, .25 * light.lamps)


def _pier(canvas, rng, light, camera):
    left, width, deck = 14.5, 9, 2.1
    for index, z in enumerate(range(96, 11, -3)):
        distance = max(0, z - 16) / 170
        dark = light.far(light.shadow, distance)
        timbers = [[(x, 0), (x, deck)] for x in (left + 3, left + 6)] + [[(left, .3), (left + 3, deck)],
                                                                         [(left, deck), (left + 3, .3)]]
        canvas.line("".join(outline(camera.facing(z, timber), False) for timber in timbers), dark, 170 / z)
        camera.block(canvas, (left, deck - .35, z), (width, .35, 3), dark, dark,
                     light.shaded("#ffffff", distance) if camera.up > 0 else dark)
        canvas.line("".join(outline(camera.level(deck, [(left, z + 3 * t), (left + width, z + 3 * t)]), False) for t in steps(5)),
                    alpha(dark, .6), 20 / z)
        canvas.line(camera.facing(z, [(left, 0), (left + rng.uniform(-.06, .06), deck + rng.uniform(.4, .8))]), dark, 300 / z,
                    stroke_linecap="butt")
        for level in range(rng.randrange(3)):
            corner = left + rng.uniform(1.6, 2), deck + .7 * level, z
            camera.block(canvas, corner, (1, .7, 1), light.shaded("#5a8997", distance), light.lit("#203038", distance),
                         light.lit("#405058", distance))
            canvas.line(outline(camera.facing(z, box(*corner[:2], 1, .7)))
                        + outline(camera.facing(z, box(*corner[:2], 1, .7)[::2])), dark, 50 / z)
        if index % 4 == 1:
            canvas.line(camera.facing(z, [(left + .8, deck), (left + .8, 6.6), (left + .5, 7), (left, 7), (left - .2, 6.7)]),
                        dark, 100 / z)
            cone = camera.facing(z, [(left - .2, 6.6), (left - 2.4, deck - 1), (left + 2, deck - 1)])
            if camera.up > 0:
                canvas.path(cone, canvas.linear([alpha(things.LAMPLIGHT, .22 * light.lamps), alpha(things.LAMPLIGHT, 0)]))
            things.lamp(canvas, *camera.at(left - .2, 6.55, z), 140 / z, light.lamps)


def _mooring(canvas, light):
    """Old piles close by, with a gull on the tallest."""
    dark, rim = mix(light.shadow, "#000000", .2), light.lit("#304048")
    for x, top, width in ((70, 690, 52), (128, 640, 58), (184, 730, 46), (400, 810, 44)):
        pile = [(x - width / 2, HEIGHT), (x - width * .42, top + 5), (x, top), (x + width * .44, top + 7),
                (x + width / 2, HEIGHT)]
        canvas.path(pile, canvas.linear([(0, dark), (.72, dark), (1, rim)], (x - width / 2, 0), (x + width / 2, 0)))
    canvas.line("".join(f"M44,{y}Q128,{y + 16} 208,{y}" for y in (776, 784, 792)) + things.wire((208, 788), (400, 842), 30),
                mix(dark, rim, .4), 5,
                stroke_dasharray="5 1.5", stroke_linecap="butt")
    with things.placed(canvas, 128, 641, 1.25):
        canvas.line("M-2,-12V0M4,-12V0", dark, 1.3)
        canvas.path("M-32,-19Q-12,-34 6,-33Q6,-46 14,-45Q20,-45 21,-40L29,-37L20,-36Q22,-12 2,-11Q-14,-11 -32,-19Z",
                    canvas.linear([light.lit("#b7c9d0"), mix(dark, rim, .6)]))
        canvas.path("M-37,-20Q-10,-37 8,-30Q8,-16 -37,-20Z", mix(dark, rim, .5))
