"""The scene clips of G1: targets, locks, click-moves and click puzzles, with their parts."""
from art_common import P, svg, text
import controls
import icons
from item_symbols import item_drawing, item_object, item_part
import opening_clip

SYM = {}  # symbol name -> symbol
O = 'stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round"'


def icon_svg(k):
    return item_drawing(icons.ICONS, k)


def obj_symbol(k, size=64):
    """The object that gives item k, drawn as the item's picture."""
    return item_object(SYM, f"G1Obj{k}", icon_svg, k, size)


def part_symbol(k, size=60):
    return item_part(SYM, f"G1Part{k}", icon_svg, k, size)


# --- shared children -------------------------------------------------------------------

def dial_symbol():
    if "G1Dial" in SYM:
        return "G1Dial"
    face = svg("dial_face", 36, 46, controls.dial_face(36, 46, P["cream"], P["brassDk"], 2, 6, band=6))
    return controls.number_dial(SYM, "G1Dial", face, 36, 46, 10, lambda v: 24)


def press_button_symbol(n):
    name = f"G1PressButton{n}"
    if name in SYM:
        return name
    up = svg("press_up", 40, 40, f'<circle cx="20" cy="18" r="17" fill="{P["brass"]}" {O}/>'
                                 f'<circle cx="20" cy="16" r="12" fill="{P["brassHi"]}"/>')
    down = svg("press_down", 40, 40, f'<circle cx="20" cy="21" r="17" fill="{P["brassDk"]}" {O}/>'
                                     f'<circle cx="20" cy="21" r="12" fill="{P["brass"]}"/>')
    return controls.press_button(SYM, name, 40, up, down, n, 20)


def lock_button_symbol():
    if "G1LockButton" in SYM:
        return "G1LockButton"
    return controls.lock_button(SYM, "G1LockButton", P["woodDk"], P["brass"], "#3f6a33", P["brassHi"])


def meter_symbol(frames):
    name = f"G1Meter{frames}"
    if name in SYM:
        return name
    track = svg("meter_track", 220, 26, controls.meter_track(220, 26, P["woodDk"], P["brass"]))
    fill = svg("meter_fill", 208, 14, '<rect x="0" y="0" width="208" height="14" rx="7" fill="#8fd06a"/>')
    if "G1MeterFill" not in SYM:
        SYM["G1MeterFill"] = {"layers": [{"svg": fill}]}
    return controls.meter(SYM, name, frames, track, "G1MeterFill", (6, 6))


# --- a clip that opens -----------------------------------------------------------------

def opener(name, w, h, body, cover, cover_at, cover_end, frames, obj=None, **rest):
    """A clip that opens (see opening_clip.opener); obj is the number of the item inside."""
    held = None if obj is None else (f"obj{obj}", obj_symbol(obj))
    return opening_clip.opener(SYM, name, w, h, body, cover, cover_at, cover_end, frames, obj=held, **rest)


def crate():  # zm2_mc: a nailed crate, opened with the crowbar
    body = (f'<rect x="10" y="20" width="240" height="160" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="30" y="40" width="200" height="120" fill="#2a1a0e"/>'
            f'<rect x="30" y="140" width="200" height="20" fill="{P["woodDk"]}"/>')
    boards = "".join(f'<rect x="0" y="{i * 40}" width="200" height="38" fill="{P["woodLt"]}" {O}/>'
                     f'<circle cx="10" cy="{i * 40 + 19}" r="3" fill="#555"/><circle cx="190" cy="{i * 40 + 19}" r="3" fill="#555"/>'
                     for i in range(3))
    return opener("G1Crate", 260, 190, body, (200, 120, boards), (30, 40),
                  {"y": -60, "x": 60, "rotation": -20, "alpha": 0}, 8, obj=2, obj_at=(98, 74))


