"""The scene clips of G1: targets, locks, click-moves and click puzzles, with their parts.
Each clip's drawings are the files svg/<Symbol>_body.svg and svg/<Symbol>_cover.svg."""
from gameart import controls
from drawings import drawing

SYM = {}  # symbol name -> symbol


def item_picture(k):
    """Item k's picture, drawn in a 60-unit box."""
    return drawing(f"item{k}")


def obj_symbol(k, size=64):
    """The object that gives item k, drawn as the item's picture, with the pointing hand."""
    name = f"G1Obj{k}"
    if name not in SYM:
        SYM[name] = {"handCursor": True, "hitArea": [0, 0, size, size],
                     "layers": [{"svg": item_picture(k), "width": size, "height": size}]}
    return name


def part_symbol(k, size=60):
    """Item k's picture as a part placed in a clip."""
    name = f"G1Part{k}"
    if name not in SYM:
        SYM[name] = {"layers": [{"svg": item_picture(k), "width": size, "height": size}]}
    return name


# --- shared children -------------------------------------------------------------------

def dial_symbol():
    if "G1Dial" in SYM:
        return "G1Dial"
    return controls.number_dial(SYM, "G1Dial", drawing("dial_face"), 36, 46, 10, lambda v: 24)


def press_button_symbol(n):
    name = f"G1PressButton{n}"
    if name in SYM:
        return name
    return controls.press_button(SYM, name, 40, drawing("press_up"), drawing("press_down"), n, 20)


def lock_button_symbol():
    """The 64-unit button beside a dial lock: a shut padlock on frame 1, open on frame 2."""
    if "G1LockButton" in SYM:
        return "G1LockButton"
    return controls.two_frame_button(SYM, "G1LockButton", 64, drawing("lockbtn_ready"),
                                     drawing("lockbtn_open"))


def meter_symbol(frames):
    name = f"G1Meter{frames}"
    if name in SYM:
        return name
    if "G1MeterFill" not in SYM:
        SYM["G1MeterFill"] = {"layers": [{"svg": drawing("meter_fill")}]}
    return controls.meter(SYM, name, frames, drawing("meter_track"), "G1MeterFill", (6, 6))


def lamp_symbol():
    if "G1Lamp" not in SYM:
        SYM["G1Lamp"] = {"layers": [{"svg": drawing("lamp_glow")}]}
    return "G1Lamp"


# --- a clip that opens -----------------------------------------------------------------

def opener(name, cover_at, cover_end, frames, start=2, obj=None, obj_at=None, extra=(),
           labels=None, stop=None, hand=False):
    """The clip name, drawn as name_body and name_cover, with item obj's object at obj_at on
    the last frame (controls.opener)."""
    inside = None if obj is None else (f"obj{obj}", obj_symbol(obj), obj_at)
    return controls.opener(SYM, name, drawing(f"{name}_body"), drawing(f"{name}_cover"), cover_at,
                           cover_end, frames, start=start, obj=inside, extra=extra,
                           labels=labels, stop=stop, hand=hand)


def crate():  # zm2_mc: a nailed crate, opened with the crowbar
    return opener("G1Crate", (30, 40), {"y": -60, "x": 60, "rotation": -20, "alpha": 0}, 8,
                  obj=2, obj_at=(98, 74))


def cupboard():  # zm3_mc: a locked cupboard, opened with the key
    return opener("G1Cupboard", (24, 24), {"scaleX": 0.08}, 8, obj=3, obj_at=(78, 86))


def planter():  # zm14_mc: a planter dug open with the shovel
    return opener("G1Planter", (60, 10), {"x": 170, "y": 30, "alpha": 0}, 8, obj=14, obj_at=(98, 8))


def logbox():  # zm27_mc: a wooden box chopped open with the axe
    return opener("G1LogBox", (30, 50), {"y": 140, "rotation": 25, "alpha": 0}, 8,
                  obj=26, obj_at=(88, 72))


def birdhouse():  # zm29_mc: a bird house, poked open with the stick
    return opener("G1Birdhouse", (68, 76), {"y": 220, "rotation": 120, "alpha": 0}, 8,
                  obj=28, obj_at=(72, 82))


