"""Header pictures for the sample mods: of each scene, two before-and-after pairs, the duller picture first."""

from functools import partial

from art.scenes import canal, coast, flats, harbour, railyard, stones, viaduct

VARIATIONS = {
    "railyard": (railyard, ("sandstorm",), ("dust",), ("sandstorm",), ("evening",)),
    "harbour": (harbour, ("murk",), ("fog",), ("murk",), ("clearing",)),
    "canal": (canal, ("drizzle", "bridge"), ("magenta", "bridge"), ("drizzle", "basin"), ("afterglow", "basin")),
    "stones": (stones, ("fog",), ("night",), ("fog",), ("dusk",)),
    "coast": (coast, ("fog", "cape"), ("dusk", "cape"), ("storm", "bay"), ("golden", "bay")),
    "flats": (flats, ("mist", "wreck"), ("dawn", "wreck"), ("squall", "saltworks"), ("rose", "saltworks")),
    "viaduct": (viaduct, ("overcast",), ("golden",), ("overcast",), ("sunset",)),
}


def header(scene, variation, zoom):
    return scene.draw(*variation).cropped(610, 344, zoom)


PICTURES = {f"{name}_{index + 1}.jpg": partial(header, scene, variation, 1.05 if index < 2 else 1.3)
            for name, (scene, *variations) in VARIATIONS.items() for index, variation in enumerate(variations)}
