#!/usr/bin/env python3
"""Writes G1's art library (../library.json) and its drawings (../svg/) from the tables
below. Run it again after changing a table; the output is what the game loads."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "gameart"))
import art_common  # noqa: E402
art_common.set_output(os.path.join(HERE, ".."))
from art_common import P, svg, box, text  # noqa: E402
OUT = art_common.OUT
import clips  # noqa: E402
import decor  # noqa: E402
import icons  # noqa: E402
from library_file import clear_drawings, write_library  # noqa: E402
import scene_layers  # noqa: E402
from engine_pieces import AREA, CENTRE  # noqa: E402
from timeline import LABELS, FRAME, game_clip, named_parts  # noqa: E402

SYM = clips.SYM

# --- rooms ----------------------------------------------------------------------------
# Each entry: label, rectangle (stage units), what stands there:
#   ("obj", K, decor)  an object lying free, with the furniture drawn under it
#   ("clip", name)     a scene clip (the room shows a copy under the same name)
#   ("decor", name)    furniture only (a close-up without content)
ROOMS = {
    "main1": {"title": "Study", "theme": "study", "decor": [
        ("shelf", 16, 96, 120, 210), ("window", 290, 70, 120, 120), ("fireplace", 440, 150, 150, 170),
        ("clock", 620, 86, 70, 200), ("desk", 150, 250, 200, 150), ("rug", 400, 360, 260, 90),
        ("painting", 170, 70, 100, 80), ("trapdoor", 350, 418, 110, 50)],
        "spots": [
            ("zoom1", (190, 352, 70, 44), ("obj", 1, None)),
            ("zoom5", (40, 128, 60, 40), ("obj", 5, None)),
            ("zoom9", (160, 212, 84, 56), ("clip", "zm9_mc")),
            ("zoom16", (360, 330, 110, 86), ("clip", "zm16_mc")),
            ("zoom18", (24, 320, 104, 82), ("clip", "zm18_mc")),
            ("zoom19", (470, 106, 44, 48), ("obj", 18, None)),
            ("zoom20", (262, 204, 80, 62), ("clip", "zm20_mc")),
            ("zoom21", (520, 372, 100, 72), ("clip", "zm21_mc")),
            ("zoom32", (340, 158, 40, 36), ("obj", 31, None)),
            ("zoom35", (650, 400, 46, 46), ("obj", 34, None)),
            ("zoom37", (596, 318, 44, 44), ("obj", 36, None)),
            ("zoom30", (170, 70, 100, 80), ("decor", "painting")),
            ("zoom40", (290, 70, 50, 80), ("decor", "window")),
            ("zoom41", (620, 90, 70, 120), ("decor", "clock")),
            ("zoom45", (462, 210, 106, 100), ("decor", "fireplace")),
        ],
        "nav": [("main2", "right", 662, 300), ("main4", "left", 4, 200), ("main5", "down", 377, 424)]},  # below the clock
    "main2": {"title": "Parlour", "theme": "parlour", "decor": [
        ("sofa", 20, 250, 200, 130), ("table", 240, 290, 130, 110), ("piano", 510, 140, 180, 172),
        ("vase", 400, 80, 70, 120), ("rug", 220, 390, 280, 70), ("painting", 240, 70, 110, 90)],
        "spots": [
            ("zoom3", (30, 70, 110, 120), ("clip", "zm3_mc")),
            ("zoom6", (80, 290, 50, 40), ("obj", 6, None)),
            ("zoom10", (400, 300, 104, 82), ("clip", "zm10_mc")),
            ("zoom13", (520, 380, 52, 52), ("obj", 13, None)),
            ("zoom14", (150, 190, 84, 62), ("clip", "zm14_mc")),
            ("zoom17", (284, 262, 46, 46), ("obj", 16, None)),
            ("zoom22", (408, 128, 54, 60), ("obj", 21, None)),
            ("zoom25", (380, 190, 0, 0), None),  # placed below
            ("zoom27", (620, 376, 84, 66), ("clip", "zm27_mc")),
            ("zoom46", (530, 180, 140, 60), ("decor", "piano")),
        ],
        "nav": [("main1", "left", 4, 240), ("main3", "right", 662, 318)]},  # below the piano
    "main3": {"title": "Kitchen", "theme": "kitchen", "decor": [
        ("counter", 16, 200, 260, 150), ("stove", 300, 200, 150, 150), ("window", 300, 64, 130, 110),
        ("door", 600, 120, 100, 230), ("jar", 470, 150, 50, 60), ("sill", 290, 110, 150, 80),
        ("rack", 470, 70, 120, 60)],
        "spots": [
            ("zoom4", (40, 92, 120, 94), ("clip", "zm4_mc")),
            ("zoom7", (200, 190, 46, 40), ("obj", 7, None)),
            ("zoom11", (312, 236, 126, 110), ("clip", "zm11_mc")),
            ("zoom23", (472, 166, 46, 44), ("obj", 22, None)),
            ("zoom28", (560, 280, 40, 70), ("obj", 27, None)),
            ("zoom34", (350, 350, 100, 76), ("clip", "zm34_mc")),
            ("zoom36", (470, 70, 110, 94), ("clip", "zm36_mc")),
            ("zoom42", (300, 110, 130, 46), ("decor", "window")),
            ("zoom44", (610, 130, 80, 100), ("decor", "door")),
        ],
        "nav": [("main2", "left", 4, 250), ("main4", "right", 660, 380)]},
    "main4": {"title": "Garden", "theme": "garden", "decor": [
        ("tree", 20, 60, 180, 250), ("shed", 520, 70, 180, 170), ("pond", 230, 330, 200, 100),
        ("bench", 440, 260, 150, 90), ("woodpile", 584, 250, 74, 90), ("flowerbed", 20, 330, 200, 110),
        ("bush", 600, 360, 110, 80), ("birdbath", 240, 200, 60, 90)],
        "spots": [
            ("zoom2", (540, 180, 90, 66), ("clip", "zm2_mc")),
            ("zoom8", (430, 400, 40, 34), ("obj", 8, None)),
            ("zoom12", (90, 250, 104, 70), ("clip", "zm12_mc")),
            ("zoom15", (200, 280, 50, 44), ("decor", "stone_clue")),
            ("zoom24", (480, 252, 44, 40), ("obj", 23, None)),
            ("zoom26", (630, 222, 46, 46), ("obj", 25, None)),
            ("zoom29", (130, 120, 60, 72), ("clip", "zm29_mc")),
            ("zoom31", (380, 350, 40, 36), ("obj", 30, None)),
            ("zoom33", (110, 370, 40, 36), ("obj", 32, None)),
            ("zoom38", (640, 390, 40, 40), ("obj", 37, None)),
            ("zoom39", (320, 70, 110, 100), ("clip", "zm39_mc")),
            ("zoom43", (240, 200, 60, 80), ("decor", "birdbath")),
            ("zoom47", (40, 120, 70, 90), ("decor", "tree")),
            ("zoom48", (250, 380, 120, 46), ("decor", "pond")),
        ],
        "nav": [("main3", "left", 4, 240), ("dmain3", "up", 500, 60), ("main1", "right", 662, 296)]},
}
ROOMS["main2"]["spots"][7] = ("zoom25", (210, 170, 88, 86), ("clip", "zm25_mc"))

# Free objects that stand in a scene clip's close-up: furniture drawn under the object.
CLOSEUP_DECOR = {1: "desk", 5: "shelf", 18: "fireplace", 31: "sill", 34: "rug", 36: "clock",
                 6: "sofa", 13: "fireplace", 16: "table", 21: "vase", 7: "counter", 22: "jar",
                 27: "door", 8: "flowerbed", 23: "bench", 25: "woodpile", 30: "pond", 32: "flowerbed",
                 37: "bush"}

THEMES = {
    "study": ("#8c5e3c", "#6f4a2f", "#5b3a24"),
    "parlour": ("#7a5a6a", "#5e4452", "#6b4a30"),
    "kitchen": ("#c8b07a", "#a8905a", "#8a7a6a"),
    "garden": (P["sky"], "#a8d0e0", P["green"]),
    "cellar": ("#5a5048", "#48403a", "#3a342e"),
}


def decor_svg(name):
    return svg(f"decor_{name}", 100, 100, decor.DECOR[name]())


def room_backdrop(label, theme, items):
    wall, wall2, floor = THEMES[theme]
    w, h = AREA[2], AREA[3]
    if theme == "garden":
        base = (f'<rect width="{w}" height="{h}" fill="{wall}"/>'
                f'<path d="M0 200 Q180 150 360 190 T720 170 L720 {h} L0 {h} Z" fill="{P["greenLt"]}"/>'
                f'<path d="M0 250 Q200 220 400 250 T720 240 L720 {h} L0 {h} Z" fill="{floor}"/>'
                f'<rect x="300" y="0" width="150" height="140" fill="none"/>'
                f'<rect x="0" y="120" width="{w}" height="14" fill="#d8c8a0" opacity="0.0"/>')
    else:
        stripes = "".join(f'<rect x="{x}" y="0" width="24" height="{h * 0.72}" fill="{wall2}" opacity="0.35"/>'
                          for x in range(0, w, 60))
        boards = "".join(f'<line x1="0" y1="{y}" x2="{w}" y2="{y}" stroke="#000" stroke-opacity="0.15"/>'
                         for y in range(int(h * 0.72) + 16, h, 22))
        base = (f'<rect width="{w}" height="{h}" fill="{wall}"/>{stripes}'
                f'<rect x="0" y="{h * 0.72}" width="{w}" height="{h * 0.28}" fill="{floor}"/>{boards}'
                f'<rect x="0" y="{h * 0.72 - 8}" width="{w}" height="10" fill="{P["woodDk"]}"/>')
    body = base + "".join(box(x - AREA[0], y - AREA[1], bw, bh, decor.DECOR[n]()) for n, x, y, bw, bh in items)
    return svg(f"room_{label}", w, h, body)


def closeup_backdrop(theme):
    wall, wall2, floor = THEMES[theme]
    w, h = AREA[2], AREA[3]
    body = (f'<rect width="{w}" height="{h}" fill="{wall}"/>'
            f'<rect x="0" y="{h * 0.7}" width="{w}" height="{h * 0.3}" fill="{floor}"/>'
            f'<radialGradient id="v" cx="0.5" cy="0.5" r="0.7"><stop offset="0.6" stop-color="#000" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="0.45"/></radialGradient>'
            f'<rect width="{w}" height="{h}" fill="url(#v)"/>')
    return svg(f"closeup_{theme}", w, h, body)


def hotspot_symbol():
    return scene_layers.hotspot_symbol(SYM, "G1Hotspot")


def arrow_drawing(turn):
    """The room arrow, pointing right before it is turned by turn degrees."""
    return (f'<circle cx="28" cy="28" r="25" fill="{P["woodDk"]}" fill-opacity="0.8" stroke="{P["brass"]}" stroke-width="3"/>'
            f'<path d="M20 16 L38 28 L20 40 Z" fill="{P["brassHi"]}" transform="rotate({turn} 28 28)"/>')


def arrow_symbol(direction):
    return scene_layers.arrow_symbol(SYM, "G1", direction, arrow_drawing)


def hotspot(label, rect, frame):
    return scene_layers.hotspot(label, rect, frame, hotspot_symbol())


def fit_clip(symbol, rect, frame, name):
    return scene_layers.fitted(name, symbol, natural_size(symbol), rect, frame)


def natural_size(symbol):
    return scene_layers.natural_size(SYM, symbol)


# --- the timeline ---------------------------------------------------------------------
CLIP_SYMBOL = {}
ROOM_OF = {}


def build():
    clip_symbols = clips.build_all()
    CLIP_SYMBOL.update(clip_symbols)
    layers = []      # gameMc's drawing layers first (the renderer draws them beneath children)
    children = []
    scene_map = {}   # label -> list of instance paths, for the docs and the test

    def add(label, layer, path=None):
        children.append(layer)
        if path:
            scene_map.setdefault(label, []).append(path)
            # the named parts, dials, buttons and cells the code reaches inside the clip
            if label.startswith(("zoom", "iner")) and layer["symbol"] != "G1Hotspot":
                scene_map[label].extend(named_parts(SYM, layer["symbol"], path, ("i", "q", "h")))

    # rooms
    for label, room in ROOMS.items():
        f = FRAME[label]
        layers.append({"svg": room_backdrop(label, room["theme"], room["decor"]), "frames": f,
                       "x": AREA[0], "y": AREA[1]})
        for spot, rect, what in room["spots"]:
            ROOM_OF[spot] = label
            if what and what[0] == "clip":
                add(label, fit_clip(clip_symbols[what[1]], rect, f, what[1]), what[1])
            elif what and what[0] == "obj":
                k = what[1]
                add(label, scene_layers.object_in(k, clips.obj_symbol(k), rect, f), f"obj{k}")
        for spot, rect, what in room["spots"]:
            add(label, hotspot(spot, rect, f), spot)
        for target, direction, x, y in room["nav"]:
            add(label, {"child": target, "symbol": arrow_symbol(direction), "frames": f, "x": x, "y": y},
                target)
    # the cellar: a room without content
    f = FRAME["main5"]
    layers.append({"svg": room_backdrop("main5", "cellar", [("cellar_stairs", 40, 160, 240, 280),
                                                            ("woodpile", 460, 330, 120, 100)]),
                   "frames": f, "x": AREA[0], "y": AREA[1]})
    add("main5", {"child": "bmain1", "symbol": arrow_symbol("up"), "frames": f, "x": 130, "y": 110}, "bmain1")

    # close-ups
    for n in range(1, 49):
        label = f"zoom{n}"
        f = FRAME[label]
        room = ROOM_OF[label]
        theme = ROOMS[room]["theme"]
        layers.append({"svg": closeup_backdrop(theme), "frames": f, "x": AREA[0], "y": AREA[1]})
        what = next(w for s, r, w in ROOMS[room]["spots"] if s == label)
        if what[0] == "decor":
            layers.append({"svg": decor_svg(what[1]), "frames": f, "x": 200, "y": 90,
                           "width": 320, "height": 320})
        elif what[0] == "obj":
            k = what[1]
            layers.append({"svg": decor_svg(CLOSEUP_DECOR[k]), "frames": f, "x": 180, "y": 100,
                           "width": 360, "height": 330})
            add(label, {"child": f"obj{k}", "symbol": clips.obj_symbol(k), "frames": f,
                        "x": 300, "y": 200, "scale": 1.9}, f"obj{k}")
        else:
            name = what[1]
            sym = clip_symbols[name]
            add(label, scene_layers.centred(name, sym, natural_size(sym), (CENTRE[0], CENTRE[1] - 14),
                                            (460, 330), 1.35, f), name)
            if name in ("zm10_mc", "zm16_mc", "zm18_mc"):
                add(label, {"child": "lock1", "symbol": clips.lock_button_symbol(), "frames": f,
                            "x": 600, "y": 330}, "lock1")
            if name in ("zm4_mc", "zm20_mc", "zm34_mc"):
                frames = {"zm4_mc": 12, "zm20_mc": 32, "zm34_mc": 10}[name]
                add(label, {"child": "loadMc1", "symbol": clips.meter_symbol(frames), "frames": f,
                            "x": 250, "y": 74}, "loadMc1")
            if name == "zm21_mc":
                add(label, {"child": "zoom21A", "symbol": hotspot_symbol(), "frames": f,
                            "x": 590, "y": 380, "scaleX": 0.7, "scaleY": 0.5}, "zoom21A")
                layers.append({"svg": svg("mousehole", 70, 50,
                               '<path d="M4 50 L4 30 Q35 -6 66 30 L66 50 Z" fill="#1a100a"/>'
                               '<circle cx="40" cy="40" r="7" fill="#4f86c6" stroke="#fff" stroke-width="1.5"/>'),
                               "frames": f, "x": 590, "y": 380})
    # inspect views
    backing = scene_layers.inspect_drawings(P["cream"], P["brass"], 5, P["woodLt"], "#1a100a", 0.82)
    views = {1: None, 2: "clues", 3: "in3_mc", 4: "in4_mc", 5: "in5_mc", 6: "in6_mc", 7: "shells"}
    for n in range(1, 17):
        label = f"iner{n}"
        f = FRAME[label]
        layers.extend(scene_layers.inspect_backing(backing, f))
        v = views.get(n)
        if n == 1:
            layers.append({"svg": svg("basket_clue", 360, 300, basket_clue()), "frames": f, "x": 180, "y": 108})
        elif v in ("clues", "shells"):
            items = (5, 6, 7, 8, 9) if v == "clues" else (26, 28, 30, 31, 32)
            digits = "95846" if v == "clues" else "35214"
            if v == "clues":
                layers.append({"svg": svg("clue_board", 460, 200,
                               f'<rect x="2" y="2" width="456" height="196" rx="8" fill="#e8d8b0" stroke="{P["woodLt"]}" stroke-width="3" stroke-dasharray="10 6"/>'),
                               "frames": f, "x": 130, "y": 160})
            for i, k in enumerate(items):
                sym = shell_part(k, digits[i]) if v == "shells" else clips.part_symbol(k, 84)
                add(label, {"child": f"i{i + 1}", "symbol": sym, "frames": f,
                            "x": 148 + i * 88, "y": 214}, f"i{i + 1}")
        elif v:
            sym = clip_symbols[v]
            add(label, scene_layers.centred(v, sym, natural_size(sym), CENTRE, (480, 320), 1.0, f), v)
    # mini-puzzles
    build_grid(layers, add)
    build_jigsaw(layers, add)
    grid_hint()
    jigsaw_hint()

    # the engine's pieces, and G1's own backdrop for the screens around play
    screen = svg("g1_screen", 800, 480, screen_backdrop())
    for label in ("add", "start", "inst", "cong"):
        layers.append({"svg": screen, "frames": FRAME[label]})
    game_clip(SYM, layers, children, scene_map)
    scene_layers.inventory_slot(SYM, 39, clips.icon_svg)
    return scene_map


def basket_clue():
    tag = "".join(f'<circle cx="{40 + i * 46}" cy="268" r="19" fill="{P["brass"]}" stroke="#2a1a0e" stroke-width="2"/>'
                  + text(40 + i * 46, 276, d, 22) for i, d in enumerate("324561"))
    return (f'<g transform="translate(60,0) scale(4)">{icons.basket()}</g>'
            f'<rect x="10" y="240" width="290" height="56" rx="12" fill="{P["paper"]}" stroke="#2a1a0e" stroke-width="2"/>{tag}')


def shell_part(k, digit):
    name = f"G1ShellClue{k}"
    if name not in SYM:
        body = f'<g transform="scale(1.4)">{icons.ICONS[k]()}</g>' + text(42, 52, digit, 24, "#3b2416")
        SYM[name] = {"layers": [{"svg": svg(f"shell_clue{k}", 84, 84, body)}]}
    return name


def screen_backdrop():
    return (f'<rect width="800" height="480" fill="#3b2416"/>'
            f'<path d="M0 380 Q200 340 400 376 T800 360 L800 480 L0 480 Z" fill="{P["greenDk"]}"/>'
            f'<g transform="translate(600,330) scale(1.6)">{icons.bunny("#f4efe6")}</g>'
            f'<g transform="translate(90,380) scale(1.1)">{icons.egg("#f2a7b8", "#c0506a")}</g>'
            f'<g transform="translate(150,396) scale(0.9)">{icons.egg("#9cc8ec", "#3f6fa8")}</g>')


TILE_VALUES = [15, 92, 50, 43, 75, 77, 6, 62, 38, 90, 86, 56, 1, 82, 83, 84]


def build_grid(layers, add):
    tile = svg("tile61", 54, 54, f'<rect x="1" y="1" width="52" height="52" rx="8" fill="{P["cream"]}" stroke="{P["brassDk"]}" stroke-width="2"/>'
                                 f'<rect x="5" y="5" width="44" height="44" rx="6" fill="none" stroke="{P["brass"]}" stroke-width="1.5"/>')
    tl = [{"svg": tile, "frames": [1, 16]}]
    for k, v in enumerate(TILE_VALUES, 1):
        tl.append({"text": str(v), "literal": True, "frames": k, "font": "Noto Serif", "size": 22, "bold": True,
                   "colour": "#3b2416", "align": "centre", "valign": "middle", "width": 54, "height": 54})
    SYM["G1Tile61"] = {"frames": 17, "handCursor": True, "hitArea": [0, 0, 54, 54], "layers": tl}
    # The carried tile is smaller than a cell and hangs centred on the pointer, so a release
    # over a cell's middle overlaps that cell alone.
    ds = 44
    carried = svg("tile61_carried", ds, ds,
                  f'<rect x="1" y="1" width="{ds - 2}" height="{ds - 2}" rx="7" fill="{P["cream"]}" stroke="{P["brassDk"]}" stroke-width="2"/>'
                  f'<rect x="4" y="4" width="{ds - 8}" height="{ds - 8}" rx="5" fill="none" stroke="{P["brass"]}" stroke-width="1.5"/>')
    dl = [{"svg": carried, "frames": [1, 16], "x": -ds // 2, "y": -ds // 2}]
    for k, v in enumerate(TILE_VALUES, 1):
        dl.append({"text": str(v), "literal": True, "frames": k, "font": "Noto Serif", "size": 19, "bold": True,
                   "colour": "#3b2416", "align": "centre", "valign": "middle",
                   "x": -ds // 2, "y": -ds // 2, "width": ds, "height": ds})
    SYM["G1Tile61Carried"] = {"frames": 17, "layers": dl}
    cells = ""
    board = []
    pitch = 58
    bx, by = 40, 70
    for k in range(16):
        r, c = divmod(k, 4)
        x = bx + c * pitch + (14 if c >= 2 else 0)
        y = by + r * pitch + (14 if r >= 2 else 0)
        board.append((x, y))
    tray = [(420 + (k % 4) * pitch, 70 + (k // 4) * pitch) for k in range(16)]
    sums = [(259, 0), (161, 1), (211, 2), (309, 3)]
    body = (f'<rect x="20" y="10" width="680" height="400" rx="18" fill="{P["woodDk"]}" stroke="{P["brass"]}" stroke-width="4"/>'
            f'<rect x="{bx - 12}" y="{by - 12}" width="{4 * pitch + 14 + 20}" height="{4 * pitch + 14 + 20}" rx="10" fill="{P["wood"]}"/>'
            f'<rect x="404" y="58" width="{4 * pitch + 24}" height="{4 * pitch + 24}" rx="10" fill="#5b3a24"/>')
    for q in range(4):
        qx = bx - 6 + (q % 2) * (2 * pitch + 14)
        qy = by - 6 + (q // 2) * (2 * pitch + 14)
        body += f'<rect x="{qx}" y="{qy}" width="{2 * pitch + 4}" height="{2 * pitch + 4}" rx="8" fill="none" stroke="{P["brassHi"]}" stroke-width="2"/>'
    for x, y in board + tray:
        body += f'<rect x="{x}" y="{y}" width="54" height="54" rx="8" fill="#000" fill-opacity="0.3"/>'
    # the target sums beside their quarters
    lab = [(bx - 2, by - 24), (bx + 2 * pitch + 14, by - 24), (bx - 2, by + 4 * pitch + 30), (bx + 2 * pitch + 14, by + 4 * pitch + 30)]
    for (v, q), (x, y) in zip(sums, lab):
        body += text(x + pitch, y + 12, f"= {v}", 20, P["brassHi"])
    body += text(420 + 2 * pitch, 330, "Σ", 30, P["brassHi"])
    pl = [{"svg": svg("grid_board", 720, 436, body)}]
    for k in range(16):
        pl.append({"child": f"i{k + 1}", "symbol": "G1Tile61", "x": tray[k][0], "y": tray[k][1]})
    for k in range(16):
        pl.append({"child": f"h{k + 1}", "symbol": "G1Tile61", "x": board[k][0], "y": board[k][1]})
    SYM["G1GridPuzzle"] = {"layers": pl}
    f = FRAME["zoom61"]
    layers.append({"svg": closeup_backdrop("parlour"), "frames": f, "x": 0, "y": 44})
    add("zoom61", {"child": "puzz61", "symbol": "G1GridPuzzle", "frames": f, "x": 0, "y": 44}, "puzz61")
    add("zoom61", {"child": "z61Dmc", "symbol": "G1Tile61Carried", "frames": f, "x": -150, "y": 200}, "z61Dmc")


# The hint card's picture stays inside the card's inner rim: 272 wide, 84 high from the
# holder's origin.
HINT = (272, 84)
# One tile of each quarter, by the quarter's sum: enough to start from and, with these four,
# the sixteen tiles fall into their quarters one way only.
HINT_STARTERS = [(259, 92), (161, 62), (211, 90), (309, 86)]


def grid_hint():
    """The hint for "zoom61": the board's quarters in their places, each with its sum and
    its four tiles, one of them given."""
    w, h = HINT
    qw, qh, gap = 132, 40, 4
    body = ""
    for q, (total, starter) in enumerate(HINT_STARTERS):
        qx = (q % 2) * (w - qw)
        qy = (q // 2) * (qh + gap)
        body += (f'<rect x="{qx + 1}" y="{qy + 1}" width="{qw - 2}" height="{qh - 2}" rx="8" fill="{P["wood"]}" '
                 f'stroke="{P["brassHi"]}" stroke-width="2"/>'
                 + text(qx + 7, qy + 27, total, 17, P["brassHi"], anchor="start"))
        for i in range(4):
            tx, ty = qx + 42 + i * 22, qy + 7
            if i == 0:
                body += (f'<rect x="{tx}" y="{ty}" width="20" height="26" rx="4" fill="{P["cream"]}" '
                         f'stroke="{P["brassDk"]}" stroke-width="1.5"/>' + text(tx + 10, ty + 19, starter, 14))
            else:
                body += (f'<rect x="{tx}" y="{ty}" width="20" height="26" rx="4" fill="#000" fill-opacity="0.3"/>'
                         + text(tx + 10, ty + 19, "?", 14, P["cream"]))
    SYM["Hint61"] = {"layers": [{"svg": svg("hint61", w, h, body)}]}
    return "Hint61"


def jigsaw_picture():
    return (f'<rect width="320" height="256" fill="{P["sky"]}"/>'
            f'<circle cx="260" cy="50" r="26" fill="#fff2a0"/>'
            f'<path d="M0 150 Q80 110 160 140 T320 130 L320 256 L0 256 Z" fill="{P["greenLt"]}"/>'
            f'<path d="M0 190 Q100 170 200 196 T320 186 L320 256 L0 256 Z" fill="{P["green"]}"/>'
            f'<path d="M60 150 L60 90 L110 56 L160 90 L160 150 Z" fill="#c86e3a" stroke="#2a1a0e" stroke-width="2"/>'
            f'<path d="M50 94 L110 48 L170 94" fill="none" stroke="#9a3a32" stroke-width="10"/>'
            f'<rect x="98" y="112" width="24" height="38" fill="{P["woodDk"]}"/>'
            f'<rect x="72" y="100" width="18" height="18" fill="{P["sky"]}" stroke="#fff" stroke-width="2"/>'
            f'<g transform="translate(190,150) scale(1.4)">{icons.bunny("#f4efe6")}</g>'
            f'<g transform="translate(20,200) scale(0.7)">{icons.egg("#f2a7b8", "#c0506a")}</g>'
            f'<g transform="translate(280,200) scale(0.6)">{icons.egg("#f5dc6e", "#c08a1c")}</g>'
            f'<rect width="320" height="256" fill="none" stroke="#2a1a0e" stroke-width="3"/>')


def jigsaw_pieces():
    pieces = []
    for r in range(4):
        n = 5 if r < 3 else 4
        w = 320 / n
        for c in range(n):
            pieces.append((round(c * w), r * 64, round((c + 1) * w) - round(c * w), 64))
    return pieces


# The tray the pieces start in, in the board's units: right of the board, above the
# mini-puzzle's buttons along the foot of the view.
TRAY = (392, 20, 306, 346)
TRAY_MARGIN = 6


def tray_places(homes, order):
    """Each piece's place in the tray, row by row from the left, a margin between pieces and
    inside the tray's edge."""
    x0, y0, w0, h0 = TRAY
    places, x, y, row_h = {}, x0 + TRAY_MARGIN, y0 + TRAY_MARGIN, 0
    for k in order:
        w, h = homes[k]
        if x + w > x0 + w0 - TRAY_MARGIN:
            x, y, row_h = x0 + TRAY_MARGIN, y + row_h + TRAY_MARGIN // 2, 0
        places[k] = (x, y)
        x, row_h = x + w + TRAY_MARGIN, max(row_h, h)
    assert y + row_h <= y0 + h0 - TRAY_MARGIN, "the pieces do not fit in the tray"
    return places


