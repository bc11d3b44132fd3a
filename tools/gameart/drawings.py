"""A game's drawings as its generator sees them: the SVG files in its art folder's svg/,
edited by hand. The generator names a drawing and reads its size; nothing here writes,
rewrites or deletes one, and a name whose file is missing stops the run."""
import os
import re


class MissingDrawing(Exception):
    """The structure names a drawing that is not in svg/, or one without a size."""


class DrawingFolder:
    def __init__(self, art_dir):
        self.art_dir = os.path.normpath(art_dir)
        self._sizes = {}

    def drawing(self, name):
        """The library's path of svg/<name>.svg, which must exist."""
        rel = f"svg/{name}.svg"
        if not os.path.isfile(os.path.join(self.art_dir, rel)):
            raise MissingDrawing(f"{os.path.join(self.art_dir, rel)}: the library refers to this "
                                 "drawing, but there is no such file (draw it with a width, a "
                                 "height and a viewBox)")
        return rel

    def size(self, rel):
        """The width and height the drawing's svg element declares, in units."""
        if rel not in self._sizes:
            with open(os.path.join(self.art_dir, rel)) as fh:
                tag = re.search(r"<svg\b[^>]*>", fh.read())
            w = tag and re.search(r'\swidth="([\d.]+)(?:px)?"', tag.group(0))
            h = tag and re.search(r'\sheight="([\d.]+)(?:px)?"', tag.group(0))
            if not (w and h):
                raise MissingDrawing(f"{os.path.join(self.art_dir, rel)}: the svg element needs a "
                                     "width and a height")
            self._sizes[rel] = (float(w.group(1)), float(h.group(1)))
        return self._sizes[rel]

    def strays(self, referred):
        """Drawings in svg/ that the library does not refer to."""
        return sorted(f"svg/{n}" for n in os.listdir(os.path.join(self.art_dir, "svg"))
                      if n.endswith(".svg") and f"svg/{n}" not in referred)
