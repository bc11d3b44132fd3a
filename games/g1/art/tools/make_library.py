#!/usr/bin/env python3
"""Writes G1's art library (../library.json) and the page docs/g1-art.md from the tables
below: the timeline, labels, instance names, positions, hit areas and frames. The drawings
in ../svg/ are source files edited by hand; the library names them and this script stops
with an error naming any that is missing. Run it again after changing a table."""
import os
import sys

import clips
from drawings import ART_DIR, MissingDrawing, drawing, drawing_size
from gameart.engine_pieces import AREA, CENTRE
from gameart.library_file import write_library
from gameart import scene_layers
from gameart.timeline import LABELS, FRAME, game_clip, named_parts

SYM = clips.SYM

# --- rooms ----------------------------------------------------------------------------
# Each room's backdrop is the drawing room_<label>. Each spot: label, rectangle (stage
# units), what stands there:
#   ("obj", K)        an object lying free; its close-up shows it on the furniture it lies on
#   ("clip", name)    a scene clip (the room shows a copy under the same name)
#   ("decor", name)   furniture only: the close-up shows the drawing decor_<name>
ROOMS = {
    "main1": {"title": "Study", "theme": "study", "spots": [
        ("zoom1", (190, 352, 70, 44), ("obj", 1)),
        ("zoom5", (40, 128, 60, 40), ("obj", 5)),
        ("zoom9", (160, 212, 84, 56), ("clip", "zm9_mc")),
        ("zoom16", (360, 330, 110, 86), ("clip", "zm16_mc")),
        ("zoom18", (24, 320, 104, 82), ("clip", "zm18_mc")),
        ("zoom19", (470, 106, 44, 48), ("obj", 18)),
        ("zoom20", (262, 204, 80, 62), ("clip", "zm20_mc")),
        ("zoom21", (520, 372, 100, 72), ("clip", "zm21_mc")),
        ("zoom32", (340, 158, 40, 36), ("obj", 31)),
        ("zoom35", (650, 400, 46, 46), ("obj", 34)),
        ("zoom37", (596, 318, 44, 44), ("obj", 36)),
        ("zoom30", (170, 70, 100, 80), ("decor", "painting")),
        ("zoom40", (290, 70, 50, 80), ("decor", "window")),
        ("zoom41", (620, 90, 70, 120), ("decor", "clock")),
        ("zoom45", (462, 210, 106, 100), ("decor", "fireplace")),
    ], "nav": [("main2", "right", 662, 300), ("main4", "left", 4, 200), ("main5", "down", 377, 424)]},  # below the clock
    "main2": {"title": "Parlour", "theme": "parlour", "spots": [
        ("zoom3", (30, 70, 110, 120), ("clip", "zm3_mc")),
        ("zoom6", (80, 290, 50, 40), ("obj", 6)),
        ("zoom10", (400, 300, 104, 82), ("clip", "zm10_mc")),
        ("zoom13", (520, 380, 52, 52), ("obj", 13)),
        ("zoom14", (150, 190, 84, 62), ("clip", "zm14_mc")),
        ("zoom17", (284, 262, 46, 46), ("obj", 16)),
        ("zoom22", (408, 128, 54, 60), ("obj", 21)),
        ("zoom25", (210, 170, 88, 86), ("clip", "zm25_mc")),
        ("zoom27", (620, 376, 84, 66), ("clip", "zm27_mc")),
        ("zoom46", (530, 180, 140, 60), ("decor", "piano")),
    ], "nav": [("main1", "left", 4, 240), ("main3", "right", 662, 318)]},  # below the piano
    "main3": {"title": "Kitchen", "theme": "kitchen", "spots": [
        ("zoom4", (40, 92, 120, 94), ("clip", "zm4_mc")),
        ("zoom7", (200, 190, 46, 40), ("obj", 7)),
        ("zoom11", (312, 236, 126, 110), ("clip", "zm11_mc")),
        ("zoom23", (472, 166, 46, 44), ("obj", 22)),
        ("zoom28", (560, 280, 40, 70), ("obj", 27)),
        ("zoom34", (350, 350, 100, 76), ("clip", "zm34_mc")),
        ("zoom36", (470, 70, 110, 94), ("clip", "zm36_mc")),
        ("zoom42", (300, 110, 130, 46), ("decor", "window")),
        ("zoom44", (610, 130, 80, 100), ("decor", "door")),
    ], "nav": [("main2", "left", 4, 250), ("main4", "right", 660, 380)]},
    "main4": {"title": "Garden", "theme": "garden", "spots": [
        ("zoom2", (540, 180, 90, 66), ("clip", "zm2_mc")),
        ("zoom8", (430, 400, 40, 34), ("obj", 8)),
        ("zoom12", (90, 250, 104, 70), ("clip", "zm12_mc")),
        ("zoom15", (200, 280, 50, 44), ("decor", "stone_clue")),
        ("zoom24", (480, 252, 44, 40), ("obj", 23)),
        ("zoom26", (630, 222, 46, 46), ("obj", 25)),
        ("zoom29", (130, 120, 60, 72), ("clip", "zm29_mc")),
        ("zoom31", (380, 350, 40, 36), ("obj", 30)),
        ("zoom33", (110, 370, 40, 36), ("obj", 32)),
        ("zoom38", (640, 390, 40, 40), ("obj", 37)),
        ("zoom39", (320, 70, 110, 100), ("clip", "zm39_mc")),
        ("zoom43", (240, 200, 60, 80), ("decor", "birdbath")),
        ("zoom47", (40, 120, 70, 90), ("decor", "tree")),
        ("zoom48", (250, 380, 120, 46), ("decor", "pond")),
    ], "nav": [("main3", "left", 4, 240), ("dmain3", "up", 500, 60), ("main1", "right", 662, 296)]},
}

