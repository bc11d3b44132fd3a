"""A clockmaker's cellar: brick vaults, workbenches, clocks, gears and brass, each piece drawn
in a 100 by 100 box like the furniture of decor.py."""
import math

from art_common import P

O = 'stroke="#2a1a0e" stroke-width="1.6" stroke-linejoin="round"'
BRICK = "#9a4e34"
BRICK_DK = "#6e3422"
MORTAR = "#c9a07a"
GLOW = "#ffd27a"


def gear_path(cx, cy, r, teeth, depth=None, hole=None):
    """A toothed wheel as one path, with an optional hole in the middle."""
    depth = depth or r * 0.18
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r - depth
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    d = "M" + " L".join(pts) + " Z"
    if hole:
        d += (f" M{cx + hole:.1f} {cy:.1f} A{hole} {hole} 0 1 0 {cx - hole:.1f} {cy:.1f}"
              f" A{hole} {hole} 0 1 0 {cx + hole:.1f} {cy:.1f} Z")
    return d


def gear(cx, cy, r, teeth, fill=None, spokes=True):
    fill = fill or P["brass"]
    out = f'<path d="{gear_path(cx, cy, r, teeth, hole=r * 0.18)}" fill="{fill}" fill-rule="evenodd" {O}/>'
    if spokes:
        out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="#000" stroke-opacity="0.25" stroke-width="{max(1.0, r * 0.1):.1f}"/>'
    return out


