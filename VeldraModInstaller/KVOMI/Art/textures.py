"""The frames, lines, smears and signs: chalk and ochre, put on with a dry brush or a finger."""

import math
from functools import partial
from random import Random

from art.colour import alpha
from art.effects import blur, brush, rough, worn
from art.shapes import lerp, noise, polar, ragged, ragged_box, ribbon, smooth, steps
from art.svg import Canvas

WHITE, OCHRE, SOOT = "#ffffff", "#e08c28", "#000000"

# Where the frame's upper and lower strokes lie in its pictures; below them there are only drips.
FRAME_TOP, FRAME_BOTTOM = 5, 80


def streak(rng, start, end, width, wander=1, wavelength=120, taper=.04):
    """The outline of a line drawn freehand, which strays by `wander` and swells and thins with the hand's pressure."""
    stray, pressure, length = noise(rng), noise(rng), math.dist(start, end)
    waves = length / wavelength
    line = [(lerp(start[0], end[0], t) + wander * stray(50 + t * waves), lerp(start[1], end[1], t) + wander * stray(t * waves))
            for t in steps(max(12, int(length / 3)))]
    return ribbon(line, lambda t: width * min(1, t / taper, (1 - t) / taper) ** .6 * (1 + .55 * pressure(2 * t * waves)))


def frame_middle():
    canvas, rng = Canvas(2048, 128), Random(5)
    with canvas.group(filter=worn(canvas, .24, (.05, .45), fray=2.5)):
        for y, inwards in ((FRAME_TOP, 1), (FRAME_BOTTOM, -1)):
            canvas.path(streak(rng, (0, y), (2048, y), 5, 1.6), WHITE)
            for x in range(0, 2048, 150):
                start = x + rng.uniform(0, 80)
                canvas.path(streak(rng, (start, y + 4 * inwards), (start + rng.uniform(50, 130), y + 2 * inwards), 1.8, taper=.4),
                            WHITE, opacity=.7)
    for x in range(20, 2048, 97):
        x, length = x + rng.uniform(0, 70), rng.uniform(4, 15)
        canvas.path(ribbon([(x, FRAME_BOTTOM + length * t) for t in steps(8)], lambda t: 3.4 - 6 * t + 5 * t * t), WHITE,
                    opacity=.75)
    return canvas


def frame_side(mirrored):
    """A bracket in the 16 pixels next to the middle piece."""
    canvas, rng = Canvas(128, 128), Random(8 + mirrored)
    with canvas.group(filter=worn(canvas, .2, (.45, .08), 3 + mirrored, 2.5)):
        with canvas.group(transform="matrix(-1 0 0 1 128 0)" if mirrored else None):
            canvas.path(streak(rng, (118, 1), (117, FRAME_BOTTOM + 9), 5.4, 1.5, 50, .12), WHITE)
            for y in (FRAME_TOP, FRAME_BOTTOM):
                canvas.path(streak(rng, (113, y + 1), (131, y), 4.8, .6, taper=.2), WHITE)
    return canvas


