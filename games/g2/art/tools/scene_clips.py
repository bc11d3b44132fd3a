"""G2's scene clips: dial locks, receptacles, the key box, the click puzzles and the scroll,
with the dials, buttons, parts and objects the game's rules address. Each clip shows the
drawings named after it (G2KeyBox_body.svg, G2KeyBox_cover.svg, ...)."""
from gameart.text_layers import text_layer
from palette import P
import clip_pieces
from gameart import controls
from drawings import drawing

SYM = {}  # symbol name -> symbol


def icon_svg(k):
    return clip_pieces.item_picture(k)


def obj_symbol(k, size=64):
    """The object that gives item k, drawn as the item's picture."""
    return clip_pieces.item_object(SYM, f"G2Obj{k}", k, size)


def part_symbol(k, size=60):
    return clip_pieces.item_part(SYM, f"G2Part{k}_{size}", k, size)


# --- dials, buttons, meters -------------------------------------------------------------

# The colour dial's frames 1 to 5: a red circle, blue square, green triangle, gold diamond,
# purple star.
COLOUR_MARKS = ("circle", "square", "triangle", "diamond", "star")


def number_dial(frames, face="cream"):
    """A dial that shows 1 to frames - 1 (its last frame is never left showing)."""
    name = f"G2Dial{frames}{face.capitalize()}"
    if name in SYM:
        return name
    return controls.number_dial(SYM, name, drawing(f"dial_{face}"), 40, 50, frames,
                                lambda v: 22 if v < 10 else 19)


def colour_dial():
    """Six frames, the marks of COLOUR_MARKS on frames 1 to 5."""
    name = "G2DialColour"
    if name in SYM:
        return name
    layers = [{"svg": drawing("dial_colour")}]
    for v, kind in enumerate(COLOUR_MARKS, 1):
        layers.append({"svg": drawing(f"mark_{kind}"), "frames": v})
    SYM[name] = {"frames": 6, "handCursor": True, "hitArea": [0, 0, 40, 50], "layers": layers}
    return name


def press_button_symbol(n):
    name = f"G2PressButton{n}"
    if name in SYM:
        return name
    return controls.press_button(SYM, name, 44, drawing("press_up"), drawing("press_down"), n, 18)


def lock_button_symbol():
    if "G2LockButton" in SYM:
        return "G2LockButton"
    return clip_pieces.lock_button(SYM, "G2LockButton")


def meter_symbol(frames):
    """Frame 1 empty, the last frame full, filling evenly in between."""
    name = f"G2Meter{frames}"
    if name in SYM:
        return name
    if "G2MeterFill" not in SYM:
        SYM["G2MeterFill"] = {"layers": [{"svg": drawing("meter_fill")}]}
    return controls.meter(SYM, name, frames, drawing("meter_track"), "G2MeterFill", (7, 7))


def lamp_symbol():
    if "G2Lamp" not in SYM:
        SYM["G2Lamp"] = {"layers": [{"svg": drawing("lamp_glow")}]}
    return "G2Lamp"


# --- a clip that opens --------------------------------------------------------------------

def opener(name, cover_at, cover_end, frames, obj=None, **rest):
    """A clip that opens (see clip_pieces.opener); obj is the number of the item inside."""
    held = None if obj is None else (f"obj{obj}", obj_symbol(obj))
    return clip_pieces.opener(SYM, name, cover_at, cover_end, frames, obj=held, **rest)


