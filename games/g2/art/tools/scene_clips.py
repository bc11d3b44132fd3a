"""G2's scene clips: dial locks, receptacles, the key box, the click puzzles and the scroll,
with the dials, buttons, parts and objects the game's rules address."""
import math

from art_common import P, svg, text, text_layer
import controls
from marks import PLAIN, plain_mark
from item_symbols import item_drawing, item_object, item_part
import opening_clip
import items
import workshop

SYM = {}  # symbol name -> symbol
O = 'stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round"'
DARK = "#1e120a"


def icon_svg(k):
    return item_drawing(items.ICONS, k)


def obj_symbol(k, size=64):
    """The object that gives item k, drawn as the item's picture."""
    return item_object(SYM, f"G2Obj{k}", icon_svg, k, size)


def part_symbol(k, size=60):
    return item_part(SYM, f"G2Part{k}_{size}", icon_svg, k, size)


# --- dials, buttons, meters -------------------------------------------------------------

COLOUR_MARKS = {1: ("#d9534f", "circle"), 2: ("#4f86c6", "square"), 3: ("#5cab5a", "triangle"),
                4: ("#e8b93a", "diamond"), 5: ("#9a5ab8", "star")}


def mark_shape(kind, cx, cy, r, colour):
    if kind in PLAIN:
        return plain_mark(kind, cx, cy, r, colour, O)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{colour}" {O}/>'


def number_dial(frames, face="cream"):
    """A dial that shows 1 to frames - 1 (its last frame is never left showing)."""
    name = f"G2Dial{frames}{face.capitalize()}"
    if name in SYM:
        return name
    fill = {"cream": P["cream"], "clock": "#fff8e4"}[face]
    body = controls.dial_face(40, 50, fill, P["brassDk"], 2.5, 7, band=6)
    if face == "clock":
        body += f'<circle cx="20" cy="25" r="15" fill="none" stroke="{P["brass"]}" stroke-width="1.5"/>'
    return controls.number_dial(SYM, name, svg(f"dial_{face}", 40, 50, body), 40, 50, frames,
                                lambda v: 22 if v < 10 else 19)


def colour_dial():
    """Six frames: a red circle, blue square, green triangle, gold diamond, purple star."""
    name = "G2DialColour"
    if name in SYM:
        return name
    face = svg("dial_colour", 40, 50, controls.dial_face(40, 50, P["cream"], P["brassDk"], 2.5, 7))
    layers = [{"svg": face}]
    for v, (colour, kind) in COLOUR_MARKS.items():
        layers.append({"svg": svg(f"mark_{kind}", 40, 50, mark_shape(kind, 20, 25, 13, colour)), "frames": v})
    SYM[name] = {"frames": 6, "handCursor": True, "hitArea": [0, 0, 40, 50], "layers": layers}
    return name


def press_button_symbol(n):
    name = f"G2PressButton{n}"
    if name in SYM:
        return name
    up = svg("press_up", 44, 44, f'<path d="{workshop.gear_path(22, 20, 20, 10, 3.5)}" fill="{P["brass"]}" {O}/>'
                                 f'<circle cx="22" cy="20" r="13" fill="{P["brassHi"]}" {O}/>')
    down = svg("press_down", 44, 44, f'<path d="{workshop.gear_path(22, 23, 20, 10, 3.5)}" fill="{P["brassDk"]}" {O}/>'
                                     f'<circle cx="22" cy="23" r="13" fill="{P["brass"]}" {O}/>')
    return controls.press_button(SYM, name, 44, up, down, n, 18)


def lock_button_symbol():
    if "G2LockButton" in SYM:
        return "G2LockButton"
    return controls.lock_button(SYM, "G2LockButton", P["woodDk"], P["brass"], "#3f6a33", P["brassHi"])


