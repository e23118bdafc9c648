"""The pictures of the start-up window's tiles, at twice their size on screen."""

from functools import partial

from art.scenes import canal, coast, flats, harbour, railyard, stones, viaduct, wyrm

# The scene, and the middle and the zoom of the strip that is cut from it, and the shade for the logo to stand on.
STRIPS = {
    "kv2": (railyard.draw, (800, 490), 1, "#6a3408"),
    "kv3": (harbour.draw, (740, 515), 1.08, "#386078"),
    "kv3nw": (wyrm.draw, (800, 450), 1, "#8070c0"),
    "kv4": (canal.draw, (800, 430), 1, "#682880"),
    "kvo": (partial(stones.draw, "dusk"), (800, 555), 1, "#583020"),
    "kv5": (coast.draw, (800, 410), 1, "#803850"),
    "kvgt": (flats.draw, (800, 470), 1, "#503860"),
    "kv6": (partial(viaduct.draw, "noon"), (800, 370), 1, "#803c14"),
}


def tile(draw, middle, zoom, shade):
    canvas = draw()
    canvas.ellipse(*middle, 520 / zoom, 210 / zoom, canvas.radial([shade + "c0", shade + "80", shade + "00"]), blend="multiply")
    return canvas.cropped(1000, 240, zoom, middle)


PICTURES = {f"Resources/Textures/bg_{tag}.jpg": partial(tile, *strip) for tag, strip in STRIPS.items()}
