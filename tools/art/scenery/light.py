"""The hour and the weather of a scene, as the colours that everything in it takes."""

from dataclasses import dataclass, replace

from ..colour import mix
from ..effects import grain
from ..svg import Canvas

WIDTH, HEIGHT = 1600, 900


@dataclass(frozen=True)
class Light:
    sky: tuple  # from the zenith to the horizon
    glow: str  # the sky around the sun, and whatever the sun touches
    cloud: str  # the shaded side of a cloud
    shadow: str  # land in the shade, close by
    haze: str  # what the distance fades to
    elevation: float = 50  # of the sun above the horizon
    disc: float = 20  # the sun's radius; 0 hides it
    power: float = 1  # of the direct light
    cover: float = .5  # how much of the sky is cloud
    fog: float = 0
    lamps: float = .5  # how brightly windows and lanterns show
    stars: float = 0
    rain: bool = False
    aurora: bool = False

    def but(self, **changes):
        return replace(self, **changes)

    def far(self, colour, distance):
        """`colour` seen through the air; distance 0 is at the viewer's feet and 1 the horizon."""
        return mix(colour, self.haze, distance ** (1 - .55 * self.fog))

    def shaded(self, colour, distance=0):
        return self.far(mix(self.shadow, colour, .1 + .1 * self.power), distance)

    def lit(self, colour, distance=0):
        return self.far(mix(self.shadow, mix(colour, self.glow, .6), .3 + .55 * self.power), distance * .8)


def stage(focus):
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.focus = focus
    return canvas


def finish(canvas, light, vignette=.55):
    """Draws the eye inwards and lays one grain over all layers."""
    canvas.cover(canvas.radial([(.45, light.shadow + "00"), (1, light.shadow)], radius=.78), opacity=vignette)
    grain(canvas)
    return canvas
