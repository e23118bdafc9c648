"""What stands on the tidal flats. Each is drawn with its foot at the origin, in a `dark` and a `pale` tone."""

import math

from ..colour import alpha, mix
from ..shapes import between, lerp, ragged, ribbon, smooth, steps
from ..svg import outline
from . import sky, things, vessels


def wreck(canvas, rng, light, dark, pale):
    """A wooden ship with her planks gone from the ribs amidships; 560 long."""
    def frame(t, up):
        """The point at `t` from the stern to the bow and `up` from the keel to the rail."""
        rail = 92 + 330 * (t - .36) ** 2
        return lerp(-240, 215, t) + (t - .4) * 125 * up ** .7 - 16 * math.sin(up * 3), 4 - rail * up

    canvas.path(ribbon([(70, -20), (28, -230), (4, -372)], lambda t: 13 - 8 * t), dark)
    canvas.path(ribbon([(-120, -10), (-150, -196)], lambda t: 12 - 3 * t), dark)
    canvas.line("M-62,-262L112,-312M255,-180L404,-252", dark, 4.5)
    canvas.line(things.wire((6, -362), (398, -248), 30) + things.wire((8, -350), (-148, -190), 24) + "M104,-309Q112,-250 98,-206"
                + vessels.lattice(((18, -290), (96, -100)), ((18, -290), (128, -108)), 13), dark, 1)
    rags = [(lerp(76, -48, t), lerp(-296, -262, t) + rng.uniform(12, 86) * math.sin(.3 + 2.5 * t)) for t in steps(11)]
    canvas.path([(-50, -265), (78, -302), *ragged(rng, rags, .2)], alpha(mix(dark, pale, .5), .85))
    for t in steps(25):
        tall = rng.uniform(.62, 1.14) if .15 < t < .62 else rng.uniform(1, 1.08)
        far_rib = [(x + 22, y * .86) for x, y in (frame(t * .93, up * rng.uniform(.98, 1) * tall) for up in steps(6))]
        canvas.path(ribbon(far_rib, lambda up: 7 - 3 * up), mix(dark, light.haze, .2))
        canvas.path(ribbon([frame(t, up * tall) for up in steps(8)], lambda up: 10 - 5 * up), dark)
    for strake in range(13):
        low, high = strake / 13, (strake + 1.05) / 13
        gap = max(0, low - .16) ** .6 * .33
        for start, end in ((0, .36 - gap * rng.uniform(.7, 1.1)), (.36 + gap * rng.uniform(.8, 1.35), 1)):
            run = [lerp(start, end, t) for t in steps(10)]
            upper = [frame(t, high) for t in run]
            canvas.path(upper + [frame(t, low) for t in run[::-1]], mix(dark, pale, low * rng.uniform(.1, .5)))
            canvas.line(upper, dark, 2.4)
            canvas.line(upper, alpha(light.glow, .4 * low * light.power), .8, transform="translate(0 -1)")
    canvas.path(ribbon([frame(1, up * 1.06) for up in steps(10)], lambda up: 11), dark)
    canvas.line(things.wire(frame(.95, .85), (392, 2), 34), dark, 2.4, stroke_dasharray="4 3.5")