def meter_symbol(frames):
    """Frame 1 empty, the last frame full, filling evenly in between."""
    name = f"G2Meter{frames}"
    if name in SYM:
        return name
    track = svg("meter_track", 240, 28, controls.meter_track(240, 28, P["woodDk"], P["brass"]))
    if "G2MeterFill" not in SYM:
        SYM["G2MeterFill"] = {"layers": [{"svg": svg("meter_fill", 226, 14,
                              f'<rect width="226" height="14" rx="7" fill="{workshop.GLOW}"/>'
                              f'<rect y="2" width="226" height="4" rx="2" fill="#fff" fill-opacity="0.5"/>')}]}
    return controls.meter(SYM, name, frames, track, "G2MeterFill", (7, 7))


def lamp_symbol():
    if "G2Lamp" not in SYM:
        SYM["G2Lamp"] = {"layers": [{"svg": svg("lamp_glow", 40, 40,
                        f'<circle cx="20" cy="20" r="18" fill="{workshop.GLOW}" fill-opacity="0.5"/>'
                        '<circle cx="20" cy="20" r="9" fill="#ffe060" stroke="#2a1a0e" stroke-width="1.5"/>')}]}
    return "G2Lamp"


# --- a clip that opens --------------------------------------------------------------------

def opener(name, w, h, body, cover, cover_at, cover_end, frames, obj=None, **rest):
    """A clip that opens (see opening_clip.opener); obj is the number of the item inside."""
    held = None if obj is None else (f"obj{obj}", obj_symbol(obj))
    return opening_clip.opener(SYM, name, w, h, body, cover, cover_at, cover_end, frames, obj=held, **rest)


def lid(w, h, colour, trim, emblem=""):
    return (f'<rect x="0" y="0" width="{w}" height="{h}" rx="8" fill="{colour}" {O}/>'
            f'<rect x="10" y="8" width="{w - 20}" height="{h - 16}" rx="6" fill="none" stroke="{trim}" stroke-width="3"/>'
            + emblem)


