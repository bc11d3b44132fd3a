#!/usr/bin/env python3
"""Writes G2's art library (../library.json) and docs/g2-art.md from the tables in this
folder. The drawings in ../svg/ are the artists' own files: the library refers to them by
name and this script never writes one. Run it again after changing a table."""
import sys

from drawings import ART, MissingDrawing, drawing, size, strays
from gameart import scene_layers
from gameart.engine_pieces import AREA, CENTRE
from gameart.library_file import write_library
from gameart.scene_layers import fit
from gameart.timeline import LABELS, FRAME, game_clip, named_parts
import puzzles
from rooms import CLOSEUP_SETTING, ROOMS, STAND_TOP
import scene_clips
import touch_targets

SYM = scene_clips.SYM
ARROW = 56
# Places no hotspot may reach: the HUD buttons at the bottom left of play, the HUD strip
# with its rail, and the notice the HUD shows in rooms at the start of a game.
HUD_ZONES = [(0, 420, 345, 60), (0, 0, 800, 58)]
NOTICE = (230, 60, 260, 44)
# The launcher's home button, which lies over every game it opens and takes the touches there.
HOME = (756, 1, 42, 42)

DIAL_LOCKS = ("zm6_mc", "zm9_mc", "zm18_mc", "zm24_mc", "zm26_mc", "zm32_mc")
METERS = {"zm4_mc": 10, "zm14_mc": 18, "zm29_mc": 24}


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def touches(a, b):
    """Overlapping or sharing an edge, as the stage's bounding-box hit test counts it."""
    return a[0] <= b[0] + b[2] and b[0] <= a[0] + a[2] and a[1] <= b[1] + b[3] and b[1] <= a[1] + a[3]


def hotspot(label, rect, frame):
    return scene_layers.hotspot(label, rect, frame, scene_layers.hotspot_symbol(SYM, "G2Hotspot"))


def arrow_symbol(direction):
    return scene_layers.arrow_symbol(SYM, "G2", direction, drawing(f"arrow_{direction}"), ARROW)


def fit_clip(symbol, rect, frame, name):
    return scene_layers.fitted(name, symbol, natural_size(symbol), rect, frame)


def natural_size(symbol):
    return scene_layers.natural_size(SYM, symbol, size)


def object_on_stand(k, stand, rect, frame, size):
    """Item k resting on its furniture drawn in rect."""
    x, y, w, h = rect
    top = y + h * STAND_TOP[stand] / 100
    return {"child": f"obj{k}", "symbol": scene_clips.obj_symbol(k), "frames": frame,
            "x": round(x + w / 2 - size / 2, 1), "y": round(top - size * 0.92, 1),
            "scale": round(size / 64, 4)}


def check_room(label, room):
    """Hotspots stand apart, clear of the arrows and the HUD, so each takes its own touch."""
    rects = [(s, r) for s, r, _ in room["spots"]]
    rects += [(t, (x, y, ARROW, ARROW)) for t, _, x, y in room["nav"]]
    for i, (a, ra) in enumerate(rects):
        assert ra[0] >= 0 and ra[0] + ra[2] <= 720 and ra[1] + ra[3] <= 480, (label, a)
        for zone in HUD_ZONES:
            assert not overlaps(ra, zone), (label, a, "under the HUD")
        cx, cy = ra[0] + ra[2] / 2, ra[1] + ra[3] / 2
        assert not overlaps((cx, cy, 1, 1), NOTICE), (label, a, "centre under the notice")
        for b, rb in rects[i + 1:]:
            assert not overlaps(ra, rb), (label, a, b)


def check_home_button():
    """No touch target of a play scene reaches under the launcher's home button, on any
    frame of the clips it lies in: a touch there goes home instead."""
    under = []
    for label in LABELS:
        if not label.startswith(("main", "zoom", "iner")):
            continue
        for path, rect in touch_targets.touch_targets(SYM, "gameMc", [FRAME[label]]):
            if touches(rect, HOME):
                under.append(f"{label}: {path} at {tuple(round(v, 1) for v in rect)}")
    assert not under, "under the launcher's home button:\n  " + "\n  ".join(under)


def shadow(rect, setting, frame):
    return scene_layers.closeup_shadow(rect, setting, drawing("shadow_drop"), drawing("shadow_contact"), frame)


