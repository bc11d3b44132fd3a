#!/usr/bin/env python3
"""Writes G3's art library (../library.json), its drawings (../svg/) and docs/g3-art.md from
the tables in this folder. Run it again after changing a table; the output is what the game
loads."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "gameart"))
import art_common  # noqa: E402
art_common.set_output(os.path.join(HERE, ".."))
from art_common import svg, box  # noqa: E402
from sea_palette import S  # noqa: E402
import sea_decor  # noqa: E402
from library_file import clear_drawings, write_library  # noqa: E402
import scene_layers  # noqa: E402
from engine_pieces import AREA  # noqa: E402
from timeline import LABELS, FRAME, game_clip, named_parts  # noqa: E402
import g3_kit as K  # noqa: E402
import g3_clips  # noqa: E402
import g3_pictures  # noqa: E402
import g3_puzzles  # noqa: E402
from g3_rooms import ROOMS, ARROW_AT  # noqa: E402
import g3_doc  # noqa: E402

SYM = K.SYM
ART = art_common.OUT

LOCKS = {"zm12", "zm20", "zm22", "zm32", "zm38"}
CLICK_PUZZLES = {"zm23": 23, "zm25": 11, "zm26": 12, "zm28": 15, "zm30": 9, "zm36": 22}
# The meter grows by 2 a right press, so a full meter has twice the presses as frames.
METER_FRAMES = {name: 2 * presses for name, presses in CLICK_PUZZLES.items()}

# --- backdrops ----------------------------------------------------------------------------

THEMES = {
    # wall, second wall colour, floor
    "keeper": (S["wash"], S["washDk"], S["plank"]),
    "gallery": (S["sky"], S["seaLt"], S["ironDk"]),
    "stair": (S["white"], S["washDk"], S["shadow"]),
    "boathouse": (S["woodDk"], S["wood"], S["sea"]),
    "outside": (S["sky"], S["seaLt"], S["sea"]),
}


def backdrop_base(theme):
    wall, wall2, floor = THEMES[theme]
    w, h = AREA[2], AREA[3]
    fy = h * 0.7
    if theme == "keeper":
        return (f'<rect width="{w}" height="{h}" fill="{wall}"/>'
                f'<rect y="{fy - 40}" width="{w}" height="40" fill="{S["red"]}" opacity="0.85"/>'
                f'<rect y="{fy - 44}" width="{w}" height="5" fill="{S["white"]}"/>'
                f'<rect y="{fy}" width="{w}" height="{h - fy}" fill="{floor}"/>'
                + "".join(f'<line x1="0" y1="{y}" x2="{w}" y2="{y}" stroke="#000" stroke-opacity="0.18"/>'
                          for y in range(int(fy) + 18, h, 20))
                + f'<rect y="0" width="{w}" height="16" fill="{S["woodDk"]}"/>')
    if theme == "gallery":
        panes = "".join(f'<rect x="{x}" y="0" width="8" height="{fy}" fill="{S["ironDk"]}"/>' for x in range(0, w, 120))
        return (sea_decor.sea_view(0, 0, w, fy)
                + f'<path d="M520 {fy * 0.58} l10 -20 l10 20 Z" fill="{S["white"]}"/>'
                + sea_decor.gulls(150, 30) + sea_decor.gulls(470, 18)
                + panes + f'<rect y="{fy * 0.2}" width="{w}" height="6" fill="{S["ironDk"]}"/>'
                f'<rect y="{fy}" width="{w}" height="{h - fy}" fill="{floor}"/>'
                + "".join(f'<line x1="{x}" y1="{fy}" x2="{x * 1.2 - 72}" y2="{h}" stroke="{S["iron"]}" stroke-width="2"/>' for x in range(0, w + 60, 60))
                + f'<rect y="{fy - 4}" width="{w}" height="8" fill="{S["red"]}"/>')
    if theme == "stair":
        shade = "".join(f'<rect x="{x}" y="0" width="40" height="{fy}" fill="{S["ink"]}" opacity="{abs(x - 340) / 2400:.3f}"/>'
                        for x in range(0, w, 40))
        return (f'<rect width="{w}" height="{h}" fill="{wall}"/>' + shade
                + f'<path d="M0 {fy - 120} Q360 {fy - 200} 720 {fy - 150} L720 {fy - 126} Q360 {fy - 176} 0 {fy - 96} Z" fill="{S["red"]}"/>'
                f'<rect y="{fy}" width="{w}" height="{h - fy}" fill="{floor}"/>'
                + "".join(f'<path d="M{x} {fy} L{x - 30} {h}" stroke="{S["washDk"]}" stroke-width="2"/>' for x in range(40, w + 40, 70)))
    if theme == "boathouse":
        planks = "".join(f'<rect x="{x}" y="0" width="38" height="{fy}" fill="{wall2 if (x // 40) % 2 else wall}"/>' for x in range(0, w, 40))
        return (planks + f'<rect y="{fy}" width="{w}" height="{h - fy}" fill="{S["plank"]}"/>'
                f'<path d="M330 {fy} L560 {fy} L600 {h} L300 {h} Z" fill="{floor}"/>'
                + "".join(f'<path d="M{330 + i * 10} {fy + 20 + i * 22} q20 -6 40 0 t40 0 t40 0 t40 0" fill="none" stroke="{S["seaLt"]}" stroke-width="2"/>' for i in range(5))
                + f'<rect y="{fy - 6}" width="{w}" height="8" fill="{S["woodDk"]}"/>')
    return (sea_decor.sea_view(0, 0, w, h))


def decor_into(name, x, y, w, h):
    return box(x - AREA[0], y - AREA[1], w, h, sea_decor.DECOR[name]())


def picture_into(name, x, y, w, h):
    return (f'<g transform="translate({x - AREA[0]:.1f},{y - AREA[1]:.1f}) scale({w / g3_pictures.W:.4f},{h / g3_pictures.H:.4f})">'
            f'{g3_pictures.PICTURES[name]()}</g>')


def room_backdrop(label, room):
    body = backdrop_base(room["theme"])
    body += "".join(decor_into(*d) for d in room["decor"])
    for spot, (x, y, w, h), what in room["spots"]:
        if what[0] == "plain":
            body += decor_into(what[1], x, y, w, h)
        elif what[0] == "clue":
            body += picture_into(what[1], x, y, w, h)
    return svg(f"room_{label}", AREA[2], AREA[3], body)


def closeup_backdrop(theme):
    wall, wall2, floor = THEMES[theme]
    w, h = AREA[2], AREA[3]
    body = (f'<rect width="{w}" height="{h}" fill="{wall}"/>'
            f'<rect x="0" y="{h * 0.72}" width="{w}" height="{h * 0.28}" fill="{floor}"/>'
            f'<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.7"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="0.5"/></radialGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#v)"/>')
    return svg(f"closeup_{theme}", w, h, body)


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


# --- room pieces ----------------------------------------------------------------------------

def hotspot_symbol():
    return scene_layers.hotspot_symbol(SYM, "G3Hotspot")


def arrow_drawing(turn):
    """The room arrow, pointing right before it is turned by turn degrees."""
    return (f'<circle cx="28" cy="28" r="25" fill="{S["red"]}" fill-opacity="0.9" stroke="{S["white"]}" stroke-width="4"/>'
            f'<path d="M21 15 L39 28 L21 41 Z" fill="{S["white"]}" transform="rotate({turn} 28 28)"/>')


def arrow_symbol(direction):
    return scene_layers.arrow_symbol(SYM, "G3", direction, arrow_drawing)


def hotspot(label, rect, frame):
    return scene_layers.hotspot(label, rect, frame, hotspot_symbol())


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
        layers.append({"svg": room_backdrop(label, room), "frames": f, "x": AREA[0], "y": AREA[1]})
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
            x, y = ARROW_AT[side]
            add(label, {"child": target, "symbol": arrow_symbol(side), "frames": f, "x": x, "y": y}, target)
    # main5: the gallery's outside, seen from the rock; it leads back indoors
    f = FRAME["main5"]
    layers.append({"svg": svg("room_main5", AREA[2], AREA[3],
                              backdrop_base("outside") + picture_into("plain_card", 220, 90, 300, 220)),
                   "frames": f, "x": AREA[0], "y": AREA[1]})
    add("main5", {"child": "main1", "symbol": arrow_symbol("left"), "frames": f,
                  "x": ARROW_AT["left"][0], "y": ARROW_AT["left"][1]}, "main1")

    # close-ups
    for n in range(1, 49):
        label = f"zoom{n}"
        f = FRAME[label]
        room = ROOMS[ROOM_OF[label]]
        what = SPOT_OF[label]
        layers.append({"svg": closeup_backdrop(room["theme"]), "frames": f, "x": AREA[0], "y": AREA[1]})
        kind = what[0]
        if kind == "plain":
            layers.append({"svg": svg(f"decor_{what[1]}", 100, 100, sea_decor.DECOR[what[1]]()),
                           "frames": f, "x": 200, "y": 70, "width": 320, "height": 320})
        elif kind == "clue":
            layers.append({"svg": svg(f"picture_{what[1]}", g3_pictures.W, g3_pictures.H,
                                      g3_pictures.PICTURES[what[1]]()),
                           "frames": f, "x": 140, "y": 76, "width": 440, "height": 322})
        elif kind == "obj":
            k = what[1]
            layers.append({"svg": svg(f"decor_{what[2]}", 100, 100, sea_decor.DECOR[what[2]]()),
                           "frames": f, "x": 180, "y": 80, "width": 360, "height": 330})
            add(label, {"child": f"obj{k}", "symbol": K.obj_symbol(k), "frames": f,
                        "x": 299, "y": object_top(what[2]), "scale": 1.9}, f"obj{k}")
        else:
            name = what[1]
            sym = clips[name]
            top = 100 if name in CLICK_PUZZLES else 64
            right = 560 if name in LOCKS else 700
            add(label, fit(sym, (20, top, right - 20, 400 - top), f, name, 1.4), name)
            if name in LOCKS:
                add(label, {"child": "lock1", "symbol": K.lock_button(), "frames": f, "x": 590, "y": 300}, "lock1")
            if name in CLICK_PUZZLES:
                add(label, {"child": "loadMc1", "symbol": K.meter(METER_FRAMES[name]), "frames": f,
                            "x": 240, "y": 62}, "loadMc1")

    # inspect views
    backing = scene_layers.inspect_drawings(S["white"], S["red"], 6, S["seaLt"], S["night"], 0.85)
    views = {1: "in1", 2: "in2", 3: "in3", 4: "colour_plate", 5: "in5", 6: "in6", 7: "in7",
             8: "press_counts36"}
    for n in range(1, 17):
        label = f"iner{n}"
        f = FRAME[label]
        layers.extend(scene_layers.inspect_backing(backing, f))
        v = views.get(n, "plain_card")
        if v in g3_pictures.PICTURES:
            layers.append({"svg": svg(f"picture_{v}", g3_pictures.W, g3_pictures.H, g3_pictures.PICTURES[v]()),
                           "frames": f, "x": 150, "y": 98, "width": 420, "height": 308})
        else:
            add(label, fit(clips[v], (130, 100, 460, 310), f, v, 1.3), v)

    # mini-puzzles, on a close-up backdrop of their room
    for label, board, theme in (("zoom61", g3_puzzles.lens_board(), "keeper"),
                                ("zoom62", g3_puzzles.order_board(), "gallery")):
        f = FRAME[label]
        layers.append({"svg": closeup_backdrop(theme), "frames": f, "x": 0, "y": 44})
        add(label, {"child": "puzz" + label[4:], "symbol": board, "frames": f, "x": 0, "y": 44}, "puzz" + label[4:])
    g3_puzzles.lens_hint()
    g3_puzzles.order_hint()

    # the screens around play
    screen = svg("g3_screen", 800, 480, screen_backdrop())
    for label in ("add", "inst", "game", "cong"):
        layers.append({"svg": screen, "frames": FRAME[label]})
    SYM["G3TitleArt"] = {"layers": [{"svg": screen}]}
    # The title screen shows the lighthouse over the engine's panelled wall.
    game_clip(SYM, layers, children, scene_map, title_art="G3TitleArt")
    scene_layers.inventory_slot(SYM, 39, K.icon_svg)
    return scene_map


def screen_backdrop():
    """Dusk over the sea, the lighthouse on its rock on the right, its beam across the sky."""
    return (f'<defs><linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{S["night"]}"/>'
            f'<stop offset="1" stop-color="{S["skyDusk"]}"/></linearGradient></defs>'
            f'<rect width="800" height="330" fill="url(#dusk)"/>'
            f'<rect y="330" width="800" height="150" fill="{S["seaDk"]}"/>'
            + "".join(f'<path d="M{x} {350 + (x * 7) % 110} q12 -5 24 0" fill="none" stroke="{S["seaLt"]}" stroke-width="2"/>' for x in range(10, 800, 53))
            + f'<path d="M600 150 L800 90 L800 230 Z" fill="{S["lamp"]}" opacity="0.25"/>'
            f'<path d="M640 350 Q700 300 790 330 L800 480 L600 480 Z" fill="{S["ironDk"]}"/>'
            f'<g transform="translate(650,120) scale(2)">{g3_pictures.lighthouse()}</g>')


if __name__ == "__main__":
    clear_drawings(ART)
    scene_map = build()
    # "size" is the clips' natural size, kept for placing them here; the engine has no use for it
    write_library(ART, SYM, "../../../engine/art/library.json", drop=("size",))
    g3_doc.write(os.path.join(ART, "..", "..", "..", "docs", "g3-art.md"), LABELS, FRAME, scene_map, ROOMS)
    print(f"{len(SYM)} symbols, {len(LABELS)} scene frames")
