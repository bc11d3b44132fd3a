"""The game timeline gameMc that every game's library holds: its labelled frames, the paths
of the named parts inside a scene's clips, and the assembly of the game's own layers with
the engine's pieces on top."""
from gameart.engine_pieces import engine_layers

LABELS = (["add", "start", "inst", "game", "main1", "main2", "main3", "main4", "main5"]
          + [f"zoom{n}" for n in range(1, 49)] + ["zoom61", "zoom62"]
          + [f"iner{n}" for n in range(1, 17)] + ["cong"])
FRAME = {label: i + 1 for i, label in enumerate(LABELS)}


def named_parts(symbols, symbol, path, initials):
    """Paths of the children of symbol that the game's rules reach by name: an initial from
    initials followed by a number (i1, q3, ...)."""
    found = []
    for inner in symbols.get(symbol, {}).get("layers", []):
        c = inner.get("child", "")
        if c[:1] in initials and c[1:].isdigit():
            found.append(f"{path}.{c}")
    return found


def game_clip(symbols, layers, children, scene_map, title_art=None):
    """Makes gameMc: the game's drawings (beneath), its scene children, then the engine's
    pieces on top, and adds the engine's instance paths to scene_map. title_art, a symbol,
    lies over the engine's title backdrop on "start"."""
    eng, eng_paths = engine_layers(FRAME, LABELS, symbols)
    if title_art:
        at = next(i for i, l in enumerate(eng) if l["child"] == "backdrop") + 1
        eng.insert(at, {"child": "titleArt", "symbol": title_art, "frames": FRAME["start"]})
        eng_paths["start"].insert(1, "titleArt")
    for label, paths in eng_paths.items():
        scene_map.setdefault(label, []).extend(paths)
    symbols["gameMc"] = {"frames": len(LABELS), "labels": FRAME, "layers": layers + children + eng}
