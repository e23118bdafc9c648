"""KV4: a canal town below the mountains, hung with lanterns."""

from dataclasses import dataclass
from random import Random

from ..colour import alpha, mix, ramp
from ..effects import weathered
from ..scenery import land, plants, sky, things, water
from ..scenery.camera import Camera
from ..scenery.light import Light, finish, stage
from ..shapes import arch, box, down_to, lerp, ragged, steps
from ..svg import outline

HOURS = {
    "magenta": Light(("#24104a", "#5c1c7c", "#b02c94", "#f858b4", "#ffb0b0"), "#ff8cd0", "#481864", "#14081f", "#b0489c",
                     elevation=310, disc=27, cover=.46, lamps=.9),
    "violet": Light(("#0e0a30", "#2c1460", "#64249c", "#b03cb8", "#f078d0"), "#f498f0", "#20104c", "#0b0619", "#702c98",
                    elevation=360, disc=32, power=.7, cover=.32, lamps=1, stars=.7),
    "afterglow": Light(("#301040", "#781c68", "#cc3080", "#ff6c88", "#ffc090"), "#ff9ca0", "#501850", "#18081a", "#c8508c",
                       elevation=120, disc=0, cover=.7, lamps=.8),
    "drizzle": Light(("#241834", "#402450", "#6c3470", "#a04c8c", "#c470a0"), "#e888c8", "#34204a", "#100a18", "#80447c",
                     elevation=200, disc=0, power=.55, cover=.9, fog=.7, lamps=1, rain=True),
}


@dataclass(frozen=True)
class View:
    camera: Camera
    sun_x: int
    width: float  # from the middle of the canal to the house fronts
    bridge: float  # z
    tower: tuple  # x, z
    boat: tuple  # x, z
    seed: int  # of the town


VIEWS = {
    "bridge": View(Camera(830, 590, 2.9, 1), 700, 13, 40, (17, 118), (-3.6, 17), 3),
    "quay": View(Camera(1120, 600, 2.6, 7.2), 1000, 14, 58, (-15, 112), (1.5, 15), 8),
    "basin": View(Camera(640, 560, 5.5, -4), 850, 20, 72, (-1, 135), (3, 25), 15),
    "lane": View(Camera(700, 610, 2.2, -2.3), 640, 11, 29, (7, 108), (1, 13.5), 22),
}

WALLS = ("#e8b0a0", "#c86878", "#8878c0", "#f0d8c0", "#a05080", "#6890a8")
LANTERNS = ("#ff71e0", "#ffb060", "#ff5c8c", "#ffd090")
STOREY, QUAY, END = 2.7, 1.1, 125


def draw(hour="magenta", view="bridge", seed=1):
    light, view, rng = HOURS[hour], VIEWS[view], Random(seed)
    camera = view.camera
    canvas = stage((camera.centre, camera.horizon - 90))
    sky.sky(canvas, rng, light, camera.horizon, view.sun_x, ((.4, .9, .5), (-.1, .5, 1)))
    _mountains(canvas, Random(view.seed), light, camera)
    canvas.rect(*water.below(camera.horizon), canvas.linear([ramp(light.sky, t) for t in (1, .75, .55, .35)]))
    canvas.glow(view.sun_x, camera.horizon + 120, 200, 260, light.glow, .6 * light.power)
    with canvas.group(filter=water.rippled(canvas, camera.horizon, 34, 2.5)):
        _town(canvas, light, view, camera.mirrored())
    canvas.rect(*water.below(camera.horizon), canvas.linear([alpha(light.shadow, .05), alpha(light.shadow, .45)]))
    with canvas.group(opacity=.6):
        water.waves(canvas, rng, light, camera.horizon, .7)
    with canvas.group(filter=weathered(canvas, light.shadow, .26)):
        _town(canvas, light, view, camera)
    canvas.glow(view.sun_x, camera.horizon - light.elevation, 640, 420, light.glow, .26 * light.power, blend="screen")
    if light.rain:
        sky.rain(canvas, rng, light)
    else:
        sky.birds(canvas, rng, camera.centre + 30, 250, 80, 9, light.far(light.shadow, .25), 8)
    return finish(canvas, light)


