"""Lighthouse furniture and fittings, each drawn in a 100 by 100 box: the keeper's room, the
lamp gallery, the stair and the boathouse."""
import math

from sea_palette import S

O = 'stroke="#23303a" stroke-width="1.6" stroke-linejoin="round"'


def sea_view(x, y, w, h, night=False):
    sky = S["night"] if night else S["sky"]
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{sky}"/>'
            f'<rect x="{x}" y="{y + h * 0.58}" width="{w}" height="{h * 0.42}" fill="{S["sea"]}"/>'
            f'<path d="M{x} {y + h * 0.7} q{w / 8} -4 {w / 4} 0 t{w / 4} 0 t{w / 4} 0 t{w / 4} 0" fill="none" stroke="{S["foam"]}" stroke-width="1.5"/>'
            f'<path d="M{x} {y + h * 0.85} q{w / 8} -4 {w / 4} 0 t{w / 4} 0 t{w / 4} 0 t{w / 4} 0" fill="none" stroke="{S["seaLt"]}" stroke-width="1.5"/>')


def window():
    return (f'<rect x="6" y="6" width="88" height="84" fill="{S["white"]}" {O}/>' + sea_view(14, 14, 72, 68)
            + f'<path d="M64 46 l6 -3 l6 3" fill="none" stroke="{S["white"]}" stroke-width="1.5"/>'
            f'<rect x="47" y="14" width="6" height="68" fill="{S["white"]}"/><rect x="14" y="44" width="72" height="5" fill="{S["white"]}"/>'
            f'<rect x="0" y="88" width="100" height="10" fill="{S["woodLt"]}" {O}/>')


def porthole():
    return (f'<circle cx="50" cy="50" r="46" fill="{S["brass"]}" {O}/>'
            f'<circle cx="50" cy="50" r="36" fill="{S["sky"]}" {O}/>'
            f'<path d="M14 56 L86 56 L86 70 Q50 100 14 70 Z" fill="{S["sea"]}"/>'
            f'<circle cx="50" cy="50" r="36" fill="none" stroke="{S["brassDk"]}" stroke-width="4"/>'
            + "".join(f'<circle cx="{50 + 41 * math.cos(a * math.pi / 4):.1f}" cy="{50 + 41 * math.sin(a * math.pi / 4):.1f}" r="3" fill="{S["brassDk"]}"/>' for a in range(8)))


def desk():
    return (f'<rect x="2" y="30" width="96" height="12" fill="{S["woodLt"]}" {O}/>'
            f'<rect x="6" y="42" width="28" height="56" fill="{S["wood"]}" {O}/>'
            f'<rect x="66" y="42" width="28" height="56" fill="{S["wood"]}" {O}/>'
            f'<rect x="10" y="50" width="20" height="16" fill="{S["woodLt"]}" {O}/>'
            f'<rect x="10" y="72" width="20" height="16" fill="{S["woodLt"]}" {O}/>')


def bed():
    return (f'<rect x="4" y="40" width="92" height="40" rx="4" fill="{S["white"]}" {O}/>'
            f'<rect x="4" y="56" width="92" height="24" fill="{S["red"]}" {O}/>'
            + "".join(f'<rect x="{10 + i * 16}" y="56" width="8" height="24" fill="{S["white"]}"/>' for i in range(6))
            + f'<rect x="0" y="24" width="8" height="72" fill="{S["woodDk"]}" {O}/><rect x="92" y="40" width="8" height="56" fill="{S["woodDk"]}" {O}/>'
            f'<ellipse cx="24" cy="40" rx="16" ry="8" fill="{S["wash"]}" {O}/>')


def shelf():
    return (f'<rect x="2" y="60" width="96" height="10" fill="{S["woodLt"]}" {O}/>'
            f'<path d="M14 70 L14 86 L30 70 Z M86 70 L86 86 L70 70 Z" fill="{S["woodDk"]}" {O}/>')


def armchair():
    return (f'<rect x="10" y="20" width="80" height="50" rx="16" fill="{S["seaDk"]}" {O}/>'
            f'<rect x="4" y="46" width="92" height="34" rx="10" fill="{S["sea"]}" {O}/>'
            f'<rect x="20" y="50" width="60" height="16" rx="6" fill="{S["seaLt"]}" {O}/>'
            f'<rect x="10" y="80" width="8" height="16" fill="{S["woodDk"]}"/><rect x="82" y="80" width="8" height="16" fill="{S["woodDk"]}"/>')


def rug():
    return (f'<ellipse cx="50" cy="50" rx="48" ry="30" fill="{S["red"]}" {O}/>'
            f'<ellipse cx="50" cy="50" rx="36" ry="21" fill="none" stroke="{S["white"]}" stroke-width="4"/>'
            f'<ellipse cx="50" cy="50" rx="20" ry="11" fill="none" stroke="{S["white"]}" stroke-width="3"/>')


