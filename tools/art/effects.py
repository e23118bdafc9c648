"""Filters and strokes that make a clean shape look made by hand. A filter is used as `filter=rough(canvas)`."""

import math

from .colour import channels
from .shapes import noise, ribbon, smooth
from .svg import tag


def turbulence(frequency, octaves=3, seed=1, result="noise", kind="fractalNoise", **attributes):
    """`frequency` is in waves per unit: one number, or a pair (across, down) for streaks."""
    across, down = frequency if isinstance(frequency, tuple) else (frequency, frequency)
    return tag("feTurbulence", type=kind, baseFrequency=f"{across:.4g} {down:.4g}", numOctaves=octaves, seed=seed,
               result=result, **attributes)


def tinted(source, colour, gain=1, bias=0, result=None):
    """One colour, as opaque as `source` times `gain` plus `bias`."""
    red, green, blue = (f"0 0 0 0 {value / 255:.3f}" for value in channels(colour))
    return tag("feColorMatrix", in_=source, values=f"{red} {green} {blue} 0 0 0 {gain:.4g} {bias:.4g}", result=result)


def displaced(source, amount, by="noise", result=None):
    return tag("feDisplacementMap", in_=source, in2=by, scale=amount, xChannelSelector="R", yChannelSelector="G",
               result=result)


def merged(*layers):
    return tag("feMerge", "".join(tag("feMergeNode", in_=layer) for layer in layers))


def blur(canvas, radius, area=None):
    return canvas.filter(tag("feGaussianBlur", stdDeviation=radius), area=area)


def halo(canvas, radius, colour, strength=1, area=None):
    """The shape over a glow or a soft shadow."""
    return canvas.filter(tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius, result="soft"),
                         tinted("soft", colour, strength, result="halo"), merged("halo", "SourceGraphic"), area=area)


def rough(canvas, amount=3, frequency=.2, seed=1, area=None):
    """Edges that waver by about `amount`."""
    return canvas.filter(turbulence(frequency, 3, seed), displaced("SourceGraphic", amount), area=area)


def worn(canvas, wear=.35, frequency=.35, seed=1, fray=1.5, area=None):
    """Ink that did not take everywhere: `wear` 0 leaves it whole, .5 loses half."""
    return canvas.filter(turbulence(frequency, 4, seed), displaced("SourceGraphic", fray, result="frayed"),
                         tinted("noise", "#000000", 7, .5 - 7 * (.2 + .6 * wear), "holes"),
                         tag("feComposite", in_="frayed", in2="holes", operator="in"), area=area)


def weathered(canvas, colour, strength=.5, frequency=(.045, .016), area=None):
    """Streaks of `colour` on whatever is painted, and edges that are not quite true."""
    return canvas.filter(turbulence(frequency, 4), displaced("SourceGraphic", 2.5, result="uneven"),
                         tinted("noise", colour, 2 * strength, -.8 * strength),
                         tag("feComposite", in2="uneven", operator="atop"), area=area)


def mottle(canvas, colour, frequency, opacity=1, contrast=3, seed=1, octaves=4, area=None, **attributes):
    """Paints patches of `colour`: stains, smoke or, with a stretched frequency, streaks."""
    patches = canvas.filter(turbulence(frequency, octaves, seed), tinted("noise", colour, contrast, .3 - contrast / 2),
                            area=area)
    canvas.rect(*(area or canvas.view), "#000", filter=patches, opacity=opacity, **attributes)


def grain(canvas, strength=.12):
    """Film grain over an opaque picture. It also hides the steps in wide gradients."""
    speckle = canvas.filter(turbulence(.75, 2, stitchTiles="stitch"),
                            tag("feColorMatrix", values="2 0 0 0 -.5  " * 3 + "0 0 0 0 1"), area=(0, 0, 200, 200))
    tile = canvas.pattern(200, 200, tag("rect", width=200, height=200, filter=speckle))
    canvas.cover(tile, opacity=strength, blend="overlay")


def brush(canvas, rng, points, width, colour, bristles=14, **attributes):
    """A dry brush stroke through the points: full in the middle, split into bristles at its edges and ends."""
    line = smooth(points, max(8, 80 // len(points)))
    with canvas.group(**attributes):
        for bristle in range(bristles):
            aside, pressure = (bristle + .5) / bristles - .5, noise(rng)
            track = ribbon(line, lambda t: 2 * width * aside * (.8 + .2 * math.sin(math.pi * t)))[:len(line)]
            lost = len(line) * (.04 + .5 * aside * aside)
            track = track[int(rng.random() * lost):len(line) - int(rng.random() * lost * 2)]
            thickness = 2.4 * width / bristles
            canvas.path(ribbon(track, lambda t: thickness * max(0, min(1, 14 * t, 7 * (1 - t)) * (.8 + pressure(9 * t)))),
                        colour)
