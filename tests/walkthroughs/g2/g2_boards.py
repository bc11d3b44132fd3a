"""What the walkthrough needs to know of G2's two mini-puzzle boards, read from the game's
art: how many frames a turning tile has, and a shortest series of slides (cell, direction, cells travelled) that brings the four
pieces of the sliding board to their places."""
import json
import os
import re
from collections import deque

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "games", "g2", "art")
LIB = json.load(open(os.path.join(ART, "library.json")))["symbols"]
START = {2: 53, 3: 60, 4: 1, 5: 8}    # piece (cell frame) -> start cell
TARGET = {2: 4, 3: 5, 4: 56, 5: 57}


def board_symbol(child):
    for layer in LIB["gameMc"]["layers"]:
        if layer.get("child") == child:
            return layer["symbol"]
    raise KeyError(child)


def svg_size(symbol):
    layer = next(l for l in LIB[symbol]["layers"] if "svg" in l)
    head = open(os.path.join(ART, layer["svg"])).read(300)
    w, h = re.search(r'width="([\d.]+)" height="([\d.]+)"', head).groups()
    return float(w), float(h)


def tile_frames():
    board = LIB[board_symbol("puzz61")]
    tile = next(l for l in board["layers"] if l.get("child") == "n1")["symbol"]
    return LIB[tile]["frames"]


def neighbours():
    """cell -> {direction: cell that direction's marker lies over}."""
    board = LIB[board_symbol("puzz62")]
    cells = {int(l["child"][1:]): l for l in board["layers"] if re.fullmatch(r"q\d+", l.get("child", ""))}
    cw, ch = svg_size(cells[1]["symbol"])
    markers = {}
    for l in LIB[cells[1]["symbol"]]["layers"]:
        if re.fullmatch(r"n[1-4]", l.get("child", "")):
            mw, mh = svg_size(l["symbol"])
            markers[int(l["child"][1])] = (l["x"], l["y"], mw, mh)
    near = {}
    for k, c in cells.items():
        near[k] = {}
        for d, (mx, my, mw, mh) in markers.items():
            x0, y0 = c["x"] + mx, c["y"] + my
            for j in sorted(cells):
                o = cells[j]
                if j != k and x0 < o["x"] + cw and o["x"] < x0 + mw and y0 < o["y"] + ch and o["y"] < y0 + mh:
                    near[k][d] = j
                    break
    return near


def slides():
    near = neighbours()
    pieces = sorted(START)
    start = tuple(START[p] for p in pieces)
    goal = tuple(TARGET[p] for p in pieces)
    seen = {start: None}
    todo = deque([start])
    while todo:
        state = todo.popleft()
        if state == goal:
            break
        taken = set(state)
        for i in range(len(pieces)):
            for d in (1, 2, 3, 4):
                at, steps = state[i], 0
                while d in near[at] and near[at][d] not in taken:
                    at, steps = near[at][d], steps + 1
                if steps == 0:
                    continue
                nxt = state[:i] + (at,) + state[i + 1:]
                if nxt not in seen:
                    seen[nxt] = (state, state[i], d, steps)
                    todo.append(nxt)
    path, state = [], goal
    while seen[state]:
        prev, cell, d, steps = seen[state]
        path.append((cell, d, steps))
        state = prev
    return path[::-1]


TILE_FRAMES = tile_frames()
SLIDES = slides()
