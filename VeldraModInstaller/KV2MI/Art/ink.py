"""What is drawn on the paper: marker strokes, ticks, arrows, rules, the buttons' halftone and the loading symbol."""

import math
from functools import partial
from random import Random

from art.effects import brush, rough, worn
from art.shapes import polar, ribbon, smooth, steps
from art.svg import Canvas

INK, WHITE = "#17110b", "#ffffff"


def marker(colour, strength, seed, length=560, underline=None):
    """In the coordinates of a list row, 560 x 40, which shows only the middle of the picture."""
    canvas, rng = Canvas(1024, 128).framed(1024, 128, (-20, -25, 700, 90)), Random(seed)
    with canvas.group(filter=rough(canvas, 2.5, (.03, .5), seed)):
        canvas.path([(6, 5), (length - 9, 3), (length - 14, 23), (3, 25)], colour, opacity=strength)
        canvas.path([(8, 18), (length - 2, 15), (length - 7, 35), (4, 37)], colour, opacity=strength)
        brush(canvas, rng, [(0, 21), (280, 20), (length, 18)], 30, colour, opacity=strength / 2)
    if underline:
        track = smooth([(4, 37), (150, 35.5), (380, 36.5), (length, 34)], 12)
        canvas.path(ribbon(track, lambda t: 4.2 - 3 * t * t), underline, filter=worn(canvas, .12, (.05, .6), fray=1.2))
    return canvas


def pen(size, data, colour, width):
    """Strokes of a felt pen, given in a square of 32."""
    canvas = Canvas(32, 32).framed(size, size, (0, 0, 32, 32))
    canvas.line(data, colour, width, filter=rough(canvas, 1.2, .35))
    return canvas


def knob():
    """A blot of ink with a ring in it. It lies off centre by as much as the scroll bar shifts it."""
    canvas = Canvas(40, 40).framed(96, 96, (0, 0, 40, 40))
    with canvas.group(filter=rough(canvas, 1.8, .3)):
        canvas.circle(18, 25.5, 10.5, INK)
        canvas.circle(18, 25.5, 5.5, "none", stroke="#d5bd8c", stroke_width=1.5)
    return canvas


def rule(upright):
    canvas = Canvas(8, 256) if upright else Canvas(256, 8)
    with canvas.group(filter=worn(canvas, .14, .3, fray=1.4)):
        canvas.path(ribbon([(256 * t, 4 + .7 * math.sin(math.tau * t)) for t in steps(32)],
                           lambda t: 2.7 + .6 * math.cos(2 * math.tau * t)),
                    INK, transform="matrix(0 1 1 0 0 0)" if upright else None)
    return canvas.framed(2 * canvas.width, 2 * canvas.height, canvas.view)


def halftone():
    """A solid bar that breaks up into printer's dots towards its rim."""
    canvas, pitch = Canvas(1024, 128).framed(1024, 128, (0, 0, 300, 30)), 2.5
    for row in range(1, 12):
        for column in range(60):
            x, y = pitch * (2 * column + row % 2), pitch * row
            cover = min(1, min(x, 300 - x) / 44, .25 + min(y, 30 - y) / 9)
            canvas.circle(x, y, round(2.7 * cover, 2), WHITE)
    return canvas


def loading_symbol():
    """Two arrows that chase each other."""
    canvas = Canvas(32, 32)
    with canvas.group(filter=rough(canvas, .7, .5)):
        for turn in (0, 180):
            canvas.path(ribbon([polar(16, 16, 10.5, turn + 122 * t) for t in steps(16)], lambda t: 1.5 + 3 * t), WHITE)
            canvas.path([polar(16, 16, 15.4, turn + 116), polar(16, 16, 11, turn + 160), polar(16, 16, 5.4, turn + 116)], WHITE)
    return canvas.framed(128, 128, canvas.view)


def ink_stamp():
    canvas = Canvas(160, 160)
    with canvas.group(filter=worn(canvas, .14, .3, 3, 2.5)):
        canvas.circle(80, 80, 70, "#4d3e30")
        canvas.circle(80, 80, 75, "none", stroke="#4d3e30", stroke_width=2)
    return canvas.framed(320, 320, canvas.view)


TEXTURES = {
    "red_line": partial(marker, "#fff3b0", .2, 1, 674, "#b01c10"),
    "red_line_green": partial(marker, "#62a83c", .36, 2),
    "red_line_red": partial(marker, "#e0442c", .33, 3),
    "ico_completed": partial(pen, 72, "M4,18Q9,21 12,28Q18,13 29,4", "#123c0c", 4.4),
    "ico_disabled": partial(pen, 86, "M6,5Q17,15 26,28M27,5Q15,15 5,27", "#6c0a04", 4.4),
    "pc_arrow": partial(pen, 128, "M23,16.3L10,16M15.5,10.5L9.5,16L15.5,21.5", INK, 2.2),
    "slider_arrow": partial(pen, 96, "M9,16L21,9V23ZM13,16l6,-3v6Z", INK, 3),
    "slider_knob": knob,
    "brush_stroke": partial(rule, False),
    "brush_stroke_": partial(rule, True),
    "halftone_title_bar": halftone,
}

PICTURES = {"Resources/Loading/loading_symbol.png": loading_symbol, "Resources/Loading/ink_stamp.png": ink_stamp,
            **{f"Resources/Textures/{name}.png": draw for name, draw in TEXTURES.items()}}
