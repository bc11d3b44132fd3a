"""The drawings of G3 are files an artist edits (svg/NAME.svg, each with its own width, height
and viewBox); the tables refer to them by name. Nothing here writes a drawing: a name the
tables use whose file is missing stops the run with that file's name."""
import os
import re

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SVG_DIR = "svg"


class MissingDrawing(Exception):
    pass


def drawing(name):
    """The library path of svg/<name>.svg, which must exist."""
    rel = f"{SVG_DIR}/{name}.svg"
    if not os.path.isfile(os.path.join(ART, rel)):
        raise MissingDrawing(f"{os.path.join(ART, rel)}: the library refers to this drawing, "
                             "but there is no such file")
    return rel


def size(rel):
    """Width and height of a drawing, read from its svg element."""
    with open(os.path.join(ART, rel)) as fh:
        text = fh.read()
    head = re.search(r"<svg\b[^>]*>", text).group(0)
    w = re.search(r'\swidth="([\d.]+)(?:px)?"', head)
    h = re.search(r'\sheight="([\d.]+)(?:px)?"', head)
    if not (w and h):
        raise ValueError(f"{os.path.join(ART, rel)}: the svg element needs a width and a height")
    return number(w.group(1)), number(h.group(1))


def number(s):
    v = float(s)
    return int(v) if v.is_integer() else v