# Free objects that stand in a scene clip's close-up: furniture drawn under the object.
CLOSEUP_DECOR = {1: "desk", 5: "shelf", 18: "fireplace", 31: "sill", 34: "rug", 36: "clock",
                 6: "sofa", 13: "fireplace", 16: "table", 21: "vase", 7: "counter", 22: "jar",
                 27: "door", 8: "flowerbed", 23: "bench", 25: "woodpile", 30: "pond", 32: "flowerbed",
                 37: "bush"}

# What each close-up shows around its object, seen nearer: the wall it hangs on or is set in,
# the desk or sideboard top it stands on, or the floor (the lawn, in the garden). The backdrop
# is svg/closeup_THEME_SETTING.svg. A scene clip casts a shadow from the rectangle it fills:
# on the wall behind it when it hangs, on the surface under it when it stands. The furniture
# drawings carry their own.
CLOSEUP_SETTING = {
    # study
    "zoom30": "wall", "zoom32": "wall", "zoom40": "wall",
    "zoom9": "table", "zoom20": "table",
    "zoom1": "floor", "zoom5": "floor", "zoom16": "floor", "zoom18": "floor", "zoom19": "floor",
    "zoom21": "floor", "zoom35": "floor", "zoom37": "floor", "zoom41": "floor", "zoom45": "floor",
    # parlour
    "zoom3": "wall",
    "zoom14": "table", "zoom25": "table",
    "zoom6": "floor", "zoom10": "floor", "zoom13": "floor", "zoom17": "floor", "zoom22": "floor",
    "zoom27": "floor", "zoom46": "floor",
    # kitchen
    "zoom4": "wall", "zoom23": "wall", "zoom36": "wall", "zoom42": "wall",
    "zoom7": "floor", "zoom11": "floor", "zoom28": "floor", "zoom34": "floor", "zoom44": "floor",
    # garden
    "zoom39": "wall",
    # the bird house stands on its post, so it is shown on the lawn rather than on the wall
    "zoom2": "floor", "zoom29": "floor", "zoom8": "floor", "zoom12": "floor", "zoom15": "floor", "zoom24": "floor",
    "zoom26": "floor", "zoom31": "floor", "zoom33": "floor", "zoom38": "floor", "zoom43": "floor",
    "zoom47": "floor", "zoom48": "floor",
}


def natural_size(symbol):
    return scene_layers.natural_size(SYM, symbol, drawing_size)


def hotspot_symbol():
    return scene_layers.hotspot_symbol(SYM, "G1Hotspot")


def arrow_symbol(direction):
    """The room arrow pointing in direction, drawn as arrow_<direction>."""
    return scene_layers.arrow_symbol(SYM, "G1", direction, drawing(f"arrow_{direction}"))


def backdrop(name, frame):
    """A drawing over the whole play area on one frame."""
    return {"svg": drawing(name), "frames": frame, "x": AREA[0], "y": AREA[1]}


def shadow(layer, size, setting, frame):
    """The shadow of a clip placed as layer, of natural size (w, h)."""
    rect = (layer["x"], layer["y"], size[0] * layer["scale"], size[1] * layer["scale"])
    return scene_layers.closeup_shadow(rect, setting, drawing("shadow_drop"), drawing("shadow_contact"), frame)


