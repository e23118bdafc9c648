"""The edition's butterfly: the emblem, the masks through which it pulses, and the single wing of the dialog."""

from functools import partial
from random import Random

from art.effects import worn
from art.shapes import between, polar, ragged, smooth, steps
from art.svg import Canvas, outline

# The left half, with the body on x = 0. A wing is its root, its leading edge, its outer margin and its trailing edge.
FOREWING = ((-8, 116), [(-44, 66), (-122, 24), (-204, 8)],
            [(-238, 14), (-236, 46), (-221, 74), (-211, 102), (-190, 126)], [(-110, 132)])
HINDWING = ((-8, 130), [(-90, 138)], [(-168, 140), (-180, 166), (-160, 198), (-124, 220), (-84, 224), (-52, 202)],
            [(-24, 168)])
TAIL = "M-158,196C-152,214 -160,228 -178,240C-184,250 -172,254 -164,248C-150,236 -142,222 -120,218Z"


def shape(wing):
    root, leading, margin, trailing = wing
    return outline(smooth([root, *leading, *margin, *trailing, root]))


def cells(wing, count, gap):
    """The panes between a wing's veins, and the spots along its margin."""
    root, leading, margin, _ = wing
    rim = smooth(margin, 40)

    def at(across, along):
        # The panes next to the leading edge follow its bow.
        x, y = between(root, rim[round(across * (len(rim) - 1))], along)
        return x, y - (len(leading) - 1) * 42 * along * (1 - along) * (1 - across) ** 1.5

    panes, spots = [], []
    for cell in range(count):
        first, middle, last = (.03 + .94 * (cell + share) / count for share in (gap, .5, 1 - gap))
        start = .16 + .14 * (cell % 2)
        panes.append(smooth([at(middle, start), at(first, .52), at(first, .73), at(middle, .8), at(last, .73),
                             at(last, .52), at(middle, start)]))
        spots.append(at(middle, .89))
    return panes, spots


def body(canvas, colour, feeler):
    canvas.path("M0,88C10,88 10,100 6,104C14,116 12,134 8,142C10,166 6,190 0,202Z", colour, transform="scale(-1 1)")
    canvas.line("M-3,92C-10,62 -26,36 -50,22", colour, feeler)
    canvas.circle(-52, 21, feeler * 1.5, colour)


def emblem():
    canvas, steel = Canvas(64, 64), "#b7c9d0"
    for side in (1, -1):
        with canvas.group(transform=f"translate(32 5) scale({side * .131} .21)"):
            for wing in (FOREWING, HINDWING):
                panes, spots = cells(wing, 3, .13)
                holes = [[polar(x, y, 7, 360 * t) for t in steps(10)] for x, y in spots]
                canvas.path(shape(wing) + "".join(map(outline, panes + holes)), steel, fill_rule="evenodd")
                for pane in panes:
                    canvas.path(pane, "#5a899788")
            canvas.path(TAIL, steel)
            body(canvas, "#e6f0f3", 6)
    return canvas


def wing():
    """An engraving, dark enough for the dialog's title to be read over it."""
    canvas, ink = Canvas(256, 256), "#23434f"
    with canvas.group(filter=worn(canvas, .14, .3, fray=1.2)), canvas.group(transform="translate(250)"):
        canvas.path(TAIL, ink)
        for part in (HINDWING, FOREWING):
            panes, spots = cells(part, 6, .1)
            canvas.path(shape(part), "#06151d", stroke=ink, stroke_width=3)
            for pane in panes:
                canvas.path(pane, canvas.radial(["#2f5c6c", "#102a35"], part[0], 190))
            for x, y in spots:
                canvas.circle(x, y, 4, ink)
        body(canvas, "#5a8997", 2)
    return canvas


def blot(share):
    """A splash of ink over about `share` of the picture."""
    canvas, rng, radius = Canvas(1014, 1014), Random(4), 1014 * (share / 3.14) ** .5
    if share == 1:
        canvas.cover("#ffffff")
    else:
        rim = [polar(507, 507, radius * rng.uniform(.8, 1.2), 360 * t) for t in steps(14)[:-1]]
        canvas.path(ragged(rng, rim + rim[:1], .25, 12), "#ffffff")
    return canvas


PICTURES = {
    "Resources/Textures/tx_popup_butterfly.png": wing,
    "Resources/Loading/tx_savingbutter.png": emblem,
    **{f"Resources/Loading/tx_savingbutter_m{frame}.png": partial(blot, share)
       for frame, share in enumerate((.02, 1 / 8, 1 / 4, 1 / 3, 1))},
}
