"""Writes docs/g2-art.md: the layout in words, then tables made from the generator's own
tables, so that the page always says what the library holds."""
import os

import puzzles
from rooms import ROOMS

HERE = os.path.dirname(os.path.abspath(__file__))
DOC = os.path.join(HERE, "..", "..", "..", "..", "docs", "g2-art.md")

HEAD = """# G2 art: Clockwork Cellar

G2's art lives in `games/g2/art/`: `library.json` (which includes the engine's shared art,
`engine/art/library.json`) and the drawings in `svg/`. Both are written by
`games/g2/art/tools/make_library.py` from the tables in that folder (`rooms.py`: what stands
where in each room; `scene_clips.py`: the boxes, locks and receptacles; `items.py`: the item
pictures; `clues.py`: the clue pictures; `puzzles.py`: the two mini-puzzle boards and their
hint pictures; `touch_targets.py`: where the touch targets lie, for the generator's checks).
Change a table and run the script again rather than editing the output; it also rewrites
this page.
The furniture of the cellar (brick vaults, workbench, clocks, gears) is shared drawing code in
`tools/gameart/workshop.py`.

The look: a clockmaker's cellar workshop under brick vaults, lit by warm lamp light, with
brass gears, clocks and clockwork eggs. The title screen lays its own picture (`titleArt`)
over the engine's wall; the title text itself is the game's setting "Clockwork Cellar".

## Layout

- The stage is 800 by 480. The engine's HUD strip covers the top 44 units and the inventory
  column x 720 to 800, so every scene is drawn in x 0 to 720, y 44 to 480. The small HUD
  buttons (`infrm_btn`, `helpbtn`, `ZORB`) sit at the bottom left (x below 345, y below 420):
  no hotspot lies there, none in the top 58 units under the HUD's rail, and no hotspot's
  centre under the notice the HUD shows in rooms at the start of a game (230..490 x 60..104).
  No part of any touch target of a play scene (hotspots, arrows, objects, dials, buttons,
  tiles, cells, direction buttons, on any frame of the clips they lie in) reaches under the
  launcher's home button (756..798 x 1..43, at the right end of the HUD strip), which lies over every game the launcher opens;
  the generator refuses a layout that puts one there.
- Rooms: one backdrop drawing (brick wall, vaults, floor, lamp light, and the furniture of
  every spot drawn where its close-up's content stands), then the room copies of the scene
  clips and the free objects (same instance names as in the close-ups, scaled down), then one
  hotspot per close-up (`G2Hotspot`, an undrawn hit area and the pointing hand,
  scaled over the furniture it opens), then the two arrows. The generator refuses a room whose
  hotspots or arrows overlap one another or reach under the HUD, so a touch at a hotspot's
  centre always opens its own close-up; copies and objects lie beneath the hotspots.
- Close-ups: a backdrop in the colours of their room and, in the middle, what the room's spot
  shows: the scene clip (up to 1.3 times its size), the furniture with the object on it, the
  clue picture or the plain piece of furniture; `downbtn` at the bottom. Dial-lock close-ups
  have `lock1` at the right (620, 330); click-puzzle close-ups have the meter `loadMc1` above
  the clip (240, 66).
- Inspect views: a dark cover and a dark oak card with a brass rim; `closeBtn` at the card's
  top right.
- The engine's pieces that live through play (`mcContent` with the bar, `zoomUI`, `ZORB`,
  `helpbtn`, `infrm_btn`, `Fbmc`, `mcGamePlayUiContainer`, `pauseMc`) are each one layer
  spanning every frame from "game" to "iner16", so they stay the same instances; they lie
  above the scenes.

## Rooms and their links

The four rooms form a ring: the right arrow of each leads to the next room
("main1" → "main2" → "main3" → "main4" → "main1"), the left arrow to the previous one.
Arrows are named after the room they lead to.

"""

