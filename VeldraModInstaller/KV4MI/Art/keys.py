"""The key caps of the navigation buttons: square white keys with dark letters, and room for the caption beside them."""

from art.effects import halo
from art.families import key_caps

NAME, INK = "Resources/Keybindings/tx_key_{}_kv4.png", "#1c0c26"


def cap(canvas, key):
    width = canvas.width - 16
    canvas.rect(8, 9, width, 49, "#b48cc0", rx=4, filter=halo(canvas, 2, "#000000", .8))
    canvas.rect(8, 8, width, 46, canvas.linear(["#ffffff", "#ffffff", "#f3e4f5"]), rx=4)


PICTURES = {**key_caps(NAME, (17, 19, 20, 25, 30, 33, 46), (64, 64), cap, INK, letter=.58),
            **key_caps(NAME, (1, 28, 211), (128, 64), cap, INK, letter=.76)}
