"""The item pictures, one per item frame, each drawn in a 60 by 60 box."""
from art_common import P, text

OUTLINE = 'stroke="#2a1a0e" stroke-width="2" stroke-linejoin="round"'


def crowbar():
    return (f'<path d="M14 52 L42 12 Q46 6 52 10 L50 14 Q46 12 44 16 L18 54 Z" fill="#b8473a" {OUTLINE}/>'
            f'<path d="M14 52 L10 50 L12 56 Z" fill="#777" {OUTLINE}/>')


def key():
    return (f'<circle cx="18" cy="30" r="11" fill="{P["brass"]}" {OUTLINE}/>'
            f'<circle cx="18" cy="30" r="4.5" fill="#5b3a24"/>'
            f'<rect x="28" y="27" width="26" height="6" rx="2" fill="{P["brass"]}" {OUTLINE}/>'
            f'<rect x="44" y="33" width="4" height="8" fill="{P["brass"]}" {OUTLINE}/>'
            f'<rect x="50" y="33" width="4" height="6" fill="{P["brass"]}" {OUTLINE}/>')


def basket():
    return (f'<path d="M14 28 Q30 2 46 28" fill="none" stroke="#8a5a1c" stroke-width="4"/>'
            f'<path d="M8 28 L52 28 L46 52 L14 52 Z" fill="#c89562" {OUTLINE}/>'
            f'<path d="M10 36 L50 36 M12 44 L48 44" stroke="#8a5a1c" stroke-width="2"/>'
            f'<path d="M20 28 L22 52 M30 28 L30 52 M40 28 L38 52" stroke="#8a5a1c" stroke-width="2"/>')


def bunny(c):
    return (f'<ellipse cx="30" cy="42" rx="17" ry="13" fill="{c}" {OUTLINE}/>'
            f'<circle cx="24" cy="27" r="10" fill="{c}" {OUTLINE}/>'
            f'<ellipse cx="19" cy="11" rx="4" ry="10" fill="{c}" {OUTLINE}/>'
            f'<ellipse cx="28" cy="10" rx="4" ry="10" fill="{c}" {OUTLINE}/>'
            f'<circle cx="47" cy="44" r="4" fill="#fff" {OUTLINE}/>'
            f'<circle cx="21" cy="25" r="1.8" fill="#2a1a0e"/><circle cx="15" cy="29" r="1.5" fill="#e58a9a"/>')


def clue_piece(digit, shape):
    edges = ["M10 10 L50 8 L46 30 L52 52 L12 50 L16 30 Z",
             "M8 12 L48 10 L52 34 L44 52 L10 48 Z",
             "M12 8 L52 14 L48 50 L8 52 L14 28 Z",
             "M10 10 L46 6 L52 48 L16 52 L8 30 Z",
             "M8 8 L52 12 L46 30 L50 50 L10 52 Z"][shape]
    return (f'<path d="{edges}" fill="{P["paper"]}" {OUTLINE}/>'
            + text(30, 40, digit, 26, "#7a2a1a"))


def shovel_blade():
    return (f'<path d="M18 26 L42 26 L40 46 Q30 58 20 46 Z" fill="#9aa0a8" {OUTLINE}/>'
            f'<rect x="26" y="8" width="8" height="20" fill="#7a7f86" {OUTLINE}/>')


def shovel_handle():
    return (f'<rect x="27" y="16" width="6" height="40" fill="{P["woodHi"]}" {OUTLINE}/>'
            f'<rect x="18" y="6" width="24" height="8" rx="4" fill="{P["woodHi"]}" {OUTLINE}/>')


def shovel():
    return (f'<g transform="rotate(-35 30 30)"><rect x="27" y="6" width="6" height="30" fill="{P["woodHi"]}" {OUTLINE}/>'
            f'<rect x="20" y="0" width="20" height="6" rx="3" fill="{P["woodHi"]}" {OUTLINE}/>'
            f'<path d="M19 36 L41 36 L39 52 Q30 62 21 52 Z" fill="#9aa0a8" {OUTLINE}/></g>')


def egg(c, stripe):
    return (f'<ellipse cx="30" cy="32" rx="16" ry="21" fill="{c}" {OUTLINE}/>'
            f'<path d="M15 30 Q22 24 30 30 T45 30" fill="none" stroke="{stripe}" stroke-width="4"/>'
            f'<path d="M16 40 Q23 34 30 40 T44 40" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.8"/>')


def scroll(ribbon):
    return (f'<rect x="12" y="16" width="36" height="28" fill="{P["paper"]}" {OUTLINE}/>'
            f'<rect x="8" y="12" width="8" height="36" rx="4" fill="#d8c08a" {OUTLINE}/>'
            f'<rect x="44" y="12" width="8" height="36" rx="4" fill="#d8c08a" {OUTLINE}/>'
            f'<rect x="26" y="14" width="8" height="32" fill="{ribbon}" {OUTLINE}/>')


def hammer():
    return (f'<rect x="27" y="22" width="7" height="34" rx="2" fill="{P["woodHi"]}" {OUTLINE}/>'
            f'<path d="M12 10 L46 10 L48 22 L12 22 Q8 16 12 10 Z" fill="#6d6d74" {OUTLINE}/>')


