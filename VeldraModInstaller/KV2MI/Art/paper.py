"""What lies on the desk: the notebook page with its cord, the tan sheet, the photo with the word mark, tape, clips, and
the smoke."""

from base64 import b64encode
from random import Random

from art.effects import blur, displaced, halo, mottle, rough, tinted, turbulence, worn
from art.lettering import letter
from art.scenes import railyard
from art.shapes import box, polar, ragged, ragged_box, star
from art.svg import Canvas, outline, tag

STAIN, SHADOW = "#6b4a22", "#1a0f05"

# In the window's coordinates. The snow settles on a black ledge from 30 to 592 across and from 90 to 96 down
# (SnowSeason::LedgesOf): a cord is stretched just there, from a ring of the binding to a drawing pin, and the photo
# with the word mark hangs from it, below the snow that piles up on the cord.
CORD_Y, CORD_LEFT, CORD_RIGHT, CORD = 93, 30, 592, "#15110d"
PIN = (CORD_RIGHT + 10, CORD_Y)
# The logo's place in the layout and the size of its picture, which keeps its proportions and so takes only a part of
# the place's width, from the left.
LOGO_PLACE, LOGO_SIZE = (126, 0, 660, 191), (753, 249)


def sheet(canvas, edge, colour, scorch, seed):
    """Aged paper within `edge`: stained, and browned as far as `scorch` from the rim."""
    canvas.path(edge, SHADOW, opacity=.6, transform="translate(2 3)", filter=blur(canvas, 3.5))
    canvas.path(edge, colour)
    with canvas.group(clip_path=canvas.clip(edge)):
        mottle(canvas, STAIN, .005, .13, 2.6, seed, 5)
        mottle(canvas, "#fffaf0", (.12, .5), .11, 3, seed, 2)
        browning = canvas.filter(tag("feGaussianBlur", stdDeviation=scorch / 3, result="soft"), turbulence(.025, 3, seed),
                                 displaced("soft", scorch))
        canvas.path(edge, "none", stroke=STAIN, stroke_width=scorch, opacity=.5, filter=browning)
        canvas.path(edge, "none", stroke=STAIN, stroke_width=2.5, opacity=.4)


def crease(canvas, rng, start, end):
    fold = ragged(rng, [start, end], .02, 12, 2)
    canvas.line(fold, STAIN, 7, opacity=.04)
    canvas.line(fold, STAIN, 1, opacity=.17)
    canvas.line(fold, "#ffffff", 1.2, opacity=.25, transform="translate(1.2 1.2)")


def foxing(canvas, rng, area, count):
    x, y, width, height = area
    for _ in range(count):
        radius = rng.uniform(1.5, 7)
        canvas.glow(x + rng.random() * width, y + rng.random() * height, radius, radius, STAIN, rng.uniform(.1, .4))


def cup_ring(canvas, x, y):
    with canvas.group(filter=worn(canvas, .42, .02, 4, 7, area=(x - 110, y - 110, 220, 220)), opacity=.2):
        canvas.circle(x, y, 78, "none", stroke=STAIN, stroke_width=7)
        canvas.circle(x + 9, y - 5, 79, "none", stroke=STAIN, stroke_width=2)


def compass_sketch(canvas, x, y):
    with canvas.group(filter=worn(canvas, .25, .5, area=(x - 50, y - 70, 100, 120)), opacity=.55):
        canvas.circle(x, y, 19, "none", stroke="#30281e")
        canvas.path(star(x, y, 30, 6, 4, 8), "none", stroke="#30281e", stroke_width=1.2)
        for turn in range(8, 360, 90):
            canvas.path([(x, y), polar(x, y, 30, turn), polar(x, y, 6, turn + 45)], "#30281e")
        canvas.text(x + 5, y - 34, "N", 22, "#30281e", "Nanum Brush Script")


def binding(canvas, x):
    for y in range(34, 930, 46):
        canvas.ellipse(x, y, 7, 7.5, "#1d130a", stroke="#6b4a2266", stroke_width=2.5)
        loop = f"M{x},{y}C{x - 14},{y - 15} {x - 52},{y - 12} {x - 50},{y + 4}q1,8 14,9"
        canvas.line(loop, "#00000055", 6, transform="translate(1 4)")
        canvas.line(loop, "#3b3733", 5.5)
        canvas.line(loop, "#aaa497", 2.2, transform="translate(0 -1)")