# --- the timeline ---------------------------------------------------------------------
ROOM_OF = {}


def build():
    clip_symbols = clips.build_all()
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
        layers.append(backdrop(f"room_{label}", f))
        for spot, rect, what in room["spots"]:
            ROOM_OF[spot] = label
            if what[0] == "clip":
                sym = clip_symbols[what[1]]
                add(label, scene_layers.fitted(what[1], sym, natural_size(sym), rect, f), what[1])
            elif what[0] == "obj":
                k = what[1]
                add(label, scene_layers.object_in(k, clips.obj_symbol(k), rect, f), f"obj{k}")
        for spot, rect, what in room["spots"]:
            x, y, w, h = rect
            add(label, {"child": spot, "symbol": hotspot_symbol(), "frames": f, "x": x, "y": y,
                        "scaleX": round(w / 100, 4), "scaleY": round(h / 100, 4)}, spot)
        for target, direction, x, y in room["nav"]:
            add(label, {"child": target, "symbol": arrow_symbol(direction), "frames": f, "x": x, "y": y},
                target)
    # the cellar: a room without content
    f = FRAME["main5"]
    layers.append(backdrop("room_main5", f))
    add("main5", {"child": "bmain1", "symbol": arrow_symbol("up"), "frames": f, "x": 130, "y": 110}, "bmain1")

    # close-ups
    for n in range(1, 49):
        label = f"zoom{n}"
        f = FRAME[label]
        room = ROOM_OF[label]
        setting = CLOSEUP_SETTING[label]
        layers.append(backdrop(f"closeup_{ROOMS[room]['theme']}_{setting}", f))
        what = next(w for s, r, w in ROOMS[room]["spots"] if s == label)
        if what[0] == "decor":
            layers.append({"svg": drawing(f"decor_{what[1]}"), "frames": f, "x": 200, "y": 90,
                           "width": 320, "height": 320})
        elif what[0] == "obj":
            k = what[1]
            layers.append({"svg": drawing(f"decor_{CLOSEUP_DECOR[k]}"), "frames": f, "x": 180, "y": 100,
                           "width": 360, "height": 330})
            add(label, {"child": f"obj{k}", "symbol": clips.obj_symbol(k), "frames": f,
                        "x": 300, "y": 200, "scale": 1.9}, f"obj{k}")
        else:
            name = what[1]
            sym = clip_symbols[name]
            size = natural_size(sym)
            placed = scene_layers.centred(name, sym, size, (CENTRE[0], CENTRE[1] - 14), (460, 330), 1.35, f)
            layers.append(shadow(placed, size, setting, f))
            add(label, placed, name)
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
                layers.append({"svg": drawing("mousehole"), "frames": f, "x": 590, "y": 380})
    # inspect views
    views = {1: None, 2: "clues", 3: "in3_mc", 4: "in4_mc", 5: "in5_mc", 6: "in6_mc", 7: "shells"}
    for n in range(1, 17):
        label = f"iner{n}"
        f = FRAME[label]
        layers.append({"svg": drawing("item_view_dim"), "frames": f, "x": 0, "y": 44})
        layers.append({"svg": drawing("item_view_card"), "frames": f, "x": 80, "y": 72})
        v = views.get(n)
        if n == 1:
            layers.append({"svg": drawing("basket_clue"), "frames": f, "x": 180, "y": 108})
        elif v in ("clues", "shells"):
            items = (5, 6, 7, 8, 9) if v == "clues" else (26, 28, 30, 31, 32)
            if v == "clues":
                layers.append({"svg": drawing("clue_board"), "frames": f, "x": 130, "y": 160})
            for i, k in enumerate(items):
                sym = shell_part(k) if v == "shells" else clips.part_symbol(k, 84)
                add(label, {"child": f"i{i + 1}", "symbol": sym, "frames": f,
                            "x": 148 + i * 88, "y": 214}, f"i{i + 1}")
        elif v:
            sym = clip_symbols[v]
            add(label, scene_layers.centred(v, sym, natural_size(sym), CENTRE, (480, 320), 1.0, f), v)
    # mini-puzzles
    build_grid(layers, add)
    build_jigsaw(layers, add)
    SYM["Hint61"] = {"layers": [{"svg": drawing("hint61")}]}
    SYM["Hint62"] = {"layers": [{"svg": drawing("hint62")}]}

    # the engine's pieces, and G1's own backdrop for the screens around play
    for label in ("add", "start", "inst", "cong"):
        layers.append({"svg": drawing("g1_screen"), "frames": FRAME[label]})
    game_clip(SYM, layers, children, scene_map)
    scene_layers.inventory_slot(SYM, 39, clips.item_picture)
    return scene_map


