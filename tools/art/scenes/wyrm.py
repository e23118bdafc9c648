"""KV3NW: a serpent of neon light over a dark lake, drawn as a wide strip."""

import math
from random import Random

from ..colour import alpha, mix, ramp
from ..effects import grain, merged
from ..scenery import plants, things, water
from ..scenery.light import WIDTH, stage
from ..shapes import between, down_to, ragged, ribbon, smooth, steps
from ..svg import outline, tag

STRIP, WATERLINE, NIGHT = (0, 250, WIDTH, 400), 570, "#06041a"
NEON = ("#8a40ff", "#ff30c8", "#8060ff", "#20d8ff", "#50ffc0")
SPINE = smooth([(30, 380), (110, 470), (230, 500), (330, 400), (270, 315), (200, 380), (300, 500), (480, 560), (700, 600),
                (920, 590),
                (1120, 545), (1300, 510), (1310, 440), (1235, 400), (1255, 345), (1340, 338)], 14)


def draw(seed=1):
    rng, canvas = Random(seed), stage((800, 450))
    canvas.rect(*STRIP, canvas.linear([NIGHT, "#140a3c", "#3a1060", "#100830"]))
    for _ in range(260):
        canvas.circle(rng.uniform(0, WIDTH), rng.uniform(250, 520), rng.uniform(.6, 1.8), "#d0d8ff",
                      fill_opacity=rng.uniform(.2, .8))
    for index, (x, y) in enumerate(SPINE[::10]):
        canvas.glow(x, y, 260, 190, ramp(NEON, index * 10 / len(SPINE)), .2)
    for top, colour in ((440, "#22104c"), (500, "#100830")):
        crest = ragged(rng, [(x, top + rng.uniform(0, 70)) for x in range(0, WIDTH + 1, 160)], .14)
        canvas.path(down_to(crest, WATERLINE), colour)
    plants.firs(canvas, rng, [(x, WATERLINE) for x in range(0, WIDTH, 4)], 240, 44, NIGHT)
    canvas.rect(0, WATERLINE, WIDTH, 80, canvas.linear(["#1c0c44", NIGHT]))
    for t in steps(9):
        water.glitter(canvas, rng, WIDTH * (.05 + .88 * t), WATERLINE + 2, 650, 70, ramp(NEON, t), .7, 130)
    blurs = [tag("feGaussianBlur", in_="SourceGraphic", stdDeviation=radius, result=f"bloom{radius}") for radius in (20, 5)]
    with canvas.group(filter=canvas.filter(*blurs, merged("bloom20", "bloom20", "bloom5", "SourceGraphic"), area=STRIP)):
        _body(canvas)
        _head(canvas, *SPINE[-1])
    canvas.rect(0, WATERLINE, WIDTH, 80, canvas.linear(["#140a3870", NIGHT + "d0"]))
    grain(canvas)
    return canvas


def _body(canvas):
    def girth(t):
        return 54 * min(1, t * 2.2 + .02) ** .8 * (1 - .2 * t ** 6)

    count = len(SPINE)
    skin, fins = ribbon(SPINE, girth), ribbon(SPINE, lambda t: girth(t) * 1.9)
    back, belly = skin[:count], skin[:count - 1:-1]
    for index in range(0, count - 3, 2):
        colour, end = ramp(NEON, index / count), index + 3
        canvas.path(back[index:end] + belly[index:end][::-1], alpha(mix(NIGHT, colour, .16), .92))
        scale = [back[end - 1], between(back[index], belly[index], .5), belly[end - 1]]
        canvas.line(smooth(scale, 4), colour, 1.8)
        canvas.line(outline(back[index:end], False) + outline(belly[index:end], False), mix(colour, "#ffffff", .35), 4)
        if index % 4 == 0:
            canvas.line([back[index], fins[index], back[end - 1]], colour, 2.2)


def _head(canvas, x, y):
    tube = mix(NEON[-1], "#ffffff", .35)
    with things.placed(canvas, x - 14, y, 1.3):
        skull = ("M0,-17Q22,-34 52,-24L66,-15L112,-6Q122,0 114,9L104,9L101,23L95,9Q66,6 48,14Q70,34 94,42L98,32L102,46Q98,54 84,50"
                 "Q44,42 26,24Q12,16 0,17")
        canvas.path(skull, mix(NIGHT, NEON[-1], .14))
        canvas.line(skull + "M36,-27Q16,-54 -30,-54Q2,-44 14,-26M22,22Q4,40 -20,42Q0,30 4,18M104,-2l4,1M22,-8Q30,4 22,14", tube,
                    3)
        canvas.path("M46,-15Q60,-16 68,-6Q54,-2 46,-15Z", "#ffe860")
        tongue = [(56 + 100 * t, 16 + 14 * t + 6 * math.sin(9 * t)) for t in steps(20)]
        canvas.line(outline(tongue, False) + "l14,-10m-14,10l15,6", "#ff50b8", 2.4)