def notebook():
    """In the window's coordinates. Only the head of the page is ever in sight, so only that is drawn."""
    canvas, rng = Canvas(1630, 940).framed(1630, 940, (-20, -20, 1630, 940)), Random(4)
    for turn, colour in ((1.1, "#a8946c"), (.55, "#c4b38c")):
        canvas.path(ragged_box(rng, 62, 12, 1494, 980, 1.5), colour, stroke="#00000066", transform=f"rotate({-turn} 60 0)")
    edge = ragged_box(rng, 56, 5, 1488, 990, 2)
    sheet(canvas, edge, "#e9dfc4", 26, 3)
    with canvas.group(clip_path=canvas.clip(edge)):
        canvas.line("".join(f"M0,{y + .5}H1600" for y in range(124, 920, 30)), "#4a6a80", opacity=.11)
        canvas.line("M1478.5,0V920M1482.5,0V920", "#a83828", opacity=.25)
        crease(canvas, rng, (796, 0), (790, 920))
        crease(canvas, rng, (1400, 920), (1560, 730))
        foxing(canvas, rng, (60, 0, 1480, 900), 90)
        cup_ring(canvas, 1440, 640)
        compass_sketch(canvas, 1511, 190)
    binding(canvas, 78)
    cord(canvas)
    knot(canvas, CORD_LEFT + 4, CORD_Y)
    return canvas.framed(1630, 1340, (-20, -20, 1630, 1340))


def tan_sheet():
    """Fills the upper left of its picture, so that it lies under the package list and in the middle as the dialog."""
    canvas, rng = Canvas(1024, 660), Random(9)
    edge = ragged(rng, [(14, 23), (888, 19), (892, 606), (864, 634), (11, 637), (14, 23)], .3, 3, 1.6)
    sheet(canvas, edge, "#d5bd8c", 22, 8)
    with canvas.group(clip_path=canvas.clip(edge)):
        crease(canvas, rng, (0, 322), (900, 330))
        crease(canvas, rng, (0, 90), (110, 10))
        foxing(canvas, rng, (14, 20, 870, 610), 50)
    canvas.path("M892,606L864,634Q866,618 861,604Q876,609 892,606Z", "#e6d4aa", filter=halo(canvas, 2, SHADOW, .6, (840, 590, 70, 60)))
    return canvas.framed(1024, 1024, (0, 0, 1024, 1024))


def card():
    canvas, rng = Canvas(404, 120), Random(6)
    sheet(canvas, ragged_box(rng, 5, 5, 391, 105, 1), "#dcc99a", 6, 5)
    canvas.line("M14,99H388", "#a83828", 1.4, opacity=.4)
    return canvas.framed(1212, 360, canvas.view)


def cord(canvas):
    """Black twine, taut enough to stay level, with its shadow on the paper a little below it."""
    canvas.line(f"M{CORD_LEFT},{CORD_Y + 4}H{CORD_RIGHT}", SHADOW, 5, opacity=.3,
                filter=blur(canvas, 2, (CORD_LEFT - 10, CORD_Y - 10, CORD_RIGHT - CORD_LEFT + 20, 30)))
    canvas.line(f"M{CORD_LEFT - 2},{CORD_Y}H{PIN[0]}", CORD, 6.4, stroke_linecap="butt")
    twist = "".join(f"M{x},{CORD_Y + 2.4}l3,-4.8" for x in range(CORD_LEFT, PIN[0], 4))
    canvas.line(twist, "#5a5048", .8, opacity=.8)


def knot(canvas, x, y):
    """Where the cord is tied round the wire of a ring, with its end hanging down."""
    canvas.line(f"M{x + 3},{y + 1}c-1,9 -7,16 -12,27", CORD, 3.6)
    for offset in (-4, 0, 4):
        canvas.ellipse(x + offset, y - 1, 2.8, 6.5, "none", stroke=CORD, stroke_width=3,
                       transform=f"rotate(12 {x + offset} {y})")
        canvas.line(f"M{x + offset - 1.5},{y - 5}l2,8", "#5a5048", .8)


