"""G2's drawings as the generator sees them: SVG files in ../svg/ that artists edit by hand.
The generator refers to a drawing by its name and reads its size from its svg element; it
never writes one, and it stops at the first name whose file is missing."""
import os
import re

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

_sizes = {}


class MissingDrawing(Exception):
    pass


def drawing(name):
    """The library's path of svg/<name>.svg, which must exist."""
    rel = f"svg/{name}.svg"
    if not os.path.isfile(os.path.join(ART, rel)):
        raise MissingDrawing(f"the library refers to the drawing {rel}, which is missing from {ART}")
    return rel


def size(rel):
    """Width and height of a drawing, from its svg element."""
    if rel not in _sizes:
        with open(os.path.join(ART, rel)) as fh:
            head = fh.read()
        tag = re.search(r"<svg\b[^>]*>", head)
        w = tag and re.search(r'\swidth="([\d.]+)(?:px)?"', tag.group(0))
        h = tag and re.search(r'\sheight="([\d.]+)(?:px)?"', tag.group(0))
        if not (w and h):
            raise MissingDrawing(f"{rel} gives no width and height in units on its svg element")
        _sizes[rel] = (float(w.group(1)), float(h.group(1)))
    return _sizes[rel]


def strays(referred):
    """Drawings in svg/ that the library does not refer to."""
    return sorted(f"svg/{n}" for n in os.listdir(os.path.join(ART, "svg"))
                  if n.endswith(".svg") and f"svg/{n}" not in referred)
