"""The key caps of the navigation buttons: white daubs of paint over pink ones, with black letters."""

from random import Random

from art.families import key_caps
from art.shapes import ragged_box


def cap(canvas, key):
    rng = Random(key)
    canvas.path(ragged_box(rng, 12, 12, 59, 59, 1), "#ed6ebb")
    canvas.path(ragged_box(rng, 6, 6, 59, 59, 1), "#ffffff")


PICTURES = key_caps("Resources/Keybindings/tx_key_{}_gt.png", (17, 19, 20, 25, 28, 30, 33, 46, 211), (72, 72), cap,
                    "#0c0810", letter=.62)
