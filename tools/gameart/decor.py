"""Furniture and garden pieces, each drawn in a 100 by 100 box."""
from art_common import P, text

O = 'stroke="#2a1a0e" stroke-width="1.6" stroke-linejoin="round"'


def desk():
    return (f'<rect x="2" y="30" width="96" height="14" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="6" y="44" width="30" height="54" fill="{P["wood"]}" {O}/>'
            f'<rect x="64" y="44" width="30" height="54" fill="{P["wood"]}" {O}/>'
            f'<rect x="10" y="52" width="22" height="16" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="10" y="74" width="22" height="16" fill="{P["woodHi"]}" {O}/>'
            f'<circle cx="21" cy="60" r="2" fill="{P["brass"]}"/><circle cx="21" cy="82" r="2" fill="{P["brass"]}"/>')


def shelf():
    books = ""
    cols = ["#b8473a", "#4f7fb8", "#5f8f4a", "#d29b3c", "#8a5a9a", "#c86e3a"]
    for row, y in enumerate((8, 40, 72)):
        x = 8
        for i in range(7):
            w = 6 + (i * 7 + row * 3) % 6
            books += f'<rect x="{x}" y="{y + (i % 3)}" width="{w}" height="{26 - (i % 3)}" fill="{cols[(i + row) % 6]}" {O}/>'
            x += w + 1
            if x > 84:
                break
    return (f'<rect x="2" y="2" width="96" height="96" fill="{P["woodDk"]}" {O}/>'
            + "".join(f'<rect x="4" y="{y}" width="92" height="4" fill="{P["woodHi"]}"/>' for y in (34, 66, 94))
            + books)


def fireplace():
    return (f'<rect x="2" y="14" width="96" height="86" fill="#b07a5a" {O}/>'
            f'<rect x="0" y="8" width="100" height="10" fill="{P["woodHi"]}" {O}/>'
            f'<path d="M22 100 L22 52 Q50 30 78 52 L78 100 Z" fill="#2a1a0e"/>'
            f'<path d="M34 100 Q40 70 50 80 Q56 62 66 100 Z" fill="#e8882a"/>'
            f'<path d="M42 100 Q46 84 50 90 Q54 80 58 100 Z" fill="#f5d04a"/>')


def window():
    return (f'<rect x="6" y="4" width="88" height="90" fill="{P["sky"]}" {O}/>'
            f'<circle cx="70" cy="26" r="10" fill="#fff2b0"/>'
            f'<path d="M6 70 Q30 56 50 66 T94 62 L94 94 L6 94 Z" fill="{P["greenLt"]}"/>'
            f'<rect x="47" y="4" width="6" height="90" fill="{P["woodHi"]}"/><rect x="6" y="46" width="88" height="6" fill="{P["woodHi"]}"/>'
            f'<rect x="6" y="4" width="88" height="90" fill="none" stroke="{P["woodHi"]}" stroke-width="6"/>'
            f'<rect x="0" y="92" width="100" height="8" fill="{P["woodHi"]}" {O}/>')


def clock():
    return (f'<rect x="24" y="2" width="52" height="96" rx="6" fill="{P["wood"]}" {O}/>'
            f'<circle cx="50" cy="28" r="20" fill="{P["cream"]}" stroke="{P["brass"]}" stroke-width="3"/>'
            f'<path d="M50 28 L50 14 M50 28 L60 32" stroke="#2a1a0e" stroke-width="2.5"/>'
            f'<rect x="36" y="54" width="28" height="38" rx="3" fill="#2a1a0e"/>'
            f'<line x1="50" y1="56" x2="46" y2="82" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<circle cx="46" cy="84" r="5" fill="{P["brass"]}"/>')


def painting():
    return (f'<rect x="4" y="10" width="92" height="80" fill="{P["brass"]}" {O}/>'
            f'<rect x="12" y="18" width="76" height="64" fill="{P["sky"]}"/>'
            f'<path d="M12 66 Q40 48 62 62 T88 56 L88 82 L12 82 Z" fill="{P["green"]}"/>'
            f'<path d="M30 62 L30 44 L44 34 L58 44 L58 62 Z" fill="#c86e3a"/>'
            f'<rect x="40" y="50" width="8" height="12" fill="#2a1a0e"/>')


def rug():
    return (f'<ellipse cx="50" cy="60" rx="48" ry="30" fill="#9a3a32" {O}/>'
            f'<ellipse cx="50" cy="60" rx="36" ry="21" fill="none" stroke="{P["brassHi"]}" stroke-width="3"/>'
            f'<ellipse cx="50" cy="60" rx="16" ry="9" fill="{P["brass"]}"/>')


