"""Pictures that come in sets: key caps, flip-book frames and backgrounds."""

from functools import partial

from .svg import Canvas

# Key pictures are numbered by keyboard scan code.
KEY_LABELS = {1: "Esc", 17: "W", 19: "R", 20: "T", 25: "P", 28: "Enter", 30: "A", 33: "F", 46: "C", 57: "Space",
              211: "Del"}

# Drawn in a square from -1 to 1, because the words would be too small to read.
_KEY_SIGNS = {"Enter": "M.8,-.7V.25H-.8M-.25,-.3L-.8,.25L-.25,.8", "Space": "M-.9,0V.55H.9V0"}


def key_caps(name, keys, size, cap, ink, font="Roboto Condensed", weight="bold", letter=.56):
    """Entries for PICTURES. `name` has {} for the key's number; `cap(canvas, key)` paints the edition's blank cap.

    `letter` is the font size as a share of the height.
    """
    def draw(key):
        canvas, label = Canvas(*size), KEY_LABELS[key]
        x, y, height = size[0] / 2, size[1] / 2, size[1] * letter
        cap(canvas, key)
        if label in _KEY_SIGNS:
            canvas.line(_KEY_SIGNS[label], ink, .28, transform=f"translate({x} {y}) scale({height * .4:.2f})")
        else:
            height *= 1 if len(label) == 1 else .64
            canvas.text(x, y + height * .355, label.upper(), height, ink, font, font_weight=weight)
        return canvas

    return {name.format(key): partial(draw, key) for key in keys}


def flip_book(name, numbers, draw):
    """Entries for PICTURES. `name` has a field for the number; `draw(t)` makes the frame at t, from 0 to 1."""
    numbers = list(numbers)
    return {name.format(number): partial(draw, index / max(1, len(numbers) - 1)) for index, number in enumerate(numbers)}


def backgrounds(edition, scene, variations, size=(1600, 900)):
    """Entries for PICTURES, one for each variation: the hour and, if `scene` has several, the view."""
    def draw(number, *variation):
        return scene(*variation, seed=number).cropped(*size)

    return {f"Resources/Backgrounds/tx_mainmenu_{edition}{f'_{number}' if number > 1 else ''}.jpg":
            partial(draw, number, *variation) for number, variation in enumerate(variations, 1)}
