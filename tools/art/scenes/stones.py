"""KVO: a ring of standing stones around a fire."""

import math
from random import Random

from ..colour import alpha, mix, ramp
from ..effects import blur, mottle, rough
from ..scenery import land, plants, sky, things
from ..scenery.camera import Camera
from ..scenery.light import HEIGHT, WIDTH, Light, finish, stage
from ..shapes import bounds, down_to, lerp, polar, ragged, ribbon, ridge, smooth, steps
from ..svg import outline

HOURS = {
    "night": Light(("#050812", "#0a1224", "#14223a", "#2a3448", "#6a4c40"), "#b89880", "#0c1220", "#060506", "#252c3c",
                   elevation=330, disc=0, power=.3, cover=.2, lamps=1, stars=1.8),
    "dusk": Light(("#14162a", "#302840", "#64383c", "#b85c30", "#eca040"), "#f49838", "#281c2a", "#0a0606", "#744434",
                  elevation=40, disc=0, power=.8, cover=.5, lamps=.9, stars=.15),
    "fog": Light(("#2c3036", "#404448", "#585a58", "#706e66", "#7c786c"), "#a8a08c", "#44464a", "#101112", "#62625c",
                 elevation=260, disc=0, power=.4, cover=.5, fog=1, lamps=.45),
}

HORIZON, EMBER, FIRELIGHT = 560, "#c8501a", "#f5a23e"
CAMERA = Camera(860, HORIZON, 2.3)
HEARTH, RING = 14.5, 7
# Round the ring from the far side: the angle, the stone's width and its height. The first two carry the lintel.
STONES = ((-11, 1.35, 4.9), (12, 1.35, 4.9), (38, 1.3, 3.6), (64, 1.5, 4.7),
          (112, 1.6, 5.6), (-36, 1.2, 3.1), (-62, 1.5, 4.4), (-114, 1.6, 4.7))
CARVED = (-11, 64, -62)


def draw(hour="night", seed=1):
    light, rng, terrain = HOURS[hour], Random(seed), Random(5)
    fire = CAMERA.at(0, 0, HEARTH)
    canvas = stage((fire[0], fire[1] - 130))
    sky.sky(canvas, rng, light, HORIZON, 420)
    if light.stars > 1:
        _milky_way(canvas, rng)
    _country(canvas, terrain, light)
    _ground(canvas, terrain, light, fire)
    canvas.glow(fire[0], fire[1] - 110, 640, 420, EMBER, .5 * light.lamps, blend="screen")
    for angle, width, height in sorted(STONES, key=lambda stone: abs(stone[0])):
        _stone(canvas, terrain, light, angle, width, height)
    _lintel(canvas, terrain, light, *STONES[0][::2])
    sky.mist(canvas, rng, 620, 170, light.haze, .5 * light.fog)
    _fire(canvas, rng, light, *fire)
    _watchers(canvas, light, *fire)
    ground = ragged(terrain, smooth([(-10, 830), (400, 890), (900, 915), (1300, 885), (1610, 840)]), .1, 6)
    plants.grass(canvas, terrain, ground, 900, 74, mix(light.shadow, EMBER, .16), seeds=.1)
    plants.grass(canvas, terrain, ground, 2200, 70, light.shadow, depth=50, seeds=.06)
    return finish(canvas, light, .6)


def _milky_way(canvas, rng):
    with canvas.group(blend="screen"):
        for t in steps(70):
            x, y = lerp(380, 1560, t), lerp(430, -40, t) - 60 * math.sin(3 * t)
            canvas.glow(x + rng.gauss(0, 30), y + rng.gauss(0, 30), rng.uniform(50, 190), rng.uniform(40, 110),
                        rng.choice(("#7888c0", "#b89890", "#5870a8")), .15)
            for _ in range(34):
                canvas.circle(x + rng.gauss(0, 50), y + rng.gauss(0, 42), rng.uniform(.35, .85), "#e4e8ff",
                              fill_opacity=rng.uniform(.15, .7))


def _country(canvas, rng, light):
    peaks = ragged(rng, [(-10, 450), (150, 372), (290, 460), (440, 410), (680, 510), (960, 490), (1200, 400), (1330, 440),
                         (1480, 350),
                         (1610, 420)], .14)
    surface = land.relief(canvas, (0, 320, WIDTH, 260), (.012, .009), light.sky[-2], light.shadow, 210, 4, .34)
    canvas.path(down_to(peaks, HORIZON + 20), canvas.linear([light.far(light.shadow, .62), light.haze]), filter=surface)
    for base, height, distance in ((HORIZON + 6, 34, .55), (HORIZON + 40, 62, .25)):
        line, colour = ridge(rng, 0, WIDTH, base, 40), light.far(light.shadow, distance)
        plants.firs(canvas, rng, line, 330, height, colour)
        canvas.path(down_to(line, HEIGHT), colour)
        sky.mist(canvas, rng, base, 34, light.haze, .5)


