"""The clue pictures of G2's clue views, each with its own view box (width, height, body).
Each tells the answer of one lock or the order of one click puzzle."""
import math

from art_common import P, text
import scene_clips
import workshop

O = 'stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round"'
CHALK = "#f4f0e0"


def paper(w, h, pins=True):
    out = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="4" fill="{P["paper"]}" {O}/>'
           f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" fill="none" stroke="{P["woodLt"]}" stroke-width="1.5"/>')
    if pins:
        out += "".join(f'<circle cx="{x}" cy="14" r="5" fill="{P["red"]}" {O}/>' for x in (18, w - 18))
    return out


def gear_button(cx, cy, n, r=22):
    return (f'<path d="{workshop.gear_path(cx, cy, r, 10, r * 0.18)}" fill="{P["brass"]}" {O}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="{P["brassHi"]}" {O}/>'
            + text(cx, cy + r * 0.3, str(n), round(r * 0.85), P["ink"]))


def order_note():  # "zoom3": the order of the five buttons of zm4_mc
    w, h = 360, 150
    out = paper(w, h)
    for i, n in enumerate((5, 4, 2, 3, 1)):
        x = 44 + i * 68
        out += gear_button(x, 78, n)
        if i < 4:
            out += f'<path d="M{x + 26} 78 L{x + 42} 78 M{x + 36} 72 L{x + 42} 78 L{x + 36} 84" stroke="{P["red"]}" stroke-width="3" fill="none"/>'
    return w, h, out


def clock_face(cx, cy, r, hour):
    out = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{P["brass"]}" {O}/>'
           f'<circle cx="{cx}" cy="{cy}" r="{r - 5}" fill="{P["cream"]}" {O}/>')
    for h in range(1, 13):
        a = h * math.pi / 6
        out += text(round(cx + (r - 15) * math.sin(a), 1), round(cy - (r - 15) * math.cos(a) + 4, 1), str(h), 11, P["ink"], family="Noto Sans")
    a = hour * math.pi / 6
    out += (f'<path d="M{cx} {cy} L{cx + (r - 24) * math.sin(a):.1f} {cy - (r - 24) * math.cos(a):.1f}" stroke="{P["red"]}" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="4" fill="{P["ink"]}"/>')
    return out


def five_clocks():  # "zoom5": the hours of the dials of zm6_mc
    w, h = 520, 130
    out = f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="12" fill="{P["woodDk"]}" {O}/>'
    for i, hour in enumerate((4, 10, 2, 5, 3)):
        out += clock_face(62 + i * 99, 65, 46, hour)
    return w, h, out


def dot_grid(cx, cy, n, step=13, r=4.5):
    spots = [(c, rr) for rr in range(3) for c in range(3)][:n]
    return "".join(f'<circle cx="{cx + (c - 1) * step}" cy="{cy + (rr - 1) * step}" r="{r}" fill="{P["ink"]}"/>' for c, rr in spots)


def dot_tags():  # "zoom17": the five tags whose holes count the digits of zm18_mc
    w, h = 420, 140
    out = f'<rect x="6" y="14" width="{w - 12}" height="8" rx="4" fill="{P["iron"]}" {O}/>'
    for i, n in enumerate((3, 6, 9, 4, 5)):
        x = 46 + i * 82
        out += (f'<path d="M{x} 22 L{x} 38" stroke="{P["iron"]}" stroke-width="2"/>'
                f'<rect x="{x - 30}" y="38" width="60" height="80" rx="10" fill="{P["brass"]}" {O}/>'
                f'<circle cx="{x}" cy="48" r="4" fill="#2a1a0e"/>' + dot_grid(x, 84, n))
    return w, h, out


def colour_lamps():  # "zoom25": the twelve marks of zm26_mc, in the dials' two rows
    w, h = 420, 170
    answer = (2, 4, 5, 3, 2, 4, 2, 4, 3, 4, 3, 2)
    out = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="14" fill="#2a2034" {O}/>'
           f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="8" fill="none" stroke="{P["brassHi"]}" stroke-width="2"/>')
    for i, v in enumerate(answer):
        col, row = i % 6, i // 6
        x, y = 50 + col * 64, 54 + row * 64
        colour, kind = scene_clips.COLOUR_MARKS[v]
        out += (f'<circle cx="{x}" cy="{y}" r="26" fill="#000" fill-opacity="0.4" stroke="{P["brassDk"]}" stroke-width="2"/>'
                + scene_clips.mark_shape(kind, x, y, 17, colour))
    return w, h, out


def press_counts():  # "zoom28": how often to press each button of zm29_mc, in turn
    w, h = 360, 250
    out = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="8" fill="{P["wood"]}" {O}/>'
           f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="4" fill="#24302a"/>')
    for i, (n, times) in enumerate(((1, 3), (2, 4), (3, 2), (4, 3))):
        y = 50 + i * 52
        out += gear_button(60, y, n, 20)
        out += text(104, y + 9, "×", 26, CHALK, "normal", family="Noto Sans")
        out += "".join(f'<path d="M{136 + j * 30} {y - 16} L{146 + j * 30} {y + 16}" stroke="{CHALK}" stroke-width="5" stroke-linecap="round"/>' for j in range(times))
    return w, h, out


def roman_plaque():  # "zoom31": the digits of zm32_mc in the clockmaker's numerals
    w, h = 460, 120
    out = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="16" fill="{P["brass"]}" {O}/>'
           f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="10" fill="none" stroke="{P["brassDk"]}" stroke-width="3"/>'
           + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{P["brassDk"]}"/>' for x in (28, w - 28) for y in (28, h - 28)))
    for i, numeral in enumerate(("III", "VI", "II", "IV", "V")):
        out += text(70 + i * 80, 74, numeral, 34, P["ink"], numeral=True)
    return w, h, out


CLUES = {"order": order_note, "clocks": five_clocks, "dots": dot_tags, "colours": colour_lamps,
         "counts": press_counts, "roman": roman_plaque}
