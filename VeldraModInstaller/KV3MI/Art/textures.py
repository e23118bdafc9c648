"""The sea chart over the harbour, the dialog's banner, and the worn paint of rows and buttons."""

from functools import partial
from random import Random

from art.colour import alpha
from art.effects import blur, brush, mottle, rough, worn
from art.shapes import contours, polar, ragged_box, steps, terrain
from art.svg import Canvas, outline, tag

INK, STEEL, PALE, WHITE = "#020b11", "#5a8997", "#b7c9d0", "#ffffff"


def compass(canvas, x, y, radius, colour):
    """A compass rose in its graduated ring."""
    for ring in (1, .97, .88, .52, .5):
        canvas.circle(x, y, radius * ring, "none", stroke=colour)
    canvas.line("".join(outline([polar(x, y, radius * .97, angle), polar(x, y, radius * (.93 if angle % 15 else .88), angle)],
                                closed=False) for angle in range(0, 360, 3)), colour)
    for angle in range(0, 720, 45):
        length = .48 if angle >= 360 else .62 if angle % 90 else .86
        turn = angle + 22.5 * (angle >= 360)
        tip = polar(x, y, radius * length, turn)
        canvas.path([(x, y), polar(x, y, radius * length * .2, turn - 40), tip], colour)
        canvas.line([polar(x, y, radius * length * .2, turn + 40), tip], colour)


def depth_lines(canvas, seed, colour):
    seabed = terrain(Random(seed), 3)
    xs, ys = (range(-24, side + 36, 12) for side in (canvas.width, canvas.height))
    depths = [[seabed(x / 430, y / 430) for x in xs] for y in ys]
    for level in range(-3, 5):
        canvas.line("".join(map(outline, contours(xs, ys, depths, level / 7))), colour, 1.1,
                    stroke_dasharray=None if level % 2 else "2 5")


def chart():
    """Engraved lines on nearly solid black: the window shows it at 80 %, and its texts are dim."""
    canvas = Canvas(1788, 1080)
    with canvas.group(mask=canvas.mask(canvas.linear([(0, WHITE), (.94, WHITE), (1, "#000000")]))):
        canvas.cover(canvas.linear(["#000306", "#000306", "#000306f0"], (0, 0), (1788, 0)))
        with canvas.group(mask=canvas.mask(canvas.radial([(.25, "#404040"), (1, WHITE)], radius=.62))):
            canvas.cover(canvas.pattern(7, 7, tag("path", d="M0,3H7", stroke=alpha(STEEL, .07)), patternTransform="rotate(-28)"))
            depth_lines(canvas, 8, alpha(STEEL, .2))
            for x, y, radius in ((250, 850, 250), (1700, 150, 190)):
                with canvas.group(transform=f"translate({x} {y}) scale(.87 1)"):
                    compass(canvas, 0, 0, radius, alpha(STEEL, .14))
                    for angle in range(0, 360, 15):
                        canvas.line([polar(0, 0, radius, angle), polar(0, 0, 1900, angle)], alpha(STEEL, .08))
    canvas.line("M30,103H1758", alpha(STEEL, .5), 1.6, filter=worn(canvas, .3, (.03, .5), area=(0, 96, 1788, 14)))
    return canvas


def divider():
    """A sounding line between list and description, with its marks and its lead."""
    canvas, rng, x = Canvas(257, 850), Random(2), 120
    canvas.glow(x, 430, 126, 420, INK, .5)
    with canvas.group(filter=worn(canvas, .24, (.5, .05), fray=1, area=(100, 0, 40, 850))):
        brush(canvas, rng, [(x, 84), (x, 420), (x, 770)], 3, alpha(STEEL, .8), 3)
        for index, y in enumerate(range(110, 740, 21)):
            reach = 2.5 if index % 5 else 6
            canvas.line([(x - reach, y), (x + reach, y)], alpha(STEEL, .7))
    canvas.circle(x, 88, 3.5, INK, stroke=STEEL, stroke_width=1.4)
    canvas.path([(x, 744), (x + 5, 766), (x, 774), (x - 5, 766)], STEEL)
    return canvas


def banner(share):
    """Strokes of black paint that spread from the middle until, at a `share` of 1, they close to a sheet."""
    canvas, rng = Canvas(1202, 295), Random(6)
    with canvas.group(filter=rough(canvas, 7, (.02, .3))):
        for row in steps(8):
            reach = 600 * share * (rng.uniform(.96, 1) if share == 1 else rng.uniform(.6, 1.25))
            y = 147 + (row - .5) * 232 * (.5 + share / 2)
            ends = [(601 - reach, y + rng.uniform(-4, 4)), (601, y), (601 + reach, y + rng.uniform(-4, 4))]
            brush(canvas, rng, ends if row * 8 % 2 else ends[::-1], 54 * share ** .7, INK, 12)
        if share == 1:
            canvas.path(ragged_box(rng, 16, 20, 1174, 256, 3), INK)
    if share == 1:
        with canvas.group(clip_path=canvas.clip(ragged_box(rng, 20, 22, 1164, 252))):
            mottle(canvas, "#0c2530", (.004, .03), .5)
            compass(canvas, 130, 210, 150, alpha(STEEL, .12))
        canvas.line("M44,31H1164M44,270H600", alpha(STEEL, .6), 1.2, filter=worn(canvas, .34, (.03, .5)))
    return canvas