def sofa():
    return (f'<rect x="4" y="30" width="92" height="40" rx="10" fill="#6b8a5a" {O}/>'
            f'<rect x="0" y="48" width="18" height="40" rx="8" fill="#5a7a4a" {O}/>'
            f'<rect x="82" y="48" width="18" height="40" rx="8" fill="#5a7a4a" {O}/>'
            f'<rect x="14" y="58" width="72" height="26" rx="6" fill="#7a9a68" {O}/>'
            f'<rect x="10" y="88" width="6" height="10" fill="{P["woodDk"]}"/><rect x="84" y="88" width="6" height="10" fill="{P["woodDk"]}"/>')


def table():
    return (f'<ellipse cx="50" cy="30" rx="46" ry="14" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="44" y="40" width="12" height="48" fill="{P["wood"]}" {O}/>'
            f'<ellipse cx="50" cy="92" rx="26" ry="6" fill="{P["wood"]}" {O}/>')


def vase():
    return (f'<path d="M34 98 Q16 70 32 44 L36 30 L64 30 L68 44 Q84 70 66 98 Z" fill="{P["blue"]}" {O}/>'
            f'<path d="M40 60 Q50 50 60 60 Q50 72 40 60 Z" fill="#f5e6c4"/>'
            f'<path d="M44 30 Q40 12 30 6 M56 30 Q62 10 72 8 M50 30 L50 4" stroke="{P["greenDk"]}" stroke-width="3" fill="none"/>'
            f'<circle cx="30" cy="6" r="5" fill="#f2a7b8"/><circle cx="72" cy="8" r="5" fill="#f5dc6e"/><circle cx="50" cy="4" r="5" fill="#c8a8e0"/>')


def piano():
    keys = "".join(f'<rect x="{8 + i * 7}" y="52" width="6" height="16" fill="#fff" stroke="#333" stroke-width="0.6"/>' for i in range(12))
    blacks = "".join(f'<rect x="{13 + i * 7}" y="52" width="3" height="9" fill="#111"/>' for i in (0, 1, 3, 4, 5, 7, 8, 10))
    return (f'<rect x="2" y="8" width="96" height="90" fill="#2a1a0e" {O}/>'
            f'<rect x="6" y="14" width="88" height="34" fill="#3a2618"/>'
            f'<rect x="30" y="20" width="40" height="22" fill="{P["cream"]}"/>{keys}{blacks}'
            f'<rect x="6" y="72" width="88" height="22" fill="#3a2618"/>')


def counter():
    return (f'<rect x="0" y="24" width="100" height="10" fill="#d8d0c0" {O}/>'
            f'<rect x="2" y="34" width="96" height="64" fill="#7a9ab0" {O}/>'
            + "".join(f'<rect x="{6 + i * 31}" y="40" width="27" height="52" fill="#8aaac0" {O}/>'
                      f'<circle cx="{28 + i * 31}" cy="66" r="2" fill="{P["brass"]}"/>' for i in range(3)))


def jar():
    return (f'<rect x="22" y="12" width="56" height="12" rx="3" fill="#b8473a" {O}/>'
            f'<rect x="18" y="22" width="64" height="74" rx="14" fill="#cfe6ee" fill-opacity="0.85" {O}/>'
            f'<rect x="28" y="46" width="44" height="24" fill="{P["paper"]}"/>'
            # the label shows its fruit, so it needs no word
            f'<circle cx="44" cy="60" r="6" fill="#b8473a"/><circle cx="56" cy="60" r="6" fill="#a83a30"/>'
            f'<path d="M50 54 Q52 48 57 48" stroke="{P["greenDk"]}" stroke-width="2" fill="none"/>')


def stove():
    return (f'<rect x="4" y="10" width="92" height="88" rx="4" fill="{P["ironDk"]}" {O}/>'
            f'<rect x="4" y="4" width="92" height="10" fill="{P["iron"]}" {O}/>'
            f'<circle cx="30" cy="9" r="3" fill="{P["brass"]}"/><circle cx="70" cy="9" r="3" fill="{P["brass"]}"/>')


def door():
    return (f'<rect x="10" y="2" width="80" height="98" fill="{P["wood"]}" {O}/>'
            f'<rect x="18" y="10" width="64" height="36" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="18" y="54" width="64" height="38" fill="{P["woodHi"]}" {O}/>'
            f'<circle cx="78" cy="52" r="4" fill="{P["brass"]}"/>')


def bench():
    return (f'<rect x="2" y="30" width="96" height="10" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="2" y="50" width="96" height="10" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="8" y="60" width="8" height="36" fill="{P["ironDk"]}"/><rect x="84" y="60" width="8" height="36" fill="{P["ironDk"]}"/>'
            f'<rect x="8" y="20" width="8" height="40" fill="{P["ironDk"]}"/><rect x="84" y="20" width="8" height="40" fill="{P["ironDk"]}"/>')


