"""The panel, the torn bar, the emblem and the small signs: a dark sea chart, with white and pink paint on it."""

from random import Random

from art.colour import alpha
from art.effects import brush, mottle, rough, worn
from art.shapes import box, contours, down_to, polar, ragged, ragged_box, terrain
from art.svg import Canvas, outline

WHITE, PINK, DARK = "#ffffff", "#ed6ebb", "#140812"


def depth_lines(canvas, rng, colour, scale, levels, width=1):
    """The contours of a sea bed. They close beyond the picture's edges."""
    depth = terrain(rng, 3)
    xs, ys = range(-20, canvas.width + 30, 8), range(-20, canvas.height + 30, 8)
    heights = [[depth(x / scale, 1.6 * y / scale) for x in xs] for y in ys]
    for level in levels:
        canvas.line("".join(map(outline, contours(xs, ys, heights, level))), colour, width)


def panel():
    """A chart with ragged edges. Its lines show at the rim, and leave the middle calm for the texts."""
    canvas, rng = Canvas(1600, 840), Random(11)
    edge = outline(ragged_box(rng, 10, 8, 1580, 827, 3.2))
    canvas.path(ragged_box(rng, 6, 5, 1588, 832, 4), alpha("#200820", .27))
    with canvas.group(clip_path=canvas.clip(edge)):
        canvas.cover(canvas.linear([(0, alpha(DARK, .56)), (.15, alpha(DARK, .32)), (.5, alpha(DARK, .42)), (1, alpha(DARK, .26))]))
        with canvas.group(mask=canvas.mask(canvas.radial([(.45, "#000000"), (1, WHITE)], radius=.66))):
            mottle(canvas, DARK, (.004, .02), .4)
            depth_lines(canvas, rng, alpha("#ffd0ea", .13), 420, [level / 8 for level in range(-4, 5)])
    return canvas


def torn_bar():
    """The pale line along the tear is the paper's core."""
    canvas, rng = Canvas(1604, 55), Random(5)
    tear = ragged(rng, [(x, rng.uniform(3, 7)) for x in range(0, 1701, 50)], .25, 2, 2.2)
    core = ragged(rng, [(x, y - rng.uniform(0, 2.4)) for x, y in tear[::6]], .2, 2, .7)
    canvas.path(down_to(core, 55), alpha("#e8c4d8", .55))
    canvas.path(down_to(tear, 55), canvas.linear(["#17111b", "#08060a"]))
    return canvas


def emblem():
    """A curlew wading in a ring, over the tide."""
    canvas = Canvas(320, 282)
    body = ("M58,150Q92,140 116,116Q140,96 172,102Q186,103 186,88Q183,56 205,54Q220,54 226,66"
            "Q276,72 304,124Q270,86 224,81Q211,84 213,104Q216,152 172,168Q132,180 102,160Q80,158 58,150Z")
    eye, wing = "M205,67a3.6,3.6 0 1 0 7.2,0a3.6,3.6 0 1 0 -7.2,0Z", "M100,145Q160,158 184,120Q168,172 100,145Z"
    ring = [polar(152, 138, 126, angle) for angle in range(-116, 56, 3)]
    with canvas.group(filter=worn(canvas, .14, .12, fray=2.5)):
        canvas.line(ring, WHITE, 13)
        canvas.line([polar(152, 138, 126, angle) for angle in range(88, 118, 3)], WHITE, 13)
        canvas.path(body + eye + wing, WHITE, fill_rule="evenodd")
        canvas.line("M146,168L141,192L146,222M164,166L180,188L158,201", WHITE, 7)
        canvas.line("M22,228q22,-17 44,0t44,0t44,0t44,0t44,0t44,0M88,262q22,15 44,0t44,0t44,0", WHITE, 13)
    return canvas


def list_header():
    """Bright, because the row lays three quarters of black over it."""
    canvas, rng = Canvas(560, 60), Random(2)
    canvas.cover(canvas.linear(["#ff48b4", "#701c54", "#701c54", "#ff48b4"], (0, 0), (560, 0)))
    depth_lines(canvas, rng, alpha(WHITE, .85), 130, [level / 6 for level in range(-4, 5)], 1.4)
    for x in range(0, 560, 40):
        canvas.path(outline(box(x, 0, 20, 4)) + outline(box(x + 20, 56, 20, 4)), WHITE)
    return canvas


def painted_sign(shape, shadow="#000000"):
    """White paint over a hard shadow. A sign that the window turns has none."""
    canvas = Canvas(50, 50)
    with canvas.group(filter=rough(canvas, 2.2, .16)):
        canvas.path(shape, shadow, transform="translate(3 3)", fill_rule="evenodd")
        canvas.path(shape, WHITE, fill_rule="evenodd")
    return canvas


ARROW = "M6,25L42,3L35,25L42,47Z"
TICK = "M2,28L9,21L18,31Q28,14 42,3L46,8Q31,23 20,45Q12,36 2,28Z"
CROSS = "M4,10L11,4L24,18L38,3L44,9L30,24L44,38L37,44L24,30L10,45L3,38L18,24Z"


def viewer_mask():
    canvas = Canvas(1400, 700)
    canvas.path(ragged_box(Random(3), 20, 20, 1360, 660, 8), WHITE, filter=rough(canvas, 7, .12))
    return canvas


def picture_frame():
    """Lies over a package's header picture: black paint eats into its edges, and pink marks two corners."""
    canvas, rng = Canvas(610, 344), Random(8)
    canvas.path(outline(box(0, 0, 610, 344)) + outline(ragged_box(rng, 6, 6, 598, 332, 2.4)), DARK, fill_rule="evenodd")
    for stroke in ([(1, 7), (70, 6), (150, 7)], [(7, 1), (6, 40), (7, 92)],
                   [(609, 337), (540, 338), (460, 337)], [(603, 343), (604, 300), (603, 252)]):
        brush(canvas, rng, stroke, 9, PINK, 7)
    return canvas


TEXTURES = {
    "tx_mainmenu_intaglio_bg_gt": panel,
    "BE32EA46D11EF205": torn_bar,
    "DF95C3318627B9EF": emblem,
    "list_header": list_header,
    "tx_arrow_01": lambda: painted_sign(ARROW, shadow="none"),
    "ico_completed": lambda: painted_sign(TICK),
    "ico_disabled": lambda: painted_sign(CROSS),
    "viewer_mask": viewer_mask,
    "tx_picture_outer_gt": picture_frame,
}

PICTURES = {f"Resources/Textures/{name}.png": draw for name, draw in TEXTURES.items()}