def _mountains(canvas, rng, light, camera):
    for rise, distance in ((1, .86), (.55, .7)):
        crests = [(x + rng.uniform(-40, 40), camera.horizon - rise * (rng.uniform(200, 290) if index % 2 else rng.uniform(120,
                                                                                                                          170)))
                  for index, x in enumerate(range(camera.centre - 800, camera.centre + 900, 140))]
        area = camera.centre - 600, camera.horizon - 330, 1300, 330
        surface = land.relief(canvas, area, (.011, .008), light.glow, light.cloud, 215, rng.randrange(99),
                              .55 * rise * light.power)
        canvas.path(down_to(ragged(rng, crests, .13), camera.horizon),
                    canvas.linear([light.far(light.cloud, distance - .3), light.haze]),
                    filter=surface)


def _distance(z):
    return min(.72, (z / 165) ** 1.15)


def _town(canvas, light, view, camera):
    """Paints from far to near. Each piece has its own random numbers, so that the reflection matches."""
    rng = Random(view.seed)
    pieces = [(view.tower[1], _tower, (view.tower[0],)), (view.bridge, _bridge, (view.width,)),
              (view.boat[1], _boat, (view.boat[0],))]
    pieces += [(END + rng.uniform(12, 30), _far_house, (x,)) for x in range(-40, 40, 5)]
    for side in (-1, 1):
        z = 9
        while z < END:
            front = rng.uniform(4.6, 7.5)
            pieces.append((z + front, _house, (side, view.width + rng.uniform(0, .9), front)))
            z += front
        pieces += [(z, _street_lamp, (side * (view.width - 1.9),)) for z in range(17 + 3 * side, 100, 13)]
    pieces += [(z, _lanterns, (view.width,)) for z in (24, 36, 52)]
    for z, paint, details in sorted(pieces, key=lambda piece: -piece[0]):
        paint(canvas, Random(rng.random()), light, camera, z, *details)


def _window(canvas, rng, light, wall, left, sill, z):
    """`wall` turns points of the wall into points of the picture."""
    dark, burning = light.far(light.shadow, _distance(z)), rng.random() < .4
    colour = rng.choice((things.LAMPLIGHT, things.LAMPLIGHT, "#ff9858", "#ff90c8"))
    pane = wall(arch(left, sill, .8, 1.55, 5))
    canvas.path(wall(box(left - .15, sill - .14, 1.1, .14)), light.lit("#c0a0b0", _distance(z)), fill_opacity=.28)
    tones = (mix(dark, colour, .5), mix(dark, colour, light.lamps)) if burning else (mix(dark, light.sky[2], .22), dark)
    canvas.path(pane, canvas.linear(tones) if z < 62 else tones[1])
    if z < 62:
        bars = outline(pane) + outline(wall([(left + .4, sill), (left + .4, sill + 1.55)])) + outline(wall([(left, sill + 1), (left + .8, sill + 1)]))
        canvas.line(bars, dark, 50 / z)
        if rng.random() < .5:
            canvas.path("".join(outline(wall(box(left + aside, sill, .34, 1.3))) for aside in (-.4, .86)), dark, fill_opacity=.6)
    if burning:
        canvas.glow(*wall([(left + .4, sill + .7)])[0], 1500 / z, 2100 / z, colour, .3 * light.lamps)


def _gable(rng, front):
    """The skyline of a house front above its eaves, as (along, up)."""
    half = rng.choice((
        [(0, 0), (.5, 3.2)],
        [(0, .7), (.13, .7), (.13, 1.5), (.26, 1.5), (.26, 2.3), (.39, 2.3), (.39, 3.3), (.5, 3.3)],
        [(0, .5), (.14, .7), (.25, 1.3), (.3, 2.5), (.36, 3.1), (.44, 3.4), (.5, 3.5)]))
    return [(t * front, up) for t, up in half + [(1 - t, up) for t, up in half[::-1]]]