def woodpile():
    logs = ""
    for r, y in enumerate((78, 56, 34)):
        for i in range(3 - r):
            cx = 22 + r * 14 + i * 28
            logs += (f'<circle cx="{cx + 6}" cy="{y}" r="12" fill="#c89562" {O}/>'
                     f'<circle cx="{cx + 6}" cy="{y}" r="6" fill="none" stroke="#8a5a1c" stroke-width="1.5"/>')
    return logs


def pond():
    return (f'<ellipse cx="50" cy="60" rx="48" ry="26" fill="#5aa0c0" stroke="{P["stoneDk"]}" stroke-width="4"/>'
            f'<ellipse cx="36" cy="56" rx="10" ry="4" fill="#7cc8e0"/>'
            f'<ellipse cx="66" cy="66" rx="9" ry="5" fill="{P["green"]}"/>')


def flowerbed():
    fl = "".join(f'<circle cx="{10 + i * 12}" cy="{40 + (i % 3) * 8}" r="6" fill="{c}"/>'
                 for i, c in enumerate(["#f2a7b8", "#f5dc6e", "#c8a8e0", "#f2a7b8", "#fff", "#f5dc6e", "#c8a8e0", "#f2a7b8"]))
    return ('<path d="M0 100 L0 60 Q50 40 100 60 L100 100 Z" fill="#6b4424"/>'
            + "".join(f'<path d="M{10 + i * 12} 90 L{10 + i * 12} {44 + (i % 3) * 8}" stroke="{P["greenDk"]}" stroke-width="3"/>' for i in range(8))
            + fl)


def bush():
    return (f'<circle cx="30" cy="60" r="28" fill="{P["greenDk"]}"/><circle cx="64" cy="52" r="32" fill="{P["green"]}"/>'
            f'<circle cx="48" cy="70" r="26" fill="#4f7f3f"/><circle cx="60" cy="40" r="4" fill="#d9534f"/><circle cx="36" cy="52" r="4" fill="#d9534f"/>')


def tree():
    return (f'<rect x="42" y="50" width="16" height="50" fill="{P["wood"]}" {O}/>'
            f'<circle cx="50" cy="34" r="30" fill="{P["green"]}"/><circle cx="30" cy="46" r="18" fill="{P["greenDk"]}"/>'
            f'<circle cx="70" cy="46" r="18" fill="#4f7f3f"/>')


def birdbath():
    return (f'<ellipse cx="50" cy="30" rx="40" ry="10" fill="{P["stone"]}" {O}/>'
            f'<ellipse cx="50" cy="28" rx="32" ry="6" fill="#7cc8e0"/>'
            f'<rect x="42" y="38" width="16" height="50" fill="{P["stone"]}" {O}/>'
            f'<rect x="30" y="88" width="40" height="10" fill="{P["stoneDk"]}" {O}/>')


def stone_clue():
    return (f'<path d="M6 96 Q0 40 30 20 Q60 4 88 30 Q100 60 94 96 Z" fill="{P["stone"]}" {O}/>'
            f'<path d="M20 80 Q24 50 40 40" stroke="{P["stoneDk"]}" stroke-width="2" fill="none"/>'
            + text(50, 72, "5 7 6 4 2", 17, "#3b2416"))


def trapdoor():
    return (f'<path d="M10 30 L90 30 L100 90 L0 90 Z" fill="{P["woodDk"]}" {O}/>'
            + "".join(f'<path d="M{10 + i * 20} 30 L{i * 25} 90" stroke="{P["wood"]}" stroke-width="2"/>' for i in range(5))
            + f'<circle cx="50" cy="64" r="7" fill="none" stroke="{P["brass"]}" stroke-width="3"/>')


def shed():
    return (f'<path d="M4 40 L50 6 L96 40 Z" fill="#9a3a32" {O}/>'
            f'<rect x="10" y="40" width="80" height="58" fill="{P["woodHi"]}" {O}/>'
            + "".join(f'<line x1="{10 + i * 10}" y1="40" x2="{10 + i * 10}" y2="98" stroke="{P["wood"]}" stroke-width="1.5"/>' for i in range(8)))


def sill():
    return (f'<rect x="0" y="60" width="100" height="14" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="6" y="74" width="88" height="8" fill="{P["wood"]}" {O}/>')


def rack():
    return (f'<rect x="4" y="20" width="92" height="10" fill="{P["woodHi"]}" {O}/>'
            + "".join(f'<path d="M{16 + i * 22} 30 L{16 + i * 22} 44" stroke="{P["iron"]}" stroke-width="3"/>' for i in range(4)))


def cellar_stairs():
    return "".join(f'<rect x="{i * 10}" y="{i * 18}" width="{100 - i * 10}" height="18" fill="{P["stone"]}" {O}/>' for i in range(5))


DECOR = {name: fn for name, fn in list(globals().items())
         if callable(fn) and name not in ("text",) and not name.startswith("_") and fn.__module__ == __name__}
