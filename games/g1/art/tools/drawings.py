"""The drawings of G1's art: SVG files in ../svg/ that an artist edits by hand. The library's
structure refers to them by file name; nothing here writes, rewrites or deletes one."""
import os
import re

ART_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SVG_DIR = "svg"


class MissingDrawing(Exception):
    """The structure names a drawing that is not in svg/."""


def drawing(name):
    """The library path of the drawing svg/<name>.svg, which must exist."""
    rel = f"{SVG_DIR}/{name}.svg"
    if not os.path.isfile(os.path.join(ART_DIR, rel)):
        raise MissingDrawing(f"{os.path.join(ART_DIR, rel)}: the drawing {name}.svg is missing "
                             f"(draw it in svg/ with a width, a height and a viewBox)")
    return rel


def drawing_size(rel):
    """The width and height that the drawing's svg element declares."""
    with open(os.path.join(ART_DIR, rel)) as fh:
        head = fh.read(4000)
    root = re.search(r"<svg\b[^>]*>", head)
    w = root and re.search(r'\swidth="([\d.]+)', root.group(0))
    h = root and re.search(r'\sheight="([\d.]+)', root.group(0))
    if not (w and h):
        raise MissingDrawing(f"{os.path.join(ART_DIR, rel)}: the svg element needs a width and a height")
    return float(w.group(1)), float(h.group(1))
