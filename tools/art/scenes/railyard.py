"""KV2: a railway yard on a dusty plateau."""

from random import Random

from ..colour import alpha, mix
from ..effects import mottle, weathered
from ..scenery import land, plants, sky, things, trains, vessels, water
from ..scenery.camera import Camera
from ..scenery.light import HEIGHT, WIDTH, Light, finish, stage
from ..shapes import box, lerp, smooth, steps
from ..svg import outline

HOURS = {
    "dust": Light(("#4a3418", "#7a5424", "#b07c30", "#d8a044", "#ecc070"), "#ffd880", "#7a5428", "#1c1006", "#cc9844",
                  elevation=150, disc=28, power=.9, cover=.4, fog=.45, lamps=.6),
    "sandstorm": Light(("#4a3c2a", "#62503a", "#7c6646", "#927850", "#9c8258"), "#c0a070", "#5c4c38", "#201810", "#907850",
                       elevation=150, disc=0, power=.35, cover=.8, fog=1, lamps=.6),
    "evening": Light(("#241c24", "#502c24", "#9c4c20", "#e08428", "#f8c050"), "#ffac38", "#40241c", "#140a05", "#b06428",
                     elevation=50, disc=28, cover=.5, fog=.1, lamps=1),
}

HORIZON, SUN_X, EARTH = 540, 700, "#b07838"
CAMERA = Camera(760, HORIZON, 2.6)


def draw(hour="dust", seed=1):
    light, rng, fixed = HOURS[hour], Random(seed), Random(2)
    canvas = stage((800, 470))
    sky.sky(canvas, rng, light, HORIZON, SUN_X)
    for left, right, height in ((0, 620, 110), (900, WIDTH, 80)):
        land.hills(canvas, fixed, left, right, HORIZON, height, light.far(light.shadow, .74), light.haze)
    canvas.rect(*water.below(HORIZON), canvas.linear([light.haze, light.shaded(EARTH, .42), light.shaded(EARTH, .16),
                                                      light.shaded(EARTH)]))
    mottle(canvas, light.shadow, (.02, .14), .36, area=water.below(HORIZON + 30))
    canvas.glow(SUN_X, HORIZON + 40, 560, 260, light.glow, .4 * light.power)
    for offset, turnout in ((-9.5, -4), (9.5, 3), (-4.6, 0), (4.8, 0), (.2, 0), (.2, -4.8)):
        _track(canvas, light, offset, turnout)
    sky.mist(canvas, rng, HORIZON, 60, light.haze, .8)
    with canvas.group(filter=weathered(canvas, light.haze, .2, area=(0, 100, WIDTH, 620))):
        _yard(canvas, fixed, light)
    sky.mist(canvas, rng, HORIZON + 66, 50 + 130 * light.fog, light.haze, .12 + .4 * light.fog)
    sky.sunbeams(canvas, rng, (SUN_X, HORIZON - light.elevation), light.glow, .16 * light.power, 180, 100)
    sky.birds(canvas, rng, 860, 250, 70, 5, light.far(light.shadow, .3), 11)
    for y in (700, 790, 900):
        plants.grass(canvas, fixed, [(0, y), (WIDTH, y)], 420, (y - HORIZON) / 6, light.far(light.shadow, (HEIGHT - y) / 1200),
                     depth=60, seeds=.1)
    return finish(canvas, light, .7)


def _track(canvas, light, offset, turnout):
    """A track that swings aside by `turnout` metres as it nears the viewer."""
    def middle(z):
        return offset + turnout * min(2, max(0, (42 - z) / 30)) ** 2

    fading = canvas.linear([alpha(light.shadow, .1), alpha(light.shadow, .75), light.shadow], (0, HORIZON), (0, HEIGHT))
    sleepers = (box(middle(z) - 1.2, z, 2.4, .26) for z in (6 + .66 * index for index in range(110)))
    canvas.path("".join(outline(CAMERA.level(0, sleeper)) for sleeper in sleepers), fading)
    run = [6 * 1.09 ** index for index in range(50)]
    for gauge in (-.72, .72):
        for level, width, paint in ((.06, .08, fading), (.15, .028, light.lit("#ffffff"))):
            edges = [[(middle(z) + gauge + side * width, z) for z in run[::side]] for side in (1, -1)]
            canvas.path(CAMERA.level(level, edges[0] + edges[1]), paint)