def closeup_content(label, what, f, add, layers):
    """What a close-up shows, drawn big in the middle of the view, with its shadow."""
    kind = what[0]
    setting = CLOSEUP_SETTING[label]
    if kind == "decor":
        rect = next(r for s, r, w in all_spots() if s == label)
        s, x, y = fit(rect[2], rect[3], (160, 70, 400, 330))
        layers.append(shadow((x, y, rect[2] * s, rect[3] * s), setting, f))
        layers.append({"svg": drawing(f"decor_{what[1]}"), "frames": f,
                       "x": round(x, 1), "y": round(y, 1), "width": round(rect[2] * s, 1),
                       "height": round(rect[3] * s, 1)})
    elif kind == "obj":
        k, stand = what[1], what[2]
        rect = next(r for s, r, w in all_spots() if s == label)
        s, x, y = fit(rect[2], rect[3], (180, 100, 360, 300))
        big = (round(x, 1), round(y, 1), round(rect[2] * s, 1), round(rect[3] * s, 1))
        # a hung stand casts its shadow from its shelf down, not from the air above it
        top = big[3] * STAND_TOP[stand] / 100 if setting == "wall" else 0
        layers.append(shadow((big[0], big[1] + top, big[2], big[3] - top), setting, f))
        layers.append({"svg": drawing(f"decor_{stand}"), "frames": f,
                       "x": big[0], "y": big[1], "width": big[2], "height": big[3]})
        add(label, object_on_stand(k, stand, big, f, 120), f"obj{k}")
    elif kind == "clue":
        art = drawing(f"clue_{what[1]}")
        vw, vh = size(art)
        s, x, y = fit(vw, vh, (90, 90, 540, 300))
        layers.append(shadow((x, y, vw * s, vh * s), setting, f))
        layers.append({"svg": art, "frames": f, "x": round(x, 1),
                       "y": round(y, 1), "width": round(vw * s, 1), "height": round(vh * s, 1)})
    else:
        name = what[1]
        sym = CLIP_SYMBOL[name]
        w, h = natural_size(sym)
        placed = scene_layers.centred(name, sym, (w, h), (CENTRE[0], CENTRE[1] - 6), (440, 300), 1.3, f)
        layers.append(shadow((placed["x"], placed["y"], w * placed["scale"], h * placed["scale"]), setting, f))
        add(label, placed, name)
        if name in DIAL_LOCKS:
            add(label, {"child": "lock1", "symbol": scene_clips.lock_button_symbol(), "frames": f,
                        "x": 620, "y": 330}, "lock1")
        if name in METERS:
            add(label, {"child": "loadMc1", "symbol": scene_clips.meter_symbol(METERS[name]), "frames": f,
                        "x": 240, "y": 66}, "loadMc1")


def all_spots():
    for room in ROOMS.values():
        yield from room["spots"]


CLIP_SYMBOL = {}
ROOM_OF = {}
MOVES = []  # the fewest slides that solve the sliding board


def build():
    CLIP_SYMBOL.update(scene_clips.build_all())
    layers = []      # gameMc's drawing layers (drawn beneath its children)
    children = []
    scene_map = {}   # label -> instance paths, for the docs and the tests

    def add(label, layer, path=None):
        children.append(layer)
        if path:
            scene_map.setdefault(label, []).append(path)
            if label.startswith(("zoom", "iner")) and layer["symbol"] != "G2Hotspot":
                scene_map[label].extend(named_parts(SYM, layer["symbol"], path, ("i", "q", "h", "n")))

    for label, room in ROOMS.items():
        check_room(label, room)
        f = FRAME[label]
        layers.append({"svg": drawing(f"room_{label}"), "frames": f, "x": AREA[0], "y": AREA[1]})
        for spot, rect, what in room["spots"]:
            ROOM_OF[spot] = label
            if what[0] == "clip":
                add(label, fit_clip(CLIP_SYMBOL[what[1]], rect, f, what[1]), what[1])
            elif what[0] == "obj":
                add(label, object_on_stand(what[1], what[2], rect, f, min(rect[2] * 0.55, 46)), f"obj{what[1]}")
        for spot, rect, what in room["spots"]:
            add(label, hotspot(spot, rect, f), spot)
        for target, direction, x, y in room["nav"]:
            add(label, {"child": target, "symbol": arrow_symbol(direction), "frames": f, "x": x, "y": y},
                target)
    # "main5": an alcove no arrow leads to; its arrow returns to the workbench vault
    f = FRAME["main5"]
    layers.append({"svg": drawing("room_main5"), "frames": f, "x": AREA[0], "y": AREA[1]})
    add("main5", {"child": "main1", "symbol": arrow_symbol("left"), "frames": f, "x": 6, "y": 226}, "main1")

    for n in range(1, 49):
        label = f"zoom{n}"
        f = FRAME[label]
        room = ROOM_OF[label]
        layers.append(closeup_backdrop(ROOMS[room]["theme"], CLOSEUP_SETTING[label], f))
        what = next(w for s, _, w in ROOMS[room]["spots"] if s == label)
        closeup_content(label, what, f, add, layers)

    build_inspect_views(layers, add)
    build_mini_puzzles(layers, add)

    screen = drawing("g2_screen")
    for label in ("add", "start", "inst", "cong"):
        layers.append({"svg": screen, "frames": FRAME[label]})
    # the title screen's own picture lies over the engine's panelled wall
    SYM["G2TitleArt"] = {"layers": [{"svg": drawing("g2_title_art")}]}
    game_clip(SYM, layers, children, scene_map, title_art="G2TitleArt")
    check_home_button()
    scene_layers.inventory_slot(SYM, 26, scene_clips.icon_svg)
    return scene_map


