"""G2's two mini-puzzle boards: 36 turning tiles of a clock picture ("zoom61") and four
sliding gears on a board of 60 cells with gaps ("zoom62"); and the pictures of their hint
cards."""
import collections
import math

from art_common import P, svg, text, text_layer
import scene_clips
import workshop

SYM = scene_clips.SYM
O = 'stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round"'

# --- "zoom61": turning tiles ------------------------------------------------------------
TILE = 50          # a tile's side
TILE_PITCH = 54    # tiles stand 4 units apart, so a touch at a tile's centre is that tile's
TILES_AT = (368, 40)  # the board's top left inside puzz61
PREVIEW_AT = (74, 34)


def clock_picture():
    """The whole picture the tiles make, 6 tiles square; every tile's top left corner
    carries a rivet, so a turned tile shows which way is up."""
    s = 6 * TILE
    c = s / 2
    out = (f'<rect width="{s}" height="{s}" fill="#5a3420"/>'
           + workshop.gear(56, 56, 52, 12, "#8a5a1c") + workshop.gear(s - 60, 64, 44, 10, "#a8742c")
           + workshop.gear(60, s - 58, 46, 11, "#a8742c") + workshop.gear(s - 52, s - 52, 50, 12, "#8a5a1c")
           + f'<circle cx="{c}" cy="{c}" r="132" fill="{P["brass"]}" {O}/>'
           f'<circle cx="{c}" cy="{c}" r="118" fill="{P["cream"]}" {O}/>')
    for h in range(1, 13):
        a = h * math.pi / 6
        out += text(round(c + 98 * math.sin(a), 1), round(c - 98 * math.cos(a) + 9, 1), str(h), 26, P["ink"])
    for i in range(60):
        a = i * math.pi / 30
        r0 = 112 if i % 5 else 106
        out += (f'<path d="M{c + r0 * math.sin(a):.1f} {c - r0 * math.cos(a):.1f} L{c + 117 * math.sin(a):.1f} '
                f'{c - 117 * math.cos(a):.1f}" stroke="{P["ink"]}" stroke-width="{3 if i % 5 == 0 else 1.2}"/>')
    out += (f'<path d="M{c} {c} L{c - 52} {c - 30}" stroke="{P["ink"]}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{c} {c} L{c + 44} {c - 64}" stroke="{P["ink"]}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M{c} {c} L{c} {c + 80}" stroke="{P["red"]}" stroke-width="2.5"/>'
            f'<circle cx="{c}" cy="{c}" r="10" fill="{P["brassDk"]}" {O}/>'
            # the maker's mark under the hands: a small gear, no word
            f'<path d="{workshop.gear_path(c, c + 46, 9, 8, 2.5)}" fill="{P["brassDk"]}"/>')
    for r in range(6):
        for col in range(6):
            out += f'<circle cx="{col * TILE + 8}" cy="{r * TILE + 8}" r="4.5" fill="{P["brassHi"]}" stroke="#2a1a0e" stroke-width="1.2"/>'
    return out


