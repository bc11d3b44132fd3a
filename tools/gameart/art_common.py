"""Shared helpers for writing a game's SVG drawings and library layers. A game's generator
calls set_output() with its art folder before it draws anything.

Drawings hold no language text: a text in an SVG is a number, a symbol or a name, marked
data-literal; words a player reads are library text layers with a translation key
(text_layer), so that they follow the player's language."""
import os
import re

OUT = None
SVG_DIR = "svg"

# Palette: warm brass and wood, soft garden greens.
P = {
    "brass": "#d29b3c", "brassHi": "#f2cf7a", "brassDk": "#8a5a1c",
    "wood": "#7a4a2a", "woodDk": "#4a2c18", "woodHi": "#a86e3f", "woodLt": "#c89562",
    "cream": "#f5e6c4", "paper": "#efdcae", "ink": "#3b2416",
    "wall1": "#8c5e3c", "wall2": "#6f4a2f", "green": "#5f8f4a", "greenDk": "#3f6a33",
    "greenLt": "#9cc27a", "sky": "#bfe0f0", "stone": "#9a948a", "stoneDk": "#6d675f",
    "iron": "#5c5c62", "ironDk": "#36363c", "red": "#b8473a", "blue": "#4f7fb8",
}

written = set()


def set_output(art_dir):
    """Drawings go to art_dir/svg/ from now on."""
    global OUT
    OUT = art_dir


def svg(name, w, h, body, view=None):
    """Writes svg/<name>.svg and returns its path relative to the library."""
    rel = f"{SVG_DIR}/{name}.svg"
    vb = view or f"0 0 {w} {h}"
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{vb}">\n{body}\n</svg>\n')
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    written.add(rel)
    return rel


def box(x, y, w, h, inner, size=100):
    """Places a drawing made in a size-by-size box into the rectangle (x, y, w, h)."""
    return (f'<g transform="translate({x:.1f},{y:.1f}) scale({w / size:.4f},{h / size:.4f})">'
            f'{inner}</g>')


def text(x, y, s, size=20, colour="#3b2416", weight="bold", anchor="middle", family="Noto Serif",
         numeral=False):
    """A text drawn into an SVG: digits and symbols, or letters that are numerals (roman
    ones, with numeral=True). A word would stay in one language, so it is refused."""
    if not numeral and re.search(r"[^\W\d_]{2,}", str(s)):
        raise ValueError(f"{s!r} is language text: use text_layer with a translation key")
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
            f'font-weight="{weight}" fill="{colour}" text-anchor="{anchor}" '
            f'data-literal="true">{s}</text>')


def text_layer(key, cx, baseline, size, colour, width, lines=1, family="Noto Sans", bold=False,
               **placement):
    """A library text layer showing the translated text of key, centred on cx around where an
    SVG text of that size would sit on baseline; lines says how many lines the box holds."""
    # a line of Noto takes about 1.4 times its size, a little more in Japanese and Chinese
    height = size * 1.5 * lines
    middle = baseline - size * 0.35 - size * 0.65 * (lines - 1)
    layer = {"key": key, "font": family, "size": size, "bold": bold, "colour": colour,
             "align": "centre", "valign": "middle", "x": round(cx - width / 2, 1),
             "y": round(middle - height / 2, 1), "width": width, "height": round(height, 1)}
    layer.update(placement)
    return layer
