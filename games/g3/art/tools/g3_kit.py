"""Building blocks of G3's scene clips: symbols made of drawings, objects and parts drawn as
their items, dials, press buttons, the lock button and the progress meter."""
from art_common import svg
import controls
from item_symbols import item_drawing, item_object, item_part
from sea_palette import S, OUT, THIN
import sea_icons

SYM = {}  # symbol name -> symbol


def label_text(s, size=20, colour=None, **kw):
    """A centred number layer (drawn by the renderer, so any script shows); words go through
    text_layer and the game's translation table instead."""
    layer = {"text": s, "literal": True, "font": "Noto Serif", "size": size, "bold": True,
             "colour": colour or S["ink"], "align": "centre", "valign": "middle"}
    layer.update(kw)
    return layer


def icon_svg(k):
    return item_drawing(sea_icons.ICONS, k)


def obj_symbol(k, size=64):
    """The object that gives item k, drawn as the item's picture."""
    return item_object(SYM, f"G3Obj{k}" if size == 64 else f"G3Obj{k}_{size}", icon_svg, k, size)


def part_symbol(k, size=56):
    return item_part(SYM, f"G3Part{k}_{size}", icon_svg, k, size)


def drawing(name, w, h, body):
    """A one-frame symbol showing one drawing."""
    if name not in SYM:
        SYM[name] = {"layers": [{"svg": svg(name.lower(), w, h, body)}]}
    return name


def size_of(symbol):
    return SYM[symbol]["size"]


def clip(name, w, h, body, frames, layers=(), labels=None, stop=None, hand=False):
    """A scene clip of w by h: its body drawing under the given child layers."""
    sym = {"frames": frames, "stopAt": stop or [frames],
           "layers": [{"svg": svg(name.lower(), w, h, body)}] + list(layers)}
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
            {"svg": halo_svg(), "x": -size * 0.2, "y": -size * 0.2, "width": size * 1.4, "height": size * 1.4},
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


def halo_svg():
    return svg("object_halo", 100, 100,
               '<defs><radialGradient id="h"><stop offset="0.3" stop-color="#fff6c8" stop-opacity="0.85"/>'
               '<stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient></defs>'
               '<circle cx="50" cy="50" r="50" fill="url(#h)"/>')


def parts(items, places, size=56):
    return [{"child": f"i{n + 1}", "symbol": part_symbol(k, size), "x": x, "y": y}
            for n, (k, (x, y)) in enumerate(zip(items, places))]


