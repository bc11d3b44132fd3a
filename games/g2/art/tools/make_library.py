#!/usr/bin/env python3
"""Writes G2's art library (../library.json), its drawings (../svg/) and docs/g2-art.md from
the tables in this folder. Run it again after changing a table; the output is what the game
loads."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "gameart"))
import art_common  # noqa: E402
art_common.set_output(os.path.join(HERE, ".."))
from art_common import P, svg, box, text  # noqa: E402
OUT = art_common.OUT
import clues  # noqa: E402
import items  # noqa: E402
import puzzles  # noqa: E402
import scene_clips  # noqa: E402
import touch_targets  # noqa: E402
import workshop  # noqa: E402
from library_file import clear_drawings, write_library  # noqa: E402
import scene_layers  # noqa: E402
from engine_pieces import AREA, CENTRE  # noqa: E402
from scene_layers import fit  # noqa: E402
from timeline import LABELS, FRAME, game_clip, named_parts  # noqa: E402
from rooms import ROOMS, STAND_TOP, THEMES  # noqa: E402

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


def place(inner, vw, vh, rect):
    s, x, y = fit(vw, vh, rect)
    return f'<g transform="translate({x:.1f},{y:.1f}) scale({s:.4f})">{inner}</g>'


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def touches(a, b):
    """Overlapping or sharing an edge, as the stage's bounding-box hit test counts it."""
    return a[0] <= b[0] + b[2] and b[0] <= a[0] + a[2] and a[1] <= b[1] + b[3] and b[1] <= a[1] + a[3]


# --- pictures -------------------------------------------------------------------------

def wall_and_floor(theme, w, h, floor_at, seed=0):
    t = THEMES[theme]
    lx, ly = t["lamp"]
    flags = "".join(f'<line x1="0" y1="{y}" x2="{w}" y2="{y}" stroke="{t["line"]}" stroke-width="2"/>'
                    for y in range(int(floor_at) + 24, h, 30))
    flags += "".join(f'<line x1="{x + (int(x / 90) % 2) * 20}" y1="{floor_at}" x2="{x - 60}" y2="{h}" stroke="{t["line"]}" stroke-width="2"/>'
                     for x in range(60, w + 120, 110))
    return (workshop.brick_wall(w, floor_at, t["brick"], seed)
            + workshop.vault(w, floor_at, 3)
            + f'<rect x="0" y="{floor_at}" width="{w}" height="{h - floor_at}" fill="{t["floor"]}"/>{flags}'
            f'<rect x="0" y="{floor_at - 6}" width="{w}" height="8" fill="{P["woodDk"]}"/>'
            + workshop.lamp_glow(lx, ly, 300)
            + f'<radialGradient id="dark" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
              f'<stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>'
              f'<rect width="{w}" height="{h}" fill="url(#dark)"/>')


def spot_picture(what, rect):
    """The furniture a spot shows in its room (objects and scene clips are children)."""
    kind = what[0]
    if kind == "decor":
        return box(*rect, workshop.WORKSHOP[what[1]]())
    if kind == "obj":
        return box(*rect, workshop.WORKSHOP[what[2]]())
    if kind == "clue":
        vw, vh, body = clues.CLUES[what[1]]()
        return place(body, vw, vh, rect)
    return ""


def room_backdrop(label, room):
    w, h = AREA[2], AREA[3]
    body = wall_and_floor(room["theme"], w, h, 300 - AREA[1], seed=FRAME[label])
    if room["theme"] == "boiler":
        body += (f'<rect x="0" y="{262 - AREA[1]}" width="{w}" height="16" fill="#8a6a4a" stroke="#2a1a0e" stroke-width="1.6"/>'
                 + "".join(f'<rect x="{x}" y="{256 - AREA[1]}" width="14" height="28" fill="{P["brassDk"]}"/>' for x in (30, 250, 480)))
    if room["theme"] == "boiler":
        body += "".join(f'<rect x="{x}" y="0" width="14" height="{262 - AREA[1]}" fill="#7a5c40" stroke="#2a1a0e" stroke-width="1.6"/>'
                        for x in (236, 478))
        body += (f'<circle cx="243" cy="{206 - AREA[1]}" r="13" fill="{P["cream"]}" stroke="{P["brassDk"]}" stroke-width="3"/>'
                 f'<path d="M243 {206 - AREA[1]} L250 {198 - AREA[1]}" stroke="{P["red"]}" stroke-width="2"/>')
    if room["theme"] == "gallery":
        top = 300 - AREA[1] - 72
        body += (f'<rect x="0" y="{top}" width="{w}" height="72" fill="{P["wood"]}"/>'
                 f'<rect x="0" y="{top}" width="{w}" height="6" fill="{P["woodHi"]}" stroke="#2a1a0e" stroke-width="1.2"/>'
                 + "".join(f'<rect x="{x + 8}" y="{top + 14}" width="64" height="48" rx="3" fill="none" stroke="{P["woodDk"]}" stroke-width="2.5"/>'
                           for x in range(0, w, 80)))
    if room["theme"] == "store":
        body += f'<rect x="{230}" y="{222 - AREA[1]}" width="330" height="8" fill="{P["woodHi"]}" stroke="#2a1a0e" stroke-width="1.6"/>'
    for name, x, y, bw, bh in room["decor"]:
        body += box(x - AREA[0], y - AREA[1], bw, bh, workshop.WORKSHOP[name]())
    for _, rect, what in room["spots"]:
        body += spot_picture(what, (rect[0] - AREA[0], rect[1] - AREA[1], rect[2], rect[3]))
    return svg(f"room_{label}", w, h, body)