def sideboard():
    return (f'<rect x="4" y="30" width="92" height="66" rx="4" fill="{S["wood"]}" {O}/>'
            f'<rect x="0" y="24" width="100" height="8" fill="{S["woodLt"]}" {O}/>'
            f'<rect x="12" y="40" width="34" height="48" fill="{S["woodLt"]}" {O}/><rect x="54" y="40" width="34" height="48" fill="{S["woodLt"]}" {O}/>')


def lens():
    """The great lamp: a beehive of glass rings with the lamp inside."""
    rings = "".join(f'<rect x="{20 - i * 2}" y="{14 + i * 12}" width="{60 + i * 4}" height="9" rx="4" fill="{S["glass"]}" stroke="{S["seaLt"]}" stroke-width="1.5"/>'
                    for i in range(6))
    return (f'<ellipse cx="50" cy="50" rx="46" ry="46" fill="{S["lamp"]}" opacity="0.3"/>'
            f'<rect x="14" y="86" width="72" height="12" fill="{S["brassDk"]}" {O}/>'
            + rings + f'<ellipse cx="50" cy="50" rx="12" ry="14" fill="{S["lamp"]}"/>'
            f'<rect x="40" y="4" width="20" height="10" rx="3" fill="{S["brass"]}" {O}/>')


def railing():
    return (f'<rect x="0" y="20" width="100" height="6" fill="{S["ironDk"]}"/>'
            + "".join(f'<rect x="{4 + i * 12}" y="20" width="4" height="80" fill="{S["ironDk"]}"/>' for i in range(8)))


def stair():
    steps = ""
    for i in range(7):
        y = 92 - i * 13
        x = 10 + i * 7
        steps += f'<path d="M{x} {y} L{x + 60} {y} L{x + 66} {y - 6} L{x + 6} {y - 6} Z" fill="{S["woodLt"]}" {O}/>'
        steps += f'<rect x="{x}" y="{y}" width="60" height="6" fill="{S["wood"]}" {O}/>'
    return (f'<rect x="44" y="0" width="10" height="100" fill="{S["ironDk"]}"/>' + steps
            + f'<path d="M20 60 Q60 20 96 4" fill="none" stroke="{S["red"]}" stroke-width="4"/>')


def stair_top():
    return (f'<rect x="0" y="0" width="100" height="100" fill="{S["night"]}"/>'
            f'<circle cx="50" cy="30" r="24" fill="{S["lamp"]}" opacity="0.35"/>'
            + "".join(f'<path d="M{10 + i * 12} {100 - i * 14} L{60 + i * 6} {100 - i * 14} L{64 + i * 6} {94 - i * 14} L{14 + i * 12} {94 - i * 14} Z" fill="{S["woodLt"]}" {O}/>' for i in range(6)))


def bucket():
    return (f'<path d="M20 30 L80 30 L72 94 L28 94 Z" fill="{S["red"]}" {O}/>'
            f'<path d="M22 30 Q50 0 78 30" fill="none" stroke="{S["iron"]}" stroke-width="4"/>'
            f'<path d="M50 82 Q34 74 40 58 Q44 64 48 62 Q44 50 54 42 Q54 54 62 58 Q66 74 50 82 Z" fill="{S["white"]}"/>'
            f'<ellipse cx="50" cy="30" rx="30" ry="6" fill="{S["sand"]}" {O}/>')


def hook_line():
    return (f'<path d="M0 20 Q50 34 100 20" fill="none" stroke="{S["rope"]}" stroke-width="3"/>'
            f'<rect x="0" y="14" width="6" height="14" fill="{S["woodDk"]}"/><rect x="94" y="14" width="6" height="14" fill="{S["woodDk"]}"/>')


def step():
    return (f'<path d="M0 60 L100 60 L100 76 L0 76 Z" fill="{S["wood"]}" {O}/>'
            f'<path d="M6 52 L94 52 L100 60 L0 60 Z" fill="{S["woodLt"]}" {O}/>')


def net():
    lines = "".join(f'<path d="M{i * 12} 0 L{i * 12 + 30} 90" stroke="{S["ropeDk"]}" stroke-width="1.5"/>'
                    f'<path d="M{i * 12 + 30} 0 L{i * 12} 90" stroke="{S["ropeDk"]}" stroke-width="1.5"/>' for i in range(7))
    return (f'<path d="M0 4 L100 4" stroke="{S["woodDk"]}" stroke-width="6"/>'
            f'<g clip-path="url(#netclip)"><clipPath id="netclip"><path d="M4 4 L96 4 L80 96 Q50 80 20 96 Z"/></clipPath>{lines}</g>'
            + "".join(f'<circle cx="{20 + i * 20}" cy="{20 + (i % 2) * 40}" r="6" fill="{S["orange"]}" {O}/>' for i in range(4)))


