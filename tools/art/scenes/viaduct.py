"""KV6: a stone viaduct across a canyon, with a train on it."""

from dataclasses import dataclass
from random import Random

from ..colour import alpha, mix
from ..effects import mottle, rough
from ..scenery import land, plants, sky, things, trains, water
from ..scenery.camera import Camera
from ..scenery.light import HEIGHT, WIDTH, Light, finish, stage
from ..shapes import arch, box, down_to, height_at, lerp, polar, ragged, ribbon, smooth, steps
from ..svg import outline

HOURS = {
    "golden": Light(("#39464c", "#6e6c5c", "#b8935a", "#ecbc6c", "#fae2ac"), "#ffc868", "#8a6a4c", "#1e110a", "#dca45c",
                    elevation=250, disc=22, cover=.3, lamps=0),
    "noon": Light(("#3c5c68", "#7c9490", "#d0c098", "#f0dcb0", "#fcf0d4"), "#ffdc98", "#b08c68", "#281408", "#e8b878",
                  elevation=250, disc=20, cover=.3, lamps=0),
    "overcast": Light(("#484a4a", "#626260", "#807c74", "#9c9484", "#aca290"), "#d0c4a8", "#5c5a56", "#1a1714", "#948a7a",
                      elevation=250, disc=0, power=.4, cover=.8, fog=.5, lamps=0),
    "sunset": Light(("#2a2030", "#5c3434", "#ac5430", "#ec8c30", "#fcc868"), "#ffa438", "#48282a", "#180b08", "#c06c34",
                    elevation=170, disc=26, cover=.5, lamps=1),
}

HORIZON, SUN_X, STONE, MASONRY = 480, 400, "#d07a38", "#f0b878"
CAMERA = Camera(800, HORIZON, 50)
SPAN, SPANS, DECK, LEDGE = 20, 17, 76, 42


@dataclass(frozen=True)
class _Wall:
    side: int  # of the canyon; -1 is the left
    rim: tuple
    foot: tuple
    distance: float


FAR_WALLS = (_Wall(-1, (600, 478), (740, 560), .8), _Wall(1, (900, 466), (770, 585), .72), _Wall(-1, (450, 470), (690, 640), .58),
             _Wall(1, (1100, 452), (850, 690), .48))
NEAR_WALLS = (_Wall(-1, (250, 384), (520, 800), .3), _Wall(1, (1440, 236), (1240, 920), .1),
              _Wall(-1, (110, 560), (330, 930), .08))


def draw(hour="golden", seed=1):
    light, rng, terrain = HOURS[hour], Random(seed), Random(12)
    canvas, sun = stage((860, 370)), (SUN_X, HORIZON - light.elevation)
    sky.sky(canvas, rng, light, HORIZON + 20, SUN_X)
    for x, width, height, distance in ((720, 150, 50, .93), (1010, 60, 104, .88), (1100, 16, 92, .88), (330, 170, 92, .87)):
        _butte(canvas, terrain, light, x, width, height, distance)
    _floor(canvas, terrain, light)
    for wall in FAR_WALLS:
        _wall(canvas, terrain, light, wall)
    sky.sunbeams(canvas, rng, sun, light.glow, .2 * light.power, 160, 55)
    _train(canvas, rng, light)
    _viaduct(canvas, terrain, light)
    sky.mist(canvas, rng, 770, 90, light.haze, .3)
    for wall in NEAR_WALLS:
        _wall(canvas, terrain, light, wall)
    canvas.glow(*sun, 800, 520, light.glow, .36 * light.power, blend="screen")
    sky.birds(canvas, rng, 640, 170, 70, 7, light.far(light.shadow, .25), 9)
    _foreground(canvas, terrain, light)
    return finish(canvas, light, .7)


def _butte(canvas, rng, light, x, width, height, distance):
    base = HORIZON + 24
    profile = [(-width / 2 - height * 1.6, 0), (-width / 2 - 10, .48), (-width / 2, .96), (0, 1), (width / 2, .95),
               (width / 2 + 8, .5),
               (width / 2 + height * 1.6, 0)]
    canvas.path(ragged(rng, [(x + aside, base - up * height) for aside, up in profile], .1, 4, 4),
                canvas.linear([light.far(light.shadow, distance - .1), light.haze]))