def band(light, shade):
    """A row's stroke of paint: solid where the text lies, dry at its edges."""
    canvas, rng = Canvas(836, 51), Random(5)
    paint = canvas.linear([light, light, shade], (0, 0), (836, 0))
    with canvas.group(filter=rough(canvas, 3.5, (.05, .4))) as stroke:
        brush(canvas, rng, [(0, 25), (418, 26), (850, 25)], 45, paint, 16)
        canvas.path(ragged_box(rng, 4, 5, 827, 41, 1.5), paint)
    with canvas.group(mask=canvas.define(tag("mask", tag("use", href=stroke), maskUnits="userSpaceOnUse"))):
        mottle(canvas, shade, (.006, .3), .7)
        mottle(canvas, WHITE, (.012, .12), .3, seed=4)
    return canvas


def plate(width, height):
    canvas, rng = Canvas(width, height), Random(width)
    canvas.path(ragged_box(rng, .8, .8, width - 1.6, height - 1.6, .35), alpha("#01060a", .94))
    canvas.rect(1.5, 1.5, width - 3, height - 3, "none", stroke=alpha(STEEL, .55), stroke_width=.8,
                filter=worn(canvas, .36, .14, width, .6))
    return canvas


def sign(strokes):
    canvas = Canvas(48, 48)
    with canvas.group(filter=rough(canvas, 1.6, .3)):
        canvas.circle(24, 24, 22, INK)
        canvas.line(strokes, "#e6f0f3", 5.5, stroke_linecap="square", stroke_linejoin="miter")
    return canvas


def arrow(size, colour):
    canvas = Canvas(20, 20)
    canvas.path([(2, 10), (17, 1.5), (13, 10), (17, 18.5)], colour)
    return canvas.framed(size, size, canvas.view)


def speckles():
    """The title's mask. It is stretched to three times its width, so its specks are narrow."""
    canvas = Canvas(384, 64)
    canvas.cover(WHITE, filter=worn(canvas, .22, (.9, .34), fray=0))
    return canvas


def viewer_mask():
    canvas, rng = Canvas(1788, 1080), Random(9)
    for y in (34, 1046):
        brush(canvas, rng, [(10, y), (894, y), (1780, y)], 60, WHITE, 18)
    canvas.path(ragged_box(rng, 14, 22, 1760, 1036, 9), WHITE)
    return canvas


def picture_frame():
    """Lies over a package's header picture: dry black paint that eats into its edges."""
    canvas, rng = Canvas(610, 344), Random(1)
    canvas.rect(0, 0, 610, 344, "none", stroke=alpha(INK, .7), stroke_width=22, filter=blur(canvas, 8))
    canvas.path("M0,0H610V344H0Z" + outline(ragged_box(rng, 5, 5, 600, 334, 2)), INK, fill_rule="evenodd")
    canvas.rect(11, 11, 588, 322, "none", stroke=alpha(PALE, .65), filter=worn(canvas, .36, .08))
    return canvas


TEXTURES = {
    "tx_mainmenu_intaglio_bg_kv3": chart,
    "tx_vert_kv3": divider,
    "tx_dialog_a1": partial(banner, .25),
    "tx_dialog_a2": partial(banner, .5),
    "tx_dialog_a3": partial(banner, .78),
    "tx_dialog": partial(banner, 1),
    "tx_list_row": partial(band, PALE, "#7ba1ad"),
    "tx_list_row_d": partial(band, "#dba398", "#bd6a5e"),
    "tx_btn_bgdark": partial(plate, 128, 32),
    "tx_btn_control": partial(plate, 32, 32),
    "mpcooplobbyreadyyes": partial(sign, "M14,25L21,32L34,17"),
    "mpcooplobbyreadyno": partial(sign, "M17,17L31,31M31,17L17,31"),
    "tx_arrow_01": partial(arrow, 20, PALE),
    "tx_arrow_kv3": partial(arrow, 16, INK),
    "mask": speckles,
    "viewer_mask": viewer_mask,
    "tx_picture_outer_kv3": picture_frame,
}

PICTURES = {f"Resources/Textures/{name}.png": draw for name, draw in TEXTURES.items()}