def _house(canvas, rng, light, camera, back, side, offset, front):
    z, x, colour = back - front, side * offset, rng.choice(WALLS)
    distance, storeys = _distance(z), rng.choice((2, 3, 3, 4))
    eaves, dark = QUAY + .6 + storeys * STOREY, light.far(light.shadow, _distance(z))
    shade, lit = mix(light.shaded(colour, distance), dark, .5), light.lit(colour, distance)

    def facade(points):
        return camera.along(x, [(z + along, up) for along, up in points])

    def washed(share):
        tones = [mix(shade, lit, share), mix(shade, lit, share * .35), mix(shade, "#ff9060", .13 * light.lamps)]
        return canvas.linear(tones, camera.at(0, eaves + 3, z), camera.at(0, 0, z))

    canvas.path(camera.facing(z + front / 2, box(x + side * rng.uniform(1.5, 4), eaves, side * .7, rng.uniform(3.8, 4.8))), dark)
    for course in steps(7)[:-1]:
        slope = [(out, eaves + 2.9 * up, z + front / 2 * up) for out, up in
                 ((x, course), (x, course + .16), (x + side * 16, course + .16), (x + side * 16, course))]
        canvas.path([camera.at(*corner) for corner in slope], canvas.linear([mix(dark, light.sky[2], .3), dark]))
    canvas.path(camera.facing(z, box(x, 0, side * 16, eaves)), mix(shade, dark, .4))
    for out in (1.6, 4.2):
        _window(canvas, rng, light, lambda points: camera.facing(z, points), x + side * out, eaves - 2.2, z)
    skyline = facade([(along, eaves + up) for along, up in _gable(rng, front)])
    canvas.path(facade([(0, 0)]) + skyline + facade([(front, 0)]), washed(rng.uniform(.12, .36) + .06 * side))
    canvas.line(skyline, mix(shade, lit, .55), 70 / z)
    if z < 45 and camera.up > 0:
        _weathering(canvas, rng, facade, front, eaves, dark, lit)
    bays = int(front / 1.8)
    for storey in range(storeys):
        floor = QUAY + storey * STOREY
        canvas.path(facade(box(0, floor + STOREY + .25, front, .13)), dark, fill_opacity=.55)
        for bay in range(bays):
            _window(canvas, rng, light, facade, (bay + .5) * front / bays - .4, floor + 1, z)
        if storey and rng.random() < .3:
            _balcony(canvas, rng, light, camera, x, side, z + .8, front - 1.6, floor + .6)
    _window(canvas, rng, light, facade, front / 2 - .4, eaves + .5, z)
    if rng.random() < .45:
        _awning(canvas, light, camera, x, side, z + .5, front - 1, rng.choice(("#aa3785", "#9537ca")))
    _quay(canvas, rng, light, camera, side * (int(offset) - 2.2), side, z, front)


def _awning(canvas, light, camera, x, side, z, length, colour):
    out = x - side * 1.3
    for stripe in range(int(length / .4), 0, -1):
        near = z + .4 * (stripe - 1)
        cloth = ((x, 4, near), (x, 4, near + .42), (out, 3.3, near + .42), (out, 3.1, near + .42), (out, 3.1, near),
                 (out, 3.3, near))
        canvas.path([camera.at(*corner) for corner in cloth],
                    light.far(mix(light.shadow, colour, .2 + .24 * (stripe % 2)), _distance(z)))
    canvas.path(camera.facing(z, [(x, 4), (out, 3.3), (out, 3.1), (x, 3.1)]),
                light.far(mix(light.shadow, colour, .2), _distance(z)))


def _weathering(canvas, rng, facade, front, eaves, dark, lit):
    for colour in (alpha(dark, .2), alpha(lit, .08)):
        bricks = (box(rng.uniform(0, front - .5), rng.randrange(int(eaves / .2)) * .2, .5, .15) for _ in range(170))
        canvas.path("".join(outline(facade(brick)) for brick in bricks), colour)
    canvas.path(facade(box(front - .2, 0, .13, eaves)), dark)


def _balcony(canvas, rng, light, camera, x, side, z, length, floor):
    dark, out = light.far(light.shadow, _distance(z)), x - side * .8
    camera.block(canvas, (min(x, out), floor - .18, z), (.8, .18, length), dark, dark)
    rail = [camera.at(x, floor + .9, z), *camera.along(out, [(z, floor + .9), (z + length, floor + .9)])]
    bars = (camera.along(out, [(z + length * t, floor), (z + length * t, floor + .9)]) for t in steps(14))
    canvas.line("".join(outline(line, False) for line in (rail, *bars)), dark, 45 / z)
    for t in steps(6):
        at = camera.at(out, floor + rng.uniform(.3, .8), z + length * t * .7)
        plants.foliage(canvas, rng, *at, 260 / z, rng.uniform(250, 700) / z, dark, max(1, 50 / z))
        plants.foliage(canvas, rng, *at, 170 / z, 200 / z, light.far("#80286a", _distance(z)), max(.8, 26 / z))