def cupboard():  # zm3_mc: a locked cupboard, opened with the key
    body = (f'<rect x="10" y="10" width="200" height="220" rx="6" fill="{P["wood"]}" {O}/>'
            f'<rect x="24" y="24" width="172" height="192" fill="#2a1a0e"/>'
            f'<rect x="24" y="150" width="172" height="8" fill="{P["woodHi"]}"/>')
    door = (f'<rect x="0" y="0" width="172" height="192" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="14" y="14" width="144" height="70" fill="{P["wood"]}" {O}/>'
            f'<rect x="14" y="100" width="144" height="78" fill="{P["wood"]}" {O}/>'
            f'<circle cx="150" cy="92" r="8" fill="{P["brass"]}" {O}/><rect x="148" y="92" width="4" height="10" fill="#2a1a0e"/>')
    return opener("G1Cupboard", 220, 240, body, (172, 192, door), (24, 24),
                  {"scaleX": 0.08}, 8, obj=3, obj_at=(78, 86))


def planter():  # zm14_mc: a planter dug open with the shovel
    body = (f'<path d="M10 70 L250 70 L230 180 L30 180 Z" fill="#b86a3a" {O}/>'
            f'<rect x="4" y="60" width="252" height="18" rx="4" fill="#c87a4a" {O}/>'
            f'<ellipse cx="130" cy="66" rx="110" ry="10" fill="#4a2c18"/>'
            f'<ellipse cx="130" cy="66" rx="46" ry="14" fill="#2a1a0e"/>')
    mound = (f'<path d="M0 60 Q20 4 70 10 Q120 0 140 60 Z" fill="#6b4424" {O}/>'
             f'<path d="M50 12 L46 -6 M70 10 L76 -10 M90 14 L98 -4" stroke="{P["green"]}" stroke-width="5"/>')
    return opener("G1Planter", 260, 190, body, (140, 60, mound), (60, 10),
                  {"x": 170, "y": 30, "alpha": 0}, 8, obj=14, obj_at=(98, 8))


def logbox():  # zm27_mc: a wooden box chopped open with the axe
    body = (f'<rect x="10" y="30" width="220" height="150" fill="{P["wood"]}" {O}/>'
            f'<rect x="30" y="50" width="180" height="110" fill="#2a1a0e"/>')
    planks = "".join(f'<rect x="0" y="{i * 37}" width="180" height="35" fill="{P["woodLt"]}" {O}/>'
                     f'<path d="M{30 + i * 40} {i * 37 + 6} L{50 + i * 40} {i * 37 + 30}" stroke="{P["wood"]}" stroke-width="2"/>'
                     for i in range(3))
    chain = f'<path d="M0 55 L180 55" stroke="{P["iron"]}" stroke-width="6" stroke-dasharray="10 4"/><rect x="80" y="44" width="22" height="24" rx="4" fill="{P["iron"]}" {O}/>'
    return opener("G1LogBox", 240, 190, body, (180, 110, planks + chain), (30, 50),
                  {"y": 140, "rotation": 25, "alpha": 0}, 8, obj=26, obj_at=(88, 72))


def birdhouse():  # zm29_mc: a bird house, poked open with the stick
    body = (f'<rect x="94" y="150" width="12" height="90" fill="{P["wood"]}" {O}/>'
            f'<path d="M20 60 L100 6 L180 60 Z" fill="#9a3a32" {O}/>'
            f'<rect x="34" y="60" width="132" height="100" fill="{P["woodLt"]}" {O}/>'
            f'<circle cx="100" cy="108" r="30" fill="#2a1a0e"/>')
    plug = (f'<circle cx="32" cy="32" r="31" fill="#7a9a48" {O}/>'
            f'<path d="M10 24 Q32 10 54 26 M12 42 Q34 30 54 44" stroke="{P["greenDk"]}" stroke-width="3" fill="none"/>')
    return opener("G1Birdhouse", 200, 240, body, (64, 64, plug), (68, 76),
                  {"y": 220, "rotation": 120, "alpha": 0}, 8, obj=28, obj_at=(72, 82))