def oars():
    return "".join(f'<g transform="rotate({r} 50 50)"><rect x="46" y="0" width="8" height="70" fill="{S["woodLt"]}" {O}/>'
                   f'<path d="M42 70 L58 70 L60 100 L40 100 Z" fill="{S["red"]}" {O}/></g>' for r in (-12, 12))


def gate_to_sea():
    return (f'<rect x="0" y="0" width="100" height="100" fill="{S["woodDk"]}"/>' + sea_view(8, 8, 84, 84)
            + f'<path d="M72 40 L76 20 L80 40 Z" fill="{S["white"]}"/>'
            f'<path d="M8 70 Q50 60 92 70 L92 92 L8 92 Z" fill="{S["sea"]}"/>')


def stool():
    return (f'<rect x="20" y="40" width="60" height="12" rx="4" fill="{S["woodLt"]}" {O}/>'
            f'<path d="M26 52 L20 96 M74 52 L80 96 M50 52 L50 96" stroke="{S["woodDk"]}" stroke-width="5"/>')


def workbench():
    return (f'<rect x="2" y="40" width="96" height="12" fill="{S["woodLt"]}" {O}/>'
            f'<rect x="6" y="52" width="8" height="46" fill="{S["woodDk"]}"/><rect x="86" y="52" width="8" height="46" fill="{S["woodDk"]}"/>'
            f'<rect x="6" y="80" width="88" height="6" fill="{S["wood"]}"/>')


def floor_mat():
    return f'<rect x="6" y="40" width="88" height="40" rx="6" fill="{S["rope"]}" {O}/><rect x="14" y="48" width="72" height="24" rx="4" fill="none" stroke="{S["ropeDk"]}" stroke-width="3"/>'


def sill():
    return (f'<rect x="0" y="56" width="100" height="12" fill="{S["white"]}" {O}/>'
            f'<rect x="8" y="68" width="84" height="6" fill="{S["washDk"]}"/>')


def coat_hook():
    """The keeper's peaked cap on a wall peg."""
    return (f'<rect x="10" y="20" width="80" height="10" rx="3" fill="{S["woodDk"]}" {O}/>'
            f'<rect x="46" y="30" width="8" height="14" fill="{S["iron"]}"/>'
            f'<path d="M20 70 Q20 40 50 38 Q80 40 80 70 Z" fill="{S["seaDk"]}" {O}/>'
            f'<path d="M14 72 Q50 64 90 72 Q50 90 14 72 Z" fill="{S["ink"]}" {O}/>'
            f'<rect x="40" y="50" width="20" height="9" rx="2" fill="{S["brass"]}"/>')


def lantern():
    return (f'<path d="M50 0 L50 14" stroke="{S["ironDk"]}" stroke-width="3"/>'
            f'<circle cx="50" cy="16" r="5" fill="none" stroke="{S["ironDk"]}" stroke-width="3"/>'
            f'<path d="M30 28 L70 28 L64 20 L36 20 Z" fill="{S["red"]}" {O}/>'
            f'<rect x="32" y="28" width="36" height="48" fill="{S["lamp"]}" opacity="0.85" {O}/>'
            f'<path d="M40 28 L40 76 M60 28 L60 76" stroke="{S["ironDk"]}" stroke-width="2"/>'
            f'<rect x="28" y="76" width="44" height="10" fill="{S["red"]}" {O}/>'
            f'<circle cx="50" cy="52" r="30" fill="{S["lampHi"]}" opacity="0.25"/>')


def rope_coil():
    return "".join(f'<ellipse cx="50" cy="{70 - i * 7}" rx="{44 - i * 6}" ry="{18 - i * 2}" fill="none" stroke="{S["rope"]}" stroke-width="7"/>'
                   f'<ellipse cx="50" cy="{70 - i * 7}" rx="{44 - i * 6}" ry="{18 - i * 2}" fill="none" stroke="{S["ropeDk"]}" stroke-width="1.2" stroke-dasharray="4 3"/>'
                   for i in range(4))


def gulls(x, y):
    """Two gulls far off in the sky, at x, y."""
    return "".join(f'<path d="M{x + dx} {y + dy} q6 -7 12 0 q6 -7 12 0" fill="none" stroke="{S["ink"]}" stroke-width="2"/>'
                   for dx, dy in ((0, 0), (30, 12)))


DECOR = {
    "window": window, "porthole": porthole, "desk": desk, "bed": bed, "shelf": shelf,
    "armchair": armchair, "rug": rug, "sideboard": sideboard, "coat_hook": coat_hook,
    "lens": lens, "railing": railing, "sill": sill, "stair": stair, "stair_top": stair_top,
    "step": step, "stool": stool, "bucket": bucket, "hook_line": hook_line, "rope_coil": rope_coil,
    "net": net, "oars": oars, "gate_to_sea": gate_to_sea, "workbench": workbench,
    "floor_mat": floor_mat, "lantern": lantern,
}
