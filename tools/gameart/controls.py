"""The controls that a game's rules work inside its scene clips: turning dials, press
buttons, two-frame buttons, the meter of a click puzzle and the clip that opens. The shapes are
the same in every game; each game gives its own colours, sizes and symbol names."""
INK = "#3b2416"


def number_text(value, size, w, h, frames=None):
    """A number drawn by the renderer, centred in a w by h box (on one frame when given)."""
    layer = {"text": str(value), "literal": True}
    if frames is not None:
        layer["frames"] = frames
    layer.update({"font": "Noto Serif", "size": size, "bold": True, "colour": INK,
                  "align": "centre", "valign": "middle", "width": w, "height": h})
    return layer


def two_frame_button(symbols, name, size, up, down, extra=()):
    """A size-square button with the pointing hand: drawing up on frame 1, down on frame 2,
    extra layers over both."""
    symbols[name] = {"frames": 2, "handCursor": True, "hitArea": [0, 0, size, size],
                     "layers": [{"svg": up, "frames": 1}, {"svg": down, "frames": 2}, *extra]}
    return name


def press_button(symbols, name, size, up, down, number, text_size):
    """A press button of a click puzzle, its number on both frames."""
    return two_frame_button(symbols, name, size, up, down, [number_text(number, text_size, size, size - 4)])


def number_dial(symbols, name, face, w, h, frames, text_size):
    """A dial on the drawing face that shows 1 to frames - 1, one a frame; its last frame is
    blank, and a turning dial never rests there. text_size(value) sizes each number."""
    layers = [{"svg": face}] + [number_text(v, text_size(v), w, h, frames=v) for v in range(1, frames)]
    symbols[name] = {"frames": frames, "handCursor": True, "hitArea": [0, 0, w, h], "layers": layers}
    return name


def meter(symbols, name, frames, track, fill_symbol, at, keys=None, ease=None):
    """loadMc1's clip of frames frames: the track drawing, and over it at `at` the child fill,
    empty on frame 1 and full on the last frame, in between as keys say (evenly without)."""
    fill = {"child": "fill", "symbol": fill_symbol, "x": at[0], "y": at[1], "scaleX": 0.001}
    if ease:
        fill["ease"] = ease
    fill["keys"] = keys or [{"frame": frames, "scaleX": 1}]
    symbols[name] = {"frames": frames, "layers": [{"svg": track}, fill]}
    return name


def opener(symbols, name, body, cover, cover_at, cover_end, frames, start=2, inside=None,
           obj=None, extra=(), labels=None, stop=None, hand=False):
    """The clip name that opens: the drawing body; the drawing inside from frame `start` when
    given; obj, the object found inside as (child, symbol, (x, y)), on the last frame; the child cover (the drawing
    cover) at cover_at, which eases from frame `start` to the changes cover_end on the last
    frame; then the extra layers. It rests on stop (the last frame without)."""
    symbols[f"{name}Cover"] = {"layers": [{"svg": cover}]}
    layers = [{"svg": body}]
    if inside is not None:
        layers.append({"svg": inside, "frames": [start, frames]})
    if obj is not None:
        child, symbol, (x, y) = obj
        layers.append({"child": child, "symbol": symbol, "frames": frames, "x": x, "y": y})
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