def plinth():  # zm12_mc: three bunnies on a stone plinth open its drawer
    body = (f'<rect x="10" y="70" width="280" height="120" fill="{P["stone"]}" {O}/>'
            f'<rect x="0" y="60" width="300" height="16" fill="{P["stoneDk"]}" {O}/>'
            + "".join(f'<ellipse cx="{60 + i * 90}" cy="64" rx="32" ry="8" fill="#4a4640"/>' for i in range(3))
            + '<rect x="90" y="110" width="120" height="66" fill="#2a1a0e"/>')
    drawer = (f'<rect x="0" y="0" width="120" height="66" fill="{P["stone"]}" {O}/>'
              f'<path d="M20 33 Q60 8 100 33 Q60 58 20 33 Z" fill="none" stroke="{P["stoneDk"]}" stroke-width="3"/>')
    parts = [{"child": f"i{n + 1}", "symbol": part_symbol(k), "x": 30 + n * 90, "y": 6}
             for n, k in enumerate((4, 10, 11))]
    return opener("G1Plinth", 300, 200, body, (120, 66, drawer), (90, 110),
                  {"y": 190, "alpha": 0}, 8, obj=12, obj_at=(118, 112), extra=parts)


def nestbox():  # zm21_mc: three eggs in the nest box open its flap
    body = (f'<rect x="10" y="60" width="260" height="130" rx="8" fill="{P["woodHi"]}" {O}/>'
            + "".join(f'<ellipse cx="{60 + i * 80}" cy="60" rx="34" ry="14" fill="#c8a85a" {O}/>'
                      f'<path d="M{30 + i * 80} 56 L{90 + i * 80} 62 M{32 + i * 80} 64 L{88 + i * 80} 54" stroke="#8a6a2a" stroke-width="2"/>'
                      for i in range(3))
            + '<rect x="70" y="100" width="140" height="76" fill="#2a1a0e"/>')
    flap = (f'<rect x="0" y="0" width="140" height="76" fill="{P["wood"]}" {O}/>'
            f'<path d="M70 20 Q90 20 88 38 Q86 58 70 58 Q54 58 52 38 Q50 20 70 20 Z" fill="none" stroke="{P["woodLt"]}" stroke-width="3"/>')
    parts = [{"child": f"i{n + 1}", "symbol": part_symbol(k, 50), "x": 35 + n * 80, "y": 12}
             for n, k in enumerate((14, 15, 19))]
    return opener("G1NestBox", 280, 200, body, (140, 76, flap), (70, 100),
                  {"scaleY": 0.06, "y": 170}, 8, obj=20, obj_at=(108, 106), extra=parts)


def bellrack():  # zm36_mc: three bells on the rack open the little door
    body = (f'<rect x="10" y="10" width="260" height="14" fill="{P["woodHi"]}" {O}/>'
            + "".join(f'<path d="M{60 + i * 80} 24 L{60 + i * 80} 40" stroke="{P["iron"]}" stroke-width="4"/>'
                      f'<path d="M{40 + i * 80} 44 Q{60 + i * 80} 30 {80 + i * 80} 44 L{84 + i * 80} 90 L{36 + i * 80} 90 Z" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3" stroke-dasharray="6 4"/>'
                      for i in range(3))
            + f'<rect x="50" y="110" width="180" height="120" rx="6" fill="{P["wood"]}" {O}/>'
              f'<rect x="80" y="130" width="120" height="86" fill="#2a1a0e"/>')
    door = (f'<rect x="0" y="0" width="120" height="86" fill="{P["woodHi"]}" {O}/>'
            f'<path d="M60 16 Q74 18 76 36 L80 60 L40 60 L44 36 Q46 18 60 16 Z" fill="none" stroke="{P["brass"]}" stroke-width="3"/>'
            f'<circle cx="108" cy="44" r="5" fill="{P["brass"]}"/>')
    parts = [{"child": f"i{n + 1}", "symbol": part_symbol(k, 56), "x": 32 + n * 80, "y": 36}
             for n, k in enumerate((24, 33, 34))]
    return opener("G1BellRack", 280, 240, body, (120, 86, door), (80, 130),
                  {"scaleX": 0.06}, 8, obj=35, obj_at=(108, 142), extra=parts)


