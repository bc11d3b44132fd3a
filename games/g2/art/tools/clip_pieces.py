"""The pieces of G2's library that show a drawing by name: the clip that opens, the lock
button, the item pictures as scene objects and placed parts. The shapes are in the drawings; here are only their places."""
from drawings import drawing
from gameart.controls import two_frame_button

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
