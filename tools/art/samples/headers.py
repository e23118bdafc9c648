"""Header pictures for the sample mods: of each scene, two before-and-after pairs, the duller picture first."""

from functools import partial

from art.scenes import coast

PAIRS = {
    "coast": (coast, ("cape", "fog", "dusk"), ("bay", "storm", "aurora")),
}


def header(scene, hour, view):
    return scene.draw(hour, view).cropped(610, 344, zoom=1.15)


PICTURES = {f"{name}_{2 * pair + index + 1}.jpg": partial(header, scene, hour, view)
            for name, (scene, *pairs) in PAIRS.items()
            for pair, (view, *hours) in enumerate(pairs) for index, hour in enumerate(hours)}