def line(width, height, y, thickness):
    """A long stroke, with the thin trails of stray bristles beside it."""
    canvas, rng = Canvas(width, height), Random(width)
    with canvas.group(filter=worn(canvas, .27, (.035, .5), fray=3)):
        canvas.path(streak(rng, (2, y), (width - 2, y), thickness, 1.8, 200, .12), WHITE)
        for _ in range(width // 70):
            start, aside = rng.uniform(0, width - 180), rng.choice((-1, 1)) * thickness * rng.uniform(.5, 1)
            canvas.path(streak(rng, (start, y + aside), (start + rng.uniform(60, 180), y + aside * .6), 1.3, taper=.4), WHITE,
                        opacity=.7)
    return canvas


def title_mask():
    """Pitted like rock."""
    canvas = Canvas(1510, 121)
    canvas.cover(alpha("#808080", .5))
    canvas.cover("#c0c0c0", filter=worn(canvas, .3, (.2, .14), fray=0))
    return canvas


def row_mask():
    canvas = Canvas(1510, 121)
    canvas.path(ragged_box(Random(4), 6, 6, 1498, 109, 4), alpha("#808080", .62), filter=rough(canvas, 12, (.02, .12)))
    canvas.rect(10, 8, 1490, 105, "#c0c0c0", filter=worn(canvas, .36, (.005, .09), 5, 14))
    return canvas


def smear(canvas, colour, strokes, width, seed):
    """Broad strokes from side to side, one at each of the heights `strokes`."""
    rng = Random(seed)
    for y in strokes:
        points = [(lerp(2, canvas.width - 2, t), y + rng.uniform(-2, 2)) for t in steps(4)]
        brush(canvas, rng, points[::rng.choice((-1, 1))], width, colour, 22)


def hint_backing():
    canvas = Canvas(256, 128)
    with canvas.group(filter=rough(canvas, 7, (.03, .2))):
        canvas.rect(10, 12, 236, 104, SOOT, rx=12)
        smear(canvas, SOOT, (36, 64, 92), 62, 2)
    return canvas


def category_band():
    """A stripe of red earth, with a row of teeth and dots on either side of the title."""
    canvas = Canvas(1024, 128)
    with canvas.group(filter=worn(canvas, .2, (.012, .2), fray=6), opacity=.9):
        smear(canvas, canvas.linear(["#8a3a14", "#4c1c0c"], (0, 20), (0, 110)), (50, 64, 78), 62, 7)
    fading = canvas.mask(canvas.linear([(.02, SOOT), (.09, WHITE), (.2, WHITE), (.33, SOOT), (.67, SOOT), (.8, WHITE),
                                        (.91, WHITE), (.98, SOOT)], (0, 0), (1024, 0)))
    with canvas.group(filter=worn(canvas, .25, .2, fray=3), mask=fading, opacity=.8):
        canvas.line([(x, 53 + 22 * (index % 2)) for index, x in enumerate(range(8, 1024, 21))], OCHRE, 4)
        for index, x in enumerate(range(8, 1024, 21)):
            canvas.circle(x, 75 - 22 * (index % 2), 3.2, OCHRE)
    return canvas


def emblem():
    """Three stones make a gate over a fire."""
    canvas, rng = Canvas(141, 141), Random(9)
    canvas.circle(70.5, 70.5, 61, SOOT, filter=rough(canvas, 5, .08))
    with canvas.group(filter=worn(canvas, .14, .17, fray=2)):
        ring = [polar(70.5, 70.5, 55 + 2 * t, 200 + 352 * t) for t in steps(60)]
        canvas.path(ribbon(ring, lambda t: 7.5 * min(1, .4 + 9 * t) * (1 - .75 * t * t)), OCHRE)
        for stone in ([(34, 38), (104, 35), (108, 49), (35, 52)], [(41, 56), (54, 55), (52, 104), (36, 103)],
                      [(87, 54), (100, 53), (105, 102), (89, 104)]):
            canvas.path(ragged(rng, stone + stone[:1], .05), OCHRE)
        canvas.path("M70,106C54,102 56,88 62,80L65,86C64,74 68,68 73,61C73,74 86,82 84,94C83,101 78,105 70,106Z"
                    "M70,102C76,100 77,94 71,87C69,93 63,98 70,102Z", "#ffb648", fill_rule="evenodd")
    return canvas


def flint(size, turn):
    """A small arrowhead that points right, with one face in the light."""
    canvas = Canvas(size, size).framed(size, size, (0, 0, 64, 64))
    with canvas.group(filter=rough(canvas, 3, .14)):
        with canvas.group(transform=f"rotate({turn} 32 32)"):
            canvas.path("M60,32Q38,48 8,56L19,32L8,8Q38,16 60,32Z", "#c8c2b8")
            canvas.path("M60,32H19L8,8Q38,16 60,32Z", WHITE)
    return canvas


def completed():
    canvas = Canvas(36, 36)
    tick = smooth([(3, 19), (9, 24), (14, 31), (21, 17), (34, 3)])
    canvas.path(ribbon(tick, lambda t: 1.5 + 6 * math.sin(math.pi * t ** .8)), WHITE, filter=rough(canvas, 2.2, .3))
    return canvas


def disabled():
    canvas, rng = Canvas(43, 43), Random(2)
    with canvas.group(filter=rough(canvas, 2.2, .3)):
        for start, end in (((5, 5), (38, 39)), ((38, 4), (5, 38))):
            canvas.path(streak(rng, start, end, 7, 1.5, 40, .3), WHITE)
    return canvas


def viewer_mask():
    canvas = Canvas(1920, 1080)
    canvas.path(ragged_box(Random(12), 36, 36, 1848, 1008, 11), WHITE, filter=rough(canvas, 26, .035))
    return canvas


def picture_frame():
    """Lies over a package's header picture."""
    canvas, rng = Canvas(610, 344), Random(6)
    canvas.rect(0, 0, 610, 344, "none", stroke=alpha(SOOT, .9), stroke_width=20, filter=blur(canvas, 6))
    sides = (((1, 7), (609, 6)), ((603, 1), (604, 343)), ((609, 337), (1, 338)), ((6, 343), (7, 1)))
    with canvas.group(filter=worn(canvas, .25, .16, fray=3)):
        for start, end in sides:
            canvas.path(streak(rng, start, end, 4, 1.8), WHITE)
    return canvas


TEXTURES = {
    "menulegend_left": partial(frame_side, False),
    "menulegend_middle": frame_middle,
    "menulegend_right": partial(frame_side, True),
    "tx_top_line_o": partial(line, 1600, 54, 24, 5),
    "tx_bottomline": partial(line, 512, 32, 22, 4.5),
    "bg_nomad_nrm_o": title_mask,
    "bg_nomad_nrm_a": row_mask,
    "tx_chapterbg01": hint_backing,
    "tx_placeholder_mis_030": category_band,
    "orrin_icon": emblem,
    "arrow": partial(flint, 64, 0),
    "tx_arrow_01": partial(flint, 20, 180),
    "ico_completed": completed,
    "ico_disabled": disabled,
    "viewer_mask": viewer_mask,
    "tx_picture_outer_o": picture_frame,
}

PICTURES = {f"Resources/Textures/{name}.png": draw for name, draw in TEXTURES.items()}