def _yard(canvas, rng, light):
    def tones(distance):
        return light.far(light.shadow, distance), mix(light.lit("#803818", distance), light.shadow, .25), light.sky[-1]

    for z in range(178, 20, -17):
        _telegraph_pole(canvas, light.far(light.shadow, z / 260), z)
    with things.placed(canvas, 800, HORIZON + 44, 1):
        _gantry(canvas, light, light.far(light.shadow, .36))
    for index, paint in enumerate((trains.van, trains.tanker, trains.van)):
        with things.placed(canvas, -30 + 190 * index, HORIZON + 40, .92):
            canvas.rect(-5, 0, 215, 3, tones(.36)[0])
            paint(canvas, *tones(.36))
    with things.placed(canvas, 250, HORIZON + 84, 1.06):
        _water_tower(canvas, rng, *tones(.14)[:2])
    sky.smoke(canvas, rng, smooth([(1052, 452), (1080, 380), (1220, 300), (1500, 240)]), (16, 120), light.far(light.shadow, .25),
              .7, 90)
    with things.placed(canvas, 1500, HORIZON + 104, 2.75, -1):
        _turntable(canvas, *tones(.06)[:2])
        trains.locomotive(canvas, *tones(.06))
    things.lamp(canvas, 1001, HORIZON - 32, 6, light.lamps)


def _turntable(canvas, dark, pale):
    canvas.ellipse(100, 4, 116, 14, canvas.linear([dark, mix(dark, pale, .5)]), stroke=pale, stroke_width=1.6)
    canvas.path("M-14,0H214V4L170,11H30L-14,4Z", dark)
    canvas.line("M-14,.5H214" + "".join(f"M{x},1v8" for x in range(20, 190, 10)), pale, .6)


def _telegraph_pole(canvas, colour, z):
    canvas.line("".join(outline(CAMERA.facing(z, beam), False) for beam in
                        ([(-13, 0), (-13, 8)], [(-13.9, 7.5), (-12.1, 7.5)], [(-13.7, 6.9), (-12.3, 6.9)])), colour, 150 / z)
    canvas.line("".join(things.wire(CAMERA.at(x, 7.6, z), CAMERA.at(x, 7.6, max(8, z - 17)), 300 / z) for x in (-13.8, -12.2)),
                colour, .8)


def _gantry(canvas, light, colour):
    canvas.line(vessels.lattice(((-220, -128), (200, -128)), ((-220, -110), (200, -110)), 22)
                + "".join(vessels.lattice(((x - 7, 0), (x - 4, -128)), ((x + 7, 0), (x + 4, -128)), 9) for x in (-216, 196)),
                colour, 1.5)
    for x, tall, raised in ((-140, 52, 0), (-40, 70, 18), (50, 52, 0), (130, 62, 18)):
        canvas.line(f"M{x},-128v{-tall}", colour, 3)
        canvas.line(f"M{x + 6},{-116 - tall}l-32,{-raised}", colour, 6, stroke_linecap="butt")
        things.lamp(canvas, x + 6, -110 - tall, 2, light.lamps, "#ff6030")


def _water_tower(canvas, rng, dark, pale):
    canvas.line(vessels.lattice(((-62, 0), (-46, -170)), ((62, 0), (46, -170)), 3), dark, 3)
    canvas.line("M-64,0L-47,-170M64,0L47,-170M0,0V-170M-70,-172H70M56,-184L128,-158v14", dark, 8, stroke_linecap="butt")
    for stave in range(16):
        canvas.rect(-60 + 7.5 * stave, -276, 7.8, 102, mix(dark, pale, lerp(.1, .9, (stave / 15) ** 2) * rng.uniform(.7, 1)))
    canvas.line("".join(f"M-61,{lerp(-186, -264, t):.0f}q61,-8 122,0" for t in steps(3)) + "M60,-268L120,-163", dark, 1.8)
    canvas.path("M-70,-274L-2,-312V-324H2V-312L70,-274Z", dark)
