"""Arithmetic on "#rrggbb" colours."""


def channels(colour):
    return [int(colour[at:at + 2], 16) for at in (1, 3, 5)]


def mix(first, second, share):
    """`first` moved towards `second` by `share`, 0 to 1."""
    share = min(1, max(0, share))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(channels(first), channels(second)))


def ramp(colours, position):
    """The colour at `position`, 0 to 1, of a gradient through evenly spaced colours."""
    place = min(1, max(0, position)) * (len(colours) - 1)
    index = min(int(place), len(colours) - 2)
    return mix(colours[index], colours[index + 1], place - index)


def alpha(colour, opacity):
    return f"{colour[:7]}{round(255 * min(1, max(0, opacity))):02x}"