def lamp_symbol():
    if "G1Lamp" not in SYM:
        SYM["G1Lamp"] = {"layers": [{"svg": svg("lamp_glow", 40, 40,
                        '<circle cx="20" cy="20" r="18" fill="#fff2a0" fill-opacity="0.5"/>'
                        '<circle cx="20" cy="20" r="9" fill="#ffe060"/>')}]}
    return "G1Lamp"


def buttonpanel():  # zm25_mc: four buttons, the grid puzzle, then the door opens
    sockets = "".join(f'<circle cx="{50 + i * 60}" cy="60" r="24" fill="#2a1a0e" stroke="{P["brass"]}" stroke-width="3"/>' for i in range(4))
    body = (f'<rect x="10" y="10" width="260" height="250" rx="10" fill="{P["wood"]}" {O}/>'
            f'<rect x="20" y="24" width="240" height="74" rx="8" fill="{P["woodDk"]}"/>{sockets}'
            f'<rect x="60" y="120" width="160" height="126" fill="#2a1a0e"/>')
    door = (f'<rect x="0" y="0" width="160" height="126" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="14" y="14" width="132" height="98" fill="none" stroke="{P["brass"]}" stroke-width="3"/>'
            + "".join(f'<rect x="{30 + c * 30}" y="{36 + r * 30}" width="22" height="22" fill="{P["wood"]}" {O}/>'
                      for r in range(2) for c in range(4)))
    parts = [{"child": f"i{n + 1}", "symbol": part_symbol(k, 44), "x": 28 + n * 60, "y": 38}
             for n, k in enumerate((20, 21, 22, 23))]
    lamp = {"child": "lamp", "symbol": lamp_symbol(), "x": 120, "y": 100, "alpha": 0,
            "keys": [{"frame": 3, "alpha": 1}]}
    return opener("G1ButtonPanel", 280, 270, body, (160, 126, door), (60, 120),
                  {"scaleX": 0.06}, 12, start=4, obj=24, obj_at=(108, 150),
                  extra=parts + [lamp], stop=[3, 12])


def gate():  # zm39_mc: the garden gate with the picture plaque; it opens at the end
    body = (f'<rect x="0" y="0" width="300" height="270" fill="#fff6c8"/>'
            f'<path d="M0 270 L120 120 L180 120 L300 270 Z" fill="#d8c08a"/>'
            f'<circle cx="150" cy="90" r="50" fill="#fff2a0"/>'
            f'<rect x="0" y="0" width="14" height="270" fill="{P["stoneDk"]}"/><rect x="286" y="0" width="14" height="270" fill="{P["stoneDk"]}"/>')
    leaf = "".join(f'<rect x="{6 + i * 26}" y="10" width="12" height="250" fill="#3f5a3a" {O}/>' for i in range(6))
    leaf = (f'<rect x="0" y="30" width="136" height="12" fill="#3f5a3a" {O}/>'
            f'<rect x="0" y="220" width="136" height="12" fill="#3f5a3a" {O}/>{leaf}')
    SYM["G1GateRight"] = {"layers": [{"svg": svg("gate_leaf", 136, 270, leaf)}]}
    plaque = svg("gate_plaque", 200, 90,
                 f'<rect x="2" y="2" width="196" height="86" rx="8" fill="{P["brass"]}" {O}/>'
                 + "".join(f'<rect x="{14 + i * 62}" y="12" width="48" height="66" fill="#2a1a0e" stroke="{P["brassHi"]}" stroke-width="2"/>' for i in range(3)))
    SYM["G1GatePlaque"] = {"layers": [{"svg": plaque}]}
    parts = [{"child": f"i{n + 1}", "symbol": part_symbol(k, 44), "x": 64 + n * 62, "y": 100}
             for n, k in enumerate((35, 36, 37))]
    right = {"child": "leafR", "symbol": "G1GateRight", "x": 150, "y": 0,
             "keys": [{"frame": 4, "ease": "easeInOut"}, {"frame": 12, "x": 280, "scaleX": 0.06}]}
    plaq = {"child": "plaque", "symbol": "G1GatePlaque", "x": 50, "y": 88,
            "keys": [{"frame": 4}, {"frame": 12, "alpha": 0}]}
    lamp = {"child": "lamp", "symbol": lamp_symbol(), "x": 130, "y": 30, "alpha": 0,
            "keys": [{"frame": 3, "alpha": 1}, {"frame": 12, "alpha": 0}]}
    sym = opener("G1Gate", 300, 270, body, (136, 270, leaf), (14, 0),
                 {"scaleX": 0.06}, 12, start=4, extra=[right, plaq] + parts + [lamp], stop=[3, 12])
    # the parts leave with the plaque
    for p in SYM[sym]["layers"]:
        if p.get("child", "").startswith("i"):
            p["keys"] = [{"frame": 4}, {"frame": 12, "alpha": 0}]
    return sym