def _floor(canvas, rng, light):
    """The bottom of the canyon and its river."""
    canvas.rect(*water.below(HORIZON + 20), canvas.linear([light.haze, light.shaded(STONE, .55), light.shaded(STONE, .08)]))
    mottle(canvas, light.shaded(STONE, .15), (.012, .07), .5, area=(300, 640, 1100, 260))
    course = smooth([(750, 550), (790, 595), (730, 645), (800, 705), (880, 765), (760, 840), (700, 930)], 12)
    banks = [ragged(rng, [(x + side * (y - 535) * .26, y) for x, y in course], .4, 3) for side in (-1, 1)]
    river = banks[0] + banks[1][::-1]
    canvas.path(river, canvas.linear([light.sky[-1], light.sky[-2], mix(light.sky[1], light.shadow, .3)]))
    with canvas.group(clip_path=canvas.clip(river)):
        water.glitter(canvas, rng, 780, 600, HEIGHT, 70, light.glow, light.power, 900)
    for y in sorted(rng.uniform(620, HEIGHT) for _ in range(420)):
        x = min(course, key=lambda point: abs(point[1] - y))[0] + rng.choice((-1, 1)) * (y - 500) * (.25 + rng.random() ** 2)
        size, distance = (y - 520) / 26 * rng.uniform(.3, 1), (HEIGHT - y) / 620
        if rng.random() < .5:
            land.boulder(canvas, rng, x, y, size, light.lit(STONE, distance), light.shaded(STONE, distance), -1)
        else:
            plants.foliage(canvas, rng, x, y - 3, size * 1.5, size,
                           mix(light.lit("#50601c", distance), light.shaded(STONE, distance), .45), 1.4)
            plants.foliage(canvas, rng, x + 2, y, size * 1.5, size, light.shaded("#50601c", distance), 1.6)


def _wall(canvas, rng, light, wall):
    """A side of the canyon: cliffs stepping down in benches. Those on the right have the sun on them."""
    (x, y), size, end = wall.rim, lerp(1.1, .3, wall.distance ** .7), WIDTH / 2 + wall.side * (WIDTH / 2 + 20)
    top = ragged(rng, [(end, y - 16), ((x + end) / 2, y - 12), wall.rim], .08, 5, 7)
    shape = top + land.cliff_face(rng, wall.rim, wall.foot, size) + ragged(rng, [wall.foot, (end, wall.foot[1] + 60)], .1)
    lit = light.lit(STONE, wall.distance) if wall.side > 0 else mix(light.lit(STONE, wall.distance),
                                                                    light.shaded(STONE, wall.distance), .5)
    land.rock(canvas, rng, shape, lit, light.shaded(STONE, wall.distance), light.far(light.shadow, wall.distance * .8),
              -wall.side,
              size, 560 * size, 1.6)
    with canvas.group(clip_path=canvas.clip(shape)):
        level = y + 14
        while level < wall.foot[1]:
            bed = ragged(rng, [(wall.foot[0], level), (end, level + (level - HORIZON) * .16)], .2, 9, 4 * size)
            canvas.line(bed, alpha(rng.choice(("#ffb060", "#7a2408", "#401808")), .11 * (1 - wall.distance)),
                        rng.uniform(5, 24) * size)
            level += rng.uniform(14, 40) * size
    plants.grass(canvas, rng, top, 400, 9 * size, light.shaded(STONE, wall.distance))
    canvas.glow(wall.foot[0], wall.foot[1], 520, 130, light.haze, .9 * wall.distance)


def _place(along, up, back=0):
    """The picture's point for metres `along` the viaduct from its far end, `up` from the river and `back` from its face."""
    return CAMERA.at(-178 + .84 * along + .54 * back, up, 290 - .54 * along + .84 * back)


def _outline(points, back=0):
    return outline([_place(*point, back) for point in points])


def _viaduct(canvas, rng, light):
    def toned(share):
        colours = (mix(light.shaded(MASONRY, distance), light.lit(MASONRY, distance), share) for distance in (.5, .16, .02))
        return canvas.linear(list(colours), (230, 0), (1500, 0))

    length = SPAN * SPANS
    openings = [arch(SPAN * span + 1.7, LEDGE + 1.5, SPAN - 3.4, DECK - LEDGE - 6, 14) for span in range(SPANS)]
    openings += [arch(SPAN * span + 2.4, -12, SPAN - 4.8, LEDGE + 9, 14) for span in range(SPANS)]

    def section(back):
        return "".join(_outline(shape, back) for shape in (box(0, -12, length, DECK + 12), *openings))

    # Sections one behind the other make the insides of the arches, where the sun strikes.
    for back in steps(14)[:0:-1]:
        canvas.path(section(6.5 * back), toned(.92 - .3 * back), fill_rule="evenodd")
    face = section(0)
    surface = land.relief(canvas, (200, 220, 1400, 680), (.05, .07), light.lit(MASONRY), light.shadow, 200, 3, .16)
    with canvas.group(filter=surface), canvas.group(clip_path=canvas.clip(face)):
        canvas.cover(toned(.17))
        _masonry(canvas, rng, light, length)
        for opening in openings:
            canvas.line(_outline(opening[1:-1])[:-1], toned(.36), 11, stroke_dasharray="4 1.2", stroke_linecap="butt")
        for span in range(SPANS + 1):
            pilaster = [(SPAN * span + aside, up) for aside, up in ((-1.5, -12), (-.5, DECK - 4), (.5, DECK - 4), (1.5, -12))]
            canvas.path(_outline(pilaster), alpha(light.shadow, .4), transform="translate(3 0)")
            canvas.path(_outline(pilaster), toned(.28), fill_opacity=.85)
        canvas.rect(0, 480, WIDTH, 420, canvas.linear([alpha(light.shadow, 0), alpha(light.shadow, .55)]))
    for level in (LEDGE + .6, DECK - 2.4, DECK):
        canvas.path(_outline(box(0, level - 1, length, 1.2)), alpha(light.shadow, .3))
        canvas.path(_outline(box(0, level, length, .7)), toned(.6))
    canvas.path("".join(_outline(box(along * 1.5, DECK - 3.4, .7, 1)) for along in range(int(length / 1.5))), toned(.62))