def _ground(canvas, rng, light, fire):
    """Turf in the firelight, crossed by the shadows of the stones."""
    def firelit(*colours):
        return canvas.radial([mix(light.shadow, colour, light.lamps) for colour in colours], (fire[0], fire[1]), 820)

    area = 0, 600, WIDTH, 300
    canvas.rect(*area, canvas.linear([alpha(light.shadow, 0), light.shadow, light.shadow]))
    canvas.glow(*fire, 1050, 190, EMBER, .85 * light.lamps)
    canvas.glow(*fire, 520, 100, FIRELIGHT, light.lamps)
    mottle(canvas, light.shadow, (.014, .1), .55, area=(0, 630, WIDTH, 270))
    for y in range(650, 860, 12):
        row, size = [(0, y), (WIDTH, y)], (y - HORIZON) / 11
        fading = max(.15, 1 - abs(y - fire[1]) / 130)
        blades = firelit(*(mix(light.shadow, colour, fading) for colour in ("#e8a040", "#8a4818", "#2c160a", light.shadow)))
        plants.grass(canvas, rng, row, 700, size, blades, depth=12)
        plants.grass(canvas, rng, row, 460, size, alpha(light.shadow, .7), depth=12)
    with canvas.group(filter=blur(canvas, 4, area), opacity=.8):
        for angle, width, _ in STONES:
            spread = math.degrees(width / 2 / RING)
            corners = ((RING, -spread), (RING, spread), (RING * 2.1, spread), (RING * 2.1, -spread))
            canvas.path(CAMERA.level(0, [_on_ring(angle + turn, radius) for radius, turn in corners]), light.shadow)


def _on_ring(angle, radius=RING):
    return radius * math.sin(math.radians(angle)), HEARTH + radius * math.cos(math.radians(angle))


def _slab(canvas, rng, light, shape, paint):
    area = bounds(shape, 3)
    with canvas.group(filter=land.relief(canvas, area, (.026, .016), mix(light.shadow, EMBER, .75), light.shadow, 90,
                                         rng.randrange(999), .5)):
        canvas.path(shape, paint)
    with canvas.group(clip_path=canvas.clip(shape)):
        mottle(canvas, light.shadow, (.04, .018), .5, seed=rng.randrange(999), area=area)
        for _ in range(5):
            x, y = rng.choice(shape)
            canvas.line(ragged(rng, [(x, y), (x + rng.gauss(0, 26), y + rng.uniform(20, 90))], .25), alpha(light.shadow, .6),
                        rng.uniform(.6, 1.8))


def _stone(canvas, rng, light, angle, width, height):
    """The nearer a stone stands, the more of its dark back it turns to the viewer."""
    x, z = _on_ring(angle)
    (left, bottom), scale, inward = CAMERA.at(x, 0, z), CAMERA.scale(z), -1 if x > 0 else 1
    lean, square = rng.uniform(-.05, .05), abs(angle) < 20
    profile = [(-.5, -.02), (-.56, .3), (-.47, .7), (-.4, .99 if square else rng.uniform(.86, .94)), (rng.uniform(-.25, -.1), 1),
               (rng.uniform(.05, .2), .99), (.38, .99 if square else rng.uniform(.84, .96)), (.5, .55), (.54, -.02)]

    def placed(points):
        return [(left + scale * (inward * aside * width + lean * up * height), bottom - scale * up * height) for aside,
                up in points]

    shape = ragged(rng, placed(profile), .09, 4, 5)
    glowing = [mix(light.shadow, colour, light.lamps) for colour in ("#54301e", "#a85a26", "#e8983e")]
    _slab(canvas, rng, light, shape, canvas.linear(glowing))
    turned = lerp(-.52, .3, min(1, abs(angle) / 135) ** 1.3)
    with canvas.group(clip_path=canvas.clip(shape)):
        if angle in CARVED:
            _carving(canvas, *placed([(.08, .56)])[0], scale * width * .25, light)
        for soften, opacity in ((.12, .35), (.05, .4), (0, .72)):
            edge = ragged(rng, placed([(turned + soften - .14, 1.02), (turned + soften + .03, .6), (turned + soften, -.05)]), .08,
                          4, 7)
            canvas.path(edge + placed([(-1, -.05), (-1, 1.02)]), mix(light.shadow, light.sky[2], .22), fill_opacity=opacity)
    canvas.glow(left, bottom + scale * .1, scale * width * 1.2, scale * .4, light.shadow)
    foot = [(left - scale * width * .65, bottom + scale * .1), (left + scale * width * .65, bottom + scale * .1)]
    plants.grass(canvas, rng, foot, int(scale * 8), scale * .45, mix(light.shadow, EMBER, .07), wind=0, depth=8)