def closeup_backdrop(theme):
    w, h = AREA[2], AREA[3]
    return svg(f"closeup_{theme}", w, h, wall_and_floor(theme, w, h, 318, seed=3))


def hotspot_symbol():
    return scene_layers.hotspot_symbol(SYM, "G2Hotspot")


def arrow_drawing(turn):
    """The room arrow, pointing right before it is turned by turn degrees."""
    return (f'<circle cx="28" cy="28" r="25" fill="{P["woodDk"]}" fill-opacity="0.85" stroke="{P["brass"]}" stroke-width="3"/>'
            f'<path d="M20 16 L38 28 L20 40 Z" fill="{P["brassHi"]}" transform="rotate({turn} 28 28)"/>')


def arrow_symbol(direction):
    return scene_layers.arrow_symbol(SYM, "G2", direction, arrow_drawing, ARROW)


def hotspot(label, rect, frame):
    return scene_layers.hotspot(label, rect, frame, hotspot_symbol())


def fit_clip(symbol, rect, frame, name):
    return scene_layers.fitted(name, symbol, natural_size(symbol), rect, frame)


def natural_size(symbol):
    return scene_layers.natural_size(SYM, symbol)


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


def closeup_content(label, what, f, add, layers):
    """What a close-up shows, drawn big in the middle of the view."""
    kind = what[0]
    if kind == "decor":
        rect = next(r for s, r, w in all_spots() if s == label)
        s, x, y = fit(rect[2], rect[3], (160, 70, 400, 330))
        layers.append({"svg": svg(f"decor_{what[1]}", 100, 100, workshop.WORKSHOP[what[1]]()), "frames": f,
                       "x": round(x, 1), "y": round(y, 1), "width": round(rect[2] * s, 1),
                       "height": round(rect[3] * s, 1)})
    elif kind == "obj":
        k, stand = what[1], what[2]
        rect = next(r for s, r, w in all_spots() if s == label)
        s, x, y = fit(rect[2], rect[3], (180, 100, 360, 300))
        big = (round(x, 1), round(y, 1), round(rect[2] * s, 1), round(rect[3] * s, 1))
        layers.append({"svg": svg(f"decor_{stand}", 100, 100, workshop.WORKSHOP[stand]()), "frames": f,
                       "x": big[0], "y": big[1], "width": big[2], "height": big[3]})
        add(label, object_on_stand(k, stand, big, f, 120), f"obj{k}")
    elif kind == "clue":
        vw, vh, body = clues.CLUES[what[1]]()
        s, x, y = fit(vw, vh, (90, 90, 540, 300))
        layers.append({"svg": svg(f"clue_{what[1]}", vw, vh, body), "frames": f, "x": round(x, 1),
                       "y": round(y, 1), "width": round(vw * s, 1), "height": round(vh * s, 1)})
    else:
        name = what[1]
        sym = CLIP_SYMBOL[name]
        add(label, scene_layers.centred(name, sym, natural_size(sym), (CENTRE[0], CENTRE[1] - 6),
                                        (440, 300), 1.3, f), name)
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
        layers.append({"svg": room_backdrop(label, room), "frames": f, "x": AREA[0], "y": AREA[1]})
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
    w, h = AREA[2], AREA[3]
    layers.append({"svg": svg("room_main5", w, h, wall_and_floor("workbench", w, h, 256, 5)
                              + box(250, 60, 220, 200, workshop.arch_door())),
                   "frames": f, "x": AREA[0], "y": AREA[1]})
    add("main5", {"child": "main1", "symbol": arrow_symbol("left"), "frames": f, "x": 6, "y": 226}, "main1")

    for n in range(1, 49):
        label = f"zoom{n}"
        f = FRAME[label]
        room = ROOM_OF[label]
        layers.append({"svg": closeup_backdrop(ROOMS[room]["theme"]), "frames": f, "x": AREA[0], "y": AREA[1]})
        what = next(w for s, _, w in ROOMS[room]["spots"] if s == label)
        closeup_content(label, what, f, add, layers)

    build_inspect_views(layers, add)
    build_mini_puzzles(layers, add)

    screen = svg("g2_screen", 800, 480, screen_backdrop())
    for label in ("add", "start", "inst", "cong"):
        layers.append({"svg": screen, "frames": FRAME[label]})
    # the title screen's own picture lies over the engine's panelled wall
    SYM["G2TitleArt"] = {"layers": [{"svg": svg("g2_title_art", 800, 480, title_art())}]}
    game_clip(SYM, layers, children, scene_map, title_art="G2TitleArt")
    check_home_button()
    scene_layers.inventory_slot(SYM, 26, scene_clips.icon_svg)
    return scene_map


