"""Where the touch targets of G2's scenes lie on the stage, worked out from the symbol tables
the way the engine places layers, so that the generator can refuse a layout that puts a
target under a piece laid over every game (the launcher's home button)."""
import math

from drawings import size as drawing_size


def _placements(layer):
    """Every placement a layer takes: its own and, for an animated one, each key's."""
    base = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0}
    at = dict(base)
    for key in [layer] + layer.get("keys", []):
        for field in ("x", "y", "scaleX", "scaleY", "rotation"):
            if field in key:
                at[field] = key[field]
        if "scale" in key:
            at["scaleX"] = at["scaleY"] = key["scale"]
        yield dict(at)


def _transform(p):
    r = math.radians(p["rotation"])
    cs, sn = math.cos(r), math.sin(r)
    return (cs * p["scaleX"], sn * p["scaleX"], -sn * p["scaleY"], cs * p["scaleY"], p["x"], p["y"])


def _then(outer, inner):
    """inner applied first, then outer."""
    a, b, c, d, tx, ty = outer
    ia, ib, ic, id_, itx, ity = inner
    return (a * ia + c * ib, b * ia + d * ib, a * ic + c * id_, b * ic + d * id_,
            a * itx + c * ity + tx, b * itx + d * ity + ty)


def _apply(t, rect):
    a, b, c, d, tx, ty = t
    x, y, w, h = rect
    xs, ys = [], []
    for px, py in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        xs.append(a * px + c * py + tx)
        ys.append(b * px + d * py + ty)
    return (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))


def _union(rects):
    rects = [r for r in rects if r]
    if not rects:
        return None
    x0 = min(r[0] for r in rects)
    y0 = min(r[1] for r in rects)
    return (x0, y0, max(r[0] + r[2] for r in rects) - x0, max(r[1] + r[3] for r in rects) - y0)


def _layer_frames(layer, frames):
    span = layer.get("frames")
    if span is None:
        return True
    first, last = (span, span) if isinstance(span, int) else span
    return any(first <= f <= last for f in frames)


def symbol_bounds(symbols, name):
    """The rectangle a symbol's clip can cover on any of its frames, in its own units."""
    sym = symbols[name]
    rects = [tuple(sym["hitArea"])] if "hitArea" in sym else []
    for layer in sym.get("layers", []):
        if "child" in layer:
            if layer["symbol"] not in symbols:
                continue
            size = symbol_bounds(symbols, layer["symbol"])
        elif "width" in layer and "height" in layer:
            size = (0, 0, layer["width"], layer["height"])
        elif "svg" in layer:
            size = (0, 0, *drawing_size(layer["svg"]))
        else:
            continue
        if size:
            rects += [_apply(_transform(p), size) for p in _placements(layer)]
    return _union(rects)


def touch_targets(symbols, root, frames):
    """(path, stage rectangle) of every clip with the pointing hand placed in root on any of
    frames, and of those inside them on any of their frames. Symbols not in the table (the
    engine's own pieces) are the engine's to place and are left out."""
    found = []

    def walk(name, t, path, on):
        for layer in symbols[name].get("layers", []):
            if "child" not in layer or layer["symbol"] not in symbols:
                continue
            if on and not _layer_frames(layer, on):
                continue
            child = layer["symbol"]
            at = f"{path}.{layer['child']}" if path else layer["child"]
            for p in _placements(layer):
                placed = _then(t, _transform(p))
                if symbols[child].get("handCursor"):
                    found.append((at, _apply(placed, symbol_bounds(symbols, child))))
                walk(child, placed, at, None)

    walk(root, (1, 0, 0, 1, 0, 0), "", frames)
    return found
