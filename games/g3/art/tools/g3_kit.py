"""Building blocks of G3's scene clips: symbols made of drawings, objects and parts shown as
their items' pictures, dials, press buttons, the lock button and the progress meter."""
from drawings import drawing, size
from gameart import controls

SYM = {}  # symbol name -> symbol
INK = "#23303a"


def label_text(s, size=20, colour=INK, **kw):
    """A centred number layer (drawn by the renderer, so any script shows); words go through
    the game's translation table instead."""
    layer = {"text": s, "literal": True, "font": "Noto Serif", "size": size, "bold": True,
             "colour": colour, "align": "centre", "valign": "middle"}
    layer.update(kw)
    return layer


def icon_svg(k):
    """Item k's picture (drawn in a 60-unit box)."""
    return drawing(f"item{k}")


def obj_symbol(k, size=64):
    """The object that gives item k, shown as the item's picture, with the pointing hand."""
    name = f"G3Obj{k}" if size == 64 else f"G3Obj{k}_{size}"
    if name not in SYM:
        SYM[name] = {"handCursor": True, "hitArea": [0, 0, size, size],
                     "layers": [{"svg": icon_svg(k), "width": size, "height": size}]}
    return name


def part_symbol(k, size=56):
    """Item k's picture as a part placed in a clip."""
    name = f"G3Part{k}_{size}"
    if name not in SYM:
        SYM[name] = {"layers": [{"svg": icon_svg(k), "width": size, "height": size}]}
    return name


def still(name):
    """A one-frame symbol showing the drawing svg/<name in lower case>.svg."""
    if name not in SYM:
        SYM[name] = {"layers": [{"svg": drawing(name.lower())}]}
    return name


def size_of(symbol):
    return SYM[symbol]["size"]


def clip(name, frames, layers=(), labels=None, stop=None, hand=False):
    """A scene clip: its body drawing (svg/<name in lower case>.svg, whose size is the clip's)
    under the given child layers."""
    body = drawing(name.lower())
    w, h = size(body)
    sym = {"frames": frames, "stopAt": stop or [frames], "layers": [{"svg": body}] + list(layers)}
    if labels:
        sym["labels"] = labels
    if hand:
        sym["handCursor"] = True
        sym["hitArea"] = [0, 0, w, h]
    sym["size"] = (w, h)
    SYM[name] = sym
    return name


def moving(child, symbol, x, y, frames, start, end, ease="easeInOut", span=None):
    """A child that rests until frame `start` and reaches `end` (changed fields) on `frames`."""
    layer = {"child": child, "symbol": symbol, "x": x, "y": y,
             "keys": [{"frame": start, "ease": ease}, dict(end, frame=frames)]}
    if start <= 1:
        layer["keys"] = [dict(end, frame=frames)]
        layer["ease"] = ease
    if span:
        layer["frames"] = span
    return layer


def lit_obj_symbol(k, size):
    """The object on a pale halo, so that it stands out of the dark inside of what was opened;
    the halo belongs to the object and goes with it when it is taken."""
    name = f"G3LitObj{k}_{size}"
    if name not in SYM:
        SYM[name] = {"handCursor": True, "hitArea": [0, 0, size, size], "layers": [
            {"svg": drawing("object_halo"), "x": -size * 0.2, "y": -size * 0.2,
             "width": size * 1.4, "height": size * 1.4},
            {"svg": icon_svg(k), "width": size, "height": size}]}
    return name


def objects(items, frames):
    """The objects shown on the clip's last frame: (item, x, y[, size])."""
    out = []
    for it in items:
        k, x, y = it[:3]
        size = it[3] if len(it) > 3 else 64
        out.append({"child": f"obj{k}", "symbol": lit_obj_symbol(k, size), "frames": frames, "x": x, "y": y})
    return out


def parts(items, places, size=56):
    return [{"child": f"i{n + 1}", "symbol": part_symbol(k, size), "x": x, "y": y}
            for n, (k, (x, y)) in enumerate(zip(items, places))]


def glow_symbol(w, h):
    name = f"G3Glow{w}x{h}"
    if name not in SYM:
        SYM[name] = {"layers": [{"svg": drawing(name.lower())}]}
    return name


# --- dials ------------------------------------------------------------------------------

DIGITS = 10   # digits 1..9, and a blank last frame that a turning dial never rests on
COLOURS = 6   # red, orange, yellow, green, blue, purple
COLOUR_FRAMES = COLOURS + 1
DIAL = (40, 52)


def digit_dial():
    if "G3DigitDial" in SYM:
        return "G3DigitDial"
    w, h = DIAL
    layers = [{"svg": drawing("dial_digit")}]
    for v in range(1, DIGITS):
        layers.append(label_text(str(v), 28, frames=v, width=w, height=h))
    SYM["G3DigitDial"] = {"frames": DIGITS, "handCursor": True, "hitArea": [0, 0, w, h], "layers": layers}
    return "G3DigitDial"


def colour_dial():
    if "G3ColourDial" in SYM:
        return "G3ColourDial"
    layers = [{"svg": drawing("dial_colour_face")}]
    for v in range(1, COLOURS + 1):
        layers.append({"svg": drawing(f"dial_colour{v}"), "frames": v, "x": 6, "y": 7})
    SYM["G3ColourDial"] = {"frames": COLOUR_FRAMES, "handCursor": True, "hitArea": [0, 0, *DIAL],
                           "layers": layers}
    return "G3ColourDial"


def dials(symbol, n, x0, y, pitch=48):
    return [{"child": f"q{d}", "symbol": symbol, "x": x0 + (d - 1) * pitch, "y": y} for d in range(1, n + 1)]


def lock_button():
    if "G3LockButton" in SYM:
        return "G3LockButton"
    return controls.two_frame_button(SYM, "G3LockButton", 70, drawing("lockbtn_ready"),
                                         drawing("lockbtn_open"))


# --- press buttons ----------------------------------------------------------------------

def press_button(name, size):
    """A two-frame button: frame 1 up, frame 2 pressed (sunk and lit)."""
    if name in SYM:
        return name
    return controls.two_frame_button(SYM, name, size, drawing(f"{name.lower()}_up"),
                                         drawing(f"{name.lower()}_down"))


def grid_buttons(symbols, cols, x0, y0, pitch_x, pitch_y, order=None):
    """Buttons q1..qn on a grid; order[i] is the button number standing at grid place i."""
    n = len(symbols)
    order = order or list(range(1, n + 1))
    out = []
    for place, b in enumerate(order):
        r, c = divmod(place, cols)
        out.append({"child": f"q{b}", "symbol": symbols[b - 1], "x": x0 + c * pitch_x, "y": y0 + r * pitch_y})
    return out


# --- the click-puzzle meter --------------------------------------------------------------

def meter(frames):
    """loadMc1: frame 1 empty, frame f (2 and up) filled f/frames, the last frame full. The
    track ends in the lamp that the full meter reaches."""
    name = f"G3Meter{frames}"
    if name in SYM:
        return name
    if "G3MeterFill" not in SYM:
        SYM["G3MeterFill"] = {"layers": [{"svg": drawing("meter_fill")}]}
    return controls.meter(SYM, name, frames, drawing("meter_track"), "G3MeterFill", (6, 8),
                          keys=[{"frame": 2, "scaleX": round(2 / frames, 4), "ease": "linear"},
                                    {"frame": frames, "scaleX": 1}],
                          ease="hold")
