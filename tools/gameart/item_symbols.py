"""The symbols a game draws as one of its item pictures: the object in a scene that gives
the item (it takes the pointing hand) and the part that stands in a clip once the item is
placed there. Each game names them and gives the function that draws item k's picture."""
from art_common import svg


def item_drawing(pictures, k):
    """Writes item k's picture from the game's table of picture functions (drawn in a 60-unit
    box) and returns its path."""
    return svg(f"item{k}", 60, 60, pictures[k](), "0 0 60 60")


def item_object(symbols, name, item_drawing, k, size=64):
    """name: item k's picture, size square, with the pointing hand."""
    if name not in symbols:
        symbols[name] = {"handCursor": True, "hitArea": [0, 0, size, size],
                         "layers": [{"svg": item_drawing(k), "width": size, "height": size}]}
    return name


def item_part(symbols, name, item_drawing, k, size):
    """name: item k's picture, size square, as a placed part."""
    if name not in symbols:
        symbols[name] = {"layers": [{"svg": item_drawing(k), "width": size, "height": size}]}
    return name
