"""G2's two mini-puzzle boards: 36 turning tiles of a clock picture ("zoom61") and four
sliding gears on a board of 60 cells with gaps ("zoom62"); and their hint cards. The boards,
tiles, cells and hint pictures are the drawings named after them (tiles61_board.svg,
tile61_1.svg, ...)."""
import collections

from gameart.text_layers import text_layer
from palette import P
from drawings import drawing
import scene_clips

SYM = scene_clips.SYM

# --- "zoom61": turning tiles ------------------------------------------------------------
TILE = 50          # a tile's side
TILE_PITCH = 54    # tiles stand 4 units apart, so a touch at a tile's centre is that tile's
TILES_AT = (368, 40)  # the board's top left inside puzz61
PREVIEW_AT = (74, 34)
PREVIEW_SIDE = 200


def tile_symbol(k):
    """Tile k: frame 1 the right way up, frames 2 to 4 turned by 90, 180 and 270 degrees
    clockwise about the tile's centre."""
    art = drawing(f"tile61_{k}")
    offsets = {1: (0, 0), 2: (TILE, 0), 3: (TILE, TILE), 4: (0, TILE)}
    layers = [{"svg": art, "frames": f, "x": dx, "y": dy, "rotation": 90 * (f - 1)}
              for f, (dx, dy) in offsets.items()]
    name = f"G2Tile61_{k}"
    SYM[name] = {"frames": 4, "handCursor": True, "hitArea": [0, 0, TILE, TILE], "layers": layers}
    return name