def build_jigsaw(layers, add):
    pic = jigsaw_picture()
    bx, by = 50, 110
    tx, ty, tw, th = TRAY
    SYM["G1JigsawTray"] = {"layers": [{"svg": svg("jigsaw_tray", tw, th,
                                                  f'<rect width="{tw}" height="{th}" rx="10" fill="{P["wood"]}"/>')}]}
    pl = [{"svg": svg("jigsaw_board", 720, 436,
                      f'<rect x="20" y="10" width="680" height="400" rx="18" fill="{P["woodDk"]}" stroke="{P["brass"]}" stroke-width="4"/>'
                      f'<rect x="{bx - 10}" y="{by - 56}" width="340" height="276" rx="8" fill="#2a1a0e"/>')},
          {"child": "tray", "symbol": "G1JigsawTray", "x": tx, "y": ty}]
    homes = {}
    for k, (x, y, w, h) in enumerate(jigsaw_pieces(), 1):
        art = svg(f"jigsaw_piece{k}", w, h,
                  f'<g transform="translate({-x},{-y})">{pic}</g>'
                  f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" stroke="#2a1a0e" stroke-opacity="0.5"/>')
        SYM[f"G1JigsawPiece{k}"] = {"handCursor": True, "hitArea": [0, 0, w, h], "layers": [{"svg": art}]}
        SYM[f"G1JigsawSlot{k}"] = {"layers": [{"svg": art}]}
        pl.append({"child": f"h{k}", "symbol": f"G1JigsawSlot{k}", "x": bx + x, "y": by - 46 + y, "alpha": 0.1})
        homes[k] = (w, h)
    order = [7, 14, 2, 19, 11, 5, 16, 9, 1, 13, 18, 4, 10, 17, 3, 8, 15, 6, 12]
    for k, (x, y) in tray_places(homes, order).items():
        pl.append({"child": f"i{k}", "symbol": f"G1JigsawPiece{k}", "x": x, "y": y})
    SYM["G1Jigsaw"] = {"layers": pl}
    f = FRAME["zoom62"]
    layers.append({"svg": closeup_backdrop("garden"), "frames": f, "x": 0, "y": 44})
    add("zoom62", {"child": "puzz62", "symbol": "G1Jigsaw", "frames": f, "x": 0, "y": 44}, "puzz62")


def jigsaw_hint():
    """The hint for "zoom62": the finished picture, small, with the edges of its nineteen pieces."""
    w, h = HINT
    pw, ph = 320, 256
    s = (h - 6) / ph
    x, y = (w - pw * s) / 2, 3
    edges = "".join(f'<rect x="{px}" y="{py}" width="{cw}" height="{ch}" fill="none" stroke="#2a1a0e" '
                    f'stroke-opacity="0.45" stroke-width="2"/>' for px, py, cw, ch in jigsaw_pieces())
    body = (f'<rect x="{x - 3:.1f}" y="0" width="{pw * s + 6:.1f}" height="{h}" rx="4" fill="#2a1a0e" '
            f'stroke="{P["brass"]}" stroke-width="2"/>'
            f'<g transform="translate({x:.1f},{y}) scale({s:.4f})">{jigsaw_picture()}{edges}</g>')
    SYM["Hint62"] = {"layers": [{"svg": svg("hint62", w, h, body)}]}
    return "Hint62"


if __name__ == "__main__":
    clear_drawings(OUT)
    scene_map = build()
    SCENE_MAP = scene_map
    write_library(OUT, SYM, "../../../engine/art/library.json")
    print(f"{len(SYM)} symbols, {len(LABELS)} scene frames")


DOC_HEAD = """# G1 art: The Locked Study

G1's art lives in `games/g1/art/`: `library.json` (which includes the engine's shared art,
`engine/art/library.json`) and the drawings in `svg/`. Both are written by
`games/g1/art/tools/make_library.py` from the tables in that folder (rooms, furniture, item
pictures, scene clips); change a table and run the script again rather than editing the output.

## Layout

- The stage is 800 by 480. The engine's HUD strip covers the top 44 units and the inventory
  column covers x 720 to 800, so rooms, close-ups, inspect views and the mini-puzzle boards are
  drawn in the area x 0 to 720, y 44 to 480. The small HUD buttons (`infrm_btn`, `helpbtn`,
  `ZORB`) sit at the bottom left; no hotspot lies under them.
- Rooms: a backdrop drawing with the furniture, then the room copies of the close-ups' scene
  clips and free objects (same instance names as in the close-ups, scaled down), then one
  hotspot per close-up (`G1Hotspot`, an undrawn 100 by 100 hit area and the pointing
  hand, scaled to the furniture it covers), then the arrows to other rooms.
- Close-ups: a backdrop in the colours of their room, the furniture or scene clip at the
  centre, `downbtn` at the bottom. Dial-lock close-ups have `lock1` at the right; click-puzzle
  close-ups have the meter `loadMc1` above the clip (12, 32 and 10 frames in "zoom4",
  "zoom20" and "zoom34": frame 1 empty, the last frame full).
- Inspect views: a dark cover and a cream card, `closeBtn` at the card's top right.
- Children that live through play (`mcContent` with the bar, `zoomUI`, `ZORB`, `helpbtn`,
  `infrm_btn`, `Fbmc`, `mcGamePlayUiContainer`, `pauseMc`) are each one layer spanning every
  frame from "game" to "iner16", so they stay the same instances; they lie above the scenes.

## Rooms and their links

| Room | Shows | Links |
|---|---|---|
| "main1" | the study: shelf, window, fireplace, clock, desk, rug, painting, trapdoor | `main2` (right), `main4` (left), `main5` (the trapdoor) |
| "main2" | the parlour: cupboard, sofa, table, vase, piano, rug | `main1` (left), `main3` (right) |
| "main3" | the kitchen: panel cupboard, counter, oven, window, bell rack, door, jam jar | `main2` (left), `main4` (right) |
| "main4" | the garden: tree with bird house, shed with crate, pond, bench, woodpile, gate | `main3` (left), `dmain3` (the back door, to "main3"), `main1` (right) |
| "main5" | the cellar, without content | `bmain1` (up the stairs, to "main1") |

`zoom21A` is a mouse hole in the close-up "zoom21"; it leads to "zoom22".

## Scene clips

Every scene clip rests on frame 1 and ends on its last frame, where its object `objN` (if any)
is shown. Single and part-drop targets open from frame 2; dial locks and click-moves from
their label "a1" (frame 2).

| Clip | Symbol | Frames | What it shows |
|---|---|---|---|
| `zm2_mc` | `G1Crate` | 8 | a nailed crate; the boards fly off, the key `obj2` inside |
| `zm3_mc` | `G1Cupboard` | 8 | a locked cupboard; the door swings open, basket `obj3` |
| `zm14_mc` | `G1Planter` | 8 | a planter; the mound of earth is dug away, egg `obj14` |
| `zm27_mc` | `G1LogBox` | 8 | a chained box; the boards are chopped away, shell `obj26` |
| `zm29_mc` | `G1Birdhouse` | 8 | a bird house; the moss plug falls out, shell `obj28` |
| `zm12_mc` | `G1Plinth` | 8 | stone plinth with bunny parts `i1`..`i3`; its drawer drops, `obj12` |
| `zm21_mc` | `G1NestBox` | 8 | nest box with egg parts `i1`..`i3`; the flap drops, button `obj20` |
| `zm36_mc` | `G1BellRack` | 8 | bell rack with bell parts `i1`..`i3`; the little door opens, `obj35` |
| `zm25_mc` | `G1ButtonPanel` | 12 | button parts `i1`..`i4`; a lamp lights at frame 3 (waits there); the door opens from frame 4, bell `obj24` |
| `zm39_mc` | `G1Gate` | 12 | the garden gate with a plaque holding puzzle-piece parts `i1`..`i3`; lamp at frame 3; the gate opens from frame 4 onto a sunny path |
| `zm10_mc`, `zm16_mc`, `zm18_mc` | `G1DialBoxBrass`, `G1DialBoxChest`, `G1DialBoxSafe` | 9 | five dials `q1`..`q5` (`G1Dial`, 10 frames: digits 1..9, frame 10 blank); the lid lifts from "a1", `obj10`, `obj15`, `obj17` |
| `zm9_mc` | `G1SlideBox` | 8 | a box whose lid slides aside from "a1", clue piece `obj9` |
| `zm11_mc` | `G1Oven` | 8 | the oven door drops open from "a1", bunny `obj11` |
| `zm4_mc` | `G1KitchenCabinet` | 12 | buttons `q1`..`q6` (`G1PressButtonN`, frame 2 pressed); the door opens from frame 4, bunny `obj4` |
| `zm20_mc` | `G1StudyPanel` | 27 | buttons `q1`..`q5`; the door opens from frame 19, egg `obj19` |
| `zm34_mc` | `G1ShellCabinet` | 41 | buttons `q1`..`q5`; the door opens from frame 33, bell `obj33` |
| `in3_mc` | `G1ShovelJoin` | 8 | the blade; the handle slides on from frame 2; the whole shovel `obj38` |
| `in4_mc` | `G1BottleBreak` | 8 | the bottle shakes and breaks from frame 2; scroll `obj39` |
| `in5_mc` | `G1ScrollRed` | 8 | a rolled scroll; from "a1" it unrolls to show 2 6 3 5 4 |
| `in6_mc` | `G1ScrollGreen` | 8 | a rolled scroll; from "a1" it unrolls to show how often to press each button: 1×5, 2×3, 3×1, 4×2, 5×5 |

Clues drawn in the scenes: the basket in "iner1" carries the tag 3 2 4 5 6 1; the five clue
pieces of "iner2" read 9 5 8 4 6; the stone in "zoom15" reads 5 7 6 4 2; the shells of "iner7"
read 3 5 2 1 4.

## Mini-puzzles

- "zoom61": `puzz61` (`G1GridPuzzle`) holds the tray cells `i1`..`i16` (right) and the board
  cells `h1`..`h16` (left, in four quarters with their sums 259, 161, 211, 309 beside them).
  Every cell is `G1Tile61`, 17 frames: frames 1..16 show the tiles' values, frame 17 is empty.
  The drag image `z61Dmc` (`G1Tile61Carried`, the same 17 frames, 44 units square and centred
  on its origin, which follows the pointer) waits at x -150.
- "zoom62": `puzz62` (`G1Jigsaw`) holds the slots `h1`..`h19` (the picture, drawn at 10 %
  opacity, at the left) and the pieces `i1`..`i19` (`G1JigsawPieceN`) at their home places on
  the tray `tray` at the right, each inside the tray's edge and apart from the others, the
  tray above the mini-puzzle's buttons. Piece k is exactly the part of the picture that slot
  k shows.
- `Hint61` and `Hint62` are the hint pictures: each time the hint card opens in "zoom61" or
  "zoom62", the engine places the matching one in the card's holder `hint_btn.hintHolder`, as
  `hintPicture`. They are 272 by 84, which keeps them inside the card's inner rim. `Hint61`
  shows the board's four quarters in their places, each with its sum and a row of its four
  tiles with one of them given: 92 for 259, 62 for 161, 90 for 211, 86 for 309 (with these
  four, the tiles fall into the quarters one way only). `Hint62` shows the finished picture
  with the edges of its nineteen pieces. Neither holds words, so neither needs translating.

## Items

`InventorySlot` has 39 frames: frame k shows item k (48 by 48 inside the 56 by 56 slot). The
objects `objN` in the scenes (`G1ObjN`, 64 by 64, hand cursor) use the same pictures.

## Scene map

Every labelled frame of `gameMc`, in timeline order, with the instance paths on it.

| Scene | Frame | Instances |
|---|---|---|
"""


def write_doc(scene_map):
    rows = []
    for label in LABELS:
        names = ", ".join(f"`{p}`" for p in scene_map.get(label, []))
        rows.append(f'| "{label}" | {FRAME[label]} | {names} |')
    path = os.path.join(OUT, "..", "..", "..", "docs", "g1-art.md")
    with open(path, "w") as fh:
        fh.write(DOC_HEAD + "\n".join(rows) + "\n")


if __name__ == "__main__":
    write_doc(SCENE_MAP)
