"""Item pictures of the lighthouse game, each drawn in a 60 by 60 box: toys, tools, keys,
fans, buttons, sweets and the keeper's clue papers."""
from sea_palette import S, OUT, THIN


def toy_boat():
    return (f'<path d="M8 40 L52 40 L44 52 L16 52 Z" fill="{S["red"]}" {OUT}/>'
            f'<rect x="28" y="8" width="3" height="32" fill="{S["woodDk"]}"/>'
            f'<path d="M31 10 L50 36 L31 36 Z" fill="{S["white"]}" {OUT}/>'
            f'<path d="M28 14 L12 36 L28 36 Z" fill="{S["yellow"]}" {OUT}/>'
            f'<circle cx="22" cy="46" r="2.5" fill="{S["white"]}"/><circle cx="38" cy="46" r="2.5" fill="{S["white"]}"/>')


def screwdriver():
    return ('<g transform="rotate(-45 30 30) translate(30 30) scale(1.35) translate(-30 -30)">'
            f'<rect x="23" y="34" width="14" height="22" rx="6" fill="{S["red"]}" {OUT}/>'
            f'<path d="M27 38 L27 52 M30 38 L30 52 M33 38 L33 52" stroke="{S["redDk"]}" stroke-width="1.5"/>'
            f'<rect x="25" y="31" width="10" height="5" rx="1" fill="{S["ironDk"]}" {THIN}/>'
            f'<rect x="28" y="8" width="4" height="24" fill="{S["ironLt"]}" {THIN}/>'
            f'<path d="M27 8 L33 8 L31.5 4 L28.5 4 Z" fill="{S["iron"]}" {THIN}/></g>')


def small_key():
    return (f'<circle cx="16" cy="30" r="11" fill="{S["brass"]}" {OUT}/>'
            f'<circle cx="16" cy="30" r="4.5" fill="{S["woodDk"]}"/>'
            f'<rect x="26" y="27" width="28" height="6" rx="2" fill="{S["brass"]}" {OUT}/>'
            f'<rect x="44" y="33" width="4" height="9" fill="{S["brass"]}" {OUT}/>'
            f'<rect x="50" y="33" width="4" height="6" fill="{S["brass"]}" {OUT}/>')


def door_key():
    return (f'<circle cx="14" cy="30" r="11" fill="none" stroke="{S["ironDk"]}" stroke-width="6"/>'
            f'<circle cx="14" cy="30" r="11" fill="none" stroke="{S["iron"]}" stroke-width="3"/>'
            f'<rect x="24" y="26" width="32" height="8" rx="2" fill="{S["iron"]}" {OUT}/>'
            f'<path d="M42 34 L42 46 L48 46 L48 40 L54 40 L54 34 Z" fill="{S["iron"]}" {OUT}/>'
            f'<rect x="4" y="27" width="6" height="6" fill="{S["red"]}"/>')


def fan(c, dark):
    ribs = "".join(f'<path d="M30 52 L{30 + 26 * cx:.1f} {52 - 40 * cy:.1f}" stroke="{dark}" stroke-width="1.5"/>'
                   for cx, cy in ((-0.95, 0.45), (-0.7, 0.8), (-0.35, 0.97), (0, 1), (0.35, 0.97), (0.7, 0.8), (0.95, 0.45)))
    return (f'<path d="M30 52 L5 34 A30 30 0 0 1 55 34 Z" fill="{c}" {OUT}/>'
            f'<path d="M13 38 A22 22 0 0 1 47 38" fill="none" stroke="{S["white"]}" stroke-width="3" stroke-dasharray="4 3"/>'
            + ribs + f'<circle cx="30" cy="52" r="4" fill="{S["woodDk"]}" {OUT}/>')


def ball():
    """A beach ball: six coloured panels round a white cap."""
    import math
    panels = ""
    colours = [S["red"], S["white"], S["blue"], S["white"], S["yellow"], S["white"]]
    for i, c in enumerate(colours):
        a0, a1 = i * math.pi / 3 - math.pi / 2, (i + 1) * math.pi / 3 - math.pi / 2
        panels += (f'<path d="M30 30 L{30 + 24 * math.cos(a0):.1f} {30 + 24 * math.sin(a0):.1f} '
                   f'A24 24 0 0 1 {30 + 24 * math.cos(a1):.1f} {30 + 24 * math.sin(a1):.1f} Z" fill="{c}"/>')
    return (panels + f'<circle cx="30" cy="30" r="6" fill="{S["white"]}" {THIN}/>'
            f'<circle cx="30" cy="30" r="24" fill="none" {OUT}/>'
            '<path d="M14 18 Q18 10 26 8" fill="none" stroke="#fff" stroke-width="3" opacity="0.8"/>')