CLIPS = """
## Scene clips

Every scene clip rests on frame 1 and ends on its last frame, where its object `objN` (if any)
is shown and can be touched. Receptacles and the key box open from frame 2, dial locks and the
scroll from their label "a1" (frame 2), the click puzzles from frame 2 (`zm4_mc` from frame 3).
No opening lasts more than two seconds at 24 frames a second. Dials, buttons and parts are one
instance over every frame of their clip.

| Clip | Symbol | Frames | What it shows |
|---|---|---|---|
| `zm6_mc` | `G2ClockChest` | {zm6_mc} | a red chest; five clock dials `q1`..`q5` (`G2Dial13Clock`: 1..12, frame 13 blank); the lid lifts from "a1", egg `obj4` |
| `zm9_mc` | `G2NumberSafe` | {zm9_mc} | an iron safe; five dials `q1`..`q5` (`G2Dial16Cream`: 1..15, frame 16 blank); the lid lifts from "a1", puzzle piece `obj7` |
| `zm18_mc` | `G2DotChest` | {zm18_mc} | a blue chest; five dials (`G2Dial10Cream`: 1..9, frame 10 blank); egg `obj15` |
| `zm24_mc` | `G2NoteChest` | {zm24_mc} | an oak chest; five dials (1..9); egg `obj21` |
| `zm26_mc` | `G2ColourCabinet` | {zm26_mc} | a violet cabinet; twelve dials `q1`..`q12` in two rows of six (`G2DialColour`, 6 frames: red circle, blue square, green triangle, gold diamond, violet star, blank); egg `obj22` |
| `zm32_mc` | `G2RomanSafe` | {zm32_mc} | a green safe; five dials (1..9); the button `obj26` |
| `zm8_mc` | `G2EggStand` | {zm8_mc} | an egg stand with five cups, parts `i1`..`i5` (eggs 1..5); the hatch drops from frame 2, scroll `obj6` |
| `zm27_mc` | `G2EggCradle` | {zm27_mc} | a cradle with four cups, parts `i1`..`i4` (eggs 14, 15, 21, 22); the hatch drops, puzzle piece `obj23` |
| `zm16_mc` | `G2GearFrame` | {zm16_mc} | four sockets, parts `i1`..`i4` (pieces 7, 8, 12, 13); a lamp lights at frame 3, where the clip waits; the door opens from frame 4 onto a great gear, egg `obj14` |
| `zm33_mc` | `G2ExitDoor` | {zm33_mc} | the way out: sockets for pieces 23, 24, 25 and the button, parts `i1`..`i4`; a lamp at frame 3; the iron door opens from frame 4 onto daylight |
| `zm13_mc` | `G2KeyBox` | {zm13_mc} | a brass-bound box with a keyhole; the lid lifts from frame 2, clue piece `obj11` |
| `zm4_mc` | `G2OrderCabinet` | {zm4_mc} | gear buttons `q1`..`q5` (`G2PressButtonN`, frame 2 pressed) under a door that opens from frame 3, egg `obj3` |
| `zm14_mc` | `G2TwinCabinet` | {zm14_mc} | buttons `q1`, `q2`; the door opens from frame 2, puzzle piece `obj12` |
| `zm29_mc` | `G2CountCabinet` | {zm29_mc} | buttons `q1`..`q4`; the door opens from frame 2, puzzle piece `obj24` |
| `in1_mc` | `G2Scroll` | {in1_mc} | a rolled scroll; from "a1" it unrolls to show 2 9 12 13 8 |

The meters `loadMc1` (`G2MeterN`) have {meters} frames in "zoom4", "zoom14" and "zoom29":
frame 1 empty, the last frame full, so frame 2m shows m presses of the sequence made.

## Clues

| Scene | Clue | Tells |
|---|---|---|
| "zoom3" | a note with five numbered gear buttons and arrows | press `zm4_mc` 5, 4, 2, 3, 1 |
| "zoom5" | five clocks, each with one red hand | dials of `zm6_mc`: 4, 10, 2, 5, 3 |
| "iner1" | the unrolled scroll | dials of `zm9_mc`: 2, 9, 12, 13, 8 |
| "zoom17" | five brass tags, each punched with holes | dials of `zm18_mc`: 3, 6, 9, 4, 5 |
| "iner3" | the five clue pieces 16..20 in order, numbered 1..5 beneath | dials of `zm24_mc`: 7, 5, 2, 4, 6 |
| "zoom25" | twelve coloured lamps in two rows of six | dials of `zm26_mc`: blue square, gold diamond, violet star, green triangle, blue, gold / blue, gold, green, gold, green, blue (2 4 5 3 2 4 2 4 3 4 3 2) |
| "zoom31" | a brass plaque in clock numerals | dials of `zm32_mc`: III VI II IV V |
| "iner2" | the two halves of a torn note, pieces 9 and 11 | press `zm14_mc` 2 2 1 1 1 2 2 1 1 |
| "zoom28" | a chalkboard: each button and its strokes | press `zm29_mc` 1 three times, 2 four times, 3 twice, 4 three times |

## Mini-puzzles

"""

ITEMS = """
## Items

`InventorySlot` has 26 frames: frame k shows item k (48 by 48 inside the 56 by 56 slot). The
objects `objN` in the scenes (`G2ObjN`, 64 by 64, hand cursor) and the parts of the
receptacles and inspect views (`G2PartN_size`) use the same pictures: clockwork eggs with a
brass band (1 to 5) or a silver band (14, 15, 21, 22), the red-ribboned scroll (6), jigsaw
pieces (7, 8, 12, 13 and 23, 24, 25, each its own colour), torn notes (the halves 9 and 11
with their numbers; 16 to 20 each with one digit), the brass key (10) and the red button (26).

## Scene map

Every labelled frame of `gameMc`, in timeline order, with the instance paths on it.

| Scene | Frame | Instances |
|---|---|---|
"""


