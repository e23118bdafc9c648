"""Made things that several scenes share. Each is drawn around its own origin and put in place by `placed`."""

from ..colour import alpha, mix
from ..shapes import between, box
from ..svg import outline

LAMPLIGHT = "#ffc46b"


def placed(canvas, x, y, scale, facing=1, **attributes):
    return canvas.group(transform=f"translate({x:.1f} {y:.1f}) scale({scale * facing:.3f} {scale:.3f})", **attributes)


def lamp(canvas, x, y, radius, strength=1, colour=LAMPLIGHT):
    canvas.glow(x, y, radius * 13, radius * 13, colour, .42 * strength)
    canvas.glow(x, y, radius * 3.5, radius * 3.5, colour, strength)
    canvas.circle(x, y, radius, mix(colour, "#ffffff", .7), fill_opacity=min(1, strength * 1.5))


def wire(start, end, sag):
    """Path data of a hanging line."""
    x, y = between(start, end, .5)
    return f"M{start[0]:.1f},{start[1]:.1f}Q{x:.1f},{y + 2 * sag:.1f} {end[0]:.1f},{end[1]:.1f}"


def fence(canvas, rng, feet, heights, colour):
    """Leaning posts with two ropes between them."""
    tops = [(x + rng.uniform(-.1, .1) * tall, y - tall) for (x, y), tall in zip(feet, heights)]
    for foot, top, tall in zip(feet, tops, heights):
        canvas.line([(foot[0], foot[1] + 8), top], colour, tall * .1, stroke_linecap="butt")
    for share in (.5, .88):
        knots = [between(foot, top, share) for foot, top in zip(feet, tops)]
        for start, end, tall in zip(knots, knots[1:], heights):
            canvas.line(wire(start, end, tall * .1), colour, tall * .02)


def cottage(canvas, x, y, scale, facing, lit, shade, roof, lamps):
    """60 wide; its gable end, on the left, is the lit one."""
    with placed(canvas, x, y, scale, facing):
        canvas.path("M-30,8V-17L-19,-30L-8,-17V8Z", lit)
        canvas.rect(-8, -17, 42, 25, shade)
        canvas.path("M-20,-31H24L36,-16H-8ZM-20,-31L-32,-16H-30L-19,-29Z" + outline(box(14, -38, 5, 9)), roof)
        for left in (-2, 10, 22):
            canvas.rect(left, -12, 5, 7, mix(roof, LAMPLIGHT, lamps * 1.5))
            canvas.glow(left + 2.5, -8.5, 14, 14, LAMPLIGHT, .5 * lamps)


def sailing_boat(canvas, x, y, scale, hull, sail, facing=1):
    with placed(canvas, x, y, scale, facing):
        canvas.path("M-2,-10V-62L-22,-50Q-30,-30 -32,-11ZM1,-60Q22,-34 36,-10Q16,-14 3,-10Z", sail)
        canvas.path("M-30,-7Q0,-4 34,-9L27,1H-26ZM-1.5,-68H.2V-4H-1.5Z", hull)
        canvas.path("M-26,2H27L10,7H-14Z", alpha(hull, .35))


def figure(canvas, x, y, height, colour, facing=1):
    """Someone in a long coat, with a staff."""
    with placed(canvas, x, y, height / 100, facing):
        canvas.path("M-5,-86Q-9,-99 0,-100Q8,-99 6,-86Q13,-83 14,-72L22,-62L20,-57L12,-63L13,-30L8,-28L8,-3L13,0H2L0,-27"
                    "L-5,-3L-2,0H-12L-9,-27L-21,-29Q-13,-52 -14,-74Q-13,-83 -5,-86Z", colour)
        canvas.line("M20,-96L24,0", colour, 2)
