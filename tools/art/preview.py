#!/usr/bin/env python3
"""Renders the pictures of a sheet into a folder and lays them out on contact.png there, to be looked at."""

import argparse
import base64
import re
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parent.parent)

from art import sheets
from art.svg import Canvas

WIDTH, GAP, CAPTION = 1640, 10, 14


def contact_sheet(canvases, folder, backdrop, widest):
    sheet = Canvas(WIDTH, 0)
    sheet.rect(0, 0, WIDTH, 100000, backdrop)
    x, y, bottom = GAP, GAP, 0
    for name, canvas in canvases.items():
        scale = min(1, widest / canvas.width)
        width, height = canvas.width * scale, canvas.height * scale
        if x + width > WIDTH:
            x, y = GAP, bottom
        kind = "jpeg" if name.endswith(".jpg") else "png"
        content = (folder / name).read_bytes()
        if name.endswith(".ico"):
            content = content[content.rindex(b"\x89PNG"):]  # the largest image
        data = base64.b64encode(content).decode()
        sheet.element("image", x=x, y=y, width=width, height=height, href=f"data:image/{kind};base64,{data}")
        sheet.text(x, y + height + 11, Path(name).stem, 10, "#fff", anchor="start")
        x += max(width, 80) + GAP
        bottom = max(bottom, y + height + CAPTION + GAP)
    return sheet.framed(WIDTH, round(bottom), (0, 0, WIDTH, round(bottom)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--only", default="", help="a regular expression that picks pictures by name")
    parser.add_argument("--backdrop", default="#46505a", help="the colour behind the pictures")
    parser.add_argument("--widest", type=int, default=800, help="wider pictures are scaled down to this")
    options = parser.parse_args()

    canvases = {name: draw() for name, draw in sheets.load(options.sheet).items() if re.search(options.only, name)}
    sheets.render({name: lambda canvas=canvas: canvas for name, canvas in canvases.items()}, options.output)
    sheets.render({"contact.png": lambda: contact_sheet(canvases, options.output, options.backdrop, options.widest)},
                  options.output)
    print(options.output / "contact.png")


if __name__ == "__main__":
    main()