def tile_positions():
    x0, y0 = TILES_AT
    return {k: (x0 + ((k - 1) % 6) * TILE_PITCH, y0 + ((k - 1) // 6) * TILE_PITCH) for k in range(1, 37)}


def build_tiles():
    x0p, y0p = PREVIEW_AT
    pw = PREVIEW_SIDE
    layers = [{"svg": drawing("tiles61_board")},
              text_layer("tilesRule", x0p + pw / 2, y0p + pw + 66, 19, P["cream"], 270, lines=2,
                         family="Noto Serif", bold=True),
              text_layer("tilesRivet", x0p + pw / 2 + 14, y0p + pw + 100, 15, P["brassHi"], 236)]
    for k, (x, y) in tile_positions().items():
        layers.append({"child": f"n{k}", "symbol": tile_symbol(k), "x": x, "y": y})
    SYM["G2TurningTiles"] = {"layers": layers}
    return "G2TurningTiles"


# --- "zoom62": sliding gears --------------------------------------------------------------
# The board: '.' a cell, '#' a gap in the floor. Cells are numbered q1 to q60 in reading
# order. A gear slides until the next cell in its direction is a gap, the edge or another
# gear.
BOARD = ["..........",
         "....#...#.",
         "......#...",
         "#.#...#...",
         "..#.....#.",
         "....#.#...",
         ".........."]
CELL = 40
CELL_PITCH = 46    # 6 units between cells: a marker reaches 4 units into its neighbour only
# The board stands at the right and the direction buttons at the left, beneath the corner
# where the room view begins.
BOARD_AT = (232, 42)
DIRECTIONS = {1: (0, -1), 2: (1, 0), 3: (0, 1), 4: (-1, 0)}  # h1 up, h2 right, h3 down, h4 left
BUTTONS_AT = {1: (90, 60), 2: (156, 126), 3: (90, 192), 4: (24, 126)}
LEGEND_X = 118     # the centre of the column under the buttons
PIECES = (2, 3, 4, 5)  # the cells' frames of the red, blue, green and gold gears
START = {53: 2, 60: 3, 1: 4, 8: 5}
TARGET = {4: 2, 5: 3, 56: 4, 57: 5}


def board_cells():
    """Cell number -> (column, row)."""
    cells = [(c, r) for r, line in enumerate(BOARD) for c, ch in enumerate(line) if ch == "."]
    return {k: rc for k, rc in enumerate(cells, 1)}


def solve_board():
    """The fewest slides from the start layout to the target one, by breadth-first search."""
    cells = board_cells()
    at = {v: k for k, v in cells.items()}
    order = sorted(START.values())
    start = tuple(next(c for c, p in START.items() if p == piece) for piece in order)
    goal = tuple(next(c for c, p in TARGET.items() if p == piece) for piece in order)
    seen = {start: 0}
    queue = collections.deque([start])
    while queue:
        state = queue.popleft()
        if state == goal:
            return seen[state]
        taken = set(state)
        for i in range(len(state)):
            for dx, dy in DIRECTIONS.values():
                c, r = cells[state[i]]
                while at.get((c + dx, r + dy)) not in (None, *taken):
                    c, r = c + dx, r + dy
                if (c, r) != cells[state[i]]:
                    nxt = state[:i] + (at[(c, r)],) + state[i + 1:]
                    if nxt not in seen:
                        seen[nxt] = seen[state] + 1
                        queue.append(nxt)
    return None


def marker_symbols():
    """Markers are thin bars that reach from a cell's edge 4 units into the neighbouring
    cell, so each lies over that one cell only and away from its centre."""
    for d, (dx, _) in DIRECTIONS.items():
        w, h = (12, 8) if dx == 0 else (8, 12)
        SYM[f"G2Marker62_{d}"] = {"layers": [{"svg": drawing(f"marker62_{w}x{h}")}]}


def marker_place(d):
    dx, dy = DIRECTIONS[d]
    if dx == 0:
        return (CELL / 2 - 6, -10 if dy < 0 else CELL + 2)
    return (-10 if dx < 0 else CELL + 2, CELL / 2 - 6)


def cell_symbol(target):
    """A cell: frame 1 its empty floor (a target cell shows the ghost of its gear), frames
    2 to 5 the four gears, each with the markers n1 to n4 towards its neighbours."""
    name = f"G2Cell62Target{target}" if target else "G2Cell62"
    if name in SYM:
        return name
    layers = [{"svg": drawing(f"cell62_floor{target or ''}")}]
    for f in PIECES:
        layers.append({"svg": drawing(f"piece62_{f}"), "frames": f})
    for d in DIRECTIONS:
        x, y = marker_place(d)
        layers.append({"child": f"n{d}", "symbol": f"G2Marker62_{d}", "frames": [2, 5], "x": x, "y": y})
    SYM[name] = {"frames": 5, "handCursor": True, "layers": layers}
    return name


def build_slider():
    marker_symbols()
    cell_symbol(None)
    for piece in TARGET.values():
        cell_symbol(piece)

    for d in DIRECTIONS:
        SYM[f"G2DirectionButton{d}"] = {"handCursor": True, "hitArea": [0, 0, 56, 56],
                                        "layers": [{"svg": drawing(f"dir62_{d}")}]}

    cells = board_cells()
    bx, by = BOARD_AT
    layers = [{"svg": drawing("slider62_board")},
              text_layer("gearsRule", LEGEND_X, 310, 14, P["cream"], 204, lines=2,
                         family="Noto Serif", bold=True)]
    for k, (c, r) in cells.items():
        layers.append({"child": f"q{k}", "symbol": cell_symbol(TARGET.get(k)), "x": bx + c * CELL_PITCH, "y": by + r * CELL_PITCH})
    for d, (x, y) in BUTTONS_AT.items():
        layers.append({"child": f"h{d}", "symbol": f"G2DirectionButton{d}", "x": x, "y": y})
    SYM["G2SlidingGears"] = {"layers": layers}
    return "G2SlidingGears"


# --- the hint cards' pictures -------------------------------------------------------------
# The engine places "Hint61" or "Hint62" in the hint card of its mini-puzzle, at the card's
# holder; the card leaves 272 by 84 units for the picture (hint61.svg, hint62.svg) and the
# words laid over it.
HINT_SIZE = (272, 84)


def hint_text(key, cx, baseline, width, size=14, colour=None, lines=1):
    return text_layer(key, cx, baseline, size, colour or P["cream"], width, lines=lines)


def turning_texts():
    """Over one tile shown in its four turns: how many touches bring each right way up."""
    w, _ = HINT_SIZE
    texts = [hint_text("hintTilesRivet", w / 2, 14, w, 14, P["brassHi"])]
    steps = ("taps3", "taps2", "taps1", "tapsDone")
    pitch = w / len(steps)
    for i, label in enumerate(steps):
        right = label == "tapsDone"
        texts.append(hint_text(label, pitch * i + pitch / 2, 78, pitch, 14, P["brassHi"] if right else P["cream"]))
    return texts


def sliding_texts():
    """Beside a map of the board and a row where one gear slides until another stops it."""
    mw = len(BOARD[0]) * 9
    sx, step = 110, 27
    return [hint_text("hintGearsWhere", 6 + mw / 2, 80, 100, 14),
            hint_text("hintGearsRule", sx + 3 * step - 2, 76, 160, 12, lines=3)]


def build_hints():
    for name, art, texts in (("Hint61", "hint61", turning_texts()), ("Hint62", "hint62", sliding_texts())):
        SYM[name] = {"layers": [{"svg": drawing(art)}] + texts}
    return ["Hint61", "Hint62"]
