"""The base theme's glyphs: white outlines that fill their canvas, for a Glyph to fit and tint."""

from math import cos, pi, sin

from art.svg import Canvas


def filled(path, rounding=0):
    return f'<path d="{path}" fill="#fff" fill-rule="evenodd" stroke="#fff" stroke-width="{rounding}" stroke-linejoin="round"/>'


def stroked(path, width):
    return (f'<path d="{path}" fill="none" stroke="#fff" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def gear():
    corners = [(tooth * pi / 3 + turn, radius) for tooth in range(6)
               for turn, radius in ((-.36, 168), (-.2, 236), (.2, 236), (.36, 168))]
    teeth = " ".join(f"{248 + radius * sin(angle):.1f} {256 - radius * cos(angle):.1f}" for angle, radius in corners)
    return stroked(f"M{teeth}Z M248 186a70 70 0 1 0 .1 0Z", 46)


# Width, height and drawing.
GLYPHS = {
    "pencil": (512, 512, filled("M10 502L44 360L306 98L414 206L152 468Z M346 58L394 10L502 118L454 166Z", 20)),
    "arrows": (480, 492, stroked("M40 190A208 208 0 0 1 400 112 M440 302A208 208 0 0 1 80 380", 64)
               + filled("M470 24V200H294Z M10 468V292H186Z", 20)),
    "layers": (512, 512, filled("M256 10L502 128L256 246L10 128Z", 20)
               + stroked("M28 256L256 362L484 256 M28 378L256 484L484 378", 56)),
    "plus": (416, 416, stroked("M208 32V384M32 208H384", 64)),
    "bin": (448, 512, stroked("M32 66H416M170 32H278", 64) + filled("M52 158H396L372 492H76Z", 40)),
    "box": (448, 448, filled("M20 184H428V428H20Z", 40) + filled("M8 122L70 8H200V122Z M440 122L378 8H248V122Z", 16)),
    "squares": (512, 512, filled("M190 30H482V322H190Z M30 190H90V422H322V482H30Z", 60)),
    "cross": (320, 320, stroked("M28 28L292 292M292 28L28 292", 56)),
    "windows": (512, 512, stroked("M164 24H488V348H164Z M84 164H24V488H348V428", 48)),
    "bar": (512, 48, stroked("M24 24H488", 48)),
    "gear": (496, 512, gear()),
    "check": (320, 320, stroked("M20 20L300 300M300 20L20 300", 40)),
    "chevron": (320, 240, filled("M0 0V80L160 240L320 80V0L160 160Z")),
    "up": (320, 192, filled("M160 24L296 168H24Z", 48)),
    "down": (320, 192, filled("M160 168L296 24H24Z", 48)),
    "cloud": (640, 448, filled("M144 448A144 144 0 0 1 98 168A164 164 0 0 1 404 86A96 96 0 0 1 540 195A128 128 0 0 1 512 448Z")),
}


def glyph(width, height, drawing):
    canvas = Canvas(width // 4, height // 4)
    canvas.add(f'<g transform="scale(.25)">{drawing}</g>')
    return canvas


PICTURES = {f"{name}.png": lambda row=row: glyph(*row) for name, row in GLYPHS.items()}