def dial_box(name, colour, dark, trim):  # zm10_mc, zm16_mc, zm18_mc
    body = (f'<rect x="10" y="40" width="260" height="170" rx="10" fill="{colour}" {O}/>'
            f'<rect x="30" y="10" width="220" height="60" fill="#2a1a0e"/>'
            f'<rect x="30" y="118" width="220" height="70" rx="8" fill="{dark}" stroke="{trim}" stroke-width="3"/>')
    lid = (f'<rect x="0" y="0" width="240" height="70" rx="8" fill="{colour}" {O}/>'
           f'<rect x="10" y="10" width="220" height="50" rx="6" fill="none" stroke="{trim}" stroke-width="3"/>'
           f'<rect x="104" y="52" width="32" height="18" rx="3" fill="{trim}" {O}/>')
    dials = [{"child": f"q{n}", "symbol": dial_symbol(), "x": 42 + (n - 1) * 42, "y": 130}
             for n in range(1, 6)]
    obj = {"G1DialBoxBrass": 10, "G1DialBoxChest": 15, "G1DialBoxSafe": 17}[name]
    return opener(name, 280, 220, body, (240, 70, lid), (20, 4),
                  {"scaleY": 0.08, "y": -2}, 9, obj=obj, obj_at=(108, 12),
                  labels={"a1": 2}, extra=dials)


def slide_box():  # zm9_mc: a box whose lid slides aside at a touch
    body = (f'<rect x="10" y="30" width="240" height="130" rx="6" fill="{P["wood"]}" {O}/>'
            f'<rect x="24" y="44" width="212" height="100" fill="#2a1a0e"/>')
    lid = (f'<rect x="0" y="0" width="212" height="100" rx="4" fill="{P["woodLt"]}" {O}/>'
           f'<rect x="14" y="44" width="30" height="12" rx="6" fill="{P["brass"]}" {O}/>'
           + text(128, 60, "⇢", 30, "#7a4a2a"))
    return opener("G1SlideBox", 260, 170, body, (212, 100, lid), (24, 44),
                  {"x": 230, "alpha": 0}, 8, obj=9, obj_at=(98, 58), labels={"a1": 2}, hand=True)


def oven():  # zm11_mc: the oven door drops open at a touch
    body = (f'<rect x="10" y="10" width="240" height="210" rx="8" fill="{P["ironDk"]}" {O}/>'
            + "".join(f'<circle cx="{50 + i * 54}" cy="32" r="10" fill="{P["iron"]}" {O}/>' for i in range(4))
            + f'<rect x="36" y="60" width="188" height="140" fill="#5a1e10"/>'
              f'<rect x="36" y="170" width="188" height="8" fill="{P["iron"]}"/>')
    door = (f'<rect x="0" y="0" width="188" height="140" rx="4" fill="{P["iron"]}" {O}/>'
            f'<rect x="24" y="30" width="140" height="80" rx="6" fill="#2a1a0e" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<rect x="40" y="10" width="108" height="10" rx="5" fill="{P["brass"]}" {O}/>')
    return opener("G1Oven", 260, 230, body, (188, 140, door), (36, 60),
                  {"scaleY": 0.06, "y": 192}, 8, obj=11, obj_at=(98, 104), labels={"a1": 2}, hand=True)


