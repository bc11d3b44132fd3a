"""The drawings of G1's art: SVG files in ../svg/ that an artist edits by hand. The library's
structure refers to them by file name; nothing here writes, rewrites or deletes one."""
import os

from gameart.drawings import DrawingFolder, MissingDrawing

ART_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
_FOLDER = DrawingFolder(ART_DIR)
drawing = _FOLDER.drawing
drawing_size = _FOLDER.size
__all__ = ["ART_DIR", "MissingDrawing", "drawing", "drawing_size"]