def clue_paper(seal):
    return (f'<path d="M8 10 L48 6 L54 50 L12 54 Z" fill="{S["white"]}" {OUT}/>'
            f'<path d="M8 10 L30 30 L48 6" fill="none" stroke="{S["washDk"]}" stroke-width="2"/>'
            f'<path d="M16 38 L44 35 M17 44 L40 42" stroke="{S["shadow"]}" stroke-width="2"/>'
            f'<circle cx="30" cy="29" r="7" fill="{seal}" {OUT}/>'
            f'<text data-literal="true" x="30" y="33" font-family="Noto Serif" font-size="10" font-weight="bold" fill="#fff" text-anchor="middle">?</text>')


def torn_half(left):
    if left:
        edge = "M8 8 L34 6 L30 16 L36 26 L29 36 L35 46 L31 54 L10 54 Z"
        lines = "M14 20 L28 19 M14 30 L27 30 M14 40 L28 40"
    else:
        edge = "M26 6 L52 8 L50 54 L23 54 L27 46 L21 36 L28 26 L22 16 Z"
        lines = "M32 20 L46 20 M33 30 L46 31 M32 40 L46 40"
    return (f'<path d="{edge}" fill="{S["white"]}" {OUT}/>'
            f'<path d="{lines}" stroke="{S["shadow"]}" stroke-width="2.5"/>'
            f'<circle cx="{20 if left else 40}" cy="48" r="3" fill="{S["red"]}"/>')


def coat_button(c, dark):
    return (f'<circle cx="30" cy="30" r="22" fill="{c}" {OUT}/>'
            f'<circle cx="30" cy="30" r="16" fill="none" stroke="{dark}" stroke-width="2.5"/>'
            + "".join(f'<circle cx="{30 + dx}" cy="{30 + dy}" r="3" fill="{dark}"/>'
                      for dx, dy in ((-5, -5), (5, -5), (-5, 5), (5, 5)))
            + '<path d="M16 20 Q20 12 28 10" fill="none" stroke="#fff" stroke-width="2.5" opacity="0.6"/>')


def knife():
    return (f'<path d="M8 52 L22 38 L28 44 L14 58 Z" transform="translate(0,-4)" fill="{S["woodDk"]}" {OUT}/>'
            f'<circle cx="15" cy="47" r="1.5" fill="{S["brassHi"]}"/>'
            f'<path d="M24 36 L52 6 Q56 14 48 24 L30 42 Z" fill="{S["ironLt"]}" {OUT}/>'
            f'<path d="M28 36 L50 12" stroke="#fff" stroke-width="1.5" opacity="0.7"/>')


PLATE_COLOURS = ["#d23a30", "#ee8a24", "#f2cf3a", "#4fa04a", "#3a76c8", "#8a52b4"]


def colour_plate(order=(2, 4, 5, 3, 6)):
    """A plate with five painted stripes: the colours of dials 1 to 5, left to right."""
    stripes = "".join(f'<rect x="{11 + i * 8}" y="20" width="7" height="20" fill="{PLATE_COLOURS[c - 1]}"/>'
                      for i, c in enumerate(order))
    return (f'<circle cx="30" cy="30" r="26" fill="{S["white"]}" {OUT}/>'
            f'<circle cx="30" cy="30" r="20" fill="none" stroke="{S["seaLt"]}" stroke-width="2"/>'
            + stripes + f'<rect x="11" y="20" width="39" height="20" fill="none" {THIN}/>')


def duster():
    feathers = "".join(f'<ellipse cx="{30 + dx}" cy="{16 + dy}" rx="7" ry="12" transform="rotate({r} {30 + dx} {16 + dy})" fill="{c}" {THIN}/>'
                       for dx, dy, r, c in ((-10, 2, -30, "#c9a0dc"), (10, 2, 30, "#f2a1b8"), (0, -4, 0, "#f3d47c"),
                                            (-5, 6, -12, "#9ad0e8"), (5, 6, 12, "#e8b4a0")))
    quills = "".join(f'<path d="M30 28 L{30 + dx} {10 + dy}" stroke="#ffffff" stroke-width="1" opacity="0.7"/>'
                     for dx, dy in ((-14, 6), (14, 6), (0, -4), (-6, 10), (6, 10)))
    return (f'<rect x="27" y="26" width="6" height="30" rx="2" fill="{S["woodDk"]}" {OUT}/>'
            + feathers + quills + f'<rect x="25" y="24" width="10" height="7" rx="2" fill="{S["brass"]}" {THIN}/>')


def candy(c, dark):
    return (f'<path d="M16 30 L4 20 L6 40 Z" fill="{dark}" {OUT}/>'
            f'<path d="M44 30 L56 20 L54 40 Z" fill="{dark}" {OUT}/>'
            f'<ellipse cx="30" cy="30" rx="15" ry="12" fill="{c}" {OUT}/>'
            f'<path d="M20 26 Q30 20 40 26" fill="none" stroke="#fff" stroke-width="3" opacity="0.7"/>')


