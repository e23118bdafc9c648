"""The key caps of the buttons' hints: black pebbles with a rim and a letter in ochre."""

from art.effects import rough, worn
from art.families import key_caps

OCHRE = "#e8962f"


def cap(canvas, key):
    face = 7, 7, canvas.width - 14, 50
    canvas.rect(*face, canvas.linear(["#231a12", "#000000"]), rx=11, filter=rough(canvas, 3, .07, key))
    canvas.rect(*face, "none", rx=11, stroke=OCHRE, stroke_width=3.4, filter=worn(canvas, .16, .16, key, 3))


def _caps(keys, width, letter):
    return key_caps("Resources/Keybindings/tx_key_{}_kvo.png", keys, (width, 64), cap, OCHRE, letter=letter)


PICTURES = {**_caps((17, 19, 20, 25, 30, 33, 46), 64, .54), **_caps((1, 28, 211), 128, .72)}