def dial_chest(name, obj, dial, count, colour, dark, trim, emblem=""):
    """A chest whose lid lifts once its dials are right; the dials sit on its front panel."""
    rows = 2 if count > 6 else 1
    per_row = count // rows
    w = max(300, per_row * 46 + 40)
    panel_h = 64 * rows
    h = 110 + panel_h
    body = (f'<rect x="10" y="50" width="{w - 20}" height="{h - 56}" rx="10" fill="{colour}" {O}/>'
            f'<rect x="30" y="14" width="{w - 60}" height="56" fill="{DARK}"/>'
            f'<rect x="26" y="92" width="{w - 52}" height="{panel_h}" rx="8" fill="{dark}" stroke="{trim}" stroke-width="3"/>'
            + "".join(f'<circle cx="{x}" cy="{h - 18}" r="4" fill="{trim}"/>' for x in (26, w - 26)))
    x0 = (w - (per_row * 46 - 6)) / 2
    dials = [{"child": f"q{n}", "symbol": dial, "x": round(x0 + ((n - 1) % per_row) * 46),
              "y": 99 + ((n - 1) // per_row) * 64} for n in range(1, count + 1)]
    return opener(name, w, h, body, (w - 40, 64, lid(w - 40, 64, colour, trim, emblem)), (20, 8),
                  {"scaleY": 0.08, "y": -4, "alpha": 0.6}, 16, obj=obj, obj_at=(w / 2 - 32, 6),
                  labels={"a1": 2}, extra=dials)


def gear_emblem(w):
    return f'<path d="{workshop.gear_path(w / 2, 32, 18, 10, 4, 5)}" fill="{P["brassHi"]}" fill-rule="evenodd" {O}/>'


def egg_stand(name, eggs, obj, colour, trim):
    """Cups for eggs across the top; the eggs' drop opens the hatch beneath."""
    n = len(eggs)
    w = 70 * n + 40
    cups = "".join(f'<path d="{"M%d 96 Q%d 120 %d 96 Z" % (34 + i * 70, 54 + i * 70, 74 + i * 70)}" fill="{trim}" {O}/>'
                   f'<ellipse cx="{54 + i * 70}" cy="96" rx="22" ry="6" fill="{DARK}" fill-opacity="0.6"/>'
                   f'<g opacity="0.28" transform="translate({26 + i * 70},36) scale({56 / 60:.4f})">{items.ICONS[k]()}</g>'
                   for i, k in enumerate(eggs))
    body = (f'<rect x="10" y="110" width="{w - 20}" height="140" rx="10" fill="{colour}" {O}/>'
            f'<rect x="4" y="100" width="{w - 8}" height="16" rx="4" fill="{trim}" {O}/>{cups}'
            f'<rect x="{w / 2 - 80}" y="140" width="160" height="92" fill="{DARK}"/>')
    hatch = (f'<rect x="0" y="0" width="160" height="92" rx="4" fill="{colour}" {O}/>'
             + f'<path d="{workshop.gear_path(80, 46, 30, 12, 5, 8)}" fill="none" stroke="{trim}" stroke-width="3"/>')
    parts = [{"child": f"i{i + 1}", "symbol": part_symbol(k, 56), "x": 26 + i * 70, "y": 36}
             for i, k in enumerate(eggs)]
    return opener(name, w, 256, body, (160, 92, hatch), (w / 2 - 80, 140), {"scaleY": 0.05, "y": 228},
                  14, obj=obj, obj_at=(w / 2 - 32, 154), extra=parts)


def socket_frame(name, pieces, sockets_extra, obj, door_art, colour, trim, lamp_at, body_extra="",
                 inside=None):
    """A frame with sockets for the pieces; full, its lamp lights on frame 3, where the clip
    waits for the mini-puzzle, and its door opens from frame 4."""
    w, h = 340, 300
    # each socket shows a faint picture of the item it takes
    wanted = list(pieces) + list(sockets_extra)
    sockets = "".join(f'<rect x="{30 + i * 72}" y="26" width="64" height="64" rx="8" fill="{DARK}" stroke="{trim}" stroke-width="3"/>'
                      f'<g opacity="0.3" transform="translate({33 + i * 72},29) scale({58 / 60:.4f})">{items.ICONS[k]()}</g>'
                      for i, k in enumerate(wanted))
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="14" fill="{colour}" {O}/>'
            f'<rect x="16" y="16" width="{w - 32}" height="84" rx="8" fill="{P["woodDk"]}"/>{sockets}'
            f'<rect x="60" y="118" width="220" height="168" fill="{DARK}"/>' + body_extra)
    parts = [{"child": f"i{i + 1}", "symbol": part_symbol(k, 58), "x": 33 + i * 72, "y": 29,
              "keys": [{"frame": 4}, {"frame": 20, "alpha": 0.4}]} for i, k in enumerate(pieces)]
    lamp = {"child": "lamp", "symbol": lamp_symbol(), "x": lamp_at[0], "y": lamp_at[1], "alpha": 0,
            "keys": [{"frame": 3, "alpha": 1}]}
    return opener(name, w, h, body, (220, 168, door_art), (60, 118), {"scaleX": 0.05, "x": 268},
                  20, start=4, obj=obj, obj_at=(138, 170), extra=parts + [lamp], stop=[3, 20],
                  inside=inside)


def gear_frame():  # zm16_mc: four puzzle pieces complete the gear picture
    pic = (f'<rect x="90" y="136" width="160" height="132" fill="{P["woodDk"]}"/>'
           + workshop.gear(170, 202, 48, 14))
    door = (f'<rect x="0" y="0" width="220" height="168" rx="4" fill="#5a6a7a" {O}/>'
            + workshop.gear(110, 84, 56, 14, "#8a9aaa"))
    return socket_frame("G2GearFrame", [7, 8, 12, 13], (), 14, door, "#6a4a3a", P["brass"],
                        (150, 96), inside=pic)


def exit_door():  # zm33_mc: the great door; three pieces and the button, then daylight
    daylight = (f'<rect x="60" y="118" width="220" height="168" fill="#fff3c0"/>'
                f'<path d="M60 286 L140 180 L200 180 L280 286 Z" fill="#d8c08a"/>'
                f'<circle cx="170" cy="160" r="40" fill="#fffbe0"/>'
                f'<path d="M60 200 Q120 170 170 190 T280 180 L280 220 L60 230 Z" fill="{P["greenLt"]}" fill-opacity="0.7"/>')
    door = (f'<rect x="0" y="0" width="220" height="168" rx="4" fill="{P["ironDk"]}" {O}/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{P["iron"]}"/>' for x in (14, 206) for y in (14, 84, 154))
            + workshop.gear(110, 84, 50, 16, P["brassDk"]))
    sym = socket_frame("G2ExitDoor", [23, 24, 25], (26,), None, door, "#4a3a34", P["brassHi"], (150, 96),
                       inside=daylight)
    SYM[sym]["layers"].append({"child": "i4", "symbol": part_symbol(26, 58), "x": 33 + 3 * 72, "y": 29,
                               "keys": [{"frame": 4}, {"frame": 20, "alpha": 0.4}]})
    return sym


def key_box():  # zm13_mc: a brass-bound box that the key opens
    w, h = 300, 220
    body = (f'<rect x="10" y="60" width="{w - 20}" height="150" rx="10" fill="{P["wood"]}" {O}/>'
            f'<rect x="30" y="24" width="{w - 60}" height="56" fill="{DARK}"/>'
            + "".join(f'<rect x="{x}" y="60" width="14" height="150" fill="{P["brassDk"]}" {O}/>' for x in (30, w - 44))
            + f'<rect x="{w / 2 - 26}" y="110" width="52" height="62" rx="8" fill="{P["brass"]}" {O}/>'
              f'<circle cx="{w / 2}" cy="132" r="8" fill="{DARK}"/><path d="M{w / 2 - 4} 136 L{w / 2 + 4} 136 L{w / 2 + 6} 158 L{w / 2 - 6} 158 Z" fill="{DARK}"/>')
    cover = lid(w - 40, 64, P["woodHi"], P["brass"])
    return opener("G2KeyBox", w, h, body, (w - 40, 64, cover), (20, 18), {"scaleY": 0.08, "y": 8},
                  14, obj=11, obj_at=(w / 2 - 32, 18))


def button_cabinet(name, buttons, start, frames, obj, colour, trim):
    """A cabinet with a row of gear buttons under its door; the door opens from `start`."""
    w, h = 340, 270
    body = (f'<rect x="10" y="10" width="{w - 20}" height="{h - 20}" rx="12" fill="{colour}" {O}/>'
            f'<rect x="22" y="176" width="{w - 44}" height="72" rx="10" fill="{P["woodDk"]}" stroke="{trim}" stroke-width="3"/>'
            f'<rect x="70" y="24" width="200" height="136" fill="{DARK}"/>')
    door = (f'<rect x="0" y="0" width="200" height="136" rx="4" fill="{colour}" {O}/>'
            f'<rect x="12" y="12" width="176" height="112" rx="4" fill="none" stroke="{trim}" stroke-width="3"/>'
            + workshop.gear(100, 68, 34, 12, trim))
    step = (w - 44) / buttons
    btns = [{"child": f"q{n}", "symbol": press_button_symbol(n),
             "x": round(22 + step * (n - 1) + step / 2 - 22), "y": 190} for n in range(1, buttons + 1)]
    return opener(name, w, h, body, (200, 136, door), (70, 24), {"scaleX": 0.05}, frames, start=start,
                  obj=obj, obj_at=(138, 58), extra=btns)


def scroll_clip():  # in1_mc: the scroll unrolls at a touch and shows the numbers of zm9_mc
    rolled = svg("scroll_rolled", 420, 280,
                 f'<g transform="translate(170,40) scale(1.45)">'
                 f'<rect x="0" y="0" width="56" height="136" rx="14" fill="{P["paper"]}" {O}/>'
                 f'<rect x="18" y="0" width="20" height="136" fill="{P["red"]}" {O}/></g>')
    numbers = "".join(text(70 + i * 70, 160, d, 40, "#7a2a1a") for i, d in enumerate(("2", "9", "12", "13", "8")))
    paper = svg("scroll_open", 420, 280,
                f'<rect x="34" y="24" width="352" height="232" fill="{P["paper"]}" {O}/>'
                f'<rect x="16" y="12" width="26" height="256" rx="13" fill="#d8c08a" {O}/>'
                f'<rect x="378" y="12" width="26" height="256" rx="13" fill="#d8c08a" {O}/>'
                + workshop.gear(210, 76, 22, 10, P["brassDk"], False) + numbers
                + "".join(f'<path d="M{52 + i * 70} 190 L{88 + i * 70} 190" stroke="#7a2a1a" stroke-width="2"/>' for i in range(5)))
    SYM["G2ScrollVeil"] = {"layers": [{"svg": svg("scroll_veil", 340, 232,
                           f'<rect width="340" height="232" fill="{P["paper"]}"/>'
                           f'<rect x="314" y="-12" width="26" height="256" rx="13" fill="#d8c08a" {O}/>')}]}
    SYM["G2Scroll"] = {"frames": 14, "labels": {"a1": 2}, "stopAt": [14], "handCursor": True,
                       "hitArea": [0, 0, 420, 280], "layers": [
                           {"svg": rolled, "frames": 1},
                           text_layer("touchToUnroll", 210, 268, 15, P["cream"], 400, frames=1),
                           {"svg": paper, "frames": [2, 14]},
                           {"child": "veil", "symbol": "G2ScrollVeil", "x": 40, "y": 24, "frames": [2, 14],
                            "keys": [{"frame": 14, "scaleX": 0.02, "x": 372}]}]}
    return "G2Scroll"


def build_all():
    return {
        "zm6_mc": dial_chest("G2ClockChest", 4, number_dial(13, "clock"), 5, "#7a3a2a", "#4a2418", P["brass"],
                             gear_emblem(260)),
        "zm9_mc": dial_chest("G2NumberSafe", 7, number_dial(16), 5, P["iron"], P["ironDk"], "#c8ccd2",
                             gear_emblem(260)),
        "zm18_mc": dial_chest("G2DotChest", 15, number_dial(10), 5, "#3f5a6a", "#24343e", P["brass"],
                              gear_emblem(260)),
        "zm24_mc": dial_chest("G2NoteChest", 21, number_dial(10), 5, P["woodHi"], P["woodDk"], P["brass"],
                              gear_emblem(260)),
        "zm26_mc": dial_chest("G2ColourCabinet", 22, colour_dial(), 12, "#4a3a5a", "#2a2034", P["brassHi"],
                              gear_emblem(296)),
        "zm32_mc": dial_chest("G2RomanSafe", 26, number_dial(10), 5, "#2f4a3a", "#1e2e24", P["brassHi"],
                              gear_emblem(260)),
        "zm8_mc": egg_stand("G2EggStand", [1, 2, 3, 4, 5], 6, "#6a3a4a", P["brass"]),
        "zm27_mc": egg_stand("G2EggCradle", [14, 15, 21, 22], 23, "#3a4a5a", "#c8ccd2"),
        "zm16_mc": gear_frame(),
        "zm33_mc": exit_door(),
        "zm13_mc": key_box(),
        "zm4_mc": button_cabinet("G2OrderCabinet", 5, 3, 16, 3, "#5a6a4a", P["brass"]),
        "zm14_mc": button_cabinet("G2TwinCabinet", 2, 2, 15, 12, "#6a4a2a", P["brassHi"]),
        "zm29_mc": button_cabinet("G2CountCabinet", 4, 2, 15, 24, "#3a5a6a", "#c8ccd2"),
        "in1_mc": scroll_clip(),
    }
