"""The word marks on the tiles. Each is twice as high as it is shown, so that all show their name at one size."""

from functools import partial

from art.colour import mix
from art.effects import halo
from art.lettering import letter, word
from art.svg import Canvas

WIDTH, CAPITALS, NUMERAL, GAP = 640, 60, 88, 20

# The height on screen, the accent, the numeral and the subtitle.
LOGOS = {
    "kv2": (75, "#f0b848", "2", ""),
    "kv3": (70, "#8cc8dc", "3", ""),
    "kv3nw": (110, "#50ffd0", "3", "NEON WYRM"),
    "kv4": (70, "#ff71e0", "4", ""),
    "kvo": (100, "#f0a03c", "", "ORRIN"),
    "kv5": (90, "#fba536", "5", ""),
    "kvgt": (110, "#f78cce", "", "GREY TIDE"),
    "kv6": (70, "#f0a428", "6", ""),
}


def logo(height, accent, numeral, subtitle):
    canvas = Canvas(WIDTH, 2 * height)
    name_width = word("KORVATH")[0] * CAPITALS / 100
    numeral_width = word(numeral)[0] * NUMERAL / 100
    width = name_width + (GAP + numeral_width if numeral else 0)
    left, level = (WIDTH - width) / 2, height - (22 if subtitle else 0)
    with canvas.group(filter=halo(canvas, 5, "#000000", 1.35)):
        _metal(canvas, "KORVATH", left + name_width / 2, level, CAPITALS, "#ffffff", mix("#ffffff", accent, .4))
        if numeral:
            _metal(canvas, numeral, left + width - numeral_width / 2, level, NUMERAL, mix(accent, "#ffffff", .4), accent)
        if subtitle:
            _subtitle(canvas, subtitle, level + 82, width, accent)
    return canvas


def _metal(canvas, text, x, y, height, top, bottom):
    letter(canvas, text, x, y + 2.5, height, mix(bottom, "#000000", .7))
    letter(canvas, text, x, y, height, canvas.linear([(0, top), (.52, top), (.53, mix(top, bottom, .7)), (1, bottom)], (0, 0),
                                                     (0, 100)))


def _subtitle(canvas, text, baseline, width, accent):
    canvas.text(WIDTH / 2 + 4, baseline, text, 35, mix(accent, "#ffffff", .3), "League Spartan", font_weight="bold",
                letter_spacing=8)
    for side in (-1, 1):
        inner, outer = WIDTH / 2 + side * (15 * len(text) + 16), WIDTH / 2 + side * width / 2
        canvas.path([(inner, baseline - 12), (inner + side * 7, baseline - 15), (outer, baseline - 12),
                     (inner + side * 7, baseline - 9)], accent)


PICTURES = {f"Resources/Textures/logo_{tag}.png": partial(logo, *details) for tag, details in LOGOS.items()}
