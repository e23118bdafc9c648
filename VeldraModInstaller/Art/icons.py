"""The icons of the program, the savegame manager and the editions: a badge with a small landscape behind its letters."""

from functools import partial
from random import Random

from art.colour import mix
from art.effects import halo
from art.lettering import letter
from art.shapes import down_to, ragged
from art.svg import Canvas

BADGE = "M52,6H204L250,52V204L204,250H52L6,204V52Z"

# The letters, the colour of the sky and the accent.
EDITIONS = {
    "KV2MI/korvath2.ico": ("K2", "#5c3810", "#e8ac40"),
    "KV3MI/korvath3.ico": ("K3", "#14303e", "#84b8c8"),
    "KV4MI/korvath4.ico": ("K4", "#4c1478", "#ff71e0"),
    "KVOMI/korvathorrin.ico": ("KO", "#30100a", "#e87c24"),
    "KV5MI/korvath5.ico": ("K5", "#30285c", "#fba536"),
    "KVGTMI/korvathgreytide.ico": ("GT", "#3c3c50", "#f590c4"),
    "KV6MI/korvath6.ico": ("K6", "#7c3c10", "#f4d498"),
}


def badge(sky, accent):
    canvas, rng, night = Canvas(256, 256), Random(3), mix(sky, "#000000", .7)
    with canvas.group(clip_path=canvas.clip(BADGE)):
        canvas.cover(canvas.linear([(0, night), (.4, sky), (.85, mix(sky, accent, .85))]))
        canvas.glow(128, 206, 150, 70, accent)
        for levels, colour in (((176, 196, 212, 190, 170), mix(sky, accent, .2)), ((200, 222, 228, 216, 206), night)):
            canvas.path(down_to(ragged(rng, list(zip(range(0, 257, 64), levels)), .16), 256), colour)
    canvas.line(BADGE, canvas.linear([mix(accent, "#ffffff", .5), accent, mix(accent, sky, .45)]), 10, stroke_linejoin="miter")
    return canvas


def _capitals(canvas, text, x, y, height, accent):
    with canvas.group(filter=halo(canvas, 5, "#000000", .9)):
        letter(canvas, text, x, y, height, canvas.linear(["#ffffff", "#ffffff", mix("#ffffff", accent, .45)], (0, 0), (0, 100)))


def edition(text, sky, accent):
    canvas = badge(sky, accent)
    _capitals(canvas, text, 128, 118, 112, accent)
    return canvas


def program(sky, accent, sign):
    canvas = badge(sky, accent)
    _capitals(canvas, "K", 112, 124, 150, accent)
    canvas.path(sign, mix(accent, "#ffffff", .15), fill_rule="evenodd", filter=halo(canvas, 4, "#000000", 1.6))
    return canvas


ARROW = "M180,84H208V116H228L194,156L160,116H180Z"
BOOKMARK = "M172,84H220V158L196,138L172,158Z"

PICTURES = {
    "kvmi.ico": partial(program, "#26304c", "#fba536", ARROW),
    "kvsm.ico": partial(program, "#12403c", "#58dcb0", BOOKMARK),
    **{name: partial(edition, *details) for name, details in EDITIONS.items()},
}
