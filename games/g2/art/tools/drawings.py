"""G2's drawings as the generator sees them: SVG files in ../svg/ that artists edit by hand.
The generator refers to a drawing by its name and reads its size from its svg element; it
never writes one, and it stops at the first name whose file is missing."""
import os

from gameart.drawings import DrawingFolder, MissingDrawing

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
_FOLDER = DrawingFolder(ART)
drawing = _FOLDER.drawing
size = _FOLDER.size
strays = _FOLDER.strays
__all__ = ["ART", "MissingDrawing", "drawing", "size", "strays"]
