"""The key caps: a white key with a black letter, and its mask, through which the layout paints the key in any colour."""

from functools import partial

from art.families import KEY_LABELS, key_caps
from art.svg import Canvas, tag

SIZE = 76


def caps(name, inset):
    def cap(canvas, key):
        canvas.rect(inset, inset, SIZE - 2 * inset, SIZE - 2 * inset, "#ffffff", rx=17 - inset)

    return key_caps(f"Resources/Keybindings/{name}.png", KEY_LABELS, (SIZE, SIZE), cap, "#000000", letter=.55)


def mask(draw_key):
    canvas = Canvas(SIZE, SIZE)
    canvas.cover("#ffffff", mask=canvas.define(tag("mask", draw_key().svg(), maskUnits="userSpaceOnUse")))
    return canvas


# The key is a little smaller than its mask, or a white rim would show around the colour.
PICTURES = {**caps("tx_key_{}_kv6", 10), **{name: partial(mask, draw) for name, draw in caps("tx_key_{}_m_kv6", 8).items()}}