def glow_symbol(w, h, colour=None):
    name = f"G3Glow{w}x{h}"
    if name not in SYM:
        c = colour or S["lamp"]
        SYM[name] = {"layers": [{"svg": svg(name.lower(), w, h,
                    f'<defs><radialGradient id="g"><stop offset="0" stop-color="{c}" stop-opacity="0.9"/>'
                    f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient></defs>'
                    f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#g)"/>')}]}
    return name


# --- dials ------------------------------------------------------------------------------

DIGITS = 10   # digits 1..9, and a blank last frame that a turning dial never rests on
COLOURS = sea_icons.PLATE_COLOURS
COLOUR_FRAMES = len(COLOURS) + 1


def digit_dial():
    if "G3DigitDial" in SYM:
        return "G3DigitDial"
    face = svg("dial_digit", 40, 52, controls.dial_face(40, 52, S["white"], S["brassDk"], 2.5, 7, band=7))
    layers = [{"svg": face}]
    for v in range(1, DIGITS):
        layers.append(label_text(str(v), 28, frames=v, width=40, height=52))
    SYM["G3DigitDial"] = {"frames": DIGITS, "handCursor": True, "hitArea": [0, 0, 40, 52], "layers": layers}
    return "G3DigitDial"


def colour_dial():
    if "G3ColourDial" in SYM:
        return "G3ColourDial"
    face = svg("dial_colour_face", 40, 52, controls.dial_face(40, 52, S["white"], S["brassDk"], 2.5, 7))
    layers = [{"svg": face}]
    for v, c in enumerate(COLOURS, 1):
        layers.append({"svg": svg(f"dial_colour{v}", 28, 38,
                                  f'<rect x="1" y="1" width="26" height="36" rx="5" fill="{c}" {THIN}/>'),
                       "frames": v, "x": 6, "y": 7})
    SYM["G3ColourDial"] = {"frames": COLOUR_FRAMES, "handCursor": True, "hitArea": [0, 0, 40, 52],
                           "layers": layers}
    return "G3ColourDial"


def dials(symbol, n, x0, y, pitch=48):
    return [{"child": f"q{d}", "symbol": symbol, "x": x0 + (d - 1) * pitch, "y": y} for d in range(1, n + 1)]


def lock_button():
    if "G3LockButton" in SYM:
        return "G3LockButton"
    ready = svg("lockbtn_ready", 70, 70,
                f'<circle cx="35" cy="35" r="32" fill="{S["seaDk"]}" stroke="{S["brass"]}" stroke-width="4"/>'
                f'<rect x="22" y="33" width="26" height="21" rx="3" fill="{S["brass"]}"/>'
                f'<path d="M26 33 L26 25 Q35 14 44 25 L44 33" fill="none" stroke="{S["brass"]}" stroke-width="4"/>'
                f'<circle cx="35" cy="43" r="3.5" fill="{S["seaDk"]}"/>')
    opened = svg("lockbtn_open", 70, 70,
                 f'<circle cx="35" cy="35" r="32" fill="{S["green"]}" stroke="{S["brassHi"]}" stroke-width="4"/>'
                 f'<rect x="22" y="33" width="26" height="21" rx="3" fill="{S["brassHi"]}"/>'
                 f'<path d="M26 33 L26 20 Q35 9 44 20" fill="none" stroke="{S["brassHi"]}" stroke-width="4"/>')
    return controls.two_frame_button(SYM, "G3LockButton", 70, ready, opened)


# --- press buttons ----------------------------------------------------------------------

def press_button(name, size, face_up, face_down, overlay=""):
    """A two-frame button: frame 1 up, frame 2 pressed (sunk and lit)."""
    if name in SYM:
        return name
    s = size
    up = svg(f"{name.lower()}_up", s, s,
             f'<circle cx="{s / 2}" cy="{s / 2 + 2}" r="{s / 2 - 2}" fill="{S["ironDk"]}"/>'
             f'<circle cx="{s / 2}" cy="{s / 2 - 1}" r="{s / 2 - 3}" fill="{face_up}" {OUT}/>'
             f'<ellipse cx="{s / 2 - s / 8}" cy="{s / 2 - s / 5}" rx="{s / 6}" ry="{s / 10}" fill="#fff" opacity="0.45"/>' + overlay)
    down = svg(f"{name.lower()}_down", s, s,
               f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 1}" fill="{S["lamp"]}" opacity="0.6"/>'
               f'<circle cx="{s / 2}" cy="{s / 2 + 1}" r="{s / 2 - 4}" fill="{face_down}" {OUT}/>' + overlay)
    return controls.two_frame_button(SYM, name, s, up, down)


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
    """loadMc1: frame 1 empty, frame f (2 and up) filled f/frames, the last frame full."""
    name = f"G3Meter{frames}"
    if name in SYM:
        return name
    if "G3MeterFill" not in SYM:
        SYM["G3MeterFill"] = {"layers": [{"svg": svg("meter_fill", 228, 14,
                                                      f'<rect width="228" height="14" rx="7" fill="{S["lamp"]}"/>'
                                                      f'<rect y="2" width="228" height="4" rx="2" fill="#fff" opacity="0.6"/>')}]}
    # The track ends in the lamp that the full meter reaches.
    track = svg("meter_track", 272, 30,
                f'<rect x="1" y="3" width="238" height="24" rx="12" fill="{S["night"]}" stroke="{S["brass"]}" stroke-width="2"/>'
                + "".join(f'<rect x="{6 + i * 22.8:.1f}" y="9" width="1.5" height="12" fill="{S["seaLt"]}" opacity="0.5"/>' for i in range(1, 10))
                + f'<circle cx="257" cy="15" r="13" fill="{S["lamp"]}" stroke="{S["brass"]}" stroke-width="2"/>'
                f'<circle cx="257" cy="15" r="6" fill="{S["lampHi"]}"/>')
    return controls.meter(SYM, name, frames, track, "G3MeterFill", (6, 8), ease="hold",
                          keys=[{"frame": 2, "scaleX": round(2 / frames, 4), "ease": "linear"},
                                {"frame": frames, "scaleX": 1}])
