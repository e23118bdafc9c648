"""The two rows of marks around the dialog: a bank of black ink, and what someone chalked on it between two tides."""

import math
from random import Random

from art.effects import brush, worn
from art.shapes import polar, ribbon, smooth, steps
from art.svg import Canvas, outline

WIDTH, CHALK, INK = 1000, "#ffffff", "#000000"

# Each is drawn about its own middle, some 50 units across.
SUN = "M-30,14L31,13M-16,13a16,16 0 0 1 32,0" + "".join(
    outline([polar(0, 13, 22, angle), polar(0, 13, 33, angle)], closed=False) for angle in range(-72, 73, 24))
WAVES = "M-30,-8q8,-10 15,0t15,0t15,0t15,0M-24,8q8,-10 15,0t15,0t15,0t11,1"
TALLY = "M-15,-17l-2,33M-5,-18l-1,35M5,-16v33M15,-18l2,33M-24,11L24,-10"
GULLS = "M-30,-4q10,-12 18,2q6,-15 19,-8M4,14q7,-8 13,1q4,-10 13,-6"
FISH = ("M-20,0H22M-20,-11q-12,4 -15,11q4,8 15,11ZM22,0l12,-10l-3,10l3,10Z"
        "M-9,-13q-5,13 0,26M1,-11q-5,11 0,22M11,-8q-4,8 0,16")
ANCHOR = "M0,-14V22M-10,-7H10M-18,6q3,16 18,16t18,-16M-23,12l5,-7l7,4M23,12l-5,-7l-7,4M0,-14a4.5,4.5 0 1 1 .1,0"
BOAT = "M-27,10H27L18,21H-19ZM0,10V-24L20,4H0M-5,-16L-19,4H-5Z"
RISING = "M0,21V-20M-11,-8L0,-21L11,-9M0,10l9,8M0,2l9,8"
CROSS = "M-13,-13L14,13M13,-14L-12,14"
MOON = "M6,-19a19,19 0 1 0 12,29a17,17 0 0 1 -12,-29Z"
WHIRL = outline([polar(0, 0, 2 + 19 * t, 900 * t) for t in steps(60)], closed=False)
TRACKS = "".join(f"M{x - 9},{y}h17m-1,-7l-9,7l9,7" for x, y in ((-22, 7), (0, -8), (23, 7)))


def chalk(canvas, rng, signs, level):
    """Spreads the signs along the row, smaller and fainter towards its ends. `level(share)` is the height there."""
    with canvas.group(filter=worn(canvas, .24, .7, fray=2.2)):
        for index, sign in enumerate(signs):
            share = (index + .5) / len(signs)
            size = .7 + .35 * math.sin(math.pi * share)
            place = f"translate({WIDTH * share + rng.uniform(-8, 8):.0f} {level(share) + rng.uniform(-4, 4):.0f})"
            canvas.line(sign, CHALK, 3, opacity=min(1, 2 * size - 1),
                        transform=f"{place} rotate({rng.uniform(-9, 9):.0f}) scale({size:.2f})")


def bank(canvas, rng, edge, outwards):
    """Dry strokes along the band's edge, and spatter beyond them."""
    for left in range(20, WIDTH - 300, 130):
        brush(canvas, rng, [(x, edge + outwards * rng.uniform(-6, 5)) for x in (left, left + 160, left + 330)], 22, INK)
    for _ in range(70):
        canvas.circle(rng.uniform(140, 860), edge + outwards * (10 + rng.expovariate(.14)), rng.uniform(.4, 1.7), INK)


def upper():
    """Reeds grow from the band, which covers the last 25 units."""
    canvas, rng = Canvas(WIDTH, 110), Random(4)
    bank(canvas, rng, 85, -1)
    for tuft in (182, 273, 364, 455, 545, 636, 727, 818):
        for _ in range(9):
            x, height, lean = tuft + rng.uniform(-9, 9), rng.uniform(22, 56), rng.uniform(-13, 15)
            blade = smooth([(x, 88), (x + lean * .25, 88 - height * .6), (x + lean, 88 - height)])
            canvas.path(ribbon(blade, lambda t: 3.2 * (1 - t)), INK)
    chalk(canvas, rng, (CROSS, WAVES, TALLY, GULLS, BOAT, SUN, RISING, MOON, WAVES, TALLY, CROSS),
          lambda share: 56 - 18 * math.sin(math.pi * share))
    return canvas


def lower():
    """Ink runs from the band, which covers the first 35 units."""
    canvas, rng = Canvas(WIDTH, 130), Random(9)
    bank(canvas, rng, 35, 1)
    for run in range(200, 801, 100):
        for aside in (-9, 0, 8):
            x, end = run + aside + rng.uniform(-2, 2), 44 + rng.uniform(4, 56 if aside == 0 else 24)
            canvas.path(ribbon([(x, 36 + (end - 36) * t) for t in steps(8)], lambda t: 1.6 + 5 * (1 - t) ** 4), INK)
            canvas.ellipse(x, end, 1.9, 2.8, INK)
    chalk(canvas, rng, (WAVES, CROSS, TRACKS, WHIRL, FISH, ANCHOR, TALLY, WAVES, TRACKS, WHIRL),
          lambda share: 62 + 20 * math.sin(math.pi * share))
    return canvas


def sharp(draw):
    """At twice the size, for large windows."""
    def doubled():
        canvas = draw()
        return canvas.framed(2 * canvas.width, 2 * canvas.height, canvas.view)
    return doubled


PICTURES = {"Resources/Textures/246EB11DDF92D2FB.png": sharp(upper), "Resources/Textures/3346148D873E7439.png": sharp(lower)}
