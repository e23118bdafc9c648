"""The emblem, banner, brush stroke and small signs: white paint and neon over the canal town."""

import math
from random import Random

from art.colour import alpha, mix
from art.effects import blur, brush, halo, mottle, worn
from art.shapes import lerp, steps
from art.svg import Canvas

WHITE, PINK, PLUM, PURPLE, AMBER, NIGHT = "#ffffff", "#ff71e0", "#aa3785", "#9537ca", "#ffc060", "#1c0830"


def emblem():
    """A humpbacked bridge with a lantern in its arch, over the lantern's light on the water."""
    canvas = Canvas(134, 100)
    with canvas.group(filter=halo(canvas, 3, PINK, .8)):
        canvas.path("M6,70V54Q30,52 42,34Q67,8 92,34Q104,52 128,54V70H94V62A27,29 0 0 0 40,62V70Z", WHITE)
        canvas.line("M8,43Q25,41 35,26Q67,-6 99,26Q109,41 126,43", WHITE, 3.4)
        canvas.line("M9,43V55M26,37V50M44,18V33M67,6V22M90,18V33M108,37V50M125,43V55", WHITE, 3.4)
        canvas.line("M67,32V44", WHITE, 2)
        canvas.line("M14,79H44M90,79H120M32,88H50M84,88H102", PINK, 3.6)
    with canvas.group(filter=halo(canvas, 3, AMBER)):
        canvas.path("M62,43H72L77,50L73,66H61L57,50Z", canvas.linear(["#fff0c0", AMBER]))
        canvas.line("M54,79H80M59,88H75M64,96H70", AMBER, 3.6)
    return canvas


def rooftops(canvas, rng, lowest, tallest, colour, lit):
    """A row of gables that sinks towards the middle, where the title stands."""
    left = -5
    while left < canvas.width:
        width = rng.uniform(13, 22)
        eaves = canvas.height - lerp(lowest, tallest, abs(2 * left / canvas.width - 1) ** 1.5) * rng.uniform(.65, 1)
        half = rng.choice(([(0, 0), (.5, 8)], [(0, 3), (.17, 3), (.17, 6), (.34, 6), (.34, 9)], [(0, 0), (.26, 3), (.32, 8), (.5, 10)]))
        gable = half + [(1 - along, up) for along, up in reversed(half)]
        canvas.path([(left, 46), *((left + width * along, eaves - up) for along, up in gable), (left + width, 46)], colour)
        for top in range(int(eaves) + 2, 42, 7):
            for along in (.22, .62):
                if rng.random() < lit:
                    canvas.rect(round(left + width * along), top, 2, 4, "#ffe0a0")
        left += width - .5


def banner():
    """Bright, because the row shades it by half."""
    canvas, rng = Canvas(560, 45), Random(4)
    canvas.cover(canvas.linear(["#b040f0", "#ff50c8", "#ffb0d8"]))
    mottle(canvas, "#7820c0", (.008, .12), .55)
    rooftops(canvas, rng, 2, 30, mix(PLUM, PURPLE, .6), 0)
    rooftops(canvas, rng, -6, 24, NIGHT, .45)
    for start, end in ((0, 140), (420, 560)):
        cord = [(lerp(start, end, t), 1 + 8 * math.sin(math.pi * t)) for t in steps(9)]
        canvas.line(cord, NIGHT, .7)
        for x, y in cord[1:-1]:
            canvas.glow(x, y + 3, 8, 8, "#fff0c0", .8)
            canvas.ellipse(x, y + 3, 2, 2.6, "#fff8d8")
    canvas.line("M0,.5H560M0,44.5H560", "#ffc8f4", 1)
    return canvas


def stroke():
    canvas = Canvas(8, 1024)
    fading = canvas.linear([(0, "#000000"), (.14, WHITE), (.86, WHITE), (1, "#000000")], (0, 0), (0, 1024))
    with canvas.group(mask=canvas.mask(fading), opacity=.8):
        brush(canvas, Random(6), [(4, 0), (3.7, 300), (4.3, 680), (4, 1024)], 3.6, WHITE, 5,
              filter=worn(canvas, .3, (.7, .03), fray=1))
        canvas.line("M4,0V1024", alpha(WHITE, .55), 1)
    return canvas


def chevron():
    canvas = Canvas(64, 64)
    canvas.line("M22,9L43,32L22,55", WHITE, 5, stroke_linejoin="miter", stroke_linecap="butt")
    return canvas


def fold_arrow():
    canvas = Canvas(20, 20)
    canvas.path([(2, 10), (17, 1.5), (13, 10), (17, 18.5)], WHITE, filter=halo(canvas, .8, NIGHT))
    return canvas


def completed():
    canvas = Canvas(36, 36)
    with canvas.group(filter=halo(canvas, 1, NIGHT, .8)):
        canvas.line("M24,5.5H3.5V32.5H30.5V18", WHITE, 2.6, stroke_linejoin="miter", stroke_linecap="butt")
        canvas.path("M8,18L11.5,14.5L16.5,20Q23,9 35,2Q24,14 17,28Z", WHITE)
    return canvas


def disabled():
    canvas = Canvas(43, 43)
    with canvas.group(filter=halo(canvas, 1, NIGHT)):
        canvas.rect(5, 5, 33, 33, "none", stroke=WHITE, stroke_width=3)
        canvas.line("M13,13L30,30M30,13L13,30", WHITE, 4.6, stroke_linecap="butt")
    return canvas


def picture_frame():
    """Lies over a package's header picture."""
    canvas = Canvas(610, 344)
    canvas.rect(0, 0, 610, 344, "none", stroke=alpha(NIGHT, .75), stroke_width=26, filter=blur(canvas, 9))
    canvas.rect(2, 2, 606, 340, "none", stroke=canvas.linear([PINK, PLUM]), stroke_width=4, filter=halo(canvas, 4, PINK, .9))
    canvas.line("M11,40V11H40M570,11H599V40M599,304V333H570M40,333H11V304", alpha(WHITE, .8), 2, stroke_linejoin="miter")
    return canvas


TEXTURES = {
    "Amberway_logo": emblem,
    "list_header_kv4": banner,
    "pc_mm_line": stroke,
    "arrow": chevron,
    "tx_arrow_01": fold_arrow,
    "ico_completed": completed,
    "ico_disabled": disabled,
    "tx_picture_outer_kv4": picture_frame,
}

PICTURES = {f"Resources/Textures/{name}.png": draw for name, draw in TEXTURES.items()}
