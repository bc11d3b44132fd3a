"""The boards of G3's two mini-puzzles: the lens figure of "zoom61" (nine lamps joined by
eighteen lines) and the nine signal buttons of "zoom62", with their hint pictures. The
board drawings (lens_board, order_board) are 720 by 436, placed at 0, 44 like a close-up;
the places of the pieces on them are these tables."""
from drawings import drawing
import g3_kit as K
from g3_kit import SYM

# Node k stands on a diamond: 1 at the top, 2 3 4 across, 5 in the middle, 6 7 8, 9 at the
# bottom. Board coordinates of the centres.
NODE_CENTRE = {1: (330, 66), 2: (210, 132), 3: (330, 132), 4: (450, 132), 5: (330, 198),
               6: (210, 264), 7: (330, 264), 8: (450, 264), 9: (330, 330)}
NODE_SIZE = 52
LINES = {1: (1, 2), 2: (1, 3), 3: (1, 4), 4: (3, 4), 5: (2, 3), 6: (2, 6), 7: (2, 5), 8: (3, 5),
         9: (4, 5), 10: (4, 8), 11: (5, 8), 12: (5, 7), 13: (5, 6), 14: (6, 7), 15: (7, 8),
         16: (8, 9), 17: (7, 9), 18: (6, 9)}
# A line's drawing reaches this far past the centres of its two lamps on every side.
PAD = 8


def node_symbol():
    if "G3LensNode" in SYM:
        return "G3LensNode"
    s = NODE_SIZE
    # The symbol's origin is the node's centre, so the code's moves and scale tweens turn
    # about the middle of the lamp.
    SYM["G3LensNode"] = {"frames": 2, "handCursor": True,
                         "hitArea": [-s / 2, -s / 2, s, s],
                         "layers": [{"svg": drawing("lensnode_lit"), "frames": 1, "x": -s / 2, "y": -s / 2},
                                    {"svg": drawing("lensnode_unlit"), "frames": 2, "x": -s / 2, "y": -s / 2}]}
    return "G3LensNode"


def line_symbol(n):
    """Line n (frame 1 drawn, 2 not) and the board place of its drawing's top-left corner."""
    a, b = LINES[n]
    (x1, y1), (x2, y2) = NODE_CENTRE[a], NODE_CENTRE[b]
    left, top = min(x1, x2) - PAD, min(y1, y2) - PAD
    name = f"G3LensLine{n}"
    SYM[name] = {"frames": 2, "layers": [{"svg": drawing(f"lensline{n}_drawn"), "frames": 1},
                                         {"svg": drawing(f"lensline{n}_faint"), "frames": 2}]}
    return name, left, top


def lens_board():
    layers = [{"svg": drawing("lens_board")}]
    for n in LINES:
        name, left, top = line_symbol(n)
        layers.append({"child": f"l{n}", "symbol": name, "x": left, "y": top})
    for k, (x, y) in NODE_CENTRE.items():
        layers.append({"child": f"i{k}", "symbol": node_symbol(), "x": x, "y": y})
    SYM["G3LensPuzzle"] = {"layers": layers}
    return "G3LensPuzzle"


# zoom62: where the nine signal buttons stand (button number by place, row by row); button n
# shows n lights.
ORDER62 = [6, 1, 8, 3, 9, 4, 7, 2, 5]
BUTTON62 = 84
GRID62 = (176, 30, 112)  # left, top, pitch on the board


def order_light():
    if "G3OrderLight" not in SYM:
        SYM["G3OrderLight"] = {"frames": 2, "layers": [{"svg": drawing("orderlight_off"), "frames": 1},
                                                       {"svg": drawing("orderlight_on"), "frames": 2}]}
    return "G3OrderLight"


def order_board():
    left, top, pitch = GRID62
    layers = [{"svg": drawing("order_board")}]
    btns = [K.press_button(f"G3SignalButton{n}", BUTTON62) for n in range(1, 10)]
    layers += K.grid_buttons(btns, 3, left, top, pitch, pitch, ORDER62)
    layers.append({"child": "l1", "symbol": order_light(), "x": 560, "y": 120})
    SYM["G3OrderPuzzle"] = {"layers": layers}
    return "G3OrderPuzzle"


def hints():
    """The hint pictures (272 by 100) the engine shows in the hint card of each board."""
    return K.still("Hint61"), K.still("Hint62")