def refuge(canvas, rng, light, dark, pale):
    """A hut on stilts for those whom the tide overtakes; 400 high."""
    canvas.line(vessels.lattice(((-46, -196), (-62, -6)), ((52, -196), (70, -6)), 2), mix(dark, light.haze, .18), 3.4)
    canvas.line(vessels.lattice(((-72, -196), (-96, -14)), ((72, -196), (96, -14)), 3), dark, 3)
    canvas.line("M-72,-196L-98,4M72,-196L98,4M0,-196V6M-112,-198H112", dark, 8, stroke_linecap="butt")
    canvas.line("M100,-226L168,2M116,-226L186,2" + "".join(f"M{100 + 68 * t:.0f},{-226 + 228 * t:.0f}h17" for t in steps(15)),
                dark, 2.2)
    for plank in range(14):
        left = -70 + 10 * plank
        canvas.rect(left, -290, 10.3, 90, mix(dark, pale, rng.uniform(.25, .5) + (.4 if plank < 4 else 0)))
    canvas.path("M-88,-282L-52,-334H50L88,-282ZM22,-330v-26h-3v-5h14v5h-3v26Z", dark)
    canvas.line("M-88,-282L-52,-334H50", alpha(light.glow, .55 * light.power), 1.4)
    canvas.rect(-14, -268, 26, 28, mix(dark, things.LAMPLIGHT, .15 + light.lamps))
    canvas.glow(-1, -254, 80, 70, things.LAMPLIGHT, .5 * light.lamps)
    canvas.rect(32, -270, 24, 68, dark)
    canvas.line("M-1,-268v28M-14,-254h26M-110,-232H98M-110,-216H98M-110,-200V-392M-110,-318h-24v10"
                + "".join(f"M{x},-232v32" for x in range(-84, 100, 26)), dark, 2.2)
    canvas.path("M-110,-390q-22,-4 -34,6t-30,8q20,8 34,0t30,-2Z", mix(dark, "#ed6ebb", .55))
    things.lamp(canvas, -134, -302, 4, light.lamps)
    sky.smoke(canvas, rng, smooth([(26, -362), (10, -400), (-60, -440), (-190, -470)]), (6, 46), light.haze, .3, 36)


def windpump(canvas, rng, light, dark, pale):
    """The saltworks' pump with its shed and its heaps; 400 high."""
    for x, tall in ((-250, 52), (-165, 78)):
        heap = ragged(rng, [(x - tall * 1.4, 2), (x, -tall), (x + tall * 1.4, 2)], .05)
        canvas.path(heap, canvas.linear([light.lit("#ffffff", .1), light.shaded("#ffffff", .3)], (x - 40, 0), (x + 24, 0)))
    things.cottage(canvas, 128, -14, 2.3, 1, pale, mix(dark, pale, .35), dark, light.lamps)
    tower = [(-62, 4), (-30, -222), (30, -222), (62, 4)]
    canvas.path(tower, canvas.linear([pale, mix(dark, pale, .3), dark], (-60, 0), (50, 0)))
    canvas.line("".join(outline([between(*tower[:2], t), between(tower[3], tower[2], t)], False) for t in steps(26)),
                alpha(dark, .4), 1)
    canvas.path("M-37,-220Q-34,-266 0,-270Q34,-266 37,-220ZM-84,-72v-5h168v5ZM-12,4v-40q12,-12 24,0v40Z", dark)
    canvas.line("M-82,-94H82M-80,-74L-54,-40M80,-74L54,-40" + "".join(f"M{x},-94v20" for x in range(-82, 83, 12)), dark, 1.6)
    canvas.rect(-5, -150, 11, 18, mix(dark, things.LAMPLIGHT, light.lamps))
    canvas.glow(0, -141, 44, 44, things.LAMPLIGHT, .45 * light.lamps)
    for turn, bars in ((24, 13), (114, 8), (204, 13), (294, 11)):
        with canvas.group(transform=f"translate(-8 -240) scale(.9 1) rotate({turn})"):
            tip = -36 - 11 * bars
            canvas.path([(3, -36), (3, tip * .8), (32, tip * .6), (32, -36)], alpha(pale, .55))
            canvas.line(f"M16,-36V{tip}M32,-36V{tip}" + "".join(f"M-7,{-36 - 11 * bar}H32" for bar in range(bars + 1)), dark, 1.4)
            canvas.line("M0,0V-186", dark, 4.5)


def stranded(canvas, rng, light, dark, pale):
    """A trawler waiting for the water to come back."""
    canvas.line(things.wire((150, -86), (360, 4), 26), dark, 1.2)
    vessels.trawler(canvas, 0, -4, 1, dark, pale, light.lamps, heel=-7)
    canvas.path("M-138,12L131,-21Q126,0 104,6L-60,16Z", dark)