def shade_of(colour, factor):
    """The colour made lighter (factor above 1) or darker (below 1)."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(v * factor))):02x}" for v in rgb)


def brick_wall(w, h, base="#8a4630", seed=0):
    """Rows of bricks filling a w by h rectangle."""
    out = f'<rect width="{w}" height="{h}" fill="{MORTAR}"/>'
    bw, bh = 44, 20
    shades = [shade_of(base, f) for f in (1.0, 1.12, 0.82, 1.22, 0.92)]
    for r in range(int(h // bh) + 1):
        off = (bw // 2) * (r % 2)
        for c in range(-1, int(w // bw) + 2):
            col = shades[(r * 7 + c * 13 + seed) % 5]
            out += f'<rect x="{c * bw + off + 1.5}" y="{r * bh + 1.5}" width="{bw - 3}" height="{bh - 3}" rx="2" fill="{col}"/>'
    return out


def vault(w, h, arches, colour="#000", opacity=0.32):
    """Dark arched bays of a vaulted cellar over a brick wall."""
    out = ""
    step = w / arches
    for i in range(arches):
        x0, x1 = i * step + step * 0.08, (i + 1) * step - step * 0.08
        top = h * 0.12
        out += (f'<path d="M{x0:.1f} {h} L{x0:.1f} {top + (x1 - x0) / 2:.1f} '
                f'Q{(x0 + x1) / 2:.1f} {top - (x1 - x0) * 0.18:.1f} {x1:.1f} {top + (x1 - x0) / 2:.1f} L{x1:.1f} {h} Z" '
                f'fill="{colour}" fill-opacity="{opacity}"/>')
    for i in range(arches + 1):
        x = i * step
        out += f'<rect x="{x - 9:.1f}" y="0" width="18" height="{h}" fill="#5a2a1a" fill-opacity="0.55"/>'
    return out


def lamp_glow(cx, cy, r):
    return (f'<radialGradient id="glow{int(cx)}{int(cy)}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{GLOW}" stop-opacity="0.55"/><stop offset="1" stop-color="{GLOW}" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#glow{int(cx)}{int(cy)})"/>')


# --- furniture -------------------------------------------------------------------------

def workbench():
    return (f'<rect x="0" y="40" width="100" height="12" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="4" y="52" width="10" height="46" fill="{P["wood"]}" {O}/>'
            f'<rect x="86" y="52" width="10" height="46" fill="{P["wood"]}" {O}/>'
            f'<rect x="14" y="56" width="72" height="22" fill="{P["woodDk"]}" {O}/>'
            f'<rect x="20" y="60" width="28" height="14" fill="{P["wood"]}" {O}/><rect x="52" y="60" width="28" height="14" fill="{P["wood"]}" {O}/>'
            f'<circle cx="34" cy="67" r="2" fill="{P["brass"]}"/><circle cx="66" cy="67" r="2" fill="{P["brass"]}"/>'
            f'<rect x="4" y="86" width="92" height="5" fill="{P["wood"]}" {O}/>'
            f'<rect x="70" y="26" width="20" height="14" fill="{P["iron"]}" {O}/><rect x="66" y="22" width="28" height="6" fill="{P["ironDk"]}" {O}/>')


def pedestal():
    return (f'<rect x="30" y="56" width="40" height="40" fill="{P["woodDk"]}" {O}/>'
            f'<rect x="24" y="90" width="52" height="8" fill="{P["wood"]}" {O}/>'
            f'<rect x="24" y="50" width="52" height="8" fill="{P["wood"]}" {O}/>'
            f'<ellipse cx="50" cy="48" rx="24" ry="7" fill="#8a2a3a" {O}/>'
            f'<path d="M34 60 L66 60 M34 86 L66 86" stroke="{P["brass"]}" stroke-width="2"/>')


def drawer():
    return (f'<rect x="6" y="20" width="88" height="76" fill="{P["wood"]}" {O}/>'
            f'<rect x="12" y="26" width="76" height="20" fill="{P["woodHi"]}" {O}/>'
            f'<circle cx="50" cy="36" r="3" fill="{P["brass"]}"/>'
            f'<path d="M2 52 L98 52 L92 74 L8 74 Z" fill="{P["woodLt"]}" {O}/>'
            f'<path d="M10 56 L90 56 L86 70 L14 70 Z" fill="#3a2214"/>'
            f'<rect x="12" y="78" width="76" height="14" fill="{P["woodHi"]}" {O}/>')


def books():
    cols = ["#6a2a2a", "#2a4a6a", "#4a5a2a", "#7a5a1a"]
    out = ""
    for i, (y, w, c) in enumerate(((84, 80, 0), (70, 72, 1), (56, 78, 2), (44, 66, 3))):
        x = 50 - w / 2 + (i % 2) * 4
        out += (f'<rect x="{x}" y="{y}" width="{w}" height="13" rx="2" fill="{cols[c]}" {O}/>'
                f'<rect x="{x + 6}" y="{y + 4}" width="{w - 12}" height="2" fill="{P["brassHi"]}"/>')
    return out


def stool():
    return (f'<ellipse cx="50" cy="46" rx="34" ry="9" fill="{P["woodHi"]}" {O}/>'
            f'<path d="M24 50 L16 98 M76 50 L84 98 M42 54 L40 98 M58 54 L60 98" stroke="{P["wood"]}" stroke-width="6"/>'
            f'<path d="M20 80 L80 80" stroke="{P["woodDk"]}" stroke-width="4"/>')


def toolbox():
    return (f'<rect x="8" y="52" width="84" height="44" rx="4" fill="{P["red"]}" {O}/>'
            f'<rect x="8" y="52" width="84" height="10" fill="#8a2a20" {O}/>'
            f'<path d="M34 52 L34 40 L66 40 L66 52" fill="none" stroke="{P["ironDk"]}" stroke-width="5"/>'
            f'<rect x="44" y="66" width="12" height="8" rx="2" fill="{P["brass"]}" {O}/>')


def ledge():
    return (f'<rect x="4" y="56" width="92" height="10" fill="{P["woodHi"]}" {O}/>'
            f'<path d="M14 66 L14 90 L34 66 Z M86 66 L86 90 L66 66 Z" fill="{P["iron"]}" {O}/>')


def tray():
    return (f'<ellipse cx="50" cy="72" rx="46" ry="16" fill="{P["brassDk"]}" {O}/>'
            f'<ellipse cx="50" cy="68" rx="42" ry="13" fill="{P["brass"]}" {O}/>'
            f'<ellipse cx="50" cy="68" rx="30" ry="8" fill="none" stroke="{P["brassHi"]}" stroke-width="2"/>')


def key_hooks():
    hooks = "".join(f'<path d="M{22 + i * 28} 40 L{22 + i * 28} 52 Q{22 + i * 28} 60 {28 + i * 28} 56" fill="none" stroke="{P["ironDk"]}" stroke-width="4"/>' for i in range(3))
    return (f'<rect x="6" y="22" width="88" height="22" rx="3" fill="{P["woodHi"]}" {O}/>'
            f'<circle cx="14" cy="33" r="3" fill="{P["brass"]}"/><circle cx="86" cy="33" r="3" fill="{P["brass"]}"/>{hooks}')


def wall_clock():
    ticks = "".join(f'<path d="M{50 + 30 * math.sin(a):.1f} {50 - 30 * math.cos(a):.1f} L{50 + 36 * math.sin(a):.1f} {50 - 36 * math.cos(a):.1f}" stroke="{P["ink"]}" stroke-width="3"/>'
                    for a in [i * math.pi / 6 for i in range(12)])
    return (f'<circle cx="50" cy="50" r="46" fill="{P["brass"]}" {O}/>'
            f'<circle cx="50" cy="50" r="40" fill="{P["cream"]}" {O}/>{ticks}'
            f'<path d="M50 50 L50 24 M50 50 L68 58" stroke="{P["ink"]}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="50" cy="50" r="4" fill="{P["brassDk"]}"/>')


def grandfather_clock():
    return (f'<path d="M26 12 Q50 -2 74 12 L74 98 L26 98 Z" fill="{P["woodDk"]}" {O}/>'
            f'<circle cx="50" cy="28" r="17" fill="{P["cream"]}" stroke="{P["brass"]}" stroke-width="3"/>'
            f'<path d="M50 28 L50 16 M50 28 L58 32" stroke="{P["ink"]}" stroke-width="2.5"/>'
            f'<rect x="36" y="50" width="28" height="42" rx="3" fill="#1e120a" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<line x1="50" y1="52" x2="50" y2="80" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<circle cx="50" cy="82" r="6" fill="{P["brassHi"]}" {O}/>')


def cuckoo_clock():
    return (f'<path d="M14 34 L50 6 L86 34 Z" fill="{P["woodDk"]}" {O}/>'
            f'<rect x="22" y="32" width="56" height="48" fill="{P["wood"]}" {O}/>'
            f'<circle cx="50" cy="56" r="16" fill="{P["cream"]}" {O}/>'
            f'<path d="M50 56 L50 44 M50 56 L58 60" stroke="{P["ink"]}" stroke-width="2.5"/>'
            f'<rect x="42" y="22" width="16" height="12" fill="#1e120a"/>'
            f'<path d="M40 80 L40 94 M60 80 L60 90" stroke="{P["brassDk"]}" stroke-width="2"/>'
            f'<ellipse cx="40" cy="96" rx="4" ry="4" fill="{P["brass"]}"/><ellipse cx="60" cy="92" rx="4" ry="4" fill="{P["brass"]}"/>')


def gear_wall():
    return (f'<rect x="2" y="2" width="96" height="96" rx="6" fill="{P["woodDk"]}" {O}/>'
            + gear(36, 40, 26, 12) + gear(70, 66, 20, 10, "#b8863a") + gear(30, 78, 14, 8, P["brassHi"]))


def shelf_jars():
    jars = ""
    for row, y in enumerate((18, 58)):
        for i in range(4):
            c = ["#c8dce4", "#d8e8c8", "#e8d8c0", "#d0c8e4"][(i + row) % 4]
            jars += (f'<rect x="{10 + i * 22}" y="{y}" width="16" height="26" rx="4" fill="{c}" fill-opacity="0.85" {O}/>'
                     f'<rect x="{10 + i * 22}" y="{y - 4}" width="16" height="6" fill="{P["brassDk"]}" {O}/>'
                     + "".join(f'<circle cx="{14 + i * 22 + (j % 2) * 7}" cy="{y + 12 + j * 4}" r="2" fill="{P["iron"]}"/>' for j in range(3)))
    return (f'<rect x="2" y="44" width="96" height="6" fill="{P["woodHi"]}" {O}/>'
            f'<rect x="2" y="84" width="96" height="6" fill="{P["woodHi"]}" {O}/>{jars}')


def hanging_lamp():
    return (lamp_glow(50, 64, 46)
            + f'<path d="M50 0 L50 34" stroke="{P["ironDk"]}" stroke-width="3"/>'
              f'<path d="M36 34 L64 34 L60 44 L40 44 Z" fill="{P["brassDk"]}" {O}/>'
              f'<path d="M38 44 Q30 66 42 82 L58 82 Q70 66 62 44 Z" fill="#ffe9a8" fill-opacity="0.9" {O}/>'
              f'<path d="M50 72 Q44 64 50 56 Q56 64 50 72 Z" fill="#f0902a"/>'
              f'<rect x="38" y="82" width="24" height="8" fill="{P["brassDk"]}" {O}/>')


def blueprint():
    return (f'<rect x="6" y="8" width="88" height="84" fill="#2f5a8a" {O}/>'
            + '<g stroke="#d8e8ff" stroke-width="1.4" fill="none">'
              '<circle cx="38" cy="46" r="20"/><circle cx="38" cy="46" r="6"/><circle cx="70" cy="64" r="13"/>'
              '<path d="M14 84 L86 84 M14 80 L14 88 M86 80 L86 88"/></g>'
            + f'<circle cx="12" cy="14" r="3" fill="{P["red"]}"/><circle cx="88" cy="14" r="3" fill="{P["red"]}"/>')


def tool_rack():
    return (f'<rect x="4" y="10" width="92" height="14" fill="{P["woodHi"]}" {O}/>'
            f'<path d="M20 24 L20 70" stroke="{P["iron"]}" stroke-width="4"/><rect x="12" y="70" width="16" height="8" fill="{P["woodHi"]}" {O}/>'
            f'<path d="M44 24 L40 86" stroke="{P["woodHi"]}" stroke-width="5"/><rect x="30" y="80" width="18" height="10" fill="{P["iron"]}" {O}/>'
            f'<path d="M64 24 L64 60" stroke="{P["iron"]}" stroke-width="3"/><circle cx="64" cy="66" r="7" fill="none" stroke="{P["iron"]}" stroke-width="4"/>'
            f'<path d="M84 24 L84 74" stroke="{P["ironDk"]}" stroke-width="5"/><path d="M78 74 L90 74 L84 92 Z" fill="{P["iron"]}" {O}/>')


def pipe_valve():
    return (f'<rect x="0" y="40" width="100" height="16" fill="#8a6a4a" {O}/>'
            f'<rect x="42" y="0" width="16" height="100" fill="#8a6a4a" {O}/>'
            f'<rect x="38" y="36" width="24" height="24" fill="{P["brassDk"]}" {O}/>'
            f'<circle cx="50" cy="48" r="22" fill="none" stroke="{P["red"]}" stroke-width="5"/>'
            f'<path d="M28 48 L72 48 M50 26 L50 70" stroke="{P["red"]}" stroke-width="4"/>'
            f'<circle cx="50" cy="48" r="5" fill="{P["brass"]}" {O}/>')


def window_grate():
    bars = "".join(f'<rect x="{22 + i * 14}" y="20" width="4" height="56" fill="{P["ironDk"]}"/>' for i in range(5))
    return (f'<path d="M10 80 L10 40 Q50 6 90 40 L90 80 Z" fill="#b8d8e8" {O}/>'
            f'<path d="M10 80 L10 62 Q50 50 90 62 L90 80 Z" fill="{P["greenLt"]}"/>{bars}'
            f'<rect x="4" y="78" width="92" height="10" fill="{P["stone"]}" {O}/>')


def barrel():
    return (f'<path d="M24 6 Q14 50 24 96 L76 96 Q86 50 76 6 Z" fill="{P["woodHi"]}" {O}/>'
            + "".join(f'<path d="M{20 + abs(y - 50) * 0.1:.0f} {y} L{80 - abs(y - 50) * 0.1:.0f} {y}" stroke="{P["ironDk"]}" stroke-width="4"/>' for y in (18, 50, 82))
            + "".join(f'<path d="M{x} 8 Q{x + (x - 50) * 0.2:.0f} 50 {x} 94" stroke="{P["wood"]}" stroke-width="1.5" fill="none"/>' for x in (38, 50, 62)))


def stove():
    return (f'<rect x="22" y="0" width="14" height="30" fill="{P["ironDk"]}" {O}/>'
            f'<rect x="10" y="28" width="80" height="64" rx="6" fill="{P["ironDk"]}" {O}/>'
            f'<rect x="24" y="44" width="52" height="32" rx="4" fill="#3a1a0a" stroke="{P["brass"]}" stroke-width="2"/>'
            f'<path d="M32 76 Q40 54 50 64 Q58 50 68 76 Z" fill="#f0902a"/>'
            f'<rect x="14" y="92" width="12" height="6" fill="{P["iron"]}"/><rect x="74" y="92" width="12" height="6" fill="{P["iron"]}"/>')


def crate():
    return (f'<rect x="8" y="30" width="84" height="66" fill="{P["woodLt"]}" {O}/>'
            f'<path d="M8 30 L92 96 M92 30 L8 96" stroke="{P["wood"]}" stroke-width="5"/>'
            f'<rect x="8" y="30" width="84" height="66" fill="none" stroke="{P["wood"]}" stroke-width="6"/>'
            # a stencilled gear says what the crate holds
            + f'<path d="{gear_path(50, 63, 13, 8, 3)}" fill="{P["woodDk"]}"/>'
            f'<circle cx="50" cy="63" r="4" fill="{P["woodLt"]}"/>')


def oil_cans():
    return (f'<rect x="2" y="80" width="96" height="6" fill="{P["woodHi"]}" {O}/>'
            f'<path d="M12 80 L12 50 L36 50 L36 80 Z" fill="{P["green"]}" {O}/><path d="M36 56 L50 44" stroke="{P["brassDk"]}" stroke-width="3"/>'
            f'<rect x="44" y="40" width="20" height="40" rx="4" fill="{P["red"]}" {O}/><rect x="50" y="32" width="8" height="8" fill="{P["brass"]}" {O}/>'
            f'<path d="M70 80 Q66 60 80 56 Q94 60 90 80 Z" fill="{P["brass"]}" {O}/><path d="M80 56 L80 40 L92 36" fill="none" stroke="{P["brassDk"]}" stroke-width="3"/>')


def gear_bucket():
    return (f'<path d="M20 40 L28 96 L72 96 L80 40 Z" fill="{P["iron"]}" {O}/>'
            + gear(38, 38, 14, 9, P["brass"]) + gear(60, 34, 12, 8, P["brassHi"]) + gear(48, 26, 9, 7, "#b8863a")
            + f'<path d="M18 40 L82 40" stroke="{P["ironDk"]}" stroke-width="5"/>'
              f'<path d="M22 42 Q50 -4 78 42" fill="none" stroke="{P["ironDk"]}" stroke-width="3"/>'
              f'<path d="M24 64 L76 64 M26 82 L74 82" stroke="{P["ironDk"]}" stroke-width="2"/>')


def arch_door():
    return (f'<path d="M12 100 L12 40 Q50 0 88 40 L88 100 Z" fill="{P["stoneDk"]}" {O}/>'
            f'<path d="M20 100 L20 42 Q50 10 80 42 L80 100 Z" fill="{P["woodDk"]}" {O}/>'
            + "".join(f'<path d="M{x} {30 if x in (40, 60) else 40} L{x} 100" stroke="{P["wood"]}" stroke-width="2"/>' for x in (30, 40, 50, 60, 70))
            + f'<rect x="20" y="56" width="60" height="5" fill="{P["iron"]}"/><rect x="20" y="82" width="60" height="5" fill="{P["iron"]}"/>')


WORKSHOP = {name: fn for name, fn in list(globals().items())
            if callable(fn) and fn.__module__ == __name__ and not name.startswith("_")
            and name not in ("gear_path", "gear", "shade_of", "brick_wall", "vault", "lamp_glow", "text")}