def shell_part(k):
    """Shell k of the inspect view "iner7", with the digit it carries (drawn in shell_clue<k>)."""
    name = f"G1ShellClue{k}"
    if name not in SYM:
        SYM[name] = {"layers": [{"svg": drawing(f"shell_clue{k}")}]}
    return name


TILE_VALUES = [15, 92, 50, 43, 75, 77, 6, 62, 38, 90, 86, 56, 1, 82, 83, 84]
PITCH = 58  # from one cell of the grid board to the next; the board's drawing has them there


def build_grid(layers, add):
    tl = [{"svg": drawing("tile61"), "frames": [1, 16]}]
    for k, v in enumerate(TILE_VALUES, 1):
        tl.append({"text": str(v), "literal": True, "frames": k, "font": "Noto Serif", "size": 22, "bold": True,
                   "colour": "#3b2416", "align": "centre", "valign": "middle", "width": 54, "height": 54})
    SYM["G1Tile61"] = {"frames": 17, "handCursor": True, "hitArea": [0, 0, 54, 54], "layers": tl}
    # The carried tile is smaller than a cell and hangs centred on the pointer, so a release
    # over a cell's middle overlaps that cell alone.
    ds = 44
    dl = [{"svg": drawing("tile61_carried"), "frames": [1, 16], "x": -ds // 2, "y": -ds // 2}]
    for k, v in enumerate(TILE_VALUES, 1):
        dl.append({"text": str(v), "literal": True, "frames": k, "font": "Noto Serif", "size": 19, "bold": True,
                   "colour": "#3b2416", "align": "centre", "valign": "middle",
                   "x": -ds // 2, "y": -ds // 2, "width": ds, "height": ds})
    SYM["G1Tile61Carried"] = {"frames": 17, "layers": dl}
    board = []
    bx, by = 40, 70
    for k in range(16):
        r, c = divmod(k, 4)
        board.append((bx + c * PITCH + (14 if c >= 2 else 0), by + r * PITCH + (14 if r >= 2 else 0)))
    tray = [(420 + (k % 4) * PITCH, 70 + (k // 4) * PITCH) for k in range(16)]
    pl = [{"svg": drawing("grid_board")}]
    for k in range(16):
        pl.append({"child": f"i{k + 1}", "symbol": "G1Tile61", "x": tray[k][0], "y": tray[k][1]})
    for k in range(16):
        pl.append({"child": f"h{k + 1}", "symbol": "G1Tile61", "x": board[k][0], "y": board[k][1]})
    SYM["G1GridPuzzle"] = {"layers": pl}
    f = FRAME["zoom61"]
    layers.append({"svg": drawing("closeup_parlour_floor"), "frames": f, "x": 0, "y": 44})
    add("zoom61", {"child": "puzz61", "symbol": "G1GridPuzzle", "frames": f, "x": 0, "y": 44}, "puzz61")
    add("zoom61", {"child": "z61Dmc", "symbol": "G1Tile61Carried", "frames": f, "x": -150, "y": 200}, "z61Dmc")


def jigsaw_pieces():
    """The nineteen pieces of the 320 by 256 picture: three rows of five, a row of four."""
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
    bx, by = 50, 110
    tx, ty = TRAY[0], TRAY[1]
    SYM["G1JigsawTray"] = {"layers": [{"svg": drawing("jigsaw_tray")}]}
    pl = [{"svg": drawing("jigsaw_board")}, {"child": "tray", "symbol": "G1JigsawTray", "x": tx, "y": ty}]
    homes = {}
    for k, (x, y, w, h) in enumerate(jigsaw_pieces(), 1):
        art = drawing(f"jigsaw_piece{k}")
        SYM[f"G1JigsawPiece{k}"] = {"handCursor": True, "hitArea": [0, 0, w, h], "layers": [{"svg": art}]}
        SYM[f"G1JigsawSlot{k}"] = {"layers": [{"svg": art}]}
        pl.append({"child": f"h{k}", "symbol": f"G1JigsawSlot{k}", "x": bx + x, "y": by - 46 + y, "alpha": 0.1})
        homes[k] = (w, h)
    order = [7, 14, 2, 19, 11, 5, 16, 9, 1, 13, 18, 4, 10, 17, 3, 8, 15, 6, 12]
    for k, (x, y) in tray_places(homes, order).items():
        pl.append({"child": f"i{k}", "symbol": f"G1JigsawPiece{k}", "x": x, "y": y})
    SYM["G1Jigsaw"] = {"layers": pl}
    f = FRAME["zoom62"]
    layers.append({"svg": drawing("closeup_garden_floor"), "frames": f, "x": 0, "y": 44})
    add("zoom62", {"child": "puzz62", "symbol": "G1Jigsaw", "frames": f, "x": 0, "y": 44}, "puzz62")


DOC_HEAD = """<!-- Generated by games/g1/art/tools/make_library.py from its tables: edit those and run it again. -->
# G1 art: The Locked Study

G1's art lives in `games/g1/art/`: the drawings in `svg/`, edited by hand in an SVG editor,
and `library.json` (which includes the engine's shared art, `engine/art/library.json`),
written with this page by `games/g1/art/tools/make_library.py` from the tables in that folder
(where the rooms' hotspots, objects and arrows stand, the scene clips and their parts). The
library refers to each drawing by its file name; the generator never writes a drawing.

## Layout

- The stage is 800 by 480. The engine's HUD strip covers the top 44 units and the inventory
  column covers x 720 to 800, so rooms, close-ups, inspect views and the mini-puzzle boards are
  drawn in the area x 0 to 720, y 44 to 480. The small HUD buttons (`infrm_btn`, `helpbtn`,
  `ZORB`) sit at the bottom left; no hotspot lies under them.
- Rooms: a backdrop drawing with the furniture, then the room copies of the close-ups' scene
  clips and free objects (same instance names as in the close-ups, scaled down), then one
  hotspot per close-up (`G1Hotspot`, an undrawn 100 by 100 hit area and the pointing
  hand, scaled to the furniture it covers), then the arrows to other rooms.
- Close-ups: the object in its surroundings, seen nearer: a backdrop of its room's wall, of
  the desk or sideboard top, or of the floor or lawn (`svg/closeup_THEME_SETTING.svg`, as
  `CLOSEUP_SETTING` in `make_library.py` says), the furniture or scene clip at the centre,
  `downbtn` at the bottom. A scene clip casts a shadow placed from the rectangle it fills
  (`shadow_drop` on the wall behind what hangs, `shadow_contact` under what stands); the
  furniture drawings carry their own. Dial-lock close-ups have `lock1` at the right;
  click-puzzle close-ups have the meter `loadMc1` above the clip (12, 32 and 10 frames in
  "zoom4", "zoom20" and "zoom34": frame 1 empty, the last frame full).
- Inspect views: a dark cover and a cream card, `closeBtn` at the card's top right.
- Children that live through play (`mcContent` with the bar, `zoomUI`, `ZORB`, `helpbtn`,
  `infrm_btn`, `Fbmc`, `mcGamePlayUiContainer`, `pauseMc`) are each one layer spanning every
  frame from "game" to "iner16", so they stay the same instances; they lie above the scenes.

## Rooms and their links

| Room | Shows | Links |
|---|---|---|
| "main1" | the study, lit by its window: bookcase with a globe, painting, curtained window, pedestal desk with a quill, fireplace with candlesticks, long-case clock, rug, trapdoor | `main2` (right), `main4` (left), `main5` (the trapdoor) |
| "main2" | the parlour, under a pendant lamp: wall cupboard, seascape, sideboard behind a velvet sofa, lace-covered table, vase on its stand, upright piano, rug | `main1` (left), `main3` (right) |
| "main3" | the kitchen, lit by its window: wall cabinet, copper pans, counter with bread, oven with a kettle, herbs on the sill, bell rack, the jar's shelf, plank door | `main2` (left), `main4` (right) |
| "main4" | the garden under a high sun: the gate in a brick wall, apple tree with bird house, plinth, birdbath, carved stone, shed with crate, bench, woodpile, pond, flowerbed, bush | `main3` (left), `dmain3` (the back door, to "main3"), `main1` (right) |
| "main5" | the cellar, lit down the stairs from the trapdoor: barrels, a shelf of bottles and jars, sacks and a crate; nothing to touch but the way up | `bmain1` (up the stairs, to "main1") |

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
    path = os.path.join(ART_DIR, "..", "..", "..", "docs", "g1-art.md")
    with open(path, "w") as fh:
        fh.write(DOC_HEAD + "\n".join(rows) + "\n")


if __name__ == "__main__":
    try:
        scene_map = build()
    except MissingDrawing as missing:
        sys.exit(f"make_library.py: {missing}")
    write_library(ART_DIR, SYM, "../../../engine/art/library.json")
    write_doc(scene_map)
    print(f"{len(SYM)} symbols, {len(LABELS)} scene frames")