def scroll_clip(name, ribbon, clue_body):  # in5_mc, in6_mc: a scroll unrolled by a touch
    rolled = svg(f"{name}_rolled", 380, 260,
                 f'<g transform="translate(150,40) scale(1.4)">'
                 f'<rect x="0" y="0" width="56" height="130" rx="14" fill="{P["paper"]}" {O}/>'
                 f'<rect x="18" y="0" width="20" height="130" fill="{ribbon}" {O}/></g>')
    paper = svg(f"{name}_open", 380, 260,
                f'<rect x="30" y="20" width="320" height="220" fill="{P["paper"]}" {O}/>'
                f'<rect x="14" y="10" width="24" height="240" rx="12" fill="#d8c08a" {O}/>'
                f'<rect x="342" y="10" width="24" height="240" rx="12" fill="#d8c08a" {O}/>' + clue_body)
    cover = svg(f"{name}_veil", 304, 220, f'<rect width="304" height="220" fill="{P["paper"]}"/>'
                                        f'<rect x="280" y="-10" width="24" height="240" rx="12" fill="#d8c08a" {O}/>')
    SYM[f"{name}Veil"] = {"layers": [{"svg": cover}]}
    SYM[name] = {"frames": 8, "labels": {"a1": 2}, "stopAt": [8], "handCursor": True,
                 "hitArea": [0, 0, 380, 260], "layers": [
                     {"svg": rolled, "frames": 1}, {"svg": paper, "frames": [2, 8]},
                     {"child": "veil", "symbol": f"{name}Veil", "x": 38, "y": 20, "frames": [2, 8],
                      "keys": [{"frame": 8, "scaleX": 0.01, "x": 340}]}]}
    return name


def scroll_five():
    return (text(190, 70, "· · · · ·", 28, "#7a2a1a")
            + "".join(text(70 + i * 60, 150, d, 44, "#7a2a1a") for i, d in enumerate("26354"))
            + text(190, 210, "✦", 24, "#b8473a"))


def scroll_presses():
    rows = [(1, 5), (2, 3), (3, 1), (4, 2), (5, 5)]
    out = ""
    for r, (b, n) in enumerate(rows):
        y = 44 + r * 40
        out += (f'<circle cx="80" cy="{y}" r="15" fill="{P["brass"]}" {O}/>' + text(80, y + 7, str(b), 18))
        out += "".join(f'<circle cx="{120 + i * 30}" cy="{y}" r="8" fill="#3f8a4a"/>' for i in range(n))
    return out


def shovel_join():  # in3_mc: the handle piece joins the blade piece
    cloth = svg("in3_cloth", 320, 240, f'<rect x="10" y="10" width="300" height="220" rx="16" fill="#e8dcc0" {O}/>'
                                        f'<rect x="24" y="24" width="272" height="192" rx="10" fill="none" stroke="#c8b890" stroke-width="3" stroke-dasharray="8 6"/>')
    SYM["G1BladeBig"] = {"layers": [{"svg": icon_svg(12), "width": 150, "height": 150}]}
    SYM["G1HandleBig"] = {"layers": [{"svg": icon_svg(13), "width": 150, "height": 150}]}
    SYM["G1ShovelJoin"] = {"frames": 8, "stopAt": [8], "layers": [
        {"svg": cloth},
        {"child": "blade", "symbol": "G1BladeBig", "x": 120, "y": 70, "frames": [1, 7]},
        {"child": "handle", "symbol": "G1HandleBig", "x": 240, "y": -40, "frames": [2, 7], "alpha": 0.2,
         "keys": [{"frame": 7, "x": 120, "y": -30, "alpha": 1}]},
        {"child": "obj38", "symbol": obj_symbol(38, 150), "x": 85, "y": 45, "frames": 8}]}
    return "G1ShovelJoin"


