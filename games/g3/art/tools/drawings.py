"""The drawings of G3 are files an artist edits (svg/NAME.svg, each with its own width, height
and viewBox); the tables refer to them by name. Nothing here writes a drawing: a name the
tables use whose file is missing stops the run with that file's name."""
import os

from gameart.drawings import DrawingFolder, MissingDrawing

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
_FOLDER = DrawingFolder(ART)
drawing = _FOLDER.drawing
__all__ = ["ART", "MissingDrawing", "drawing", "size"]


def size(rel):
    """Width and height of a drawing, whole numbers written without a fraction."""
    return tuple(int(v) if v.is_integer() else v for v in _FOLDER.size(rel))