def _lintel(canvas, rng, light, angle, height):
    z = _on_ring(angle)[1]
    shape = ragged(rng, CAMERA.facing(z, [(x, height + y) for x,
                                          y in ((-2.2, -.15), (-2.3, .5), (-1.7, .85), (1.9, .8), (2.35, .4), (2.2, -.15),
                                                                       (-2.2, -.15))]), .08, 4, 4)
    _slab(canvas, rng, light, shape, canvas.linear([mix(light.shadow, colour, light.lamps)
                                                    for colour in ("#2c1c18", "#5c341e", "#a05a28")]))


def _carving(canvas, x, y, radius, light):
    spiral = outline([polar(x, y, radius * t, 1000 * t) for t in steps(70)], False)
    zigzags = "".join(outline([(x + radius * (tooth / 3 - 1), y + radius * (row + .2 * (tooth % 2))) for tooth in range(7)],
                              False)
                      for row in (1.4, 1.8))
    canvas.line(spiral + zigzags, alpha(FIRELIGHT, .55 * light.lamps), 1.6, transform="translate(0 -1.4)")
    canvas.line(spiral + zigzags, alpha(light.shadow, .6), 2)


def _fire(canvas, rng, light, x, y):
    tall = 210 * light.lamps
    sky.smoke(canvas, rng, smooth([(x, y - tall * .7), (x + 20, y - 300), (x + 130, y - 470), (x + 330, y - 640)]), (40, 150),
              "#8a5434", .2)
    canvas.glow(x, y - 50, 300, 280, FIRELIGHT, .6 * light.lamps, blend="screen")
    with canvas.group(filter=rough(canvas, 30, (.06, .03), area=(x - 130, y - 300, 260, 320))):
        for heat in steps(44):
            root, reach = x + rng.uniform(-1, 1) * lerp(40, 20, heat), lerp(1.2, .55, heat) * tall * rng.uniform(.45, 1)
            reach *= 1 - min(.7, abs(root - x) / 62)
            tongue = smooth([(root, y), (lerp(root, x, .1) + rng.gauss(0, 7), y - reach * .4),
                             (lerp(root, x, .5) + rng.gauss(4, 8), y - reach * .75),
                             (lerp(root, x, .4) + rng.gauss(8, 9), y - reach)])
            colour = ramp(("#d8400c", "#ff8418", "#ffc040", "#fff4c0"), heat)
            canvas.path(ribbon(tongue, lambda t: 46 * (1 - t) * (.25 + t) ** .5),
                        canvas.linear([alpha(colour, .2), alpha(colour, .7)]))
    for aside in (-62, -40, -14, 22, 46, 66):
        canvas.path(ribbon(ragged(rng, [(x + aside, y + 5), (x + aside * .3, y - rng.uniform(22, 46))], .08),
                           lambda t: 9 - 5 * t),
                    canvas.linear(["#c8480c80", "#200a04"]))
    canvas.glow(x, y - 26, 110, 100, "#ffd070", .6, blend="screen")
    for turn in sorted(range(80, 290, 17), key=lambda turn: -abs(turn - 180)):
        aside, near = polar(0, 0, 1, turn)
        land.boulder(canvas, rng, x + 84 * aside, y + 4 + 15 * near, rng.uniform(10, 15), "#b8601e", "#160a06",
                     -1 if aside > 0 else 1)
    for _ in range(int(170 * light.lamps)):
        rise = rng.random() ** 1.7
        spark = x + 170 * rise ** 2 + rng.gauss(0, 22 + 90 * rise), y - 70 - 470 * rise
        canvas.line([spark, (spark[0] + rng.gauss(1.5, 2), spark[1] - rng.uniform(1, 8))],
                    alpha(ramp(("#ffe090", "#ff7820"), rise), rng.uniform(.4, 1)), rng.uniform(.7, 1.8))


def _watchers(canvas, light, x, y):
    for aside in (-225, 215):
        canvas.glow(x + aside, y + 34, 130, 17, light.shadow)
    for colour, inward in ((EMBER, 1.5), (light.shadow, 0)):
        things.figure(canvas, x - 170 + inward, y + 32, 128, colour)
        with things.placed(canvas, x + 168 - inward, y + 32, .78, -1):
            canvas.path("M-34,0Q-30,-46 -6,-64Q-10,-84 4,-86Q17,-85 15,-72L16,-68L11,-61Q14,-52 22,-47L52,-52L58,-56L60,-47L36,-38"
                        "Q44,-24 48,-6L60,-3V0Z", colour)
