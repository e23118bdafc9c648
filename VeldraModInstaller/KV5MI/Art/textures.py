"""The frame, emblem, rules, stamps and small signs: engraver's lines and worn ink, in white and amber."""

import math
from functools import partial
from random import Random

from art.colour import alpha
from art.effects import blur, brush, halo, mottle, rough, worn
from art.shapes import box, polar, ragged_box, star, steps
from art.svg import Canvas, outline, tag

WHITE, AMBER, DARK = "#ffffff", "#fba536", "#0b0908"


def rosette(canvas, x, y, radius, colour, petals=14, strands=7):
    """The interlaced waves of a banknote."""
    for strand in range(strands):
        for ring, depth in ((.86, .14), (.56, .15), (.28, .12)):
            canvas.line([polar(x, y, radius * (ring + depth * math.sin(math.tau * (t * petals + strand / strands))), t * 360)
                         for t in steps(petals * 18)], colour, .7)


def braid(canvas, left, right, y, height, colour, wavelength=56, strands=5):
    for strand in range(strands):
        canvas.line([(x, y + height * math.sin(math.tau * (x / wavelength + strand / strands)))
                     for x in range(left, right + 1, 4)], colour, .7)


def frame():
    """Darkens the scene towards the edges and under the list, with engraved lines in the shade."""
    canvas = Canvas(1600, 840)
    with canvas.group(mask=canvas.mask(canvas.linear([(0, WHITE), (.965, WHITE), (1, "#000000")]))):
        canvas.cover(canvas.linear([alpha(DARK, .58), alpha(DARK, .52), alpha(DARK, .46), alpha(DARK, .44)], (0, 0), (1600, 0)))
        canvas.cover(canvas.linear([(0, alpha(DARK, .7)), (.085, alpha(DARK, .55)), (.17, alpha(DARK, 0)),
                                    (.8, alpha(DARK, 0)), (1, alpha(DARK, .4))]))
        hatching = canvas.pattern(40, 4, tag("path", d="M0,2Q10,0 20,2T40,2", fill="none", stroke=DARK, stroke_width=1.3))
        with canvas.group(mask=canvas.mask(canvas.radial([(.55, "#000000"), (1, WHITE)], radius=.68))):
            canvas.cover(hatching, opacity=.6)
            mottle(canvas, DARK, .008, .45)
        ink = alpha("#f3dcb4", .085)
        for x, y, radius in ((20, 800, 230), (1590, 810, 170), (1570, 10, 130)):
            rosette(canvas, x, y, radius, ink)
        braid(canvas, 0, 1600, 42, 20, alpha(ink, .05), 120, 8)
    canvas.path("M14,84V826H1586V84", "none", stroke=alpha("#f3dcb4", .2))
    canvas.path("M18,84V822H1582V84", "none", stroke=alpha("#f3dcb4", .09))
    return canvas


def beacon(canvas):
    """The edition's sign, 212 x 136: a lighthouse in a ring, its beams spread like wings, over the waves."""
    for side in (-1, 1):
        for inner, outer, length in ((-17, -9.5, 92), (-5.5, 3, 104), (7, 14, 88)):
            corners = ((20, inner), (length, inner), (length - 6, outer), (20, outer))
            canvas.path([polar(106, 44, radius, side * (90 + angle)) for radius, angle in corners], AMBER)
    canvas.line("M65,26A58,58 0 0 1 147,26M163,70A58,58 0 0 1 153,101M49,70A58,58 0 0 0 59,101", WHITE, 4.5)
    canvas.path("M106,17L119,33H93Z" "M96,36H116V52H96Z" "M101,39H111V49H101Z" "M90,54H122V59H90Z"
                "M96,62H116L117,70L94.5,78Z" "M117.7,75L119.5,88L91.5,97L93.7,83Z" "M120.2,93L122,106H90.3L90.8,102Z",
                WHITE, fill_rule="evenodd")
    canvas.line("M58,112q12,-8 24,0t24,0t24,0t24,0M82,125q12,8 24,0t24,0", WHITE, 4.5)


def emblem():
    canvas = Canvas(212, 136)
    with canvas.group(filter=worn(canvas, .13, .22, fray=1)):
        beacon(canvas)
    return canvas


def icon():
    canvas = Canvas(256, 256)
    canvas.rect(8, 8, 240, 240, canvas.linear(["#1b1a30", "#4b2a33", "#120e10"]), rx=44, stroke=AMBER, stroke_width=6)
    with canvas.group(clip_path=canvas.clip(box(11, 11, 234, 234))):
        with canvas.group(transform="translate(128 128) scale(1.55) translate(-106 -68)"):
            beacon(canvas)
    return canvas


def rule(width, height, colour=WHITE, gem=True):
    """A line that fades at both ends, with a lozenge between two dots in its middle."""
    canvas, x, y = Canvas(width, height), width / 2, height / 2
    fading = canvas.linear([(0, alpha(colour, 0)), (.06, alpha(colour, .8)), (.94, alpha(colour, .8)), (1, alpha(colour, 0))],
                           (0, 0), (width, 0))
    gap = 22 if gem else 0
    canvas.path(outline(box(0, y - 1, x - gap, 2)) + outline(box(x + gap, y - 1, x - gap, 2)), fading,
                filter=worn(canvas, .22, (.06, .7), width, fray=0))
    if gem:
        canvas.path([(x - 9, y), (x, y - 4), (x + 9, y), (x, y + 4)], AMBER)
        for side in (-1, 1):
            canvas.circle(x + 15 * side, y, 1.5, colour)
    return canvas


