"""The prayer wheel of the loading dialog, its cord and its caption. The layout enlarges them, so they have twice the pixels."""

from art.effects import halo
from art.svg import Canvas

WHITE, DARK = "#ffffff", "#160a1e"


def doubled(width, height):
    return Canvas(width, height).framed(2 * width, 2 * height, (0, 0, width, height))


def wheel():
    canvas = doubled(32, 64)
    edge = dict(stroke=DARK, stroke_width=.9, stroke_linejoin="round")
    canvas.path("M14.4,30H17.6L18.6,57H13.4Z", WHITE, **edge)
    canvas.line("".join(f"M13.9,{y + 1}L18.1,{y}" for y in (45, 48, 51, 54)), DARK, .6)
    canvas.ellipse(16, 59.5, 3.6, 3.2, WHITE, **edge)
    canvas.ellipse(16, 36, 3.6, 2, WHITE, **edge)
    canvas.path("M16,.8Q20.5,5 17.6,7.5H14.4Q11.5,5 16,.8Z", WHITE, **edge)
    canvas.path("M4,13Q6,7 16,6.6Q26,7 28,13Z" "M6,29H26Q24,33.4 16,33.4T6,29Z", WHITE, **edge)
    canvas.line("M16,7.4V12M13.5,7.6L10.5,12M18.5,7.6L21.5,12", DARK, .5)
    canvas.rect(3, 13, 26, 15, canvas.linear(["#ddd0e4", WHITE, WHITE, WHITE, "#cdbcd8"], (3, 0), (29, 0)), **edge)
    for top in (12, 26.4):
        canvas.rect(1.5, top, 29, 3, WHITE, rx=1.4, **edge)
    return canvas


def cord():
    canvas = doubled(8, 32)
    # The pale seam keeps the cord in sight where it leaves the white drum.
    canvas.line("M4,6.4V25", "#ffffff70", 2)
    canvas.line("M4,6.4V25", DARK, 1.1)
    canvas.path("M4,22.5Q8,27.5 6.4,29.8T1.6,29.8T4,22.5Z", WHITE, stroke=DARK, stroke_width=.7)
    return canvas


def one_minute():
    """Set high, clear of the progress ring."""
    canvas = doubled(128, 64)
    canvas.text(64, 33, "एक मिनट", 29, WHITE, "Lohit Devanagari", stroke=WHITE, stroke_width=.5, filter=halo(canvas, 2, DARK))
    return canvas


PICTURES = {
    "Resources/Loading/tx_prayerwheel.png": wheel,
    "Resources/Loading/tx_prayerwheelstring.png": cord,
    "Resources/Textures/tx_script_loading.png": one_minute,
}