def parts(items, size, x0, step, y):
    """The parts i1, i2, ... showing the items placed in a clip, left to right."""
    return [{"child": f"i{n + 1}", "symbol": part_symbol(k, size), "x": x0 + n * step, "y": y}
            for n, k in enumerate(items)]


def plinth():  # zm12_mc: three bunnies on a stone plinth open its drawer
    return opener("G1Plinth", (90, 110), {"y": 190, "alpha": 0}, 8, obj=12, obj_at=(118, 112),
                  extra=parts((4, 10, 11), 60, 30, 90, 6))


def nestbox():  # zm21_mc: three eggs in the nest box open its flap
    return opener("G1NestBox", (70, 100), {"scaleY": 0.06, "y": 170}, 8, obj=20, obj_at=(108, 106),
                  extra=parts((14, 15, 19), 50, 35, 80, 12))


def bellrack():  # zm36_mc: three bells on the rack open the little door
    return opener("G1BellRack", (80, 130), {"scaleX": 0.06}, 8, obj=35, obj_at=(108, 142),
                  extra=parts((24, 33, 34), 56, 32, 80, 36))


def buttonpanel():  # zm25_mc: four buttons, the grid puzzle, then the door opens
    lamp = {"child": "lamp", "symbol": lamp_symbol(), "x": 120, "y": 100, "alpha": 0,
            "keys": [{"frame": 3, "alpha": 1}]}
    return opener("G1ButtonPanel", (60, 120), {"scaleX": 0.06}, 12, start=4, obj=24,
                  obj_at=(108, 150), extra=parts((20, 21, 22, 23), 44, 28, 60, 38) + [lamp],
                  stop=[3, 12])


def gate():  # zm39_mc: the garden gate with the picture plaque; it opens at the end
    SYM["G1GateRight"] = {"layers": [{"svg": drawing("gate_leaf")}]}
    SYM["G1GatePlaque"] = {"layers": [{"svg": drawing("gate_plaque")}]}
    right = {"child": "leafR", "symbol": "G1GateRight", "x": 150, "y": 0,
             "keys": [{"frame": 4, "ease": "easeInOut"}, {"frame": 12, "x": 280, "scaleX": 0.06}]}
    plaq = {"child": "plaque", "symbol": "G1GatePlaque", "x": 50, "y": 88,
            "keys": [{"frame": 4}, {"frame": 12, "alpha": 0}]}
    lamp = {"child": "lamp", "symbol": lamp_symbol(), "x": 130, "y": 30, "alpha": 0,
            "keys": [{"frame": 3, "alpha": 1}, {"frame": 12, "alpha": 0}]}
    # the parts leave with the plaque
    pieces = [dict(p, keys=[{"frame": 4}, {"frame": 12, "alpha": 0}])
              for p in parts((35, 36, 37), 44, 64, 62, 100)]
    return opener("G1Gate", (14, 0), {"scaleX": 0.06}, 12, start=4,
                  extra=[right, plaq] + pieces + [lamp], stop=[3, 12])


def dial_box(name):  # zm10_mc, zm16_mc, zm18_mc
    dials = [{"child": f"q{n}", "symbol": dial_symbol(), "x": 42 + (n - 1) * 42, "y": 130}
             for n in range(1, 6)]
    obj = {"G1DialBoxBrass": 10, "G1DialBoxChest": 15, "G1DialBoxSafe": 17}[name]
    return opener(name, (20, 4), {"scaleY": 0.08, "y": -2}, 9, obj=obj, obj_at=(108, 12),
                  labels={"a1": 2}, extra=dials)


def slide_box():  # zm9_mc: a box whose lid slides aside at a touch
    return opener("G1SlideBox", (24, 44), {"x": 230, "alpha": 0}, 8, obj=9, obj_at=(98, 58),
                  labels={"a1": 2}, hand=True)


def oven():  # zm11_mc: the oven door drops open at a touch
    return opener("G1Oven", (36, 60), {"scaleY": 0.06, "y": 192}, 8, obj=11, obj_at=(98, 104),
                  labels={"a1": 2}, hand=True)


