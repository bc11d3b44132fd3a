"""Writing a game's library.json with the symbols in name order, so that a rerun gives the
same file."""
import json
import os


def write_library(art_dir, symbols, engine_include, drop=()):
    """Writes art_dir/library.json: the symbols, each without the generator-only fields in
    drop, after the engine's library they include."""
    kept = {name: {k: v for k, v in sym.items() if k not in drop}
            for name, sym in sorted(symbols.items())}
    lib = {"format": 1, "include": [engine_include], "symbols": kept}
    # The game's own texts (its puzzles' rules, its item names) have their own table.
    if os.path.exists(os.path.join(art_dir, "translations.json")):
        lib = {"format": 1, "translations": "translations.json", "include": [engine_include],
               "symbols": kept}
    with open(os.path.join(art_dir, "library.json"), "w") as fh:
        json.dump(lib, fh, indent=1, ensure_ascii=False)
        fh.write("\n")
