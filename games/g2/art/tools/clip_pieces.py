"""The pieces of G2's library that show a drawing by name: the clip that opens, the lock
button, the item pictures as scene objects and placed parts, the room arrows and the card
under the inspect views. The shapes are in the drawings; here are only their places."""
from controls import two_frame_button
from drawings import drawing, size

ARROW_DIRECTIONS = ("right", "down", "left", "up")


def natural_size(symbols, name):
    """The size of a symbol's first layer: its drawing's own size unless the layer sets one."""
    layer = symbols[name]["layers"][0]
    w, h = size(layer["svg"])
    return float(layer.get("width", w)), float(layer.get("height", h))


def opener(symbols, name, cover_at, cover_end, frames, start=2, obj=None, obj_at=None, extra=(),
           labels=None, stop=None, inside=False):
    """The clip name: the drawing name_body, the opened inside name_inside from frame `start`
    when inside is set, the cover name_cover at cover_at that eases from `start` to the
    changes cover_end on the last frame, the object on the last frame (obj: its child name and
    symbol, at obj_at), then extra layers. It rests on stop (the last frame without)."""
    symbols[f"{name}Cover"] = {"layers": [{"svg": drawing(f"{name}_cover")}]}
    layers = [{"svg": drawing(f"{name}_body")}]
    if inside:
        layers.append({"svg": drawing(f"{name}_inside"), "frames": [start, frames]})
    if obj is not None:
        layers.append({"child": obj[0], "symbol": obj[1], "frames": frames, "x": obj_at[0], "y": obj_at[1]})
    keys = []
    if start > 1:
        keys.append({"frame": start, "ease": "easeInOut"})
    keys.append(dict(cover_end, frame=frames))
    layers.append({"child": "cover", "symbol": f"{name}Cover", "x": cover_at[0], "y": cover_at[1],
                   "keys": keys})
    layers.extend(extra)
    sym = {"frames": frames, "stopAt": stop or [frames], "layers": layers}
    if labels:
        sym["labels"] = labels
    symbols[name] = sym
    return name


def lock_button(symbols, name):
    """The 64-unit button beside a dial lock: shut on frame 1, open on frame 2."""
    return two_frame_button(symbols, name, 64, drawing("lockbtn_ready"), drawing("lockbtn_open"))


def item_picture(k):
    return drawing(f"item{k}")


def item_object(symbols, name, k, size=64):
    """name: item k's picture, size square, with the pointing hand."""
    if name not in symbols:
        symbols[name] = {"handCursor": True, "hitArea": [0, 0, size, size],
                         "layers": [{"svg": item_picture(k), "width": size, "height": size}]}
    return name


def item_part(symbols, name, k, size):
    """name: item k's picture, size square, as a placed part."""
    if name not in symbols:
        symbols[name] = {"layers": [{"svg": item_picture(k), "width": size, "height": size}]}
    return name


def arrow_symbol(symbols, prefix, direction, size=56):
    """prefix + Arrow + direction: a size-square button showing arrow_<direction>."""
    assert direction in ARROW_DIRECTIONS, direction
    name = f"{prefix}Arrow{direction.capitalize()}"
    if name not in symbols:
        symbols[name] = {"handCursor": True, "hitArea": [0, 0, size, size],
                         "layers": [{"svg": drawing(f"arrow_{direction}")}]}
    return name


def inspect_backing(frame):
    """The cover that dims the play area and the card centred on it, on one inspect view's
    frame."""
    return [{"svg": drawing("item_view_dim"), "frames": frame, "x": 0, "y": 44},
            {"svg": drawing("item_view_card"), "frames": frame, "x": 80, "y": 72}]
