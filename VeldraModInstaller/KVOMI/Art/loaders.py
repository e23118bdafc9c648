"""The two loading animations, white on nothing: a torch, and a flint arrowhead that forms and shatters."""

import math
from functools import partial
from random import Random

from art.colour import mix
from art.effects import halo, rough
from art.families import flip_book
from art.shapes import between, lerp, ragged, ribbon, smooth, steps
from art.svg import Canvas, outline

WHITE, SOOT = "#ffffff", "#140c06"


def torch():
    """Upright, with the head where the layout's tilt brings it under the flame."""
    canvas, rng = Canvas(128, 256), Random(4)
    with canvas.group(filter=halo(canvas, 3, SOOT, 1.1)):
        shaft = smooth([(64, 90), (62, 130), (66, 170), (62, 210), (64, 246)])
        canvas.path(ribbon(shaft, lambda t: lerp(19, 11, t)), WHITE, filter=rough(canvas, 3, .09))
        canvas.path("M69,160L82,143L86,147L71,176Z", WHITE)
        for x, top, bottom in ((60, 120, 152), (66, 150, 188), (62, 196, 226)):
            canvas.line(ragged(rng, [(x, top), (x + 1, bottom)], .06), SOOT, 1.3, opacity=.6)
        canvas.path(ragged(rng, [(44, 52), (84, 52), (83, 84), (75, 112), (53, 112), (45, 84), (44, 52)], .08), "#d9d4cc")
        for y, slant in ((62, 9), (76, -7), (84, 9), (100, -4), (106, 3)):
            canvas.line(f"M44,{y}Q64,{y + slant / 2 + 5} 84,{y + slant}", SOOT, 2.4, opacity=.85)
    return canvas


def glow():
    canvas, rng = Canvas(128, 128), Random(2)
    canvas.glow(66, 66, 58, 60, WHITE, .75)
    for _ in range(7):
        canvas.circle(rng.uniform(26, 106), rng.uniform(4, 52), rng.uniform(1, 2), WHITE)
    return canvas


def flame(t):
    """One of four; the sway goes once round in as many steps."""
    canvas, phase = Canvas(128, 128), math.tau * .75 * t

    def tongue(foot, lean, height, width, lag):
        height *= 1 + .13 * math.sin(phase + 2 * lag)
        spine = [(foot + lean * s + 9 * s * math.sin(5.5 * s - phase + lag), 110 - s * height) for s in steps(28)]
        return ribbon(spine, lambda s: width * math.sin(math.pi * s ** .5) ** 1.2)

    with canvas.group(filter=halo(canvas, 2.5, SOOT, .7)):
        for shape in ((62, -30, 62, 24, 1.4), (76, 22, 70, 24, 3.6), (69, -4, 94, 46, 0)):
            canvas.path(tongue(*shape), WHITE)
    canvas.path(tongue(69, -2, 48, 20, .5), SOOT, opacity=.38)
    return canvas


# The right half of the arrowhead, from its point to its stem: half its width at each height.
PROFILE = [(0, 14), (9, 32), (17, 51), (24, 71), (29, 92), (33, 113), (35, 138), (12, 128), (15, 164)]
RIDGE = [14, 40, 58, 76, 93, 108, 120, 134, 160]


def flakes():
    """The faces that knapping left, each with its outline and how bright it is."""
    rng = Random(11)
    ridge = [(58 + (rng.uniform(-3, 3) if index else 0), y) for index, y in enumerate(RIDGE)]
    for side in (-1, 1):
        edge = [(58 + side * half, y + (rng.uniform(-3, 3) if half else 0)) for half, y in PROFILE]
        for top, bottom, outer_top, outer_bottom in zip(ridge, ridge[1:], edge, edge[1:]):
            bulb = between(between(top, bottom, .5), between(outer_top, outer_bottom, .5), rng.uniform(.3, .5))
            light = .95 if side < 0 else .72
            yield [top, outer_top, bulb, outer_bottom, bottom], light - rng.uniform(.04, .22)
            yield [*ragged(rng, [outer_top, outer_bottom], .12, 7), bulb], light + rng.uniform(0, .18)


def arrowhead(scattering):
    """`scattering(height)` says how far a flake at that share of the height has flown: 0 in place, 1 out of sight."""
    canvas, rng = Canvas(116, 180), Random(3)
    with canvas.group(filter=halo(canvas, 3, SOOT, 1.1)):
        for face, light in flakes():
            x, y = (sum(values) / len(face) for values in zip(*face))
            away = min(1, max(0, scattering(y / 180)))
            across, down = (x - 58) * .7 + rng.uniform(-26, 26), (y - 100) * .12 + rng.uniform(-12, 12)
            shade = mix("#3a3632", WHITE, light)
            canvas.path(outline(face), shade, stroke=shade, stroke_width=.6, opacity=min(1, 3 * (1 - away)),
                        transform=f"translate({x + across * away:.1f} {y + down * away:.1f}) "
                                  f"rotate({rng.uniform(-130, 130) * away:.0f}) scale({1 - .6 * away:.2f}) "
                                  f"translate({-x:.1f} {-y:.1f})")
    return canvas


def forming(t):
    """From the stem up to the point."""
    return arrowhead(lambda height: 1.65 * (1 - t) - .9 * height * (1 - t) ** .3)


def shattering(t):
    return arrowhead(lambda height: lerp(.2, .85, t))


FOLDER = "Resources/Loading/"
FORMING_FRAMES = (155, 156, 160, 163, 166, 169, 172, 173, 176, 177, 181, 182, 186, 191, 195, 197, 199)

PICTURES = {
    FOLDER + "tx_fire_18.png": torch,
    FOLDER + "tx_fire_03.png": glow,
    **flip_book(FOLDER + "fire_{}.png", range(1, 5), flame),
    **flip_book(FOLDER + "{:04}.png", FORMING_FRAMES, forming),
    **flip_book(FOLDER + "{:04}.png", (313, 317, 321), shattering),
    FOLDER + "lighter_empty.png": partial(Canvas, 68, 80),
}
