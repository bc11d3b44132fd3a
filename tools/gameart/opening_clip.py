"""The scene clip that opens: a body drawing, a cover (door, lid, boards) that moves away
from one frame to the last, and on the last frame the object that was inside."""
from art_common import svg


def opener(symbols, name, w, h, body, cover, cover_at, cover_end, frames, start=2, obj=None,
           obj_at=None, extra=(), labels=None, stop=None, hand=False, inside=None):
    """The clip name, w by h: its body, an optional drawing of the opened inside from frame
    `start`, the cover (width, height, drawing) at cover_at that eases from `start` to the
    changes cover_end on the last frame, the object on the last frame (obj: its child name
    and symbol, at obj_at), then extra layers. It rests on stop (the last frame without)."""
    symbols[f"{name}Cover"] = {"layers": [{"svg": svg(f"{name}_cover", cover[0], cover[1], cover[2])}]}
    layers = [{"svg": svg(f"{name}_body", w, h, body)}]
    if inside:
        layers.append({"svg": svg(f"{name}_inside", w, h, inside), "frames": [start, frames]})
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
    if hand:
        sym["handCursor"] = True
    symbols[name] = sym
    return name
