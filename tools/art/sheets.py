"""Loads a sheet, a Python file whose PICTURES maps resource names to functions that draw them, and renders it."""

import os
import runpy
import struct
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)

# Pictures are rendered side by side already, and every filter step takes and frees a large buffer: one thread each
# and an allocator that keeps its memory save about a quarter of the time.
RENDERER_SETTINGS = {"RAYON_NUM_THREADS": "1", "MALLOC_MMAP_THRESHOLD_": str(2 ** 30), "MALLOC_TRIM_THRESHOLD_": str(2 ** 30)}


def load(sheet):
    return runpy.run_path(str(sheet))["PICTURES"]


def render(pictures, folder, rsvg="rsvg-convert"):
    """Renders into `folder`, leaving alone each picture whose drawing is the same as last time."""
    with ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        jobs = [pool.submit(_render_one, draw().svg(), folder / name, rsvg) for name, draw in pictures.items()]
        for job in jobs:
            job.result()


# Written beside the drawing that a picture was made from; a picture made in another way than the present one is made
# again.
ENCODING = "<!-- PNG rows unfiltered -->\n"


def _render_one(svg, target, rsvg):
    finished = target.with_name(target.name + ".svg")
    if target.exists() and finished.exists() and finished.read_text("utf-8") == ENCODING + svg:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    finished.unlink(missing_ok=True)
    draft = target.with_name(target.name + ".draft.svg")
    draft.write_text(ENCODING + svg, "utf-8")
    convert = {".png": _png, ".jpg": _jpeg, ".ico": _icon}[target.suffix]
    target.write_bytes(convert([rsvg, draft]))
    # Only now, so that an interrupted build does not take a half-made picture for a finished one.
    draft.replace(finished)


def _output(command, data=b""):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True, env={**os.environ, **RENDERER_SETTINGS}).stdout


def _png(renderer):
    """Rows without filters: these drawings take about as much room without them in all, and a window that starts
    decodes its large pictures in half the time. Exact, and 8 bits per channel as the renderer writes them."""
    drawn = _output(renderer)
    with tempfile.TemporaryDirectory() as folder:
        alpha = Path(folder) / "alpha.pgm"
        alpha.write_bytes(_output(["pngtopnm", "-alpha"], drawn))
        return _output(["pnmtopng", "-force", "-nofilter", "-compression=9", f"-alpha={alpha}"],
                       _output(["pngtopnm"], drawn))


def _jpeg(renderer):
    return _output(["pnmtojpeg", "-quality=90", "-optimize"], _output(["pngtopnm"], _output(renderer)))


def _icon(renderer):
    """An icon file is a directory followed by one PNG for each size."""
    images = [_png([*renderer, "-w", str(size), "-h", str(size)]) for size in ICON_SIZES]
    directory, offset = struct.pack("<3H", 0, 1, len(images)), 6 + 16 * len(images)
    for size, image in zip(ICON_SIZES, images):
        directory += struct.pack("<4B2H2I", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)
