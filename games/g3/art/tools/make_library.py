#!/usr/bin/env python3
"""Writes G3's art library (../library.json) and docs/g3-art.md from the tables in this
folder: the timeline, its labels, the instance names, where each piece stands, the hit areas
and the frames. The drawings in ../svg/ are the artist's files; the library refers to them by
name and this script never writes one. Run it again after changing a table."""
import os
import sys

from drawings import ART, MissingDrawing, drawing
from gameart import scene_layers
from gameart.engine_pieces import AREA
from gameart.library_file import write_library
from gameart.timeline import LABELS, FRAME, game_clip, named_parts
import g3_kit as K
import g3_clips
import g3_puzzles
from g3_rooms import ROOMS, ARROW_AT, CLOSEUP_SETTING
import g3_doc

SYM = K.SYM

LOCKS = {"zm12", "zm20", "zm22", "zm32", "zm38"}
CLICK_PUZZLES = {"zm23": 23, "zm25": 11, "zm26": 12, "zm28": 15, "zm30": 9, "zm36": 22}
# The meter grows by 2 a right press, so a full meter has twice the presses as frames.
METER_FRAMES = {name: 2 * presses for name, presses in CLICK_PUZZLES.items()}

# Inspect views shown as a picture (svg/picture_NAME.svg) rather than a clip.
PICTURE_VIEWS = {4: "colour_plate", 8: "press_counts36"}
CLIP_VIEWS = {1: "in1", 2: "in2", 3: "in3", 5: "in5", 6: "in6", 7: "in7"}

# Where an object rests on its furniture in a close-up (the furniture is drawn 330 high from
# y 80): on a surface at that height, centred on a mat, or hanging from a line.
OBJECT_REST = {"shelf": ("on", 0.60), "sill": ("on", 0.56), "step": ("on", 0.52), "bed": ("on", 0.46),
               "armchair": ("on", 0.56), "floor_mat": ("mid", 0.6), "rug": ("mid", 0.5),
               "hook_line": ("hang", 0.25)}
OBJECT_SIZE = 64 * 1.9


def object_top(decor):
    how, at = OBJECT_REST[decor]
    y = 80 + at * 330
    return round({"on": y - 0.9 * OBJECT_SIZE, "mid": y - OBJECT_SIZE / 2, "hang": y - 10}[how], 1)


def backdrop(name, frame):
    """A drawing that fills the play area on one frame."""
    return {"svg": drawing(name), "frames": frame, "x": AREA[0], "y": AREA[1]}


def shadow(rect, setting, frame):
    return scene_layers.closeup_shadow(rect, setting, drawing("shadow_drop"), drawing("shadow_contact"), frame)


def fitted_rect(layer, symbol):
    w, h = K.size_of(symbol)
    return layer["x"], layer["y"], w * layer["scale"], h * layer["scale"]


# --- room pieces ----------------------------------------------------------------------------

def hotspot(label, rect, frame):
    return scene_layers.hotspot(label, rect, frame, scene_layers.hotspot_symbol(SYM, "G3Hotspot"))


def arrow(target, side, frame):
    x, y = ARROW_AT[side]
    return {"child": target, "symbol": scene_layers.arrow_symbol(SYM, "G3", side, drawing(f"arrow_{side}")), "frames": frame, "x": x, "y": y}


def fit(symbol, rect, frame, name, limit=None):
    return scene_layers.fitted(name, symbol, K.size_of(symbol), rect, frame, limit)


# --- the timeline -----------------------------------------------------------------------------

ROOM_OF = {}
SPOT_OF = {}