def drawing_pin(canvas, x, y):
    canvas.ellipse(x + 2, y + 3, 10, 9, SHADOW, opacity=.45, filter=blur(canvas, 2, (x - 15, y - 15, 35, 35)))
    canvas.circle(x, y, 9.5, canvas.radial(["#f8e0a0", "#c99a3c", "#6e4a12"], (x - 3, y - 3), 12))
    canvas.circle(x, y, 9.5, "none", stroke="#4a300a", stroke_width=1)
    canvas.circle(x, y, 5, "none", stroke="#fff0c0", stroke_width=1, opacity=.35)
    canvas.ellipse(x - 3.5, y - 4, 3, 1.8, "#fffbe8", opacity=.8, transform=f"rotate(-30 {x - 3.5} {y - 4})")


def clothes_peg(canvas, x, top, seed):
    """A wooden peg seen from the front, its jaws on the cord and on the top of the print."""
    rng, length = Random(seed), 50
    canvas.rect(x - 5, top + 4, 13, length, SHADOW, rx=3, opacity=.4,
                filter=blur(canvas, 1.8, (x - 15, top - 5, 35, length + 20)))
    wood = canvas.linear(["#e6c590", "#c89c5e", "#9a7038"], (x - 6, 0), (x + 6, 0))
    canvas.path(f"M{x - 6},{top + 3}q0,-3 3,-3h6q3,0 3,3v{length - 12}l-2,9q-4,2 -8,0l-2,-9Z", wood, stroke="#5e3e16",
                stroke_width=.8)
    grain = "".join(f"M{x + rng.uniform(-4, 4):.1f},{top + 3}c1,{length / 3:.0f} -1,{length / 2:.0f} 0,{length - 8}"
                    for _ in range(3))
    canvas.line(grain, "#7a5428", .5, opacity=.5)
    # The spring, a coil of wire round the middle of the two halves.
    for turn in range(3):
        canvas.line(f"M{x - 7},{top + 15 + 2.4 * turn}h14", "#4c4a46", 1.6)
        canvas.line(f"M{x - 6},{top + 14.5 + 2.4 * turn}h12", "#d8d6d0", .6)


def logo():
    """A print of the railway yard with the word mark on it, hung by two pegs from the cord that the snow lies on."""
    rng, (left, top, width, height), (pixels_across, pixels_down) = Random(2), LOGO_PLACE, LOGO_SIZE
    scale = min(width / pixels_across, height / pixels_down)
    canvas = Canvas(*LOGO_SIZE).framed(*LOGO_SIZE, (left, top, pixels_across * scale, pixels_down * scale))
    x, y, across, down = 178, CORD_Y + 5, 516, 88
    with canvas.group(transform=f"rotate(-.4 {x + across / 2} {y})"):
        sheet(canvas, ragged_box(rng, x, y, across, down, 1), "#f3ecd8", 5, 2)
        inset = 7
        photo = b64encode(railyard.draw().cropped(1400, 250, focus=(760, 530)).svg().encode()).decode()
        canvas.element("image", x=x + inset, y=y + inset, width=across - 2 * inset, height=down - inset,
                       href="data:image/svg+xml;base64," + photo, preserveAspectRatio="xMidYMid slice")
        canvas.rect(x + inset, y + inset, across - 2 * inset, down - inset,
                    canvas.linear(["#2a160644", "#2a160600", "#2a160633"]))
        with canvas.group(filter=halo(canvas, 3, SHADOW, 1.5)), canvas.group(filter=worn(canvas, .15, .16, fray=1.5)):
            letter(canvas, "KORVATH", 396, y + 34, 37, "#f8f0dc")
            letter(canvas, "2", 539, y + 32, 48, "#f0b848")
    for peg_x, seed in ((222, 1), (574, 2)):
        clothes_peg(canvas, peg_x, CORD_Y - 30, seed)
    cord(canvas)
    drawing_pin(canvas, *PIN)
    return canvas.framed(LOGO_SIZE[0] * 2, LOGO_SIZE[1] * 2, canvas.view)