def bottle_break():  # in4_mc: the hammer breaks the bottle and frees the scroll
    cloth = svg("in4_cloth", 320, 260, f'<rect x="10" y="10" width="300" height="240" rx="16" fill="#d8e4d0" {O}/>')
    shards = svg("in4_shards", 320, 260,
                 "".join(f'<path d="M{x} {y} l{a} {b} l{c} {d} Z" fill="#6fae6a" fill-opacity="0.9" {O}/>'
                         for x, y, a, b, c, d in ((60, 200, 30, -20, 10, 30), (230, 190, 30, 20, -26, 14),
                                                  (120, 220, 26, -6, -6, 20), (190, 60, 20, 20, -24, 10),
                                                  (90, 70, 16, 26, -26, -4))))
    SYM["G1BottleBig"] = {"layers": [{"svg": icon_svg(18), "width": 170, "height": 170}]}
    SYM["G1BottleBreak"] = {"frames": 8, "stopAt": [8], "layers": [
        {"svg": cloth}, {"svg": shards, "frames": [5, 8]},
        {"child": "bottle", "symbol": "G1BottleBig", "x": 75, "y": 45, "frames": [1, 6],
         "keys": [{"frame": 3, "rotation": 6, "x": 90}, {"frame": 4, "rotation": -6, "x": 60},
                  {"frame": 6, "alpha": 0, "scale": 1.2, "x": 50, "y": 25}]},
        {"child": "obj39", "symbol": obj_symbol(39, 120), "x": 100, "y": 70, "frames": 8}]}
    return "G1BottleBreak"


def click_cabinet(name, buttons, start, obj, colour, trim):  # zm4_mc, zm20_mc, zm34_mc
    last = start + 8
    body = (f'<rect x="10" y="10" width="300" height="230" rx="10" fill="{colour}" {O}/>'
            f'<rect x="20" y="160" width="280" height="66" rx="8" fill="{P["woodDk"]}" stroke="{trim}" stroke-width="3"/>'
            f'<rect x="60" y="24" width="200" height="124" fill="#2a1a0e"/>')
    door = (f'<rect x="0" y="0" width="200" height="124" rx="4" fill="{colour}" {O}/>'
            f'<rect x="12" y="12" width="176" height="100" rx="4" fill="none" stroke="{trim}" stroke-width="3"/>'
            f'<circle cx="100" cy="62" r="18" fill="none" stroke="{trim}" stroke-width="4"/>')
    step = 280 / buttons
    btns = [{"child": f"q{n}", "symbol": press_button_symbol(n),
             "x": round(20 + step * (n - 1) + step / 2 - 20), "y": 172} for n in range(1, buttons + 1)]
    return opener(name, 320, 250, body, (200, 124, door), (60, 24), {"scaleX": 0.06}, last,
                  start=start, obj=obj, obj_at=(128, 52), extra=btns)


def build_all():
    return {
        "zm2_mc": crate(), "zm3_mc": cupboard(), "zm14_mc": planter(), "zm27_mc": logbox(),
        "zm29_mc": birdhouse(), "zm12_mc": plinth(), "zm21_mc": nestbox(), "zm36_mc": bellrack(),
        "zm25_mc": buttonpanel(), "zm39_mc": gate(),
        "zm10_mc": dial_box("G1DialBoxBrass", "#b8863a", "#5b3a24", P["brassHi"]),
        "zm16_mc": dial_box("G1DialBoxChest", P["wood"], P["woodDk"], P["brass"]),
        "zm18_mc": dial_box("G1DialBoxSafe", P["iron"], P["ironDk"], "#c8ccd2"),
        "zm9_mc": slide_box(), "zm11_mc": oven(),
        "in5_mc": scroll_clip("G1ScrollRed", P["red"], scroll_five()),
        "in6_mc": scroll_clip("G1ScrollGreen", "#3f8a4a", scroll_presses()),
        "in3_mc": shovel_join(), "in4_mc": bottle_break(),
        "zm4_mc": click_cabinet("G1KitchenCabinet", 6, 4, 4, "#7a9ab0", "#f5e6c4"),
        "zm20_mc": click_cabinet("G1StudyPanel", 5, 19, 19, P["wood"], P["brass"]),
        "zm34_mc": click_cabinet("G1ShellCabinet", 5, 33, 33, "#5a8a8a", "#f3e6c8"),
    }
