"""Text layers: words a player reads are library text layers with a translation key, so that
they follow the player's language; a drawing holds no language text."""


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