def rooms_table():
    rows = ["| Room | Shows | Close-ups (hotspots) | Links |", "|---|---|---|---|"]
    for label, room in ROOMS.items():
        spots = ", ".join(f"`{s}`" for s, _, _ in room["spots"])
        links = ", ".join(f"`{t}` ({d})" for t, d, _, _ in room["nav"])
        rows.append(f'| "{label}" | {room["title"]}: {shows(room)} | {spots} | {links} |')
    rows.append('| "main5" | an alcove with an arched door; no arrow leads here | none | `main1` (left) |')
    lines = "\n".join(rows) + "\n\nPlain close-ups and the furniture each shows:\n\n"
    lines += "| Close-up | Room | Shows |\n|---|---|---|\n"
    for label, room in ROOMS.items():
        for spot, _, what in room["spots"]:
            if what[0] == "decor":
                lines += f'| "{spot}" | "{label}" | {what[1].replace("_", " ")} |\n'
    return lines


def shows(room):
    parts = []
    for _, _, what in room["spots"]:
        if what[0] == "clip":
            parts.append(f"`{what[1]}`")
        elif what[0] == "obj":
            where = "in" if what[2] in ("drawer", "toolbox") else "on"
            parts.append(f"`obj{what[1]}` {where} the {what[2].replace('_', ' ')}")
        elif what[0] == "clue":
            parts.append(f"the {what[1]} clue")
        else:
            parts.append(what[1].replace("_", " "))
    return ", ".join(parts)


def puzzles_text(moves):
    b = puzzles.BOARD
    grid = "\n".join("  " + " ".join("#" if ch == "#" else "." for ch in line) for line in b)
    return f"""- "zoom61": `puzz61` (`G2TurningTiles`) holds the tiles `n1`..`n36` (`G2Tile61_k`),
  six rows of six in reading order, {puzzles.TILE} units square and {puzzles.TILE_PITCH} apart (4 units of gap, so a
  touch at a tile's centre is that tile's alone). Each tile is a piece of a clock picture;
  frame 1 shows it the right way up and frames 2, 3 and 4 turned by 90, 180 and 270 degrees
  clockwise about its centre, so a click (next frame) turns it a quarter clockwise. Every
  tile carries a brass rivet in its top left corner when it is right. The finished picture is
  shown at the left, above the translated rule "Turn every tile the right way up".
- "zoom62": `puzz62` (`G2SlidingGears`) holds the cells `q1`..`q60` and the direction buttons
  `h1` (up), `h2` (right), `h3` (down) and `h4` (left), arranged as a cross at the left with
  the translated rule "Slide each gear to its coloured frame" and the four gears beneath; the board
  stands at the right, clear of the corner the launcher's home button covers. The
  board is {len(b[0])} columns by {len(b)} rows of {puzzles.CELL}-unit cells, {puzzles.CELL_PITCH} apart, with gaps in the floor
  (`#`); cells are numbered in reading order, skipping the gaps:

  ```
{grid}
  ```

  A cell (`G2Cell62`, 5 frames) shows its empty floor on frame 1 and the gears on frames 2
  (red, circle), 3 (blue, square), 4 (green, triangle) and 5 (gold, diamond). On frames 2
  to 5 it has the markers `n1`..`n4`: thin bars (12 by 8) that reach from the cell's edge 4
  units into the neighbouring cell in directions 1 to 4 and no further, so each overlaps
  that one cell only and lies away from its centre; a marker towards a gap or the edge
  overlaps no cell. A marker is a child of its gear's cell, so a touch on those 4 units at
  the edge of a cell next to a gear reaches the gear; the cells' centres are always their
  own. The target cells `q4`, `q5`, `q56`, `q57` are framed in their gear's
  colour and show its ghost (`G2Cell62TargetN`). The start layout needs {moves} slides at the fewest.
- Hints: the library holds `Hint61` and `Hint62` ({puzzles.HINT_SIZE[0]} by {puzzles.HINT_SIZE[1]}, drawn from their top left),
  which the engine places in the hint card's holder `hint_btn.hintHolder` as `hintPicture`
  each time the card opens in "zoom61" or "zoom62". `Hint61` shows one tile in its four
  turns, its rivet drawn large, with the taps that bring each back the right way up (3, 2, 1,
  done: rivet top left). `Hint62` shows a small map of the board with each gear's framed
  cell in its colour, and a row where a gear slides on until another gear stops it, with
  the translated words "A gear slides on until a gear, a gap or the edge stops it". Neither gives a
  tile's turns or a slide of the puzzle itself.
"""


def write(scene_map, frame, labels, moves, clip_frames, meters):
    rows = []
    for label in labels:
        names = ", ".join(f"`{p}`" for p in scene_map.get(label, []))
        rows.append(f'| "{label}" | {frame[label]} | {names} |')
    with open(DOC, "w") as fh:
        fh.write(HEAD + rooms_table() + CLIPS.format(meters=meters, **clip_frames) + puzzles_text(moves) + ITEMS + "\n".join(rows) + "\n")