def bottle():
    return (f'<rect x="25" y="6" width="10" height="12" fill="#4d7a4a" {OUTLINE}/>'
            f'<rect x="24" y="2" width="12" height="6" fill="#a86e3f" {OUTLINE}/>'
            f'<path d="M25 18 Q14 24 14 34 L14 52 Q14 56 20 56 L40 56 Q46 56 46 52 L46 34 Q46 24 35 18 Z" fill="#6fae6a" fill-opacity="0.9" {OUTLINE}/>'
            f'<rect x="22" y="32" width="16" height="12" fill="{P["paper"]}" transform="rotate(-12 30 38)"/>')


def button(c):
    return (f'<circle cx="30" cy="30" r="20" fill="{c}" {OUTLINE}/>'
            f'<circle cx="30" cy="30" r="13" fill="none" stroke="#000" stroke-opacity="0.25" stroke-width="2"/>'
            + "".join(f'<circle cx="{30 + dx}" cy="{30 + dy}" r="2.6" fill="#2a1a0e"/>'
                      for dx, dy in ((-4, -4), (4, -4), (-4, 4), (4, 4))))


def bell(c, dark):
    return (f'<path d="M30 8 Q44 10 44 30 L48 44 L12 44 L16 30 Q16 10 30 8 Z" fill="{c}" {OUTLINE}/>'
            f'<circle cx="30" cy="48" r="5" fill="{dark}" {OUTLINE}/>'
            f'<rect x="27" y="3" width="6" height="6" rx="2" fill="{dark}" {OUTLINE}/>'
            f'<path d="M22 16 Q20 24 20 32" stroke="#fff" stroke-opacity="0.6" stroke-width="3" fill="none"/>')


def axe():
    return (f'<rect x="27" y="8" width="6" height="48" rx="2" fill="{P["woodHi"]}" {OUTLINE}/>'
            f'<path d="M30 10 L50 6 Q56 18 50 30 L30 26 Z" fill="#a0a6ae" {OUTLINE}/>')


def shell(c, digit=None):
    rays = "".join(f'<path d="M30 50 L{30 + 22 * dx:.1f} {14 + 8 * abs(dx):.1f}" stroke="#000" stroke-opacity="0.25" stroke-width="2"/>'
                   for dx in (-0.8, -0.4, 0, 0.4, 0.8))
    return (f'<path d="M30 52 L8 24 Q30 0 52 24 Z" fill="{c}" {OUTLINE}/>{rays}'
            f'<path d="M24 52 L36 52 L34 56 L26 56 Z" fill="{c}" {OUTLINE}/>')


def stick():
    return ('<path d="M10 54 L50 8" stroke="#6b4424" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M34 26 L44 28" stroke="#6b4424" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M10 54 L50 8" stroke="#a8793f" stroke-width="2" stroke-linecap="round"/>')


def scissor():
    return ('<circle cx="16" cy="44" r="8" fill="none" stroke="#b8473a" stroke-width="4"/>'
            '<circle cx="44" cy="44" r="8" fill="none" stroke="#b8473a" stroke-width="4"/>'
            '<path d="M20 38 L40 6 M40 38 L20 6" stroke="#9aa0a8" stroke-width="5" stroke-linecap="round"/>'
            '<circle cx="30" cy="22" r="2.5" fill="#2a1a0e"/>')


def puzzle_piece(c):
    return (f'<path d="M10 16 L24 16 Q22 6 30 6 Q38 6 36 16 L50 16 L50 30 Q58 28 58 36 Q58 44 50 42 L50 54 L10 54 L10 42 Q18 44 18 36 Q18 28 10 30 Z" fill="{c}" {OUTLINE}/>')


ICONS = {
    1: crowbar, 2: key, 3: basket,
    4: lambda: bunny("#b08060"), 10: lambda: bunny("#f4efe6"), 11: lambda: bunny("#a0a0a8"),
    5: lambda: clue_piece("9", 0), 6: lambda: clue_piece("5", 1), 7: lambda: clue_piece("8", 2),
    8: lambda: clue_piece("4", 3), 9: lambda: clue_piece("6", 4),
    12: shovel_blade, 13: shovel_handle,
    14: lambda: egg("#f2a7b8", "#c0506a"), 15: lambda: egg("#9cc8ec", "#3f6fa8"),
    19: lambda: egg("#f5dc6e", "#c08a1c"),
    16: lambda: scroll("#b8473a"), 39: lambda: scroll("#3f8a4a"),
    17: hammer, 18: bottle,
    20: lambda: button("#d9534f"), 21: lambda: button("#4f86c6"), 22: lambda: button("#5cab5a"),
    23: lambda: button("#e8b93a"),
    24: lambda: bell("#e8b93a", "#8a5a1c"), 33: lambda: bell("#c8ccd2", "#5c5c62"),
    34: lambda: bell("#d08850", "#7a3f1c"),
    25: axe,
    26: lambda: shell("#f2a7b8"), 28: lambda: shell("#f0a860"), 30: lambda: shell("#f3e6c8"),
    31: lambda: shell("#c8a8e0"), 32: lambda: shell("#7cc8c0"),
    27: stick, 29: scissor,
    35: lambda: puzzle_piece("#d9534f"), 36: lambda: puzzle_piece("#4f86c6"),
    37: lambda: puzzle_piece("#5cab5a"),
    38: shovel,
}
