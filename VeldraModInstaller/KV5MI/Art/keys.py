"""The key caps of the navigation buttons: pale, slightly worn keys with dark letters."""

from art.effects import worn
from art.families import key_caps


def cap(canvas, key):
    canvas.rect(4, 5, 56, 56, "#8f887c", rx=8)
    canvas.rect(4, 3, 56, 54, canvas.linear(["#ffffff", "#e4ded2"]), rx=8)
    canvas.rect(8.5, 7.5, 47, 46, "none", rx=5, stroke="#6d655866", filter=worn(canvas, .4, seed=key))


PICTURES = key_caps("Resources/Keybindings/tx_key_{}.png", (17, 19, 20, 25, 28, 30, 33, 46, 211), (64, 64), cap,
                    "#17130f", letter=.62)
