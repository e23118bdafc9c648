"""Marks, tape, masks and the dialog's two edges. Small ones have more pixels than their size on screen."""

from random import Random

from art.effects import rough
from art.shapes import ragged, ragged_box
from art.svg import Canvas, outline

AMBER, CREAM, INK, WHITE = "#e09121", "#e9e2cf", "#131313", "#ffffff"


def mark(width, height, points, edge=0):
    canvas = Canvas(width, height)
    if edge:
        canvas.line(outline(points), INK, 2 * edge)
    canvas.path(points, WHITE)
    return canvas.framed(3 * width, 3 * height, canvas.view)


def cross():
    arms = [(6, 12), (12, 6), (21.5, 15.5), (31, 6), (37, 12), (27.5, 21.5)]
    return mark(43, 43, arms + [(43 - x, 43 - y) for x, y in arms], 2)


def tape():
    """Torn off at the top right and the bottom left. It is stretched to the length of a title."""
    canvas, rng = Canvas(400, 128), Random(6)

    def tear(*points):
        return ragged(rng, list(points), .3, 4, 5)

    canvas.path([(0, 3), (270, 2), *tear((290, 2), (345, 11), (386, 9), (399, 46)), (400, 125), (130, 126),
                 *tear((110, 126), (55, 117), (14, 119), (1, 82))], WHITE)
    return canvas


def top_edge():
    """A filing tab. Its upper 8 units stand above the dialog."""
    canvas = Canvas(400, 20)
    canvas.path([(0, 0), (392, 0), (400, 8), (400, 20), (0, 20)], INK)
    canvas.path([(0, 0), (230, 0), (238, 8), (0, 8)], AMBER)
    for x in range(238, 380, 16):
        canvas.path([(x, 0), (x + 8, 0), (x + 16, 8), (x + 8, 8)], AMBER)
    return canvas.framed(800, 40, canvas.view)


def bottom_edge():
    """A map's scale bar on a strip that hangs below the dialog from 9 units down."""
    canvas = Canvas(1050, 30)
    canvas.path([(0, 0), (1050, 0), (1050, 30), (640, 30), (625, 15), (6, 15), (0, 9)], INK)
    for step, x in enumerate(range(20, 621, 10)):
        length = 6 if step % 5 == 0 else 3
        canvas.rect(x, 15 - length, 1, length, AMBER)
    canvas.rect(670.5, 15.5, 320, 6, "none", stroke=AMBER)
    for x in range(670, 990, 80):
        canvas.rect(x, 15, 40, 7, AMBER)
    return canvas.framed(2100, 60, canvas.view)


def viewer_mask():
    """A print with two corners clipped."""
    canvas = Canvas(1400, 700)
    canvas.path([(4, 4), (1360, 4), (1396, 40), (1396, 696), (40, 696), (4, 660)], WHITE, filter=rough(canvas, 5, .08))
    return canvas


def picture_frame():
    """Lies over a package's header picture, and makes it a plate of the manual: ruled, measured and taped in."""
    canvas, rng = Canvas(610, 344), Random(4)
    canvas.rect(1.5, 1.5, 607, 341, "none", stroke=CREAM, stroke_width=3)
    for step, x in enumerate(range(25, 600, 14)):
        canvas.rect(x, 332 if step % 5 == 0 else 337, 1.2, 10, CREAM)
    for x, y in ((20, 18), (590, 18)):
        canvas.path(ragged_box(rng, x - 50, y - 10, 100, 20, .5), "#feb03c", opacity=.9,
                    transform=f"rotate({-42 if x < 305 else 42} {x} {y})")
    return canvas


TEXTURES = {
    "ico_completed": lambda: mark(36, 36, [(2, 20), (7, 15), (14, 22), (29, 5), (34, 10), (14, 32)]),
    "ico_disabled": cross,
    "tx_arrow_01": lambda: mark(20, 20, [(3, 10), (16, 2.5), (16, 17.5)], 1.4),
    "tx_icon_common_arrow": lambda: mark(24, 36, [(2, 18), (16, 3), (21, 8), (11.5, 18), (21, 28), (16, 33)]),
    "tx_subheaderbg_dlc": tape,
    "tx_msg_topline": top_edge,
    "tx_msg_bottomline": bottom_edge,
    "viewer_mask": viewer_mask,
    "tx_picture_outer_kv6": picture_frame,
}

PICTURES = {f"Resources/Textures/{name}.png": draw for name, draw in TEXTURES.items()}