def build_inspect_views(layers, add):
    backing = scene_layers.inspect_drawings("#3a2618", P["brass"], 5, P["brassDk"], "#120a06", 0.82)
    for n in range(1, 17):
        label = f"iner{n}"
        f = FRAME[label]
        layers.extend(scene_layers.inspect_backing(backing, f))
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
            layers.append({"svg": svg("clue_order_marks", 490, 40, "".join(
                workshop.gear(49 + i * 98, 20, 19, 9, P["brassDk"], False) + text(49 + i * 98, 27, str(i + 1), 18, P["cream"])
                for i in range(5))), "frames": f, "x": 115, "y": 300})
        else:
            layers.append({"svg": svg("empty_view", 200, 200, workshop.gear(100, 100, 80, 16, P["brassDk"])
                                      + workshop.gear(100, 100, 36, 10, P["brass"])),
                           "frames": f, "x": 260, "y": 162})


def build_mini_puzzles(layers, add):
    f = FRAME["zoom61"]
    layers.append({"svg": closeup_backdrop("gallery"), "frames": f, "x": AREA[0], "y": AREA[1]})
    add("zoom61", {"child": "puzz61", "symbol": puzzles.build_tiles(), "frames": f, "x": 0, "y": 44}, "puzz61")
    f = FRAME["zoom62"]
    layers.append({"svg": closeup_backdrop("boiler"), "frames": f, "x": AREA[0], "y": AREA[1]})
    add("zoom62", {"child": "puzz62", "symbol": puzzles.build_slider(), "frames": f, "x": 0, "y": 44}, "puzz62")
    puzzles.build_hints()
    moves = puzzles.solve_board()
    assert moves, "the sliding board cannot be solved"
    MOVES.append(moves)


def screen_backdrop():
    return (workshop.brick_wall(800, 480, "#6e3422", 7) + workshop.vault(800, 480, 4, opacity=0.45)
            + workshop.lamp_glow(400, 200, 380)
            + workshop.gear(690, 380, 90, 18, P["brassDk"]) + workshop.gear(560, 430, 56, 12, P["brass"])
            + f'<g transform="translate(40,330) scale(2.2)">{items.clockwork_egg("#d9534f", P["brass"])}</g>'
            + f'<g transform="translate(140,360) scale(1.6)">{items.clockwork_egg("#4f86c6", P["brass"])}</g>')


def title_art():
    """The cellar behind the title screen's panels: vaults, a lamp, gears and a shelf of
    clockwork eggs in the corners the panels leave free."""
    eggs = "".join(f'<g transform="translate({28 + i * 56},{334}) scale(0.9)">{items.clockwork_egg(c, b)}</g>'
                   for i, (c, b) in enumerate(items.EGGS[k] for k in (1, 14, 3, 15, 5)))
    return (workshop.brick_wall(800, 480, "#7e4230", 11) + workshop.vault(800, 480, 4, opacity=0.4)
            + workshop.lamp_glow(250, 200, 330)
            + f'<rect x="0" y="418" width="800" height="62" fill="#3a2418"/>'
            + workshop.gear(40, 40, 74, 16, P["brassDk"]) + workshop.gear(118, 92, 34, 10, P["brass"])
            + workshop.gear(760, 470, 96, 18, P["brassDk"]) + workshop.gear(690, 392, 40, 11, P["brass"])
            + box(700, 0, 70, 110, workshop.hanging_lamp())
            + f'<rect x="14" y="386" width="300" height="10" fill="{P["woodHi"]}" stroke="#2a1a0e" stroke-width="1.6"/>{eggs}'
            + f'<radialGradient id="edge" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="#000" stop-opacity="0"/>'
              f'<stop offset="1" stop-color="#000" stop-opacity="0.5"/></radialGradient><rect width="800" height="480" fill="url(#edge)"/>')


if __name__ == "__main__":
    clear_drawings(OUT)
    scene_map = build()
    write_library(OUT, SYM, "../../../engine/art/library.json")
    import docs  # noqa: E402
    clip_frames = {name: SYM[sym]["frames"] for name, sym in CLIP_SYMBOL.items()}
    meters = ", ".join(str(METERS[c]) for c in ("zm4_mc", "zm14_mc")) + f" and {METERS['zm29_mc']}"
    docs.write(scene_map, FRAME, LABELS, MOVES[0], clip_frames, meters)
    print(f"{len(SYM)} symbols, {len(LABELS)} scene frames")
