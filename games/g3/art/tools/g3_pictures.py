"""Clue pictures and inspect-view pictures of G3, each drawn in a 300 by 220 box. They carry
the answers of the locks and click puzzles, so they are drawn from the same tables."""
from sea_palette import S, OUT, THIN
import sea_icons
import g3_clips as C

W, H = 300, 220


def frame(fill, rim=None):
    return (f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="8" fill="{rim or S["woodDk"]}" {OUT}/>'
            f'<rect x="16" y="16" width="{W - 32}" height="{H - 32}" rx="4" fill="{fill}"/>')


def t(x, y, s, size=30, colour=None, anchor="middle"):
    return (f'<text data-literal="true" x="{x}" y="{y}" font-family="Noto Serif" font-size="{size}" font-weight="bold" '
            f'fill="{colour or S["ink"]}" text-anchor="{anchor}">{s}</text>')


def icon(fn, x, y, scale):
    return f'<g transform="translate({x},{y}) scale({scale})">{fn()}</g>'


def signal_chart():
    """zoom24: the lamp's signal, red and white flashes in order: the two signal buttons."""
    body = frame(S["night"])
    for i, b in enumerate(C.SEQ25):
        x = 34 + i * 23.5
        c = S["red"] if b == 1 else S["white"]
        body += f'<circle cx="{x:.1f}" cy="120" r="10" fill="{c}" {THIN}/>'
    body += (f'<path d="M30 150 L270 150" stroke="{S["lamp"]}" stroke-width="3"/>'
             f'<path d="M262 143 L272 150 L262 157" fill="none" stroke="{S["lamp"]}" stroke-width="3"/>'
             + icon(lambda: lighthouse(), 122, 26, 0.55))
    return body


def lighthouse():
    """A small red-and-white lighthouse in a 100 by 120 box."""
    return (f'<path d="M34 110 L66 110 L60 30 L40 30 Z" fill="{S["white"]}" {OUT}/>'
            f'<path d="M38 86 L62 86 L63.5 100 L36.5 100 Z M40 58 L60 58 L61 72 L39 72 Z" fill="{S["red"]}"/>'
            f'<rect x="38" y="18" width="24" height="12" fill="{S["lamp"]}" {THIN}/>'
            f'<path d="M34 18 L50 4 L66 18 Z" fill="{S["red"]}" {THIN}/>'
            f'<path d="M62 22 L100 10 L100 34 Z M38 22 L0 10 L0 34 Z" fill="{S["lamp"]}" opacity="0.5"/>'
            f'<path d="M34 110 L66 110 L60 30 L40 30 Z" fill="none" {OUT}/>')


def logbook():
    """zoom21: the keeper's log; the stair cabinet's numbers on the right-hand page."""
    body = (f'<path d="M10 20 Q80 4 150 20 L150 206 Q80 190 10 206 Z" fill="{S["white"]}" {OUT}/>'
            f'<path d="M150 20 Q220 4 290 20 L290 206 Q220 190 150 206 Z" fill="{S["white"]}" {OUT}/>'
            + "".join(f'<path d="M28 {y} L132 {y}" stroke="{S["washDk"]}" stroke-width="2"/>' for y in range(60, 190, 18))
            + f'<g transform="translate(44,54) scale(0.7)">{cabinet_icon()}</g>'
            + "".join(t(172 + i * 25, 130, d, 34, S["seaDk"]) for i, d in enumerate("93467")))
    return body


def cabinet_icon():
    return (f'<rect x="0" y="0" width="100" height="100" rx="6" fill="{S["white"]}" {OUT}/>'
            f'<rect x="12" y="10" width="76" height="50" rx="4" fill="{S["sea"]}" {THIN}/>'
            + "".join(f'<rect x="{12 + i * 16}" y="70" width="12" height="18" rx="2" fill="{S["white"]}" {THIN}/>' for i in range(5)))


def shape_chart():
    """zoom29: the nine shapes in the order their buttons are pressed."""
    body = frame(S["sand"])
    for n in range(9):
        r, c = divmod(n, 3)
        x, y = 60 + c * 90, 52 + r * 60
        body += C.shape(C.SHAPES[n], x, y, 17, C.SHAPE_COLOURS[n])
        if c < 2:
            body += f'<path d="M{x + 26} {y} L{x + 60} {y}" stroke="{S["ink"]}" stroke-width="3"/><path d="M{x + 54} {y - 6} L{x + 62} {y} L{x + 54} {y + 6}" fill="none" stroke="{S["ink"]}" stroke-width="3"/>'
        elif r < 2:
            body += f'<path d="M{x} {y + 22} Q150 {y + 34} 60 {y + 40}" fill="none" stroke="{S["ink"]}" stroke-width="2" stroke-dasharray="5 4"/>'
    return body


def tide_board():
    """zoom37: the tide board; high water at 9, low water at 3: the little safe's two dials."""
    body = frame(S["white"], S["seaDk"])
    body += (f'<path d="M40 70 L60 40 L80 70 Z" fill="{S["sea"]}"/>' + t(150, 80, "9", 60, S["seaDk"])
             + f'<path d="M40 150 L60 180 L80 150 Z" fill="{S["seaLt"]}"/>' + t(150, 184, "3", 60, S["seaDk"])
             + f'<path d="M196 100 q14 -10 28 0 t28 0 t28 0" fill="none" stroke="{S["sea"]}" stroke-width="4"/>'
             + f'<g transform="translate(206,130) scale(0.5)">{safe_icon()}</g>')
    return body


def safe_icon():
    return (f'<rect x="0" y="0" width="100" height="100" rx="10" fill="{S["ironDk"]}" {OUT}/>'
            f'<rect x="12" y="10" width="76" height="50" rx="4" fill="{S["iron"]}"/>'
            f'<rect x="26" y="68" width="20" height="24" rx="3" fill="{S["white"]}"/><rect x="54" y="68" width="20" height="24" rx="3" fill="{S["white"]}"/>')


def colour_plate():
    """iner4: the colour plate, big: the tackle box's five colours, left to right."""
    return (f'<g transform="translate(40,-10) scale(4)">{sea_icons.colour_plate()}</g>')


def press_counts36():
    """iner8: how often to press each coloured key of the boathouse panel."""
    body = (f'<path d="M10 8 L290 4 L294 214 L6 216 Z" fill="{S["white"]}" {OUT}/>')
    for r, (b, n) in enumerate(C.counts(C.SEQ36)):
        y = 44 + r * 46
        c = sea_icons.KEY_COLOURS[b - 1][0]
        body += f'<circle cx="42" cy="{y}" r="17" fill="{c}" {THIN}/>'
        body += "".join(f'<circle cx="{80 + i * 22}" cy="{y}" r="7" fill="{S["ink"]}"/>' for i in range(n))
        body += t(278, y + 9, f"×{n}", 24, S["ink"], "end")
    return body


def plain_card():
    """The spare inspect views: the lighthouse on its rock."""
    return (frame(S["sky"], S["white"]) + f'<rect x="16" y="150" width="268" height="54" fill="{S["sea"]}"/>'
            + icon(lighthouse, 100, 30, 1.0))


PICTURES = {"signal_chart": signal_chart, "logbook": logbook, "shape_chart": shape_chart,
            "tide_board": tide_board, "colour_plate": colour_plate, "press_counts36": press_counts36,
            "plain_card": plain_card}