def tile_symbol(k):
    """Tile k: frame 1 the right way up, frames 2 to 4 turned by 90, 180 and 270 degrees
    clockwise about the tile's centre."""
    r, c = divmod(k - 1, 6)
    pic = clock_picture()
    art = svg(f"tile61_{k}", TILE, TILE,
              f'<g transform="translate({-c * TILE},{-r * TILE})">{pic}</g>'
              f'<rect x="0.75" y="0.75" width="{TILE - 1.5}" height="{TILE - 1.5}" fill="none" stroke="#2a1a0e" stroke-width="1.5"/>')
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
    side = 6 * TILE_PITCH - 4
    x0, y0 = TILES_AT
    pw = 200
    body = (f'<rect x="16" y="4" width="688" height="412" rx="18" fill="{P["woodDk"]}" stroke="{P["brass"]}" stroke-width="4"/>'
            f'<rect x="{x0 - 10}" y="{y0 - 10}" width="{side + 20}" height="{side + 20}" rx="10" fill="#1e120a"/>'
            f'<rect x="{PREVIEW_AT[0] - 10}" y="{PREVIEW_AT[1] - 10}" width="{pw + 20}" height="{pw + 20}" rx="10" fill="#1e120a" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<g transform="translate({PREVIEW_AT[0]},{PREVIEW_AT[1]}) scale({pw / (6 * TILE):.4f})">{clock_picture()}</g>'
            + f'<circle cx="{PREVIEW_AT[0] + 14}" cy="{PREVIEW_AT[1] + pw + 94}" r="6" fill="{P["brassHi"]}" stroke="#2a1a0e" stroke-width="1.2"/>')
    x0p, y0p = PREVIEW_AT
    layers = [{"svg": svg("tiles61_board", 720, 420, body)},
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
PIECES = {2: ("#d9534f", "circle"), 3: ("#4f86c6", "square"), 4: ("#5cab5a", "triangle"),
          5: ("#e8b93a", "diamond")}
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
        SYM[f"G2Marker62_{d}"] = {"layers": [{"svg": svg(f"marker62_{w}x{h}", w, h,
                                  f'<rect width="{w}" height="{h}" fill="#000" fill-opacity="0"/>')}]}


def marker_place(d):
    dx, dy = DIRECTIONS[d]
    if dx == 0:
        return (CELL / 2 - 6, -10 if dy < 0 else CELL + 2)
    return (-10 if dx < 0 else CELL + 2, CELL / 2 - 6)


def piece_art(frame, ghost=False):
    colour, kind = PIECES[frame]
    body = (f'<path d="{workshop.gear_path(20, 20, 19, 10, 3.5)}" fill="{colour}" {O}/>'
            + scene_clips.mark_shape(kind, 20, 20, 9, "#fff3cf"))
    if ghost:
        return f'<g opacity="0.35">{body}</g>'
    return body


def cell_symbol(target):
    """A cell: frame 1 its empty floor (a target cell shows the ghost of its gear), frames
    2 to 5 the four gears, each with the markers n1 to n4 towards its neighbours."""
    name = f"G2Cell62Target{target}" if target else "G2Cell62"
    if name in SYM:
        return name
    floor = (f'<rect x="1" y="1" width="{CELL - 2}" height="{CELL - 2}" rx="6" fill="#6a5a4a" stroke="#2a1a0e" stroke-width="1.5"/>'
             f'<rect x="5" y="5" width="{CELL - 10}" height="{CELL - 10}" rx="4" fill="none" stroke="#8a7a62" stroke-width="1"/>')
    if target:
        floor += piece_art(target, True)
    layers = [{"svg": svg(f"cell62_floor{target or ''}", CELL, CELL, floor)}]
    for f in PIECES:
        layers.append({"svg": svg(f"piece62_{f}", CELL, CELL, piece_art(f)), "frames": f})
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
        rot = {1: 270, 2: 0, 3: 90, 4: 180}[d]
        SYM[f"G2DirectionButton{d}"] = {"handCursor": True, "hitArea": [0, 0, 56, 56], "layers": [{"svg": svg(
            f"dir62_{d}", 56, 56,
            f'<circle cx="28" cy="28" r="26" fill="{P["woodDk"]}" stroke="{P["brass"]}" stroke-width="3"/>'
            f'<path d="M18 16 L40 28 L18 40 Z" fill="{P["brassHi"]}" transform="rotate({rot} 28 28)"/>')}]}

    cells = board_cells()
    bx, by = BOARD_AT
    cols, rows = len(BOARD[0]), len(BOARD)
    body = (f'<rect x="16" y="4" width="688" height="412" rx="18" fill="{P["ironDk"]}" stroke="{P["brass"]}" stroke-width="4"/>'
            f'<rect x="{bx - 12}" y="{by - 12}" width="{cols * CELL_PITCH + 18}" height="{rows * CELL_PITCH + 18}" rx="10" fill="#1a1410"/>')
    for r, line in enumerate(BOARD):
        for c, ch in enumerate(line):
            if ch == "#":
                x, y = bx + c * CELL_PITCH, by + r * CELL_PITCH
                body += (f'<rect x="{x + 4}" y="{y + 4}" width="{CELL - 8}" height="{CELL - 8}" rx="4" fill="#000"/>'
                         f'<path d="M{x + 8} {y + 8} L{x + CELL - 8} {y + CELL - 8} M{x + CELL - 8} {y + 8} L{x + 8} {y + CELL - 8}" stroke="#3a2a1a" stroke-width="2"/>')
    for k, piece in TARGET.items():
        c, r = cells[k]
        x, y = bx + c * CELL_PITCH, by + r * CELL_PITCH
        colour = PIECES[piece][0]
        body += f'<rect x="{x - 3}" y="{y - 3}" width="{CELL + 6}" height="{CELL + 6}" rx="8" fill="none" stroke="{colour}" stroke-width="3"/>'
    for i, frame in enumerate(PIECES):
        body += f'<g transform="translate({LEGEND_X - 88 + i * 46},326) scale(0.8)">{piece_art(frame)}</g>'
    layers = [{"svg": svg("slider62_board", 720, 420, body)},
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
# holder; the card leaves 272 by 84 units for it.
HINT_SIZE = (272, 84)
HINT_TILE = 15      # the tile the turning hint shows: the dial's upper left, with the hour hand


def hint_text(key, cx, baseline, width, size=14, colour=None, lines=1):
    return text_layer(key, cx, baseline, size, colour or P["cream"], width, lines=lines)


def turning_hint():
    """One tile of the board in each of its four turns, with how many touches bring it the
    right way up (its rivet at the top left); the tiles to set are the player's to find."""
    w, h = HINT_SIZE
    side = 36
    r, c = divmod(HINT_TILE - 1, 6)
    piece = (f'<g transform="translate({-c * TILE},{-r * TILE})">{clock_picture()}</g>'
             f'<rect x="0.75" y="0.75" width="{TILE - 1.5}" height="{TILE - 1.5}" fill="none" stroke="#2a1a0e" stroke-width="1.5"/>')
    clip = f'<clipPath id="hintTile"><rect width="{TILE}" height="{TILE}"/></clipPath>'
    body = clip
    texts = [hint_text("hintTilesRivet", w / 2, 14, w, 14, P["brassHi"])]
    # frames 2, 3 and 4 need 3, 2 and 1 touches; frame 1 is right
    steps = [(90, "taps3"), (180, "taps2"), (270, "taps1"), (0, "tapsDone")]
    pitch = w / len(steps)
    for i, (turn, label) in enumerate(steps):
        cx = pitch * i + pitch / 2
        x, y = cx - side / 2, 24
        s = side / TILE
        right = turn == 0
        body += (f'<rect x="{x - 3}" y="{y - 3}" width="{side + 6}" height="{side + 6}" rx="4" '
                 f'fill="{P["brassHi"] if right else "#1e120a"}"/>'
                 f'<g transform="translate({x},{y}) scale({s:.4f}) rotate({turn} {TILE / 2} {TILE / 2})">'
                 f'<g clip-path="url(#hintTile)">{piece}</g>'
                 f'<circle cx="8" cy="8" r="6.5" fill="{P["brassHi"]}" stroke="#2a1a0e" stroke-width="2"/></g>')
        texts.append(hint_text(label, cx, 78, pitch, 14, P["brassHi"] if right else P["cream"]))
        if i < len(steps) - 1:
            ax = cx + side / 2 + 6
            body += (f'<path d="M{ax} {y + side / 2} L{ax + pitch - side - 16} {y + side / 2}" stroke="{P["brass"]}" stroke-width="2.5"/>'
                     f'<path d="M{ax + pitch - side - 20} {y + side / 2 - 5} L{ax + pitch - side - 12} {y + side / 2} '
                     f'L{ax + pitch - side - 20} {y + side / 2 + 5} Z" fill="{P["brass"]}"/>')
    return svg("hint61", w, h, body), texts


def sliding_hint():
    """A map of the board with each gear's cell in its colour, and the rule of a slide: a
    gear runs on until a gear, a gap or the edge stops it. The slides are the player's."""
    w, h = HINT_SIZE
    pitch, cell = 9, 8
    cells = board_cells()
    body = ""
    mw, mh = len(BOARD[0]) * pitch, len(BOARD) * pitch
    mx, my = 6, 3
    body += f'<rect x="{mx - 3}" y="{my - 3}" width="{mw + 5}" height="{mh + 5}" rx="3" fill="#1a1410"/>'
    for k, (col, row) in cells.items():
        fill = PIECES[TARGET[k]][0] if k in TARGET else "#6a5a4a"
        body += f'<rect x="{mx + col * pitch}" y="{my + row * pitch}" width="{cell}" height="{cell}" rx="1.5" fill="{fill}"/>'
    texts = [hint_text("hintGearsWhere", mx + mw / 2, 80, 100, 14)]
    # a slide: the red gear runs along the row and stops against the blue one
    sx, sy, step = 110, 4, 27
    for i in range(6):
        body += f'<rect x="{sx + i * step}" y="{sy}" width="24" height="24" rx="4" fill="#6a5a4a" stroke="#2a1a0e" stroke-width="1"/>'
    small = 24 / CELL
    body += (f'<g transform="translate({sx},{sy}) scale({small:.4f})" opacity="0.45">{piece_art(2)}</g>'
             f'<g transform="translate({sx + 4 * step},{sy}) scale({small:.4f})">{piece_art(2)}</g>'
             f'<g transform="translate({sx + 5 * step},{sy}) scale({small:.4f})">{piece_art(3)}</g>'
             f'<path d="M{sx + 26} {sy + 12} L{sx + 4 * step - 8} {sy + 12}" stroke="{P["brassHi"]}" stroke-width="2.5"/>'
             f'<path d="M{sx + 4 * step - 10} {sy + 7} L{sx + 4 * step - 2} {sy + 12} L{sx + 4 * step - 10} {sy + 17} Z" fill="{P["brassHi"]}"/>')
    tx = sx + 3 * step - 2
    texts.append(hint_text("hintGearsRule", tx, 76, 160, 12, lines=3))
    return svg("hint62", w, h, body), texts


def build_hints():
    for name, (art, texts) in (("Hint61", turning_hint()), ("Hint62", sliding_hint())):
        SYM[name] = {"layers": [{"svg": art}] + texts}
    return ["Hint61", "Hint62"]