def selector():
    canvas = Canvas(336, 60)
    with canvas.group(mask=canvas.mask(canvas.linear(["#000000", WHITE, WHITE, WHITE, WHITE, "#000000"], (0, 0), (336, 0)))):
        canvas.rect(0, 5, 336, 50, alpha(DARK, .88))
        braid(canvas, 0, 336, 30, 20, alpha(AMBER, .1), 84, 7)
        canvas.line("M0,2.5H336M0,57.5H336", alpha(WHITE, .85))
        canvas.line("M0,6H336M0,54H336", AMBER, 1.6)
    return canvas


def dialog_button():
    canvas = Canvas(400, 40)
    canvas.rect(.75, .75, 398.5, 38.5, alpha(DARK, .6), stroke=AMBER, stroke_width=1.5)
    canvas.line("M4.5,11V4.5H11M389,4.5H395.5V11M395.5,29V35.5H389M11,35.5H4.5V29", alpha(AMBER, .55))
    return canvas


def stamp(width, height, x, y, radius, waves):
    """The part of a round postmark at x, y that falls on the picture; `waves` is the span of its cancellation lines."""
    canvas = Canvas(width, height)
    with canvas.group(filter=worn(canvas, .36, .3, width + height, 1), opacity=.8):
        canvas.circle(x, y, radius, "none", stroke=AMBER, stroke_width=1.8)
        canvas.circle(x, y, radius * .82, "none", stroke=AMBER, stroke_width=2.4, stroke_dasharray="1 2.2")
        canvas.circle(x, y, radius * .63, "none", stroke=AMBER)
        canvas.path(star(x, y, radius * .52, radius * .18, 8), AMBER)
        for row in (-5, 0, 5) if waves else ():
            canvas.line([(at, y + row + 1.5 * math.sin(at / 2.6)) for at in range(*waves)], AMBER, 1.1)
    return canvas


def arrow():
    canvas = Canvas(20, 20)
    canvas.path([(3, 10), (16, 2), (16, 18)], WHITE)
    return canvas


def arrow_backing():
    canvas = Canvas(36, 40)
    canvas.path(ragged_box(Random(2), 2, 2, 32, 36, .7), canvas.linear([AMBER, "#c9741a"]), filter=worn(canvas, .16))
    return canvas


def completed():
    canvas = Canvas(36, 36)
    with canvas.group(filter=halo(canvas, 1, DARK)):
        canvas.line("M27,6.5A14.5,14.5 0 1 0 32.4,16", WHITE, 2.4)
        canvas.path("M9,18L12,15.5L17,21L31,5.5L33.5,8L17,27.5Z", AMBER)
    return canvas


def disabled():
    canvas = Canvas(43, 43)
    with canvas.group(filter=halo(canvas, 1, DARK)):
        canvas.line("M14,19V13a7.5,7.5 0 0 1 15,0V19", WHITE, 3.4)
        canvas.path("M11,18H32Q35,18 35,21V35Q35,38 32,38H11Q8,38 8,35V21Q8,18 11,18Z"
                    "M20,28.5a3.2,3.2 0 1 1 3,0L23.6,34H19.4Z", WHITE, fill_rule="evenodd")
    return canvas


def viewer_mask():
    canvas = Canvas(1920, 1080)
    canvas.path(ragged_box(Random(7), 18, 18, 1884, 1044, 4), WHITE, filter=rough(canvas, 14, .06))
    return canvas


def picture_frame():
    """Lies over a package's header picture."""
    canvas, rng = Canvas(610, 344), Random(3)
    canvas.rect(0, 0, 610, 344, "none", stroke=alpha(DARK, .8), stroke_width=18, filter=blur(canvas, 7))
    canvas.rect(6.5, 6.5, 597, 331, "none", stroke=alpha(WHITE, .8), stroke_width=1.4, filter=worn(canvas, .25, .15))
    for x, y, across, down in ((6, 6, 1, 1), (604, 6, -1, 1), (6, 338, 1, -1), (604, 338, -1, -1)):
        brush(canvas, rng, [(x - 3 * across, y), (x + 54 * across, y)], 4, AMBER, 4)
        brush(canvas, rng, [(x, y - 3 * down), (x, y + 40 * down)], 4, AMBER, 4)
    return canvas


TEXTURES = {
    "tx_mainmenu_intaglio_bg": frame,
    "tx_mainmenu_header_1": emblem,
    "tx_mainmenu_selector_3": selector,
    "tx_top_line": partial(rule, 1540, 10, gem=False),
    "tx_header_line": partial(rule, 940, 8, gem=False),
    "tx_center_line": partial(rule, 670, 8),
    "tx_inventory_line_1": partial(rule, 556, 8),
    "tx_dialogbutton_1": dialog_button,
    "tx_intstamp_small_01": partial(stamp, 60, 32, 10, 9, 20, (33, 59)),
    "tx_intstamp_small_02": partial(stamp, 56, 24, 46, 17, 15, (1, 29)),
    "tx_intstamp_small_03": partial(stamp, 32, 44, 5, 22, 20, None),
    "tx_intstamp_small_05": partial(stamp, 56, 36, 13, 28, 17, (33, 55)),
    "tx_arrow_01": arrow,
    "tx_arrow_bg": arrow_backing,
    "ico_completed": completed,
    "ico_disabled": disabled,
    "viewer_mask": viewer_mask,
    "tx_picture_outer": picture_frame,
}

PICTURES = {"korvath5.png": icon, **{f"Resources/Textures/{name}.png": draw for name, draw in TEXTURES.items()}}
