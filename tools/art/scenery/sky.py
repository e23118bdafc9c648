"""The sky and what hangs in the air."""

import math

from ..colour import alpha, mix, ramp
from ..effects import blur, tinted, turbulence
from ..shapes import lerp, noise, polar, steps
from ..svg import outline, tag
from .light import HEIGHT, WIDTH

# Three decks (top, bottom, size), each flatter and finer than the one above it, stand in for perspective.
DECKS = ((.7, 1, .3), (.36, .82, .6), (-.1, .5, 1))


def sky(canvas, rng, light, horizon, sun_x, decks=DECKS):
    sun = sun_x, horizon - light.elevation
    canvas.rect(0, 0, WIDTH, horizon + 2, canvas.linear([ramp(light.sky, t) for t in steps(12)]))
    canvas.rect(0, horizon, WIDTH, HEIGHT - horizon, light.sky[-1])
    _stars(canvas, rng, light, horizon)
    if light.aurora:
        _aurora(canvas, rng, horizon)
    canvas.glow(*sun, 1000, 360, light.glow, .75 * light.power)
    if light.disc:
        canvas.glow(*sun, light.disc * 6, light.disc * 6, mix(light.glow, "#ffffff", .6))
        canvas.circle(*sun, light.disc, mix(light.glow, "#ffffff", .88))
    for top, bottom, size in decks:
        _cloud_deck(canvas, rng, light, sun, top * horizon, bottom * horizon, size)
    canvas.glow(*sun, 420, 200, light.glow, .5 * light.power, blend="screen")
    if light.disc:
        canvas.glow(*sun, light.disc * 5, light.disc * 4, mix(light.glow, "#ffffff", .4), .7, blend="screen")
        canvas.circle(*sun, light.disc, mix(light.glow, "#ffffff", .88), opacity=.7 - .5 * light.fog)