def tape():
    canvas, rng = Canvas(64, 256), Random(1)

    def cut(y, xs):
        return [(x, y + (3 if index % 2 else 0) + rng.uniform(-1, 1)) for index, x in enumerate(xs)]

    edge = cut(44, range(10, 55, 4)) + cut(208, range(54, 9, -4))
    canvas.path(edge, "#e2c47a", opacity=.5)
    with canvas.group(clip_path=canvas.clip(edge)):
        mottle(canvas, "#ffffff", (.02, .09), .3)
        mottle(canvas, STAIN, .06, .12, seed=3)
        canvas.line("M10,96L54,88M10,158l25,6l19,1", "#ffffff", opacity=.4)
    canvas.path(edge, "none", stroke=STAIN, stroke_width=.9, opacity=.45)
    return canvas.framed(128, 512, canvas.view)


def paper_clip():
    canvas = Canvas(128, 64)
    wire = "M26,27H62a5,5 0 0 1 0,10H17a7,7 0 0 1 0,-14H68a9,9 0 0 1 0,18H30"
    canvas.line(wire, SHADOW, 2, opacity=.4, transform="translate(-.8 1)", filter=blur(canvas, .8))
    canvas.line(wire, "#6e6a62", 1.9)
    canvas.line(wire, "#ecebe6", .8, transform="translate(.2 -.3)")
    return canvas.framed(384, 192, canvas.view)


def scratched_frame():
    """Ochre paint on tin, worn through to the rust."""
    canvas, rng = Canvas(1024, 512), Random(5)
    canvas.cover(canvas.linear(["#f0b050", "#c87830", "#e09c48"]))
    mottle(canvas, "#5c2408", .012, .7, 2.5, octaves=6)
    mottle(canvas, "#ffe0a0", (.3, .02), .25, seed=6)
    for _ in range(900):
        x, y = rng.uniform(0, 1024), rng.uniform(0, 512)
        canvas.line([(x, y), polar(x, y, rng.uniform(6, 60), rng.gauss(35, 30))], rng.choice(["#fff0d0", "#200c02"]),
                    rng.uniform(.3, .9), opacity=rng.uniform(.2, .8))
    return canvas


def clouds():
    """Repeats without a seam: towards the right and the bottom, it fades into what lies before its left and top."""
    canvas = Canvas(768, 768).framed(768, 768, (-256, -256, 768, 768))
    smoke = canvas.filter(tag("feColorMatrix", values=".5 0 0 0 -.06  .42 0 0 0 -.06  .32 0 0 0 -.05  -.9 0 0 0 1.02"),
                          area=(0, 0, 512, 512))
    with canvas.group(filter=smoke):
        with canvas.group() as strip:
            with canvas.group() as billows:
                canvas.cover("#303030")
                mottle(canvas, "#b0b0b0", .008, 1, 1.3, 5, 6)
            with canvas.group(mask=canvas.mask(canvas.linear(["#000000", "#ffffff"], (256, 0), (512, 0)))):
                canvas.use(billows, x=512)
        with canvas.group(mask=canvas.mask(canvas.linear(["#000000", "#ffffff"], (0, 256), (0, 512)))):
            canvas.use(strip, y=512)
    return canvas.framed(512, 512, (0, 0, 512, 512))


def viewer_mask():
    canvas = Canvas(1024, 512)
    canvas.rect(9, 9, 1006, 494, "#ffffff", rx=20, filter=rough(canvas, 11, .07))
    return canvas


def photo_corners():
    """Lies over a package's header picture."""
    canvas = Canvas(610, 344)
    canvas.path(outline(box(0, 0, 610, 344)) + outline(box(10, 10, 590, 324)), "#f3ecd8", fill_rule="evenodd")
    for x, y, across, down in ((0, 0, 44, 44), (610, 0, -44, 44), (0, 344, 44, -44), (610, 344, -44, -44)):
        canvas.path([(x, y), (x + across, y), (x, y + down)], "#261a12")
    return canvas


PICTURES = {
    "Resources/Backgrounds/frame_color_scratch.png": scratched_frame,
    "Resources/Backgrounds/clouds.png": clouds,
    "Resources/Textures/notebook.png": notebook,
    "Resources/Textures/postit.png": tan_sheet,
    "Resources/Textures/ctbtnbg.png": card,
    "Resources/Textures/logo_new_01.png": logo,
    "Resources/Textures/scotchtape.png": tape,
    "Resources/Textures/paperclip.png": paper_clip,
    "Resources/Textures/viewer_mask.png": viewer_mask,
    "Resources/Textures/tx_picture_outer.png": photo_corners,
}
