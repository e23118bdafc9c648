"""The three loading animations, white on nothing: a compass emblem, a pinwheel and a lighter."""

import math
from functools import partial
from random import Random

from art.effects import halo
from art.families import flip_book
from art.shapes import lerp, noise, polar, ribbon, steps
from art.svg import Canvas, outline

WHITE = "#ffffff"


def compass_blades():
    canvas = Canvas(80, 80)
    for turn in range(45, 360, 90):
        with canvas.group(transform=f"rotate({turn} 40 40)"):
            canvas.path([(40, 1), (47, 22), (40, 31)], WHITE)
            canvas.path([(40, 1), (33, 22), (40, 31)], WHITE, opacity=.55)
    return canvas


def compass_cross():
    canvas = Canvas(80, 80)
    canvas.circle(40, 40, 9, "none", stroke=WHITE, stroke_width=3)
    canvas.circle(40, 40, 2.6, WHITE)
    for turn in range(0, 360, 90):
        canvas.path("M40,1L43,9L41.2,11L41.8,31H38.2L38.8,11L37,9Z", WHITE, transform=f"rotate({turn} 40 40)")
    return canvas


def pinwheel(opened):
    """Five blades: curved sails when `opened` is 1, the rays of a small star when it is 0."""
    canvas = Canvas(80, 80)
    opened = opened * opened * (3 - 2 * opened)
    reach, hub, curl = lerp(19, 37, opened), lerp(0, 5, opened), 62 * opened

    def edge(turn, side):
        def point(t):
            ray = 13.8 * min(t, (1 - t) * .48)
            sail = 8.5 * math.sin(math.pi * t ** 1.3)
            along, across = lerp(hub, reach, t), lerp(ray, sail, opened)
            return polar(40, 40, math.hypot(along, side * across),
                         turn + curl * t * t + math.degrees(math.atan2(side * across, along)))
        return [point(t) for t in steps(24)]

    for turn in range(0, 360, 72):
        canvas.path(edge(turn, -1) + edge(turn, 1)[::-1], WHITE, opacity=.68)
        canvas.path(edge(turn, -1) + edge(turn, 0)[::-1], WHITE)
    canvas.circle(40, 40, 2.5 * opened, WHITE)
    return canvas


def sparks(seed, spread):
    canvas, rng = Canvas(68, 80), Random(seed)
    with canvas.group(filter=halo(canvas, 1.5, WHITE)):
        for _ in range(13):
            angle, distance = rng.uniform(-52, 52), spread * rng.uniform(.35, 1)
            canvas.line([polar(34, 78, distance * rng.uniform(.6, .85), angle), polar(34, 78, distance, angle)], WHITE,
                        rng.uniform(.8, 1.9))
    return canvas


def flame(t):
    canvas, flicker = Canvas(68, 80), noise(Random(5), 2)
    life = min(1, .2 + t * 7, .08 + (1 - t) * 4.5)
    height = life * (62 + 9 * flicker(t * 13))

    def tongue(size):
        spine = [(34 + 9 * life * (s * size) ** 1.5 * flicker(40 + t * 11 - s * size * 1.3), 78 - s * size * height)
                 for s in steps(24)]
        return outline(ribbon(spine, lambda s: 23 * size * life ** .6 * math.sin(math.pi * s ** .56)))

    canvas.path(tongue(1) + tongue(.42), WHITE, fill_rule="evenodd", filter=halo(canvas, 3, WHITE, .6))
    return canvas


def lighter():
    """The chimney stands at x 84, which the layout puts under the flame."""
    canvas = Canvas(120, 96)
    case = "M56,34H112V89Q112,95 106,95H62Q56,95 56,89Z" + "M84,47L96,64L84,81L72,64Z" + "M84,56L90,64L84,72L78,64Z"
    holes = "".join(f"M{x - 2.2},{y}a2.2,2.2 0 1 0 4.4,0a2.2,2.2 0 1 0 -4.4,0Z"
                    for x, y in ((77, 13), (84, 13), (91, 13), (80.5, 21), (87.5, 21)))
    canvas.path(case + "M70,31V9Q70,5 74,5H94Q98,5 98,9V31Z" + holes, WHITE, fill_rule="evenodd")
    canvas.circle(106, 19, 4.5, "none", stroke=WHITE, stroke_width=3.5)
    canvas.rect(103, 25, 6, 6, WHITE)
    canvas.path("M54,36V88H32Q26,88 26,82V42Q26,36 32,36Z", WHITE, transform="rotate(36 54 36)")
    return canvas


FOLDER = "Resources/Loading/"
FLAME_FRAMES = [*range(31, 66), 67, 68, 73, 74, 75, *range(84, 93)]

PICTURES = {
    FOLDER + "cultlogo1.png": compass_blades,
    FOLDER + "cultlogo2.png": compass_cross,
    **flip_book(FOLDER + "loadingicon_{:02}.png", range(1, 10), lambda t: pinwheel(1 - t)),
    **flip_book(FOLDER + "loadingicon_{:02}.png", range(10, 24), lambda t: pinwheel(lerp(.07, 1, t))),
    **{f"{FOLDER}lighter{number:04}.png": partial(sparks, number, spread)
       for number, spread in {14: 20, 15: 36, 16: 40, 26: 50}.items()},
    **flip_book(FOLDER + "lighter{:04}.png", FLAME_FRAMES, flame),
    FOLDER + "lighter_empty.png": lambda: Canvas(68, 80),
    FOLDER + "tx_lighterbody.png": lighter,
}