def build():
    clips = g3_clips.build_all()
    layers, children, scene_map = [], [], {}

    def add(label, layer, path):
        children.append(layer)
        scene_map.setdefault(label, []).append(path)
        if layer["symbol"] != "G3Hotspot":
            scene_map[label].extend(named_parts(SYM, layer["symbol"], path, ("i", "q", "l")))
            # the objects a clip shows on its last frame, listed apart for the docs
            for inner in SYM.get(layer["symbol"], {}).get("layers", []):
                if inner.get("child", "").startswith("obj"):
                    scene_map.setdefault(label + "@last", []).append(f"{path}.{inner['child']}")

    # rooms: backdrop, room copies and free objects, hotspots, arrows
    for label, room in ROOMS.items():
        f = FRAME[label]
        layers.append(backdrop(f"room_{label}", f))
        if "door" in room:
            add(label, fit(clips["door"], room["door"], f, "door"), "door")
        for spot, rect, what in room["spots"]:
            ROOM_OF[spot] = label
            SPOT_OF[spot] = what
            if what[0] == "clip":
                add(label, fit(clips[what[1]], rect, f, what[1]), what[1])
            elif what[0] == "obj":
                k = what[1]
                add(label, scene_layers.object_in(k, K.obj_symbol(k), rect, f), f"obj{k}")
        for spot, rect, what in room["spots"]:
            add(label, hotspot(spot, rect, f), spot)
        for target, side in room["nav"]:
            add(label, arrow(target, side, f), target)
    # main5: the gallery's outside, seen from the rock; it leads back indoors
    f = FRAME["main5"]
    layers.append(backdrop("room_main5", f))
    add("main5", arrow("main1", "left", f), "main1")

    # close-ups
    for n in range(1, 49):
        label = f"zoom{n}"
        f = FRAME[label]
        room = ROOMS[ROOM_OF[label]]
        what = SPOT_OF[label]
        setting = CLOSEUP_SETTING[label]
        layers.append(backdrop(f"closeup_{room['theme']}_{setting}", f))
        kind = what[0]
        if kind == "plain":
            layers.append({"svg": drawing(f"decor_{what[1]}"), "frames": f, "x": 200, "y": 70,
                           "width": 320, "height": 320})
        elif kind == "clue":
            layers.append(shadow((140, 76, 440, 322), setting, f))
            layers.append({"svg": drawing(f"picture_{what[1]}"), "frames": f, "x": 140, "y": 76,
                           "width": 440, "height": 322})
        elif kind == "obj":
            k = what[1]
            layers.append({"svg": drawing(f"decor_{what[2]}"), "frames": f, "x": 180, "y": 80,
                           "width": 360, "height": 330})
            add(label, {"child": f"obj{k}", "symbol": K.obj_symbol(k), "frames": f,
                        "x": 299, "y": object_top(what[2]), "scale": 1.9}, f"obj{k}")
        else:
            name = what[1]
            sym = clips[name]
            top = 100 if name in CLICK_PUZZLES else 64
            right = 560 if name in LOCKS else 700
            placed = fit(sym, (20, top, right - 20, 400 - top), f, name, 1.4)
            layers.append(shadow(fitted_rect(placed, sym), setting, f))
            add(label, placed, name)
            if name in LOCKS:
                add(label, {"child": "lock1", "symbol": K.lock_button(), "frames": f, "x": 590, "y": 300}, "lock1")
            if name in CLICK_PUZZLES:
                add(label, {"child": "loadMc1", "symbol": K.meter(METER_FRAMES[name]), "frames": f,
                            "x": 240, "y": 62}, "loadMc1")

    # inspect views
    for n in range(1, 17):
        label = f"iner{n}"
        f = FRAME[label]
        layers.extend(scene_layers.inspect_backing(drawing("item_view_dim"), drawing("item_view_card"), f))
        if n in CLIP_VIEWS:
            v = CLIP_VIEWS[n]
            add(label, fit(clips[v], (130, 100, 460, 310), f, v, 1.3), v)
        else:
            layers.append({"svg": drawing(f"picture_{PICTURE_VIEWS.get(n, 'plain_card')}"), "frames": f,
                           "x": 150, "y": 98, "width": 420, "height": 308})

    # mini-puzzles, on a close-up backdrop of their room
    for label, board, theme in (("zoom61", g3_puzzles.lens_board(), "keeper"),
                                ("zoom62", g3_puzzles.order_board(), "gallery")):
        f = FRAME[label]
        layers.append(backdrop(f"closeup_{theme}_wall", f))
        add(label, {"child": "puzz" + label[4:], "symbol": board, "frames": f, "x": 0, "y": 44}, "puzz" + label[4:])
    g3_puzzles.hints()

    # the screens around play: dusk over the sea, the lighthouse on its rock
    screen = drawing("g3_screen")
    for label in ("add", "inst", "game", "cong"):
        layers.append({"svg": screen, "frames": FRAME[label]})
    SYM["G3TitleArt"] = {"layers": [{"svg": screen}]}
    # The title screen shows the lighthouse over the engine's panelled wall.
    game_clip(SYM, layers, children, scene_map, title_art="G3TitleArt")
    scene_layers.inventory_slot(SYM, 39, K.icon_svg)
    return scene_map


if __name__ == "__main__":
    try:
        scene_map = build()
    except MissingDrawing as e:
        sys.exit(f"make_library: {e}")
    # "size" is the clips' natural size, kept for placing them here; the engine has no use for it
    write_library(ART, SYM, "../../../engine/art/library.json", drop=("size",))
    g3_doc.write(os.path.join(ART, "..", "..", "..", "docs", "g3-art.md"), LABELS, FRAME, scene_map, ROOMS)
    print(f"{len(SYM)} symbols, {len(LABELS)} scene frames")