def scroll_clip(name):  # in5_mc, in6_mc: a scroll unrolled by a touch
    SYM[f"{name}Veil"] = {"layers": [{"svg": drawing(f"{name}_veil")}]}
    SYM[name] = {"frames": 8, "labels": {"a1": 2}, "stopAt": [8], "handCursor": True,
                 "hitArea": [0, 0, 380, 260], "layers": [
                     {"svg": drawing(f"{name}_rolled"), "frames": 1},
                     {"svg": drawing(f"{name}_open"), "frames": [2, 8]},
                     {"child": "veil", "symbol": f"{name}Veil", "x": 38, "y": 20, "frames": [2, 8],
                      "keys": [{"frame": 8, "scaleX": 0.01, "x": 340}]}]}
    return name


def shovel_join():  # in3_mc: the handle piece joins the blade piece
    SYM["G1BladeBig"] = {"layers": [{"svg": item_picture(12), "width": 150, "height": 150}]}
    SYM["G1HandleBig"] = {"layers": [{"svg": item_picture(13), "width": 150, "height": 150}]}
    SYM["G1ShovelJoin"] = {"frames": 8, "stopAt": [8], "layers": [
        {"svg": drawing("in3_cloth")},
        {"child": "blade", "symbol": "G1BladeBig", "x": 120, "y": 70, "frames": [1, 7]},
        {"child": "handle", "symbol": "G1HandleBig", "x": 240, "y": -40, "frames": [2, 7], "alpha": 0.2,
         "keys": [{"frame": 7, "x": 120, "y": -30, "alpha": 1}]},
        {"child": "obj38", "symbol": obj_symbol(38, 150), "x": 85, "y": 45, "frames": 8}]}
    return "G1ShovelJoin"


def bottle_break():  # in4_mc: the hammer breaks the bottle and frees the scroll
    SYM["G1BottleBig"] = {"layers": [{"svg": item_picture(18), "width": 170, "height": 170}]}
    SYM["G1BottleBreak"] = {"frames": 8, "stopAt": [8], "layers": [
        {"svg": drawing("in4_cloth")}, {"svg": drawing("in4_shards"), "frames": [5, 8]},
        {"child": "bottle", "symbol": "G1BottleBig", "x": 75, "y": 45, "frames": [1, 6],
         "keys": [{"frame": 3, "rotation": 6, "x": 90}, {"frame": 4, "rotation": -6, "x": 60},
                  {"frame": 6, "alpha": 0, "scale": 1.2, "x": 50, "y": 25}]},
        {"child": "obj39", "symbol": obj_symbol(39, 120), "x": 100, "y": 70, "frames": 8}]}
    return "G1BottleBreak"


def click_cabinet(name, buttons, start, obj):  # zm4_mc, zm20_mc, zm34_mc
    step = 280 / buttons
    btns = [{"child": f"q{n}", "symbol": press_button_symbol(n),
             "x": round(20 + step * (n - 1) + step / 2 - 20), "y": 172} for n in range(1, buttons + 1)]
    return opener(name, (60, 24), {"scaleX": 0.06}, start + 8, start=start, obj=obj,
                  obj_at=(128, 52), extra=btns)


def build_all():
    return {
        "zm2_mc": crate(), "zm3_mc": cupboard(), "zm14_mc": planter(), "zm27_mc": logbox(),
        "zm29_mc": birdhouse(), "zm12_mc": plinth(), "zm21_mc": nestbox(), "zm36_mc": bellrack(),
        "zm25_mc": buttonpanel(), "zm39_mc": gate(),
        "zm10_mc": dial_box("G1DialBoxBrass"), "zm16_mc": dial_box("G1DialBoxChest"),
        "zm18_mc": dial_box("G1DialBoxSafe"),
        "zm9_mc": slide_box(), "zm11_mc": oven(),
        "in5_mc": scroll_clip("G1ScrollRed"), "in6_mc": scroll_clip("G1ScrollGreen"),
        "in3_mc": shovel_join(), "in4_mc": bottle_break(),
        "zm4_mc": click_cabinet("G1KitchenCabinet", 6, 4, 4),
        "zm20_mc": click_cabinet("G1StudyPanel", 5, 19, 19),
        "zm34_mc": click_cabinet("G1ShellCabinet", 5, 33, 33),
    }