def _cloud_deck(canvas, rng, light, sun, top, bottom, size):
    """Soft patches say where clouds are, noise gives them their edges, and the side that faces the sun is lit."""
    def summed(first, second, k2, k3, k4, result):
        return tag("feComposite", in_=first, in2=second, operator="arithmetic", k2=k2, k3=k3, k4=k4, result=result)

    towards_sun = 1 if sun[1] > (top + bottom) / 2 else -1
    shade = mix(light.cloud, light.sky[-2], .55 * (1 - size))
    tones = [mix(shade, colour, .3 + .7 * light.power) for colour in
             (mix(light.glow, "#ffffff", .4), light.glow, mix(light.glow, light.sky[-2], .6),
              mix(light.sky[-2], light.cloud, .35))]
    area = -20, top - 50, WIDTH + 40, bottom - top + 100
    clouds = canvas.filter(
        turbulence((.0034 / size ** .5, .0105 / size ** 1.15), 5 if size > .5 else 4, rng.randrange(999)),
        summed("SourceAlpha", "noise", .85, 1.5, -1.07, "density"),
        tag("feOffset", in_="density", dy=-towards_sun * round(3 + 10 * size), result="sunward"),
        summed("density", "sunward", 2.7, -3.2, .3, "exposure"),
        tag("feColorMatrix", in_="SourceGraphic", values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 0 1"),
        tag("feComposite", in2="exposure", operator="in", result="lit"),
        tinted("density", shade, 3.4, result="body"),
        tag("feComposite", in_="lit", in2="body", operator="atop"),
        area=area)
    with canvas.group(filter=clouds, opacity=.93 - .4 * light.fog):
        # Stray wisps outside every patch would otherwise be lit in black.
        canvas.rect(*area, canvas.radial(tones, sun, 1150), fill_opacity=.07)
        count = round(light.cover * 16)
        for index in range(count):
            x, tall = (index + rng.random()) / count * WIDTH, (bottom - top) * rng.uniform(.22, .42)
            y = rng.uniform(top + tall * .6, bottom - tall * .6)
            colour = ramp(tones, math.hypot(x - sun[0], 1.7 * (y - sun[1])) / 1300)
            patch = canvas.radial([alpha(colour, .72), alpha(colour, .5), alpha(colour, 0)], (0, 0), 100)
            canvas.circle(0, 0, 100, patch, transform=f"translate({x:.0f} {y:.0f}) rotate({(sun[0] - x) / 110 * size:.1f}) "
                                                      f"scale({rng.uniform(2, 4.4):.2f} {tall / 100:.2f})")


def _stars(canvas, rng, light, horizon):
    for _ in range(int(900 * light.stars)):
        y = horizon * rng.random() ** 1.4
        canvas.circle(rng.uniform(0, WIDTH), y, .5 + rng.random() ** 7 * 1.2, "#eef2ff",
                      fill_opacity=rng.uniform(.25, 1) * (1 - y / horizon))


def _aurora(canvas, rng, horizon):
    curtain = canvas.linear([(0, "#7a4fd000"), (.45, "#4f8fc040"), (.88, "#5dffb4"), (1, "#5dffb400")])
    with canvas.group(filter=blur(canvas, 3, (0, 0, WIDTH, horizon)), blend="screen"):
        for left, right in ((.72, .25), (.42, .6)):
            fold, flare = noise(rng, 3), noise(rng, 5)
            for t in steps(330):
                tall = 220 + 90 * flare(t * 14)
                canvas.rect(t * WIDTH + 50 * fold(9 + t * 7), horizon * lerp(left, right, t) + 70 * fold(t * 4) - tall, 9,
                            tall, curtain, fill_opacity=max(0, .24 + .26 * flare(50 + t * 9)))


def mist(canvas, rng, y, depth, colour, opacity):
    """A drifting bank around the level `y`."""
    for index in range(9):
        canvas.glow((index + rng.random() - .5) * WIDTH / 8, y + depth * rng.uniform(-.25, .25), rng.uniform(300, 620),
                    depth * rng.uniform(.5, 1.2), colour, opacity * rng.uniform(.4, 1))


def sunbeams(canvas, rng, sun, colour, strength, aim=180, spread=80, reach=1000):
    fading = canvas.radial([alpha(colour, strength), alpha(colour, strength * .45), alpha(colour, 0)], sun, reach)
    with canvas.group(filter=blur(canvas, 9), blend="screen"):
        for _ in range(16):
            angle = aim + rng.uniform(-spread, spread)
            canvas.path([sun, polar(*sun, reach, angle), polar(*sun, reach, angle + rng.uniform(1.5, 6))], fading)


def rain(canvas, rng, light):
    for length, width, count in ((22, .7, 1500), (60, 1.1, 260)):
        starts = ((rng.uniform(0, WIDTH), rng.uniform(-length, HEIGHT)) for _ in range(count))
        canvas.line("".join(outline([(x, y), (x - length * .28, y + length)], False) for x, y in starts),
                    alpha(mix(light.haze, "#ffffff", .4), .15), width)


def birds(canvas, rng, x, y, spread, count, colour, size=9):
    for _ in range(count):
        lift = rng.uniform(-.55, .15)
        place = (f"translate({rng.gauss(x, spread):.0f} {rng.gauss(y, spread * .3):.0f}) rotate({rng.uniform(-22, 22):.0f}) "
                 f"scale({size * rng.uniform(.5, 1.2):.1f})")
        canvas.path(f"M-1,{lift:.2f}Q-.45,-.6 0,-.06Q.45,-.6 1,{lift:.2f}Q.45,-.36 0,.16Q-.45,-.36 -1,{lift:.2f}Z", colour,
                    transform=place)


def smoke(canvas, rng, track, widths, colour, opacity, count=60):
    """A plume along the line `track`, swelling from the first of `widths` to the second as it thins out."""
    for t in steps(count):
        (x, y), width = track[round(t ** 1.4 * (len(track) - 1))], lerp(*widths, t ** 1.2)
        size = width * rng.uniform(.7, 1.5)
        canvas.glow(x + rng.gauss(0, width * .3), y + rng.gauss(0, width * .3), size * 1.2, size, colour, opacity * (1 - t * .85))
