"""G2's item pictures, one per item frame, each drawn in a 60 by 60 box: clockwork eggs,
the scroll, puzzle pieces, torn clue notes, the key and the brass button."""
from art_common import P, text
import icons
import workshop

OUTLINE = icons.OUTLINE

# Eggs: body colour, band colour. The four of the cradle (14, 15, 21, 22) wear silver bands,
# the five of the egg stand (1 to 5) brass ones, so a player can tell the two sets apart.
EGGS = {1: ("#d9534f", P["brass"]), 2: ("#4f86c6", P["brass"]), 3: ("#5cab5a", P["brass"]),
        4: ("#e8b93a", P["brassDk"]), 5: ("#9a5ab8", P["brass"]),
        14: ("#f2a7b8", "#c8ccd2"), 15: ("#7cc8c0", "#c8ccd2"), 21: ("#f0a860", "#c8ccd2"),
        22: ("#f3e6c8", "#9aa0a8")}

# Puzzle pieces: the four of the gear frame (7, 8, 12, 13) and the three of the door (23 to 25).
PIECES = {7: "#4f86c6", 8: "#d9534f", 12: "#5cab5a", 13: "#e8b93a",
          23: "#b8863a", 24: "#8a5a9a", 25: "#3f8a8a"}

# The notes: what each clue piece reads.
CLUE_DIGITS = {16: "7", 17: "5", 18: "2", 19: "4", 20: "6"}
CLUE_HALVES = {9: "2 2 1 1 1", 11: "2 2 1 1"}


def clockwork_egg(c, band):
    return (f'<ellipse cx="30" cy="32" rx="17" ry="22" fill="{c}" {OUTLINE}/>'
            f'<path d="M13.5 30 Q30 36 46.5 30 L46.8 35 Q30 41 13.2 35 Z" fill="{band}" {OUTLINE}/>'
            f'<path d="{workshop.gear_path(30, 20, 6, 6, 1.6, 1.6)}" fill="{band}" fill-rule="evenodd" stroke="#2a1a0e" stroke-width="1"/>'
            f'<path d="M21 44 Q30 50 39 44" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="2.5"/>'
            f'<rect x="27" y="6" width="6" height="5" rx="1.5" fill="{band}" {OUTLINE}/>')


def torn_note(body):
    return (f'<path d="M6 12 L54 8 L52 22 L56 30 L50 52 L8 50 L10 34 L4 26 Z" fill="{P["paper"]}" {OUTLINE}/>'
            f'<path d="M12 16 L48 14" stroke="{P["woodLt"]}" stroke-width="1.5"/>' + body)


def clue_digit(d):
    return torn_note(f'<circle cx="30" cy="32" r="15" fill="none" stroke="{P["brassDk"]}" stroke-width="2"/>'
                     + text(30, 41, d, 24, "#7a2a1a"))


def clue_half(seq, left):
    edge = ("M6 10 L44 8 L40 20 L46 30 L40 42 L46 52 L6 52 Z" if left
            else "M14 8 L54 10 L54 52 L14 52 L20 42 L14 30 L20 20 Z")
    return (f'<path d="{edge}" fill="{P["paper"]}" {OUTLINE}/>'
            + text(25 if left else 35, 35, seq.replace(" ", ""), 10, "#7a2a1a", family="Noto Sans"))


def brass_button():
    return (f'<rect x="8" y="34" width="44" height="16" rx="4" fill="{P["woodDk"]}" {OUTLINE}/>'
            f'<ellipse cx="30" cy="34" rx="20" ry="8" fill="{P["brassDk"]}" {OUTLINE}/>'
            f'<path d="M14 32 L14 22 Q30 10 46 22 L46 32 Q30 40 14 32 Z" fill="{P["red"]}" {OUTLINE}/>'
            f'<ellipse cx="30" cy="22" rx="16" ry="6" fill="#e0685a" {OUTLINE}/>')


def brass_key():
    return (f'<circle cx="16" cy="30" r="11" fill="{P["brass"]}" {OUTLINE}/>'
            f'<path d="{workshop.gear_path(16, 30, 8, 7, 2, 3)}" fill="{P["brassHi"]}" fill-rule="evenodd" stroke="#2a1a0e" stroke-width="1"/>'
            f'<rect x="26" y="27" width="28" height="6" rx="2" fill="{P["brass"]}" {OUTLINE}/>'
            f'<rect x="42" y="33" width="4" height="9" fill="{P["brass"]}" {OUTLINE}/>'
            f'<rect x="49" y="33" width="4" height="6" fill="{P["brass"]}" {OUTLINE}/>')


ICONS = {k: (lambda c=c, b=b: clockwork_egg(c, b)) for k, (c, b) in EGGS.items()}
ICONS.update({k: (lambda c=c: icons.puzzle_piece(c)) for k, c in PIECES.items()})
ICONS.update({k: (lambda d=d: clue_digit(d)) for k, d in CLUE_DIGITS.items()})
ICONS[9] = lambda: clue_half(CLUE_HALVES[9], True)
ICONS[11] = lambda: clue_half(CLUE_HALVES[11], False)
ICONS[6] = lambda: icons.scroll(P["red"])
ICONS[10] = brass_key
ICONS[26] = brass_button

NAMES = {1: "Egg", 2: "Egg", 3: "Egg", 4: "Egg", 5: "Egg", 6: "Scroll", 7: "Puzzle Piece",
         8: "Puzzle Piece", 9: "Clue Piece", 10: "Key", 11: "Clue Piece", 12: "Puzzle Piece",
         13: "Puzzle piece", 14: "Egg", 15: "Egg", 16: "Clue Piece", 17: "Clue Piece",
         18: "Clue Piece", 19: "Clue Piece", 20: "Clue Piece", 21: "Egg", 22: "Egg",
         23: "Puzzle Piece", 24: "Puzzle Piece", 25: "Puzzle Piece", 26: "Button"}