def closeup_backdrop(theme, setting, frame):
    return {"svg": drawing(f"closeup_{theme}_{setting}"), "frames": frame, "x": AREA[0], "y": AREA[1]}


def build_inspect_views(layers, add):
    for n in range(1, 17):
        label = f"iner{n}"
        f = FRAME[label]
        layers.extend(scene_layers.inspect_backing(drawing("item_view_dim"), drawing("item_view_card"), f))
        if n == 1:
            sym = CLIP_SYMBOL["in1_mc"]
            w, h = natural_size(sym)
            add(label, {"child": "in1_mc", "symbol": sym, "frames": f, "x": round(360 - w / 2),
                        "y": round(262 - h / 2)}, "in1_mc")
        elif n == 2:
            for i, k in enumerate((9, 11)):
                add(label, {"child": f"i{i + 1}", "symbol": scene_clips.part_symbol(k, 200), "frames": f,
                            "x": 202 + i * 112, "y": 160}, f"i{i + 1}")
        elif n == 3:
            for i, k in enumerate(range(16, 21)):
                add(label, {"child": f"i{i + 1}", "symbol": scene_clips.part_symbol(k, 92), "frames": f,
                            "x": 120 + i * 98, "y": 196}, f"i{i + 1}")
            layers.append({"svg": drawing("clue_order_marks"), "frames": f, "x": 115, "y": 300})
        else:
            layers.append({"svg": drawing("empty_view"), "frames": f, "x": 260, "y": 162})


def build_mini_puzzles(layers, add):
    f = FRAME["zoom61"]
    layers.append(closeup_backdrop("gallery", "wall", f))
    add("zoom61", {"child": "puzz61", "symbol": puzzles.build_tiles(), "frames": f, "x": 0, "y": 44}, "puzz61")
    f = FRAME["zoom62"]
    layers.append(closeup_backdrop("boiler", "wall", f))
    add("zoom62", {"child": "puzz62", "symbol": puzzles.build_slider(), "frames": f, "x": 0, "y": 44}, "puzz62")
    puzzles.build_hints()
    moves = puzzles.solve_board()
    assert moves, "the sliding board cannot be solved"
    MOVES.append(moves)


def main():
    try:
        scene_map = build()
    except MissingDrawing as e:
        sys.exit(f"make_library.py: {e}")
    write_library(ART, SYM, "../../../engine/art/library.json")
    import docs  # noqa: E402
    clip_frames = {name: SYM[sym]["frames"] for name, sym in CLIP_SYMBOL.items()}
    meters = ", ".join(str(METERS[c]) for c in ("zm4_mc", "zm14_mc")) + f" and {METERS['zm29_mc']}"
    docs.write(scene_map, FRAME, LABELS, MOVES[0], clip_frames, meters)
    print(f"{len(SYM)} symbols, {len(LABELS)} scene frames")
    unused = strays(referred(SYM))
    if unused:
        print("drawings in svg/ that the library does not show: " + ", ".join(unused))


def referred(symbols):
    return {layer["svg"] for sym in symbols.values() for layer in sym.get("layers", []) if "svg" in layer}


if __name__ == "__main__":
    main()
