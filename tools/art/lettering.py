"""The series' own capitals, for its word marks and icons: 100 high, with cut corners and a tall V and A."""

from .svg import tag

# The width and the outline of each.
GLYPHS = {
    "K": (84, "M0,0H21V40L55,0H82L41,47L84,100H57L21,55V100H0Z"),
    "O": (88, "M22,0H66L88,22V78L66,100H22L0,78V22ZM31,19L21,29V71L31,81H57L67,71V29L57,19Z"),
    "R": (86, "M0,0H60L80,20V44L63,61L86,100H61L40,64H21V100H0ZM21,19V46H52L59,39V26L52,19Z"),
    "V": (96, "M0,0H23L48,70L73,0H96L48,134Z"),
    "A": (96, "M0,100L48,-34L96,100H73L48,30L23,100ZM48,68L57,84L48,100L39,84Z"),
    "T": (80, "M0,0H80V19H50.5V100H29.5V19H0Z"),
    "H": (80, "M0,0H21V40H59V0H80V100H59V59H21V100H0Z"),
    "G": (84, "M22,0H80V19H31L21,29V71L31,81H63V62H43V44H84V100H22L0,78V22Z"),
    "2": (74, "M0,18L18,0H56L74,18V42L31,81H74V100H0V80L53,33V26L46,19H27L21,25V32H0Z"),
    "3": (74, "M2,0H72V18L51,38H56L74,56V82L56,100H16L0,84V72H21V76L26,81H46L53,74V63L46,56H24V38L44,19H2Z"),
    "4": (80, "M40,0H64L25,61H48V38H69V61H80V80H69V100H48V80H0V62Z"),
    "5": (74, "M2,0H70V19H23V37H56L74,55V82L56,100H16L0,84V72H21V76L26,81H46L53,74V63L46,56H2Z"),
    "6": (74, "M20,0H66V19H29L21,27V37H56L74,55V82L56,100H18L0,82V20ZM21,56V74L28,81H46L53,74V63L46,56Z"),
}
SPACING, KERNING = 13, {"KO": -7, "RV": -19, "VA": -39, "AT": -33, "TH": -2, "GT": -4}


def word(text):
    """The width of `text` and its markup, which takes the fill of its group."""
    x, markup = 0, ""
    for index, letter in enumerate(text):
        if index:
            x += SPACING + KERNING.get(text[index - 1:index + 1], 0)
        width, outline = GLYPHS[letter]
        markup += tag("path", d=outline, fill_rule="evenodd", transform=f"translate({x})")
        x += width
    return x, markup


def letter(canvas, text, x, y, height, fill, **attributes):
    """Paints `text` with the middle of its capitals at (x, y)."""
    width, markup = word(text)
    canvas.element("g", markup, fill=fill, transform=f"translate({x:.1f} {y:.1f}) scale({height / 100:.3f}) translate({-width / 2} -50)",
                   **attributes)
