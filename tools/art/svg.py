"""A small SVG writer. Keyword arguments become attributes, `stroke_width=2` as stroke-width="2"."""

from contextlib import contextmanager
from html import escape


def number(value):
    return f"{value:.5g}" if isinstance(value, float) else str(value)


def tag(name, content="", **attributes):
    """One element as text. `in_` stands for `in`, and `blend` is the blend mode, such as "screen"."""
    if blend := attributes.pop("blend", None):
        attributes["style"] = f"mix-blend-mode:{blend}"
    text = "".join(f' {key.rstrip("_").replace("_", "-")}="{number(value)}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{content}</{name}>" if content else f"<{name}{text}/>"


def outline(points, closed=True):
    """Path data of straight lines through the points."""
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + ("Z" if closed else "")


def _stops(colours):
    last = len(colours) - 1
    placed = (stop if isinstance(stop, tuple) else (index / last, stop) for index, stop in enumerate(colours))
    return "".join(tag("stop", offset=offset, stop_color=colour) for offset, colour in placed)


class Canvas:
    """A picture, painted back to front. Colours are "#rrggbb" or, as in CSS and unlike in Qt, "#rrggbbaa"."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.view = (0, 0, width, height)
        self.focus = (width / 2, height / 2)
        self._definitions = {}
        self._body = []

    def svg(self):
        definitions = "\n".join(text.replace(" ", f' id="{name}" ', 1) for text, name in self._definitions.items())
        return tag("svg", "\n".join([tag("defs", definitions), *self._body]), xmlns="http://www.w3.org/2000/svg",
                   width=self.width, height=self.height, viewBox=" ".join(map(number, self.view)),
                   preserveAspectRatio="none", color_interpolation_filters="sRGB")

    def framed(self, width, height, view):
        """Makes the picture `width` x `height` pixels of the area `view` (x, y, width, height)."""
        self.width, self.height, self.view = width, height, view
        return self

    def cropped(self, width, height, zoom=1, focus=None):
        """Makes the picture `width` x `height` pixels of the largest such area around the focus, enlarged by `zoom`."""
        left, top, full_width, full_height = self.view
        x, y = focus or self.focus
        scale = min(full_width / width, full_height / height) / zoom
        across, down = width * scale, height * scale
        x = min(max(x - across / 2, left), left + full_width - across)
        y = min(max(y - down / 2, top), top + full_height - down)
        return self.framed(width, height, (x, y, across, down))

    # Shapes

    def add(self, markup):
        self._body.append(markup)

    def element(self, name, content="", **attributes):
        self.add(tag(name, content, **attributes))

    def rect(self, x, y, width, height, fill, **attributes):
        self.element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)

    def cover(self, fill, **attributes):
        self.rect(*self.view, fill, **attributes)

    def ellipse(self, x, y, rx, ry, fill, **attributes):
        self.element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)

    def circle(self, x, y, radius, fill, **attributes):
        self.ellipse(x, y, radius, radius, fill, **attributes)

    def path(self, shape, fill, **attributes):
        """Fills `shape`: path data, or a list of points."""
        self.element("path", d=shape if isinstance(shape, str) else outline(shape), fill=fill, **attributes)

    def line(self, shape, colour, width=1, **attributes):
        """Strokes `shape`: path data, or a list of points."""
        attributes = {"stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
        data = shape if isinstance(shape, str) else outline(shape, closed=False)
        self.path(data, "none", stroke=colour, stroke_width=width, **attributes)

    def text(self, x, y, text, size, fill, font="Roboto Condensed", anchor="middle", **attributes):
        """`y` is the baseline. The font's package must be in scripts/packages.txt."""
        self.element("text", escape(text), x=x, y=y, font_size=size, fill=fill, font_family=font, text_anchor=anchor,
                     **attributes)

    def glow(self, x, y, rx, ry, colour, strength=1, **attributes):
        """A soft patch of light or mist; far cheaper than a blur."""
        falloff = [(0, "ff"), (.12, "c8"), (.28, "78"), (.48, "36"), (.72, "0f"), (1, "00")]
        self.ellipse(x, y, rx, ry, self.radial([(at, colour + alpha) for at, alpha in falloff]),
                     fill_opacity=min(1, strength), **attributes)

    @contextmanager
    def group(self, **attributes):
        """Groups what is painted inside the `with` block; yields a reference for `use`."""
        name, start = f"g{len(self._body)}-{len(self._definitions)}", len(self._body)
        self.add("")
        yield f"#{name}"
        self._body[start] = tag("g", id=name, **attributes)[:-2] + ">"
        self.add("</g>")

    def use(self, reference, **attributes):
        self.element("use", href=reference, **attributes)

    # Definitions: each returns the value for a fill, filter, clip_path or mask attribute.

    def define(self, markup):
        return f"url(#{self._definitions.setdefault(markup, f'd{len(self._definitions)}')})"

    def linear(self, colours, start=None, end=None):
        """Colours, or (offset, colour) pairs, between two points of the canvas; without points, down the shape."""
        units = "userSpaceOnUse" if start else None
        (x1, y1), (x2, y2) = start or (0, 0), end or (0, 1)
        return self.define(tag("linearGradient", _stops(colours), x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units))

    def radial(self, colours, centre=None, radius=.5):
        """Colours outwards from a point of the canvas; without one, from the middle of the shape."""
        x, y = centre or (.5, .5)
        units = "userSpaceOnUse" if centre else None
        return self.define(tag("radialGradient", _stops(colours), cx=x, cy=y, r=radius, gradientUnits=units))

    def filter(self, *primitives, area=None):
        """A filter's cost grows with its `area` (x, y, width, height), by default the whole picture."""
        x, y, width, height = area or self.view
        return self.define(tag("filter", "".join(primitives), filterUnits="userSpaceOnUse", x=x, y=y, width=width,
                               height=height))

    def clip(self, shape):
        data = shape if isinstance(shape, str) else outline(shape)
        return self.define(tag("clipPath", tag("path", d=data, clip_rule="evenodd"), clipPathUnits="userSpaceOnUse"))

    def mask(self, paint):
        """Shows what it is applied to where `paint`, a gradient or pattern, is white."""
        x, y, width, height = self.view
        area = dict(x=x, y=y, width=width, height=height)
        return self.define(tag("mask", tag("rect", fill=paint, **area), maskUnits="userSpaceOnUse", **area))

    def pattern(self, width, height, markup, **attributes):
        return self.define(tag("pattern", markup, width=width, height=height, patternUnits="userSpaceOnUse", **attributes))
