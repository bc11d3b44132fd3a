"""Writes docs/g3-art.md: the layout in words, then the scene map generated from the timeline,
so the document and the library cannot drift apart."""

HEAD = """# G3 art: Lighthouse Keeper

G3's art lives in `games/g3/art/`: `library.json` (which includes the engine's shared art,
`engine/art/library.json`) and the drawings in `svg/`. Both are written, together with this
page, by `games/g3/art/tools/make_library.py` from the tables in that folder: `g3_rooms.py`
(what stands where in each room), `g3_clips.py` (the scene clips), `g3_pictures.py` (clue
pictures), `g3_puzzles.py` (the mini-puzzle boards) and `g3_kit.py` (dials, buttons, meter).
The furniture, the item pictures and the colours are shared drawing helpers in
`tools/gameart/` (`sea_decor.py`, `sea_icons.py`, `sea_palette.py`). Change a table and run
the script again rather than editing the output.

## Layout

- The stage is 800 by 480. The engine's HUD strip covers the top 44 units and the inventory
  column x 720 to 800, so every scene is drawn in x 0 to 720, y 44 to 480. The small HUD
  buttons (`infrm_btn`, `helpbtn`, `ZORB`) sit at the bottom left (x below 345, y below 428);
  no hotspot lies there.
- The look: whitewash, lighthouse red and white stripes, sea blues; brass for locks and
  meters. Each room has its own backdrop: the keeper's room (whitewashed walls, a red band,
  plank floor), the lamp gallery (a panorama of sea and sky behind iron window bars, the great
  lens, a railing), the stair (a curved white wall with a red spiral band, the wooden stair)
  and the boathouse (dark planks, the water channel, the big door).
- Rooms: the backdrop with the furniture and the small clue pictures, then the room copies of
  the close-ups' scene clips and the free objects (same instance names as in the close-ups,
  scaled to the furniture they stand for), then one hotspot per close-up (`G3Hotspot`, an
  undrawn 100 by 100 hit area and the pointing hand, scaled to the rectangle of its
  furniture), then the two arrows. Hotspots are the topmost pieces of a room, so a touch on a
  hotspot's centre always reaches it; a room copy lies under its hotspot.
- Close-ups: a backdrop in the colours of their room, the scene clip (or the furniture with
  its object, or the clue picture) in the middle, `downbtn` at the bottom. Dial-lock close-ups
  have `lock1` at the right (590, 300); click-puzzle close-ups have the meter `loadMc1` above
  the clip (240, 62), a track that fills towards the lamp at its right end.
- Inspect views: a dark cover and a white card with a red rim, the view's clip or picture on
  it, `closeBtn` at the card's top right.
- Children that live through play (`mcContent` with the bar, `zoomUI`, `ZORB`, `helpbtn`,
  `infrm_btn`, `Fbmc`, `mcGamePlayUiContainer`, `pauseMc`) are each one layer spanning every
  frame from "game" to "iner16", so they stay the same instances; they lie above the scenes.
- The screens around play ("add", "inst", "game", "cong") lie on a dusk sea with the lighthouse; the
  title screen "start" shows the same picture (`titleArt`) over the engine's backdrop, under
  the engine's title text, which the game's setting names "Lighthouse Keeper".

## Rooms and their links

The rooms form a ring: each has an arrow to the next room on its right edge (658, 232) and
one to the previous room on its left edge (6, 232), named after the room it leads to.

| Room | Shows | Left arrow | Right arrow |
|---|---|---|---|
| "main1" | the keeper's room: window on the sea, signal chart, dusty slate, shelf, desk with logbook and maze box, signal box on the sideboard, little safe, red key box, bed, armchair, rug, the keeper's cap on its peg | `main4` | `main2` |
| "main2" | the lamp gallery: the great lens, button console, lamp panel, sixteen-button panel, shape chart, window sill, brass strongbox, toy crate, sea chest | `main1` | `main3` |
| "main3" | the stair: stair top, porthole, tide board, toy shelf, washing line, shape panel, wall cabinet, steps, sweet tin on a stool, fire bucket, fan rack, a coil of rope | `main2` | `main4` |
| "main4" | the boathouse: nets, screwed panel, gate to the sea, morse box, the big `door` with its lock (`zoom40`), lifebuoy locker, coloured keys, tackle box, toy basket, boat under a tarp, oars, a lantern, a coil of rope | `main3` | `main1` |
| "main5" | outside, the lighthouse on its rock (no room leads here) | `main1` | |

## Scene clips

Every scene clip rests on frame 1 and ends on its last frame, where its objects `objN` are
shown. Single and set targets open from frame 2; dial locks and click-moves from their label
"a1" (frame 2); click puzzles from frame 3. `zm10` and `zm16` wait on frame 2 (a lamp lights)
for their mini-puzzle and open from frame 4. No animation runs longer than 2 seconds at 24
frames a second.

| Clip | Symbol | Frames | What it shows |
|---|---|---|---|
| `zm2` | `G3ToyCrate` | 8 | a toy crate; a touch lifts the lid, toy boat `obj5` |
| `zm9` | `G3BuoyLocker` | 8 | a locker with a lifebuoy on its door; a touch opens it, ball `obj13` |
| `zm33` | `G3TarpBoat` | 8 | a rowing boat under a tarpaulin; a touch pulls it back, toy fish `obj32` |
| `zm7` | `G3ScrewPanel` | 10 | a wall panel held by four screws; it drops, key `obj7` |
| `zm8` | `G3KeyBox` | 10 | a red box with a keyhole; the lid lifts, fan `obj8` |
| `zm27` | `G3DustySlate` | 10 | a slate under dust; the dust clears from the grid of numbers that orders `zm28`'s buttons |
| `zm40` | `G3DoorLock` | 12 | the door's lock plate; the key goes in and turns |
| `zm6` | `G3ToyShelf` | 10 | five toy-boat places `i1`..`i5` (items 1 to 5); the drawer drops, screwdriver `obj6` |
| `zm19` | `G3FanRack` | 10 | five fan pegs `i1`..`i5` (items 8 to 12); the cupboard opens, colour plate `obj20` |
| `zm31` | `G3SweetTin` | 10 | four sweet places `i1`..`i4` (items 26 to 29); the lid drops, book `obj30` |
| `zm39` | `G3ToyBasket` | 10 | five toy-fish places `i1`..`i5` (items 31 to 35); the lid folds, door key `obj39` |
| `zm10` | `G3BallMaze` | 12 | a maze box; the ball `ball` shows from frame 2 with a lamp; the drawer opens from frame 4, fan `obj12` |
| `zm16` | `G3ButtonConsole` | 12 | four brass-rimmed button holes `i1`..`i4` (items 15 to 18); lamp from frame 2; the hatch opens from frame 4, knife `obj19` |
| `zm12` | `G3Strongbox` | 10 | five digit dials `q1`..`q5`; the door opens from "a1", Button `obj18` and fan `obj11` |
| `zm22` | `G3WallCabinet` | 10 | five digit dials; clue paper `obj22` |
| `zm32` | `G3SeaChest` | 10 | five digit dials; the lid lifts, toy fish `obj33` |
| `zm38` | `G3SmallSafe` | 10 | two digit dials; toy fish `obj34` |
| `zm20` | `G3TackleBox` | 10 | five colour dials (`G3ColourDial`); sweet `obj26` |
| `zm23` | `G3LampPanel` | 12 | five numbered buttons; torn half `obj23` |
| `zm25` | `G3SignalBox` | 12 | a red button `q1` and a white one `q2`; torn half `obj24` |
| `zm26` | `G3MorseBox` | 12 | a dot button `q1` and a dash button `q2`; duster `obj25` |
| `zm28` | `G3SixteenPanel` | 12 | sixteen plain buttons on a 4 by 4 grid in the order the slate shows; sweet `obj27` |
| `zm30` | `G3ShapePanel` | 12 | nine shape buttons on a 3 by 3 grid; sweets `obj28`, `obj29` |
| `zm36` | `G3ColourKeys` | 12 | red, blue, green and yellow keys `q1`..`q4`; toy fish `obj35` |
| `in1` | `G3ClueNoteBlue` | 8 | a folded note; from "a1" it opens on the strongbox and 2 4 3 6 5 |
| `in5` | `G3ClueNoteRed` | 8 | a folded note; from "a1" it opens on the presses of `zm23`: 1 ×1, 2 ×3, 3 ×6, 4 ×9, 5 ×4 |
| `in7` | `G3BookClue` | 8 | the book; from "a1" it opens on the sea chest and 5 8 6 7 3 |
| `in2` | `G3StitchedSock` | 10 | the striped sock; the stitches are cut from frame 2, fan `obj9` slips out |
| `in3` | `G3TiedBag` | 10 | the sack; the cord falls from frame 2, fan `obj10` |
| `in6` | `G3TornClue` | 1 | the two halves side by side, one row of marks read across: `i1` (dot dash dash dot dot dot) and `i2` (dash dot dash dash dot dash) |
| `door` | `G3BoathouseDoor` | 14 | the boathouse door; it swings open onto the sea from frame 2 |

Dials: `G3DigitDial` has 10 frames (digits 1 to 9, frame 10 blank); `G3ColourDial` has 7
(red, orange, yellow, green, blue, purple, then blank). Click-puzzle buttons have 2 frames (up,
pressed) and the hand cursor. `lock1` (`G3LockButton`) has 2 frames (ready, open). `loadMc1`
has twice as many frames as its puzzle has presses: frame 1 empty, frame f filled f/last, the
last frame full (46, 22, 24, 30, 18 and 44 frames in "zoom23", "zoom25", "zoom26", "zoom28",
"zoom30", "zoom36").

Clues drawn in the scenes: the note of `in1` reads 2 4 3 6 5 (`zm12`); the colour plate of
"iner4" shows orange, green, blue, yellow, purple (`zm20`); the logbook of "zoom21" reads
9 3 4 6 7 (`zm22`); the book of `in7` reads 5 8 6 7 3 (`zm32`); the tide board of "zoom37"
shows 9 at high water and 3 at low water (`zm38`); the signal chart of "zoom24" shows the
red and white flashes R W R R W R W R R W W (`zm25`); the halves of "iner6" show the dots and
dashes of `zm26`; the slate of `zm27` numbers the places of `zm28`'s buttons; the shape chart
of "zoom29" gives the order of `zm30`'s shapes; the note of "iner8" gives the presses of
`zm36`'s coloured keys (red ×6, blue ×4, green ×7, yellow ×5).

## Mini-puzzles

Both boards are drawn in board units at 0, 44 on the stage (like a close-up) and keep clear
of the bottom row of the engine's buttons (y 408 and below on the stage).

- "zoom61": `puzz61` (`G3LensPuzzle`), nine lamps `i1`..`i9` (`G3LensNode`, 52 by 52, frame 1
  lit: the marker stands there, frame 2 dark) and eighteen lines `l1`..`l18` (`G3LensLineN`,
  frame 1 drawn in lamp light, frame 2 a faint dashed line). The lamps stand on a diamond,
  centres on the board: 1 (330, 66); 2, 3, 4 (210 / 330 / 450, 132); 5 (330, 198); 6, 7, 8
  (210 / 330 / 450, 264); 9 (330, 330). A lamp's origin is its centre, so the code's swaps
  and scale tweens turn about the middle. Line n joins the two lamps of the line table and no
  line passes through a third lamp. The lamps are 120 and 66 units apart, so a touch at a
  lamp's centre lands on that lamp alone; the lines lie beneath the lamps.
- "zoom62": `puzz62` (`G3OrderPuzzle`), nine signal buttons `q1`..`q9` (`G3SignalButtonN`,
  84 by 84, frame 1 up, frame 2 pressed and lit); button n shows n lights, and they stand
  shuffled on a 3 by 3 grid 112 units apart (from 176, 30): 6 1 8 / 3 9 4 / 7 2 5. The order
  light `l1` (`G3OrderLight`, frame 1 off, frame 2 on) stands at 560, 120.
- `Hint61` and `Hint62` (272 by 100) are the hint pictures: each time the hint card opens in
  "zoom61" or "zoom62", the engine places the matching one in the card's holder
  `hint_btn.hintHolder`, as `hintPicture`. They show the lens figure with its lit first lamp
  and its red last lamp, every line once; and buttons with one, two, three lights leading on
  to nine.

## Items

`InventorySlot` has 39 frames: frame k shows item k (48 by 48 inside the 56 by 56 slot). The
items of a set look alike, because a set target fills its places in order whichever item of
the set is dropped: every place must look like what was dropped. So toys 1 to 5 ("Toy") are
wooden toy sailboats, fans 8 to 12 red folding fans, Buttons 15 to 18 blue coat buttons,
sweets 26 to 29 pink wrapped sweets and toys 31 to 35 ("toy") stitched toy fish. The others:
screwdriver 6, small brass key 7, beach ball 13, clue papers 14, 21, 22, 36 (a folded note
with a blue, grey, red, green seal), torn halves 23 (left) and 24 (right), knife 19, colour
plate 20, feather duster 25, book 30, striped sock 37, sack 38 and the big iron door key 39.
The objects `objN` in the scenes (`G3ObjN`, 64 by 64, hand cursor) use the same pictures.
"""

