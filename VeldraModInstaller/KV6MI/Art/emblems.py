"""The signs of the field manual, printed in amber: the badge, the warning and the three layers of the spinner."""

from art.effects import worn
from art.shapes import polar, star
from art.svg import Canvas, outline

AMBER, CREAM, INK = "#e09121", "#e9e2cf", "#131313"


def viaduct(left, top, arches, span, height):
    """Path data of a deck on round arches."""
    pier = span * .3
    openings = "".join(f"h{-pier}v{-(height - span * .85)}a{span / 2},{span / 2} 0 0 0 {-span},0v{height - span * .85}"
                       for _ in range(arches))
    return f"M{left},{top}h{arches * (span + pier) + pier}v{height}{openings}h{-pier}Z"


def sun_rays(canvas, x, y, near, far, width, angles):
    for angle in angles:
        canvas.line([polar(x, y, near, angle), polar(x, y, far, angle)], AMBER, width, stroke_linecap="butt")


def badge():
    """A shield with the sun rising over the viaduct."""
    canvas, shield = Canvas(200, 200), "M22,8H178V122Q178,166 100,194Q22,166 22,122Z"
    canvas.path(shield, INK + "d9")
    with canvas.group(clip_path=canvas.clip(shield)):
        canvas.path("M70,86a30,30 0 0 1 60,0Z", AMBER)
        sun_rays(canvas, 100, 86, 40, 62, 8, range(-75, 76, 30))
        canvas.path(viaduct(16, 94, 4, 30.5, 100), CREAM)
    canvas.line(shield, CREAM, 9, stroke_linejoin="miter")
    return canvas


def warning():
    canvas = Canvas(180, 180)
    with canvas.group(filter=worn(canvas, .1, .22, fray=1.2)):
        canvas.line(outline([(90, 14), (172, 160), (8, 160)]), AMBER, 7)
        canvas.path(outline([(90, 38), (152, 148), (28, 148)]) + "M82,72H98L94.5,118H85.5Z" + "M83.5,125h13v13h-13Z",
                    AMBER, fill_rule="evenodd")
    return canvas


def spinner(paint):
    """Drawn on 68 units, with pixels to spare for a large window."""
    canvas = Canvas(68, 68)
    paint(canvas)
    return canvas.framed(136, 136, canvas.view)


def ring(canvas):
    for start in range(0, 360, 120):
        (x1, y1), (x2, y2) = polar(34, 34, 31, start + 9), polar(34, 34, 31, start + 111)
        canvas.line(f"M{x1:.2f},{y1:.2f}A31,31 0 0 1 {x2:.2f},{y2:.2f}", AMBER, 4, stroke_linecap="butt")


def sunrise(canvas):
    canvas.path("M26,29a8,8 0 0 1 16,0Z", AMBER)
    sun_rays(canvas, 34, 29, 11, 17, 2.4, range(-72, 73, 36))
    canvas.path(viaduct(15.1, 32, 3, 9, 17), AMBER)


def compass(canvas):
    canvas.path(star(34, 34, 16, 6, 4, 45), AMBER, opacity=.6)
    canvas.path(outline(star(34, 34, 24, 7, 4)) + "M31,34a3,3 0 1 0 6,0a3,3 0 1 0 -6,0Z", AMBER, fill_rule="evenodd")


PICTURES = {
    "Resources/Textures/tx_logo.png": badge,
    "Resources/Textures/tx_msg_warningicon.png": warning,
    "Resources/Loading/tx_loading_spinner01.png": lambda: spinner(ring),
    "Resources/Loading/tx_loading_spinner02.png": lambda: spinner(sunrise),
    "Resources/Loading/tx_loading_spinner03.png": lambda: spinner(compass),
}
