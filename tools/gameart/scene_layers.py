"""Symbols and layers that every game places on its scenes in the same way: the undrawn
hotspot scaled over what it opens, the arrows to other rooms, clips and objects fitted into
a rectangle or centred at their natural size, the cover and card under the inspect views,
and the inventory slot with one frame an item. Drawings are given by their library paths."""


def natural_size(symbols, name, drawing_size):
    """The size of a symbol's first layer: its drawing's own size (drawing_size(path)) unless
    the layer sets one."""
    layer = symbols[name]["layers"][0]
    w, h = drawing_size(layer["svg"])
    return float(layer.get("width", w)), float(layer.get("height", h))


def fit(vw, vh, rect, limit=None):
    """Scale and top-left that fit a vw by vh picture into rect, centred, keeping its shape;
    the scale is at most limit when one is given."""
    x, y, w, h = rect
    s = min(w / vw, h / vh)
    if limit:
        s = min(s, limit)
    return s, x + (w - vw * s) / 2, y + (h - vh * s) / 2


def fitted(name, symbol, size, rect, frame, limit=None):
    """A child layer showing symbol, of natural size (w, h), fitted into rect."""
    s, x, y = fit(size[0], size[1], rect, limit)
    return {"child": name, "symbol": symbol, "frames": frame, "scale": round(s, 4),
            "x": round(x, 1), "y": round(y, 1)}


def centred(name, symbol, size, centre, room, most, frame):
    """A child layer showing symbol, of natural size (w, h), centred on centre and scaled to
    fit room (width, height), but at most to most."""
    w, h = size
    s = min(most, room[1] / h, room[0] / w)
    return {"child": name, "symbol": symbol, "frames": frame, "scale": round(s, 3),
            "x": round(centre[0] - w * s / 2), "y": round(centre[1] - h * s / 2)}


def object_in(k, symbol, rect, frame):
    """The child objk showing the 64-unit object symbol as large as fits square in the
    middle of rect."""
    s = min(rect[2], rect[3])
    return {"child": f"obj{k}", "symbol": symbol, "frames": frame,
            "x": rect[0] + (rect[2] - s) / 2, "y": rect[1] + (rect[3] - s) / 2, "scale": round(s / 64, 4)}


def hotspot_symbol(symbols, name):
    """A 100 by 100 touch area with the pointing hand and nothing drawn: a hotspot is known
    by the object the room draws under it, never by a box of its own."""
    if name not in symbols:
        symbols[name] = {"handCursor": True, "hitArea": [0, 0, 100, 100]}
    return name


def hotspot(label, rect, frame, symbol):
    """The hotspot child `label`, scaled over rect."""
    x, y, w, h = rect
    return {"child": label, "symbol": symbol, "frames": frame, "x": x, "y": y,
            "scaleX": round(w / 100, 4), "scaleY": round(h / 100, 4)}


def arrow_symbol(symbols, prefix, direction, drawing, size=56):
    """prefix + Arrow + direction: a size-square button showing the drawing."""
    name = f"{prefix}Arrow{direction.capitalize()}"
    if name not in symbols:
        symbols[name] = {"handCursor": True, "hitArea": [0, 0, size, size], "layers": [{"svg": drawing}]}
    return name


def inventory_slot(symbols, count, icon):
    """InventorySlot: frame k shows item k, 48 by 48 inside the 56 by 56 slot."""
    layers = [{"svg": icon(k), "frames": k, "x": 4, "y": 4, "width": 48, "height": 48}
              for k in range(1, count + 1)]
    symbols["InventorySlot"] = {"frames": count, "hitArea": [0, 0, 56, 56], "layers": layers}


def inspect_backing(cover, card, frame):
    """The cover that dims the play area and the card centred on it (560 by 380), on one
    inspect view's frame."""
    return [{"svg": cover, "frames": frame, "x": 0, "y": 44}, {"svg": card, "frames": frame, "x": 80, "y": 72}]


def closeup_shadow(rect, setting, drop, contact, frame):
    """The shadow of what a close-up shows, in the rectangle (x, y, w, h) it fills: the drawing
    drop on the wall behind what hangs (down and to the right, away from the light), the
    drawing contact on the surface under what stands."""
    x, y, w, h = rect
    if setting == "wall":
        return {"svg": drop, "frames": frame, "x": round(x + 8, 1), "y": round(y + 10, 1),
                "width": round(w, 1), "height": round(h, 1)}
    depth = max(16, round(h * 0.1))
    return {"svg": contact, "frames": frame, "x": round(x - w * 0.04, 1),
            "y": round(y + h - depth * 0.55, 1), "width": round(w * 1.08, 1), "height": depth}
