"""The pieces of G2's library that show a drawing by name: the clip that opens, the lock
button, the item pictures as scene objects and placed parts. The shapes are in the drawings; here are only their places."""
from drawings import drawing
from gameart import controls
from gameart.controls import two_frame_button


def opener(symbols, name, cover_at, cover_end, frames, start=2, obj=None, obj_at=None, extra=(),
           labels=None, stop=None, inside=False):
    """The clip name, drawn as name_body, name_cover and (when inside is set) name_inside, with
    the object obj (its child name and symbol) at obj_at on the last frame (controls.opener)."""
    return controls.opener(symbols, name, drawing(f"{name}_body"), drawing(f"{name}_cover"),
                           cover_at, cover_end, frames, start=start,
                           inside=drawing(f"{name}_inside") if inside else None,
                           obj=None if obj is None else (*obj, obj_at), extra=extra, labels=labels, stop=stop)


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
