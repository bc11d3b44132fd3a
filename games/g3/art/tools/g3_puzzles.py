"""The boards of G3's two mini-puzzles: the lens figure of "zoom61" (nine lamps joined by
eighteen lines) and the nine signal buttons of "zoom62"."""
from art_common import svg
from sea_palette import S, OUT, THIN
import g3_kit as K
from g3_kit import SYM

BOARD = (720, 436)  # drawn at 0, 44 on the stage, like a close-up

# Node k stands on a diamond: 1 at the top, 2 3 4 across, 5 in the middle, 6 7 8, 9 at the
# bottom. Board coordinates of the centres.
NODE_CENTRE = {1: (330, 66), 2: (210, 132), 3: (330, 132), 4: (450, 132), 5: (330, 198),
               6: (210, 264), 7: (330, 264), 8: (450, 264), 9: (330, 330)}
NODE_SIZE = 52
LINES = {1: (1, 2), 2: (1, 3), 3: (1, 4), 4: (3, 4), 5: (2, 3), 6: (2, 6), 7: (2, 5), 8: (3, 5),
         9: (4, 5), 10: (4, 8), 11: (5, 8), 12: (5, 7), 13: (5, 6), 14: (6, 7), 15: (7, 8),
         16: (8, 9), 17: (7, 9), 18: (6, 9)}
PAD = 8


def node_symbol():
    if "G3LensNode" in SYM:
        return "G3LensNode"
    s = NODE_SIZE
    lit = svg("lensnode_lit", s, s,
              f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 1}" fill="{S["lamp"]}" opacity="0.5"/>'
              f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 8}" fill="{S["lampHi"]}" {OUT}/>'
              f'<circle cx="{s / 2}" cy="{s / 2}" r="8" fill="{S["orange"]}"/>')
    unlit = svg("lensnode_unlit", s, s,
                f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 8}" fill="{S["seaDk"]}" stroke="{S["glass"]}" stroke-width="3"/>'
                f'<circle cx="{s / 2 - 5}" cy="{s / 2 - 5}" r="4" fill="{S["glass"]}" opacity="0.7"/>')
    # The symbol's origin is the node's centre, so the code's moves and scale tweens turn
    # about the middle of the lamp.
    SYM["G3LensNode"] = {"frames": 2, "handCursor": True,
                         "hitArea": [-s / 2, -s / 2, s, s],
                         "layers": [{"svg": lit, "frames": 1, "x": -s / 2, "y": -s / 2},
                                    {"svg": unlit, "frames": 2, "x": -s / 2, "y": -s / 2}]}
    return "G3LensNode"


def line_symbol(n):
    """Line n, in board coordinates from its own top-left corner; frame 1 drawn, 2 not."""
    a, b = LINES[n]
    (x1, y1), (x2, y2) = NODE_CENTRE[a], NODE_CENTRE[b]
    left, top = min(x1, x2) - PAD, min(y1, y2) - PAD
    w, h = abs(x2 - x1) + 2 * PAD, abs(y2 - y1) + 2 * PAD
    p = f"M{x1 - left} {y1 - top} L{x2 - left} {y2 - top}"
    drawn = svg(f"lensline{n}_drawn", w, h,
                f'<path d="{p}" stroke="{S["lamp"]}" stroke-width="12" stroke-linecap="round" opacity="0.45"/>'
                f'<path d="{p}" stroke="{S["lampHi"]}" stroke-width="6" stroke-linecap="round"/>')
    faint = svg(f"lensline{n}_faint", w, h,
                f'<path d="{p}" stroke="{S["seaLt"]}" stroke-width="4" stroke-linecap="round" stroke-dasharray="8 7"/>')
    name = f"G3LensLine{n}"
    SYM[name] = {"frames": 2, "layers": [{"svg": drawn, "frames": 1}, {"svg": faint, "frames": 2}]}
    return name, left, top


def lens_board():
    w, h = BOARD
    body = (f'<rect x="20" y="8" width="{w - 40}" height="{h - 64}" rx="18" fill="{S["night"]}" stroke="{S["brass"]}" stroke-width="4"/>'
            f'<ellipse cx="330" cy="190" rx="200" ry="180" fill="{S["seaDk"]}" opacity="0.5"/>')
    layers = [{"svg": svg("lens_board", w, h, body)}]
    for n in LINES:
        name, left, top = line_symbol(n)
        layers.append({"child": f"l{n}", "symbol": name, "x": left, "y": top})
    for k, (x, y) in NODE_CENTRE.items():
        layers.append({"child": f"i{k}", "symbol": node_symbol(), "x": x, "y": y})
    SYM["G3LensPuzzle"] = {"layers": layers}
    return "G3LensPuzzle"