def book():
    return (f'<rect x="12" y="8" width="38" height="46" rx="3" fill="{S["seaDk"]}" {OUT}/>'
            f'<rect x="12" y="8" width="6" height="46" fill="{S["ink"]}"/>'
            f'<rect x="50" y="11" width="3" height="40" fill="{S["white"]}" {THIN}/>'
            f'<path d="M30 18 L34 18 L36 42 L28 42 Z" fill="{S["white"]}"/>'
            f'<rect x="29" y="26" width="6" height="4" fill="{S["red"]}"/><rect x="28" y="34" width="8" height="4" fill="{S["red"]}"/>'
            f'<path d="M32 14 L32 18" stroke="{S["lamp"]}" stroke-width="3"/>')


def seam(path):
    """The stitched seam that marks a soft toy."""
    return f'<path d="{path}" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-dasharray="2.5 2" opacity="0.9"/>'


def plush_fish():
    return (f'<ellipse cx="26" cy="30" rx="20" ry="13" fill="{S["orange"]}" {OUT}/>'
            f'<path d="M44 30 L56 18 L56 42 Z" fill="{S["orange"]}" {OUT}/>'
            f'<circle cx="16" cy="26" r="3.5" fill="{S["ink"]}"/><circle cx="15" cy="25" r="1" fill="#fff"/>'
            f'<path d="M26 20 L26 40 M34 22 L34 38" stroke="{S["white"]}" stroke-width="3"/>' + seam("M10 36 Q26 44 42 36"))


def sock():
    stripes = "".join(f'<rect x="18" y="{8 + i * 8}" width="20" height="4" fill="{S["red"]}"/>' for i in range(4))
    return (f'<path d="M18 6 L38 6 L38 38 L50 44 Q56 52 46 56 L22 52 Q14 50 18 40 Z" fill="{S["white"]}" {OUT}/>'
            + stripes + f'<path d="M42 42 Q54 46 50 54 L44 55 Z" fill="{S["red"]}"/>'
            f'<path d="M18 6 L38 6 L38 38 L50 44 Q56 52 46 56 L22 52 Q14 50 18 40 Z" fill="none" {OUT}/>')


def bag():
    return (f'<path d="M18 18 Q8 40 14 52 L46 52 Q52 40 42 18 Z" fill="{S["sand"]}" {OUT}/>'
            f'<path d="M18 18 Q30 24 42 18 L38 10 Q30 14 22 10 Z" fill="{S["rope"]}" {OUT}/>'
            f'<path d="M24 18 Q20 26 26 30 M36 18 Q40 26 34 30" fill="none" stroke="{S["ropeDk"]}" stroke-width="2.5"/>'
            f'<path d="M20 36 L40 36" stroke="{S["ropeDk"]}" stroke-width="1.5" stroke-dasharray="3 2"/>')


# The four coloured keys of the boathouse panel (and the note that tells how often to press them).
KEY_COLOURS = [("#d23a30", "#8e2219"), ("#3a76c8", "#1d4a70"), ("#4fa04a", "#2c6a33"),
               ("#f2cf3a", "#a4861c")]

# The items of a set are alike: a set target fills its places in order, whichever item of the
# set is dropped, so every place must look like every item of its set.
ICONS = {
    6: screwdriver, 7: small_key, 13: ball,
    14: lambda: clue_paper(S["blue"]), 21: lambda: clue_paper(S["iron"]),
    22: lambda: clue_paper(S["red"]), 23: lambda: torn_half(True), 24: lambda: torn_half(False),
    36: lambda: clue_paper(S["green"]),
    19: knife, 20: colour_plate, 25: duster, 30: book, 37: sock, 38: bag, 39: door_key,
}
for _k in range(1, 6):
    ICONS[_k] = toy_boat
for _k in range(8, 13):
    ICONS[_k] = lambda: fan("#d23a30", "#8e2219")
for _k in range(15, 19):
    ICONS[_k] = lambda: coat_button("#3a76c8", "#1d4a70")
for _k in range(26, 30):
    ICONS[_k] = lambda: candy("#f2a1b8", "#c85a7a")
for _k in range(31, 36):
    ICONS[_k] = plush_fish


def sea_chest_small():
    """A little blue sea chest with brass bands (drawn in clue pictures, not an item)."""
    return (f'<rect x="6" y="26" width="48" height="26" rx="3" fill="{S["sea"]}" {OUT}/>'
            f'<path d="M6 26 L6 18 Q30 6 54 18 L54 26 Z" fill="{S["seaDk"]}" {OUT}/>'
            f'<rect x="14" y="14" width="5" height="38" fill="{S["brass"]}"/><rect x="41" y="14" width="5" height="38" fill="{S["brass"]}"/>'
            f'<rect x="26" y="30" width="8" height="10" rx="2" fill="{S["brass"]}" {THIN}/>')