SPOTS_HEAD = """
## Hotspots

Each close-up's hotspot, the room it lies in, its rectangle on the stage and what stands
there (in the room and, larger, in the close-up).

| Close-up | Room | Rectangle | What it shows |
|---|---|---|---|
"""

KIND = {"clip": "scene clip", "obj": "object", "clue": "clue picture", "plain": "picture",
        "door_lock": "the door's lock; the close-up shows"}


def spot_rows(rooms):
    rows = []
    spots = {}
    for room, data in rooms.items():
        for label, rect, what in data["spots"]:
            spots[int(label[4:])] = (label, room, rect, what)
    for n in sorted(spots):
        label, room, (x, y, w, h), what = spots[n]
        if what[0] == "obj":
            shown = f"object `obj{what[1]}` on the {what[2].replace('_', ' ')}"
        elif what[0] in ("clip", "door_lock"):
            shown = f"{KIND[what[0]]} `{what[1]}`"
        else:
            shown = f"{KIND[what[0]]}: {what[1].replace('_', ' ')}"
        rows.append(f'| "{label}" | "{room}" | {x}, {y}, {w} x {h} | {shown} |')
    return "\n".join(rows) + "\n"


CHECK = """
## Checking the art

The test program `tests/g3art/` loads the library with the engine's art, checks the names,
frames and geometry above (every path of the scene map below, touches at the centres of
hotspots, objects, controls and mini-puzzle pieces, the ring of rooms, animation lengths),
and renders every scene with the HUD in place to `g3art_scenes/` in the folder it runs from:
`<label>.png` as the scene first shows, `<label>_done.png` with its clips on their last
frames (and the hint card open in the mini-puzzles), `zoom61_hint.png` and `zoom62_hint.png`
with the hint card opened by a touch in play, and `items.png` with every item.
"""

MAP_HEAD = """
## Scene map

Every labelled frame of `gameMc`, in timeline order, with the instance paths on it.

| Scene | Frame | Instances |
|---|---|---|
"""

FINISHED_HEAD = """
## Objects of finished clips

The objects a scene clip shows on its last frame, by scene.

| Scene | Objects |
|---|---|
"""


def write(path, labels, frame, scene_map, rooms):
    rows = []
    for label in labels:
        names = ", ".join(f"`{p}`" for p in scene_map.get(label, []))
        rows.append(f'| "{label}" | {frame[label]} | {names} |')
    finished = []
    for label in labels:
        objs = scene_map.get(label + "@last")
        if objs:
            finished.append(f'| "{label}" | ' + ", ".join(f"`{p}`" for p in objs) + " |")
    with open(path, "w") as fh:
        fh.write(HEAD + CHECK + SPOTS_HEAD + spot_rows(rooms) + MAP_HEAD + "\n".join(rows) + "\n" + FINISHED_HEAD + "\n".join(finished) + "\n")
