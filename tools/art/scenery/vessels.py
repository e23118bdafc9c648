"""Working boats and ironwork, as silhouettes with a little light on them."""

from ..colour import alpha, mix
from ..shapes import between, steps
from ..svg import outline
from .things import LAMPLIGHT, lamp, placed, wire


def lattice(first, second, bays):
    """Path data of a girder: two chords, each a pair of points, braced crosswise."""
    left, right = ([between(*chord, t) for t in steps(bays)] for chord in (first, second))
    braces = (outline([left[bay], right[bay + 1], left[bay + 1], right[bay]], False) for bay in range(bays))
    return outline(first, False) + outline(second, False) + "".join(braces)


def trawler(canvas, x, y, scale, dark, pale, lamps, facing=1, heel=0):
    """330 long and 250 high, with its bow to the right and its waterline at `y`."""
    with placed(canvas, x, y, scale, facing), canvas.group(transform=f"rotate({heel})"):
        canvas.line("M62,-40V-250M-118,-34V-176M62,-70L-18,-150M-118,-62L-176,-112M48,-205H76", dark, 3.6)
        canvas.line(wire((62, -245), (168, -72), 4) + wire((62, -240), (-118, -172), 14) + wire((-118, -172), (-176, -112), 3)
                    + "M62,-215L-18,-150V-122M-118,-165L-142,-38M-118,-165L-100,-36M62,-190L128,-56M-66,-118V-158M-74,-146h16"
                    + lattice(((62, -205), (30, -40)), ((62, -205), (46, -40)), 14), dark, .8)
        canvas.path("M-18,-150Q-30,-90 -14,-40H34Q2,-84 -18,-150Z", alpha(dark, .42))
        canvas.path("M-100,-30V-70H-84V-108H-34L-28,-70V-30Z", canvas.linear([pale, mix(pale, dark, .65)]))
        canvas.path("M-89,-107V-112Q-58,-118 -27,-111V-107ZM-99,-70L-101,-124H-90L-88,-70ZM-104,-68v-3h80v3Z"
                    "M-12,-36v-14h22v-9h20v23ZM84,-48v-13h12v-5h12v18Z", dark)
        for left in (-78, -64, -50):
            canvas.rect(left, -101, 10, 14, mix(dark, LAMPLIGHT, lamps), rx=1.5)
            canvas.circle(left - 6, -55, 3, mix(dark, LAMPLIGHT, lamps * .45))
        canvas.glow(-58, -94, 62, 46, LAMPLIGHT, .4 * lamps)
        hull = "M-160,-44Q-10,-18 168,-74Q158,-30 132,0H-138Q-158,-14 -160,-44Z"
        canvas.path(hull, canvas.linear([mix(dark, pale, .34), dark, dark]))
        canvas.line("M-159,-41Q-10,-15 166,-70", mix(dark, pale, .8), 4, stroke_linecap="butt")
        canvas.line("M-156,-28Q-10,-6 160,-52M-150,-16Q-10,0 152,-34M-80,-3Q40,0 144,-18", alpha(pale, .16), 1)
        canvas.line("M90,-66L168,-87V-72" + "".join(f"M{90 + 13 * post},{-66 - 3.5 * post}v14" for post in range(6)), dark, 1.2)
        for left in (-104, -52, 0, 48):
            canvas.circle(left, -19 - max(0, left) * .14, 6.5, "none", stroke=mix(dark, "#000000", .4), stroke_width=4)
        if lamps:
            lamp(canvas, 62, -212, 2.4, lamps)
