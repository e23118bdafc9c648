"""Loads a sheet, a Python file whose PICTURES maps resource names to functions that draw them, and renders it."""

import os
import runpy
import subprocess
from concurrent.futures import ThreadPoolExecutor


def load(sheet):
    return runpy.run_path(str(sheet))["PICTURES"]


def render(pictures, folder, rsvg="rsvg-convert"):
    """Renders into `folder`, leaving alone each picture whose drawing is the same as last time."""
    with ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        jobs = [pool.submit(_render_one, draw().svg(), folder / name, rsvg) for name, draw in pictures.items()]
        for job in jobs:
            job.result()


def _render_one(svg, target, rsvg):
    finished = target.with_name(target.name + ".svg")
    if target.exists() and finished.exists() and finished.read_text("utf-8") == svg:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    finished.unlink(missing_ok=True)
    draft = target.with_name(target.name + ".draft.svg")
    draft.write_text(svg, "utf-8")
    subprocess.run([rsvg, draft, "-o", target], check=True)
    if target.suffix == ".jpg":
        pixels = subprocess.run(["pngtopnm", target], stdout=subprocess.PIPE, check=True).stdout
        jpeg = subprocess.run(["pnmtojpeg", "-quality=92", "-optimize"], input=pixels, stdout=subprocess.PIPE, check=True)
        target.write_bytes(jpeg.stdout)
    # Only now, so that an interrupted build does not take a half-made picture for a finished one.
    draft.replace(finished)