def lens_hint():
    """The hint card's picture: start on the lit lamp, finish on the bottom lamp."""
    body = ""
    sc = 0.28
    for n, (a, b) in LINES.items():
        (x1, y1), (x2, y2) = NODE_CENTRE[a], NODE_CENTRE[b]
        body += f'<path d="M{(x1 - 150) * sc + 10:.1f} {y1 * sc:.1f} L{(x2 - 150) * sc + 10:.1f} {y2 * sc:.1f}" stroke="{S["lampHi"]}" stroke-width="2.5"/>'
    for k, (x, y) in NODE_CENTRE.items():
        fill = S["lamp"] if k == 1 else (S["red"] if k == 9 else S["seaDk"])
        body += f'<circle cx="{(x - 150) * sc + 10:.1f}" cy="{y * sc:.1f}" r="6" fill="{fill}" stroke="#fff3cf" stroke-width="1.5"/>'
    # start on the lit lamp, end on the red one: every line once
    body += (f'<circle cx="168" cy="34" r="12" fill="{S["lamp"]}" stroke="#fff3cf" stroke-width="2"/>'
             f'<path d="M188 34 L222 34 M214 27 L223 34 L214 41" fill="none" stroke="#fff3cf" stroke-width="3"/>'
             f'<circle cx="244" cy="34" r="12" fill="{S["red"]}" stroke="#fff3cf" stroke-width="2"/>'
             f'<path d="M160 62 L252 62" stroke="{S["lampHi"]}" stroke-width="5"/>'
             f'<text data-literal="true" x="206" y="88" font-family="Noto Serif" font-size="18" font-weight="bold" fill="#fff3cf" text-anchor="middle">×1</text>')
    return K.drawing("Hint61", 272, 100, body)


# zoom62: where the nine signal buttons stand (button number by place, row by row).
ORDER62 = [6, 1, 8, 3, 9, 4, 7, 2, 5]
BUTTON62 = 84
GRID62 = (176, 30, 112)  # left, top, pitch on the board


def signal_button(n):
    """Order button n: its lamp shows n lights, so the order is the count of lights."""
    s = BUTTON62
    dots = ""
    cols = 3 if n > 4 else 2
    for i in range(n):
        r, c = divmod(i, cols)
        rows = (n + cols - 1) // cols
        dots += f'<circle cx="{s / 2 + (c - (cols - 1) / 2) * 17:.1f}" cy="{s / 2 + (r - (rows - 1) / 2) * 17:.1f}" r="6" fill="{S["lampHi"]}" {THIN}/>'
    return K.press_button(f"G3SignalButton{n}", s, S["seaDk"], S["orange"], dots)


def order_light():
    if "G3OrderLight" not in SYM:
        off = svg("orderlight_off", 90, 120,
                  f'<rect x="25" y="80" width="40" height="36" fill="{S["ironDk"]}" {OUT}/>'
                  f'<circle cx="45" cy="48" r="36" fill="{S["iron"]}" {OUT}/><circle cx="45" cy="48" r="24" fill="{S["ironDk"]}"/>')
        on = svg("orderlight_on", 90, 120,
                 f'<rect x="25" y="80" width="40" height="36" fill="{S["ironDk"]}" {OUT}/>'
                 f'<circle cx="45" cy="48" r="44" fill="{S["lamp"]}" opacity="0.5"/>'
                 f'<circle cx="45" cy="48" r="36" fill="{S["lamp"]}" {OUT}/><circle cx="45" cy="48" r="24" fill="{S["lampHi"]}"/>')
        SYM["G3OrderLight"] = {"frames": 2, "layers": [{"svg": off, "frames": 1}, {"svg": on, "frames": 2}]}
    return "G3OrderLight"


def order_board():
    w, h = BOARD
    left, top, pitch = GRID62
    body = (f'<rect x="20" y="8" width="{w - 40}" height="{h - 64}" rx="18" fill="{S["iron"]}" stroke="{S["brass"]}" stroke-width="4"/>'
            f'<rect x="{left - 16}" y="{top - 16}" width="{2 * pitch + BUTTON62 + 32}" height="{2 * pitch + BUTTON62 + 32}" rx="12" fill="{S["ironDk"]}"/>')
    layers = [{"svg": svg("order_board", w, h, body)}]
    btns = [signal_button(n) for n in range(1, 10)]
    layers += K.grid_buttons(btns, 3, left, top, pitch, pitch, ORDER62)
    layers.append({"child": "l1", "symbol": order_light(), "x": 560, "y": 120})
    SYM["G3OrderPuzzle"] = {"layers": layers}
    return "G3OrderPuzzle"


def order_hint():
    # one light, then two, then three ... up to nine
    body = ""
    for i, n in enumerate((1, 2, 3)):
        cx = 34 + i * 74
        body += f'<circle cx="{cx}" cy="44" r="28" fill="{S["seaDk"]}" stroke="#fff3cf" stroke-width="2"/>'
        body += "".join(f'<circle cx="{cx + (j - (n - 1) / 2) * 13:.1f}" cy="44" r="5" fill="{S["lampHi"]}"/>' for j in range(n))
        body += f'<path d="M{cx + 32} 44 L{cx + 42} 44 M{cx + 37} 39 L{cx + 43} 44 L{cx + 37} 49" fill="none" stroke="#fff3cf" stroke-width="3"/>'
    body += '<text data-literal="true" x="252" y="56" font-family="Noto Serif" font-size="30" font-weight="bold" fill="#fff3cf" text-anchor="middle">9</text>'

    return K.drawing("Hint62", 272, 100, body)