def dial_chest(name, obj, dial, count):
    """A chest whose lid lifts once its dials are right; the dials sit on its front panel."""
    rows = 2 if count > 6 else 1
    per_row = count // rows
    w = max(300, per_row * 46 + 40)
    x0 = (w - (per_row * 46 - 6)) / 2
    dials = [{"child": f"q{n}", "symbol": dial, "x": round(x0 + ((n - 1) % per_row) * 46),
              "y": 99 + ((n - 1) // per_row) * 64} for n in range(1, count + 1)]
    return opener(name, (20, 8), {"scaleY": 0.08, "y": -4, "alpha": 0.6}, 16, obj=obj,
                  obj_at=(w / 2 - 32, 6), labels={"a1": 2}, extra=dials)


def egg_stand(name, eggs, obj):
    """Cups for eggs across the top; the eggs' drop opens the hatch beneath."""
    w = 70 * len(eggs) + 40
    parts = [{"child": f"i{i + 1}", "symbol": part_symbol(k, 56), "x": 26 + i * 70, "y": 36}
             for i, k in enumerate(eggs)]
    return opener(name, (w / 2 - 80, 140), {"scaleY": 0.05, "y": 228}, 14, obj=obj,
                  obj_at=(w / 2 - 32, 154), extra=parts)


def socket_frame(name, pieces, obj, lamp_at):
    """A frame with sockets for the pieces; full, its lamp lights on frame 3, where the clip
    waits for the mini-puzzle, and its door opens from frame 4."""
    parts = [{"child": f"i{i + 1}", "symbol": part_symbol(k, 58), "x": 33 + i * 72, "y": 29,
              "keys": [{"frame": 4}, {"frame": 20, "alpha": 0.4}]} for i, k in enumerate(pieces)]
    lamp = {"child": "lamp", "symbol": lamp_symbol(), "x": lamp_at[0], "y": lamp_at[1], "alpha": 0,
            "keys": [{"frame": 3, "alpha": 1}]}
    return opener(name, (60, 118), {"scaleX": 0.05, "x": 268}, 20, start=4, obj=obj,
                  obj_at=(138, 170), extra=parts + [lamp], stop=[3, 20], inside=True)


def gear_frame():  # zm16_mc: four puzzle pieces complete the gear picture
    return socket_frame("G2GearFrame", [7, 8, 12, 13], 14, (150, 96))


def exit_door():  # zm33_mc: the great door; three pieces and the button, then daylight
    sym = socket_frame("G2ExitDoor", [23, 24, 25], None, (150, 96))
    SYM[sym]["layers"].append({"child": "i4", "symbol": part_symbol(26, 58), "x": 33 + 3 * 72, "y": 29,
                               "keys": [{"frame": 4}, {"frame": 20, "alpha": 0.4}]})
    return sym


def key_box():  # zm13_mc: a brass-bound box that the key opens
    w = 300
    return opener("G2KeyBox", (20, 18), {"scaleY": 0.08, "y": 8}, 14, obj=11, obj_at=(w / 2 - 32, 18))


def button_cabinet(name, buttons, start, frames, obj):
    """A cabinet with a row of gear buttons under its door; the door opens from `start`."""
    w = 340
    step = (w - 44) / buttons
    btns = [{"child": f"q{n}", "symbol": press_button_symbol(n),
             "x": round(22 + step * (n - 1) + step / 2 - 22), "y": 190} for n in range(1, buttons + 1)]
    return opener(name, (70, 24), {"scaleX": 0.05}, frames, start=start, obj=obj, obj_at=(138, 58),
                  extra=btns)


def scroll_clip():  # in1_mc: the scroll unrolls at a touch and shows the numbers of zm9_mc
    SYM["G2ScrollVeil"] = {"layers": [{"svg": drawing("scroll_veil")}]}
    SYM["G2Scroll"] = {"frames": 14, "labels": {"a1": 2}, "stopAt": [14], "handCursor": True,
                       "hitArea": [0, 0, 420, 280], "layers": [
                           {"svg": drawing("scroll_rolled"), "frames": 1},
                           text_layer("touchToUnroll", 210, 268, 15, P["cream"], 400, frames=1),
                           {"svg": drawing("scroll_open"), "frames": [2, 14]},
                           {"child": "veil", "symbol": "G2ScrollVeil", "x": 40, "y": 24, "frames": [2, 14],
                            "keys": [{"frame": 14, "scaleX": 0.02, "x": 372}]}]}
    return "G2Scroll"


def build_all():
    return {
        "zm6_mc": dial_chest("G2ClockChest", 4, number_dial(13, "clock"), 5),
        "zm9_mc": dial_chest("G2NumberSafe", 7, number_dial(16), 5),
        "zm18_mc": dial_chest("G2DotChest", 15, number_dial(10), 5),
        "zm24_mc": dial_chest("G2NoteChest", 21, number_dial(10), 5),
        "zm26_mc": dial_chest("G2ColourCabinet", 22, colour_dial(), 12),
        "zm32_mc": dial_chest("G2RomanSafe", 26, number_dial(10), 5),
        "zm8_mc": egg_stand("G2EggStand", [1, 2, 3, 4, 5], 6),
        "zm27_mc": egg_stand("G2EggCradle", [14, 15, 21, 22], 23),
        "zm16_mc": gear_frame(),
        "zm33_mc": exit_door(),
        "zm13_mc": key_box(),
        "zm4_mc": button_cabinet("G2OrderCabinet", 5, 3, 16, 3),
        "zm14_mc": button_cabinet("G2TwinCabinet", 2, 2, 15, 12),
        "zm29_mc": button_cabinet("G2CountCabinet", 4, 2, 15, 24),
        "in1_mc": scroll_clip(),
    }