def _quay(canvas, rng, light, camera, x, side, z, length):
    distance = _distance(z)
    dark = light.far(light.shadow, distance)
    if camera.up > 0:
        canvas.path(camera.level(QUAY, box(x, z, side * 3.3, length + .1)), mix(dark, light.lit("#c08070", distance), .3))
    canvas.path(camera.along(x, box(z, 0, length + .1, QUAY)), dark)
    blocks = (box(z + block + course % 2 / 2, .05 + course * .35, .92, .29) for course in range(3)
              for block in range(int(length)))
    canvas.path("".join(outline(camera.along(x, block)) for block in blocks), alpha(light.haze, .16))
    canvas.line(camera.along(x, [(z, QUAY), (z + length, QUAY)]), light.lit("#806080", distance), 40 / z)
    canvas.line(camera.facing(z, [(x - side * .5, 0), (x - side * rng.uniform(.4, .7), rng.uniform(1.6, 2.3))]), dark, 170 / z)
    if rng.random() < .14 and z > 24:
        foot = camera.at(x + side, QUAY, z + 1)
        things.figure(canvas, *foot, camera.up * 1750 / z, dark, -side)


def _street_lamp(canvas, rng, light, camera, z, x):
    dark = light.far(light.shadow, _distance(z))
    canvas.line(camera.facing(z, [(x, QUAY), (x, 4)]), dark, 90 / z)
    canvas.path(camera.facing(z, [(x - .26, 4.42), (x, 4.75), (x + .26, 4.42)]), dark)
    canvas.glow(*camera.at(x, 3, z), 3400 / z, 3400 / z, "#ff9858", .3 * light.lamps)
    things.lamp(canvas, *camera.at(x, 4.22, z), 165 / z, light.lamps)


def _lanterns(canvas, rng, light, camera, z, width):
    left, right = rng.uniform(7.4, 9.5), rng.uniform(7.4, 9.5)
    cord = [(lerp(-width, width, t), lerp(left, right, t) - 5.5 * t * (1 - t)) for t in steps(int(width * 1.3))]
    canvas.line(camera.facing(z, cord), light.far(light.shadow, _distance(z)), 26 / z)
    for x, y in cord[1:-1]:
        colour, at, size = rng.choice(LANTERNS), camera.at(x, y - .26, z), rng.uniform(150, 210) / z
        canvas.glow(*at, size * 6, size * 6, colour, .6 * light.lamps)
        canvas.ellipse(*at, size, size * 1.15, canvas.radial(["#fff4e0", colour, mix(colour, light.shadow, .3)]))
        canvas.line(f"M{at[0] - size * .35:.1f},{at[1] - size * 1.15:.1f}h{size * .7:.1f}m0,{size * 2.3:.1f}h{-size * .7:.1f}",
                    light.shadow, size * .22)


def _bridge(canvas, rng, light, camera, z, width):
    distance, reach = _distance(z), width - 4.5
    dark, stone = light.far(light.shadow, distance), light.lit("#a080a0", distance)
    deck = [(lerp(-width, width, t), 1.7 + 11 * t * (1 - t)) for t in steps(44)]
    vault = [(reach * (1 - 2 * t), 3.6 * (4 * t * (1 - t)) ** .6) for t in steps(30)]
    body = [(-width, 0), *deck, (width, 0), *vault]
    for back in steps(5)[:0:-1]:
        canvas.path(camera.facing(z + 3.4 * back, body), mix(dark, stone, .45 * back))
    canvas.path(camera.facing(z, body), canvas.linear([mix(dark, stone, .16), dark]))
    canvas.line(camera.facing(z, [(x * 1.03, y + .26) for x, y in vault]), mix(dark, stone, .3), 480 / z,
                stroke_dasharray=f"{420 / z:.1f} {60 / z:.1f}", stroke_linecap="butt")
    canvas.line("".join(outline(camera.facing(z, [(x, y), (x, y + .85)]), False) for x, y in deck), dark, 150 / z)
    for lift, colour in ((.92, stone), (.85, dark), (0, mix(dark, stone, .5))):
        canvas.line(camera.facing(z, [(x, y + lift) for x, y in deck]), colour, 150 / z)
    for x, y in (deck[13], deck[31]):
        canvas.line(camera.facing(z, [(x, y), (x, y + 2.4)]), dark, 110 / z)
        things.lamp(canvas, *camera.at(x, y + 2.5, z), 170 / z, light.lamps)
    things.figure(canvas, *camera.at(*deck[24], z), camera.up * 1800 / z, dark, -1)


