"""The dark veil over the scene, scratched with beasts, hunters, hands and signs like a cave wall."""

from random import Random

from art.colour import alpha
from art.effects import mottle, worn
from art.shapes import polar, steps
from art.svg import Canvas, outline

WIDTH, HEIGHT = 1788, 1080

# Each figure is drawn about its own origin, a hundred or two units across.
AUROCHS = ("M-78,-22C-60,-50 -30,-52 -8,-40C20,-34 50,-42 72,-32C86,-22 82,0 78,12L86,34L80,62L72,62L74,38L58,16"
           "L54,40L42,62L35,60L44,36L42,14C16,26 -10,26 -30,20L-30,42L-22,62L-30,63L-42,40L-46,22L-58,40L-66,62L-73,60"
           "L-68,36L-60,14C-70,10 -78,6 -82,2L-104,10L-110,0L-92,-22Z"
           "M-88,-23C-106,-30 -112,-44 -102,-60M-80,-24C-90,-36 -90,-50 -78,-62M78,-26C96,-18 92,6 102,22M-94,-9h1"
           "M-44,-36l-6,22M-32,-36l-6,24M-20,-33l-6,22")
STAG = ("M-44,-18C-20,-12 20,-20 46,-14L56,-20L52,-6L54,8L74,24L88,48M54,8L44,10L52,30L46,58M44,10C20,16 -10,20 -34,12"
        "L-38,34L-30,58M-34,12L-60,22L-66,44M-46,14C-56,0 -60,-14 -62,-28L-82,-26L-84,-33L-62,-46L-52,-40Z"
        "M-62,-46C-70,-66 -62,-86 -44,-100M-66,-60l-16,-8M-63,-76l-14,-14M-55,-89l-4,-18"
        "M-56,-44C-46,-62 -30,-72 -10,-76M-46,-57l0,-18M-32,-69l4,-18")
HUNTER = ("M0,-44a6,7 0 1 0 .1,0M0,-30L5,4L-14,20L-20,44M5,4L20,24L40,32M1,-24L-18,-18L-28,-30M1,-24L20,-28L22,-42"
          "M-52,-52L62,-37M-52,-52l12,-4l-1,10Z")
HAND = ("M-14,44L-16,24L-38,2Q-42,-7 -33,-5L-19,6L-27,-32Q-25,-42 -18,-34L-9,-7L-8,-44Q-3,-52 1,-44L3,-8L13,-39"
        "Q20,-44 21,-36L14,-3L28,-22Q36,-24 34,-16L21,10L14,28L14,44")
SPIRAL = outline([polar(0, 0, 44 * t, 1260 * t) for t in steps(110)], False)
SUN = "M0,-20a20,20 0 1 0 .1,0M0,-6a6,6 0 1 0 .1,0" + "".join(
    outline([polar(0, 0, 29, turn), polar(0, 0, 45, turn)], False) for turn in range(0, 360, 30))
RIVER = "".join(outline([(18 * tooth - 72, row + 12 * (tooth % 2)) for tooth in range(9)], False) for row in (-16, 0, 16))
TALLY = "".join(f"M{x},-16l3,32" for x in (-48, -37, -26, -15, 10, 21, 32)) + "M-56,10L-5,-10"

# The figure, its place, size and tilt; a negative size mirrors it.
WALL = [(AUROCHS, 1440, 250, 1.5, -4), (AUROCHS, 1190, 190, .8, 3), (HUNTER, 1690, 290, 1.1, 0), (HUNTER, 1660, 170, .8, -8),
        (STAG, 250, 330, -1.3, 3), (STAG, 480, 260, -.8, -5), (HUNTER, 80, 360, -1, 0), (SUN, 790, 190, 1, 0),
        (HAND, 110, 930, 1.2, -16), (HAND, 215, 975, -.9, 12), (SPIRAL, 110, 700, 1.1, 0), (RIVER, 440, 980, 1, -3),
        (TALLY, 1450, 990, 1, 4), (SPIRAL, 1690, 940, 1.2, 40), (HAND, 1715, 640, 1, 14), (TALLY, 400, 50, .8, -3)]


def veil():
    canvas, rng = Canvas(WIDTH, HEIGHT), Random(6)
    with canvas.group(mask=canvas.mask(canvas.linear([(0, "#ffffff"), (.95, "#ffffff"), (1, "#000000")]))):
        # Densest low down, where the options are read against the fire.
        canvas.cover(canvas.linear([(0, alpha("#000000", .7)), (.3, alpha("#000000", .66)), (.62, "#000000")]))
        mottle(canvas, "#000000", .006, .5, octaves=3)
        with canvas.group(filter=worn(canvas, .3, .09, fray=5), opacity=.2):
            for figure, x, y, size, tilt in WALL:
                canvas.line(figure, "#e0b078", rng.uniform(3, 3.8) / abs(size),
                            transform=f"translate({x} {y}) rotate({tilt}) scale({size} {abs(size) * 1.15:.2f})")
    return canvas


PICTURES = {"Resources/Textures/tx_mainmenu_intaglio_bg_o.png": veil}