def _masonry(canvas, rng, light, length):
    tones = {alpha(light.shadow, .12): [], alpha(light.shadow, .26): [], alpha(light.glow, .13): []}
    for course in range(-4, int(DECK / 1.1)):
        for block in range(int(length / 2.2)):
            if rng.random() < .6:
                rng.choice(list(tones.values())).append(_outline(box(2.2 * block + 1.1 * (course % 2), 1.1 * course, 2.05, .98)))
    for tone, blocks in tones.items():
        canvas.path("".join(blocks), tone)
    for _ in range(90):
        stain = box(rng.uniform(0, length), rng.choice((LEDGE, DECK - 2)), rng.uniform(.3, 1.4), -rng.uniform(4, 18))
        canvas.path(_outline(stain), canvas.linear([alpha(light.shadow, .34), alpha(light.shadow, 0)]))


def _train(canvas, rng, light):
    dark, pale, front = light.far(light.shadow, .1), light.lit("#802c14", .1), 246
    x, y = _place(front + 13, DECK + 7)
    plume = smooth([(x, y), (x - 26, y - 36), (x - 130, y - 66), (x - 300, y - 76), (x - 470, y - 110)])
    with canvas.group(filter=rough(canvas, 26, .045, area=(x - 620, y - 220, 700, 240))):
        sky.smoke(canvas, rng, [(px + 3, py + 6) for px, py in plume], (14, 66), mix(light.cloud, light.shadow, .3), .8, 90)
        sky.smoke(canvas, rng, plume, (10, 50), mix(light.glow, "#ffffff", .55), .8, 90)
    for index, paint in enumerate((trains.locomotive, *[trains.coach] * 4)):
        (left, bottom), (right, level) = _place(front - 17.4 * index, DECK + .3), _place(front - 17.4 * index + 17, DECK + .3)
        scale = (right - left) / trains.LENGTH
        with canvas.group(transform=f"matrix({scale:.3f} {(level - bottom) / trains.LENGTH:.4f} 0 {scale * 1.1:.3f} {left:.1f} {bottom:.1f})"):
            paint(canvas, dark, pale, mix(light.sky[-1], things.LAMPLIGHT, light.lamps))


def _foreground(canvas, rng, light):
    dark = mix(light.shadow, "#000000", .3)
    catching = mix(dark, light.lit("#808030"), .4)
    for slope, agaves in ((((-10, 770), (170, 800), (380, 865), (600, 915)), ((120, 150), (290, 84))),
                          (((1000, 915), (1260, 850), (1480, 820), (1610, 770)), ((1420, 120),))):
        ground = ragged(rng, smooth(slope), .2, 6)
        plants.grass(canvas, rng, ground, 400, 44, catching, seeds=.1)
        for x, size in agaves:
            _agave(canvas, rng, x, height_at(ground, x) + 8, size, dark, catching)
        canvas.path(down_to(ground, HEIGHT + 20), dark)
        for _ in range(9):
            x, y = rng.choice(ground)
            land.boulder(canvas, rng, x, y + 24, rng.uniform(16, 44), mix(dark, light.lit(STONE), .3), dark,
                         1 if x < SUN_X else -1)


def _agave(canvas, rng, x, y, size, dark, lit):
    for angle in sorted((rng.uniform(-88, 88) for _ in range(26)), key=abs):
        reach = size * rng.uniform(.7, 1)
        leaf = ribbon(smooth([(x, y), polar(x, y, reach * .55, angle * .85), polar(x, y, reach, angle)]),
                      lambda t: size * .13 * (1 - t ** 1.7))
        canvas.path(leaf, lit, transform="translate(1.2 -1.4)")
        canvas.path(leaf, dark)