def _far_house(canvas, rng, light, camera, z, x):
    eaves = rng.uniform(7, 15)
    shape = [(x, 0), *((x + along, eaves + up) for along, up in _gable(rng, 6)), (x + 6, 0)]
    canvas.path(camera.facing(z, shape), light.shaded(rng.choice(WALLS), rng.uniform(.62, .74)))
    for _ in range(3):
        canvas.path(camera.facing(z, box(x + rng.randrange(1, 5), rng.uniform(2, eaves), .6, 1)), things.LAMPLIGHT,
                    fill_opacity=.7 * light.lamps)


def _tower(canvas, rng, light, camera, z, x):
    shade, lit = light.shaded("#c090b0", .4), light.lit("#c090b0", .45)
    half = [(3.2, 0), (3, 24), (3.7, 24.4), (3.7, 25.2), (2.7, 25.2), (2.7, 31), (3.3, 31.3), (3.3, 31.9), (2, 32), (2.7, 33.4),
            (2.7, 34.6),
            (1.9, 36), (.7, 37.2), (.6, 39), (.9, 39.3), (.15, 40.6), (0, 45)]
    shape = camera.facing(z, [(x - out, y) for out, y in half] + [(x + out, y) for out, y in half[::-1]])
    canvas.path(shape, canvas.linear([(0, lit), (.2, mix(shade, lit, .4)), (.3, shade), (1, shade)], camera.at(x - 3.7, 0, z),
                                     camera.at(x + 3.7, 0, z)))
    for left, bottom, tall in ((-1.7, 26.2, 3.8), (.4, 26.2, 3.8), (-.65, 13, 2.6)):
        canvas.path(camera.facing(z, arch(x + left, bottom, 1.3, tall)), mix(shade, things.LAMPLIGHT, .75 * light.lamps))
    clock = camera.at(x, 20.6, z)
    things.lamp(canvas, *clock, 500 / z, .6)
    canvas.circle(*clock, 1600 / z, "#ffd8b0", stroke=shade, stroke_width=2, stroke_dasharray="1.5 5")
    canvas.line(camera.facing(z, [(x - .9, 21.2), (x, 20.6), (x + .3, 19.7)]), shade, 1.5)


def _boat(canvas, rng, light, camera, z, x):
    left, bottom = camera.at(x, 0, z)
    with canvas.group(transform=f"translate({left:.1f} {bottom:.1f}) scale({14 / z:.3f} {camera.up * 14 / z:.3f})"):
        canvas.path("M-50,-18V-52Q0,-84 52,-52V-18Z", canvas.linear([light.lit("#402040"), light.shadow, light.shadow]))
        canvas.path("M-36,-46h20v20h-20ZM-10,-48h20v22h-20ZM16,-46h20v20h-20Z", mix(light.shadow, "#ff9858", .8 * light.lamps))
        things.figure(canvas, -96, -20, 104, light.shadow)
        canvas.line("M-70,-140L-80,4M128,-36Q128,-96 152,-92v8", light.shadow, 2.4)
        canvas.path("M-158,-44Q-120,-20 0,-20T162,-52Q140,-8 104,0H-108Q-142,-8 -158,-44Z", light.shadow)
        canvas.line("M-158,-44Q-120,-20 0,-20T162,-52", light.lit("#804070"), 1.6)
        things.lamp(canvas, 152, -77, 6.5, light.lamps)
