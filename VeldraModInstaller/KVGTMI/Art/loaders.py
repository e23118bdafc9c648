"""The loading picture: a tide clock. The sea stands still in the middle, and the moon goes round it."""

from art.shapes import polar, ribbon, steps
from art.svg import Canvas

WHITE, PINK = "#ffffff", "#ed6ebb"
SIZE, MIDDLE = 170, 85


def dial():
    canvas = Canvas(SIZE, SIZE)
    for tick in range(24):
        canvas.line([polar(MIDDLE, MIDDLE, radius, tick * 15) for radius in (50, 54 if tick % 6 else 58)], WHITE, 2.4,
                    opacity=.6 if tick % 6 else 1)
    canvas.circle(MIDDLE, MIDDLE, 42, "none", stroke=WHITE, stroke_width=4.5)
    canvas.path("M65,84a20,20 0 0 1 40,0Z", PINK)
    canvas.line("M55,93q7.5,-6 15,0t15,0t15,0t15,0M66,107q5,4 11,0t15,0t12,1", WHITE, 4.5)
    return canvas


def moon():
    canvas = Canvas(SIZE, SIZE)
    trail = [polar(MIDDLE, MIDDLE, 71, 348 - 230 * t) for t in steps(60)]
    canvas.path(ribbon(trail, lambda t: 10 * (1 - t)), canvas.linear([WHITE, PINK, PINK]))
    canvas.circle(MIDDLE, MIDDLE - 71, 11, WHITE)
    return canvas


PICTURES = {"Resources/Loading/9C9F970F75E09202.png": dial, "Resources/Loading/D3BC9DA9BE28BEB3.png": moon}
