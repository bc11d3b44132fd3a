"""G3's scene clips: what each close-up's mechanism looks like and how it opens. Every clip
rests on frame 1 and shows its finished state, with its objects, on its last frame."""
from art_common import svg
from sea_palette import S, OUT, THIN
import sea_icons
import g3_kit as K
from g3_kit import SYM
from marks import PLAIN, plain_mark

HOLE = "#34404c"


def door_cover(name, w, h, colour, trim, knob=True, panels=True):
    body = f'<rect x="0" y="0" width="{w}" height="{h}" rx="4" fill="{colour}" {OUT}/>'
    if panels:
        body += f'<rect x="10" y="10" width="{w - 20}" height="{h - 20}" rx="3" fill="none" stroke="{trim}" stroke-width="3"/>'
    if knob:
        body += f'<circle cx="{w - 16}" cy="{h / 2}" r="6" fill="{S["brass"]}" {THIN}/>'
    return K.drawing(name, w, h, body)


def opening(name, w, h, body, hole, cover, frames, start, end, objs, extra=(), labels=None,
            stop=None, hand=False, hole_fill=HOLE):
    """A clip whose cover (door, lid, board) moves away from frame `start` to the last frame,
    showing the objects in the hole behind it (drawn dark unless the body draws the inside)."""
    hx, hy, hw, hh = hole
    if hole_fill:
        body += f'<rect x="{hx}" y="{hy}" width="{hw}" height="{hh}" rx="4" fill="{hole_fill}"/>'
    layers = K.objects(objs, frames)
    layers.append(K.moving("cover", cover, hx, hy, frames, start, end))
    layers.extend(extra)
    return K.clip(name, w, h, body, frames, layers, labels, stop, hand)


def wood_box(w, h, colour=None, rim=None):
    c = colour or S["wood"]
    r = rim or S["woodDk"]
    return (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="10" fill="{c}" {OUT}/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="6" fill="none" stroke="{r}" stroke-width="3"/>')


# --- click-moves ---------------------------------------------------------------------------

def toy_crate():  # zm2: the toy crate's lid lifts at a touch; a toy boat inside
    w, h = 280, 220
    body = (f'<rect x="10" y="40" width="260" height="170" rx="8" fill="{S["woodLt"]}" {OUT}/>'
            + "".join(f'<rect x="10" y="{60 + i * 48}" width="260" height="6" fill="{S["wood"]}"/>' for i in range(3))
            + f'<g transform="translate(118,166) scale(0.75)">{sea_icons.toy_boat()}</g>')
    lid = K.drawing("G3ToyCrateLid", 240, 110,
                    f'<rect x="0" y="0" width="240" height="110" rx="6" fill="{S["plank"]}" {OUT}/>'
                    + "".join(f'<rect x="0" y="{i * 36 + 34}" width="240" height="3" fill="{S["woodDk"]}"/>' for i in range(2))
                    + f'<rect x="96" y="90" width="48" height="14" rx="4" fill="{S["brass"]}" {THIN}/>')
    return opening("G3ToyCrate", w, h, body, (20, 50, 240, 110), lid, 8, 2,
                   {"scaleY": 0.08, "y": 40}, [(5, 108, 70)], labels={"a1": 2}, hand=True)


def buoy_locker():  # zm9: the lifebuoy locker swings open at a touch; the ball inside
    w, h = 240, 260
    body = (wood_box(w, h, S["white"], S["washDk"])
            + f'<rect x="0" y="0" width="{w}" height="20" fill="{S["red"]}" {OUT}/>')
    door = K.drawing("G3BuoyLockerDoor", 180, 200,
                     f'<rect x="0" y="0" width="180" height="200" rx="6" fill="{S["white"]}" {OUT}/>'
                     f'<circle cx="90" cy="100" r="60" fill="none" stroke="{S["red"]}" stroke-width="26"/>'
                     f'<circle cx="90" cy="100" r="60" fill="none" stroke="{S["white"]}" stroke-width="26" stroke-dasharray="31.4 31.4"/>'
                     f'<circle cx="90" cy="100" r="73" fill="none" {THIN}/><circle cx="90" cy="100" r="47" fill="none" {THIN}/>'
                     f'<rect x="160" y="90" width="12" height="24" rx="4" fill="{S["brass"]}" {THIN}/>')
    return opening("G3BuoyLocker", w, h, body, (30, 30, 180, 200), door, 8, 2,
                   {"scaleX": 0.06}, [(13, 88, 98)], labels={"a1": 2}, hand=True)


def tarp_boat():  # zm33: the tarpaulin over the rowing boat is pulled back; a toy fish under it
    w, h = 340, 200
    body = (f'<path d="M10 70 L330 70 L290 180 L50 180 Z" fill="{S["sea"]}" {OUT}/>'
            f'<path d="M10 70 L330 70 L318 100 L22 100 Z" fill="{S["white"]}" {OUT}/>'
            f'<path d="M40 74 L300 74 L292 96 L48 96 Z" fill="{S["woodLt"]}"/>'
            + "".join(f'<rect x="{80 + i * 90}" y="74" width="10" height="22" fill="{S["wood"]}"/>' for i in range(3))
            + f'<rect x="14" y="60" width="312" height="12" rx="4" fill="{S["woodDk"]}" {OUT}/>')
    tarp = K.drawing("G3Tarp", 300, 110,
                     f'<path d="M0 40 Q150 -10 300 40 L300 110 L0 110 Z" fill="{S["green"]}" {OUT}/>'
                     + "".join(f'<path d="M{40 + i * 55} 20 Q{50 + i * 55} 60 {40 + i * 55} 110" fill="none" stroke="#2c6a33" stroke-width="3"/>' for i in range(5))
                     + f'<path d="M10 100 L290 100" stroke="{S["rope"]}" stroke-width="4"/>')
    return opening("G3TarpBoat", w, h, body, (20, 30, 300, 110), tarp, 8, 2,
                   {"x": 300, "scaleX": 0.08}, [(32, 138, 30)], labels={"a1": 2}, hand=True, hole_fill=None)


# --- single drops --------------------------------------------------------------------------

def screw_panel():  # zm7: four screws come out with the screwdriver, the panel drops; the key
    w, h = 260, 220
    body = f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="6" fill="{S["wash"]}" {OUT}/>'
    panel = K.drawing("G3ScrewPanelCover", 200, 160,
                      f'<rect x="0" y="0" width="200" height="160" rx="6" fill="{S["ironLt"]}" {OUT}/>'
                      + "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{S["iron"]}" {THIN}/><path d="M{x - 6} {y} L{x + 6} {y}" stroke="{S["ink"]}" stroke-width="2.5"/>'
                                for x, y in ((16, 16), (184, 16), (16, 144), (184, 144)))
                      + "".join(f'<rect x="40" y="{50 + i * 18}" width="120" height="6" rx="3" fill="{S["iron"]}"/>' for i in range(4)))
    return opening("G3ScrewPanel", w, h, body, (30, 30, 200, 160), panel, 10, 2,
                   {"y": 240, "rotation": 12, "alpha": 0}, [(7, 98, 78)])


def key_box():  # zm8: the little locked box opens with the small key; a fan inside
    w, h = 260, 200
    body = (f'<rect x="10" y="70" width="240" height="120" rx="8" fill="{S["red"]}" {OUT}/>'
            f'<rect x="10" y="70" width="240" height="14" fill="{S["redDk"]}"/>'
            f'<rect x="116" y="150" width="28" height="30" rx="4" fill="{S["brass"]}" {THIN}/>'
            f'<circle cx="130" cy="162" r="4" fill="{S["ink"]}"/><rect x="128" y="164" width="4" height="10" fill="{S["ink"]}"/>')
    lid = K.drawing("G3KeyBoxLid", 240, 60,
                    f'<path d="M0 60 L0 20 Q120 -14 240 20 L240 60 Z" fill="{S["red"]}" {OUT}/>'
                    f'<path d="M20 40 L220 40" stroke="{S["brass"]}" stroke-width="4"/>')
    return opening("G3KeyBox", w, h, body, (10, 20, 240, 60), lid, 10, 2,
                   {"y": -30, "scaleY": 0.15, "alpha": 0.3}, [(8, 98, 24)])


def dusty_slate():  # zm27: the duster wipes the dust off the slate and shows the order map
    w, h = 300, 260
    cells = ""
    for place, b in enumerate(ORDER28):
        r, c = divmod(place, 4)
        x, y = 40 + c * 56, 40 + r * 48
        cells += f'<rect x="{x}" y="{y}" width="50" height="42" rx="5" fill="none" stroke="{S["white"]}" stroke-width="2"/>'
        cells += (f'<text data-literal="true" x="{x + 25}" y="{y + 31}" font-family="Noto Serif" font-size="24" font-weight="bold" fill="{S["white"]}" text-anchor="middle">{b}</text>'
                  if b != 16 else f'<path d="M{x + 14} {y + 10} L{x + 36} {y + 32} M{x + 36} {y + 10} L{x + 14} {y + 32}" stroke="{S["redLt"]}" stroke-width="4"/>')
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="6" fill="{S["woodDk"]}" {OUT}/>'
            f'<rect x="22" y="22" width="{w - 44}" height="{h - 44}" fill="#2e3b36"/>' + cells)
    dust = K.drawing("G3Dust", 256, 216,
                     '<rect width="256" height="216" fill="#b9ad95"/>'
                     + "".join(f'<circle cx="{(i * 53) % 256}" cy="{(i * 37) % 216}" r="{10 + i % 7}" fill="#a89c84" opacity="0.8"/>' for i in range(30)))
    return K.clip("G3DustySlate", w, h, body, 10,
                  [K.moving("dust", dust, 22, 22, 10, 2, {"alpha": 0})])


def key_plate():  # zm40: the door key goes into the lock and turns
    w, h = 220, 280
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" fill="{S["plank"]}"/>'
            f'<rect x="40" y="30" width="140" height="220" rx="60" fill="{S["iron"]}" {OUT}/>'
            f'<rect x="56" y="46" width="108" height="188" rx="48" fill="none" stroke="{S["ironLt"]}" stroke-width="3"/>'
            f'<circle cx="110" cy="120" r="16" fill="{HOLE}"/><path d="M102 124 L96 180 L124 180 L118 124 Z" fill="{HOLE}"/>')
    big = K.drawing("G3DoorKeyBig", 120, 120, f'<g transform="scale(2)">{sea_icons.door_key()}</g>')
    key = {"child": "key", "symbol": big, "frames": [2, 12], "x": 110, "y": 250, "rotation": -90, "alpha": 0,
           "keys": [{"frame": 6, "alpha": 1, "y": 180, "ease": "easeInOut"}, {"frame": 12, "rotation": 0, "x": 50, "y": 90}]}
    return K.clip("G3DoorLock", w, h, body, 12, [key])


def stitched_sock():  # in2: the knife cuts the stitches of the sock; a fan slips out
    w, h = 360, 280
    body = f'<g transform="translate(60,10) scale(4.3)">{sea_icons.sock()}</g>'
    stitches = K.drawing("G3Stitches", 100, 30,
                         "".join(f'<path d="M{8 + i * 14} 4 L{16 + i * 14} 26" stroke="{S["ink"]}" stroke-width="4"/>' for i in range(6))
                         + f'<path d="M4 15 L96 15" stroke="{S["ink"]}" stroke-width="2"/>')
    layers = [K.moving("stitches", stitches, 138, 24, 10, 2, {"alpha": 0, "y": -10})]
    layers += K.objects([(9, 150, 40, 80)], 10)
    obj = layers[-1]
    obj.update({"frames": [4, 10], "y": 60, "alpha": 0, "keys": [{"frame": 10, "y": 6, "alpha": 1}]})
    return K.clip("G3StitchedSock", w, h, body, 10, layers)


def tied_bag():  # in3: the knife cuts the cord of the bag; a fan is inside
    w, h = 360, 280
    body = f'<g transform="translate(50,20) scale(4.3)">{sea_icons.bag()}</g>'
    cord = K.drawing("G3BagCord", 120, 40,
                     f'<path d="M0 20 Q60 0 120 20 Q60 40 0 20 Z" fill="none" stroke="{S["ropeDk"]}" stroke-width="8"/>'
                     f'<circle cx="60" cy="20" r="10" fill="{S["rope"]}" {THIN}/>')
    layers = [K.moving("cord", cord, 120, 64, 10, 2, {"alpha": 0, "y": 120, "rotation": 20})]
    layers += K.objects([(10, 140, 60, 80)], 10)
    layers[-1].update({"frames": [4, 10], "y": 110, "alpha": 0, "keys": [{"frame": 10, "y": 20, "alpha": 1}]})
    return K.clip("G3TiedBag", w, h, body, 10, layers)


# --- set targets -----------------------------------------------------------------------------

def sockets(places, size, colour=None, item=None):
    """The empty places of a set target, each with a faint picture of the item it wants."""
    c = colour or S["woodDk"]
    out = ""
    for x, y in places:
        out += f'<rect x="{x - 4}" y="{y - 4}" width="{size + 8}" height="{size + 8}" rx="10" fill="{c}" fill-opacity="0.55" stroke="{S["brass"]}" stroke-width="2" stroke-dasharray="6 4"/>'
        if item:
            out += f'<g transform="translate({x},{y}) scale({size / 60:.3f})" opacity="0.3">{sea_icons.ICONS[item]()}</g>'
    return out


def toy_shelf():  # zm6: five toy boats on the shelf; the drawer below opens with the screwdriver
    w, h = 400, 260
    places = [(24 + i * 74, 30) for i in range(5)]
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="8" fill="{S["woodLt"]}" {OUT}/>'
            f'<rect x="12" y="96" width="{w - 24}" height="12" fill="{S["woodDk"]}"/>' + sockets(places, 56, item=1))
    drawer = door_cover("G3ToyShelfDrawer", 280, 110, S["wood"], S["woodDk"], knob=False)
    return opening("G3ToyShelf", w, h, body, (60, 124, 280, 110), drawer, 10, 2,
                   {"y": 250, "alpha": 0}, [(6, 168, 146)], extra=K.parts([1, 2, 3, 4, 5], places))


def fan_rack():  # zm19: five fans on their pegs; the cupboard under them opens
    w, h = 400, 280
    places = [(24 + i * 74, 24) for i in range(5)]
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="8" fill="{S["white"]}" {OUT}/>'
            f'<rect x="4" y="4" width="{w - 8}" height="14" fill="{S["red"]}"/>'
            + "".join(f'<circle cx="{x + 28}" cy="{y + 58}" r="4" fill="{S["woodDk"]}"/>' for x, y in places)
            + sockets(places, 56, S["seaLt"], 8))
    door = door_cover("G3FanRackDoor", 240, 140, S["sea"], S["seaLt"])
    return opening("G3FanRack", w, h, body, (80, 120, 240, 140), door, 10, 2,
                   {"scaleX": 0.06}, [(20, 168, 156)], extra=K.parts([8, 9, 10, 11, 12], places))


def sweet_tin():  # zm31: four sweets into the tin's lid; the tin opens, a book inside
    w, h = 360, 260
    places = [(34 + i * 76, 20) for i in range(4)]
    body = (f'<rect x="10" y="100" width="340" height="150" rx="12" fill="{S["blue"]}" {OUT}/>'
            f'<rect x="10" y="0" width="340" height="96" rx="12" fill="{S["seaDk"]}" {OUT}/>'
            + sockets(places, 56, S["night"], 26)
            + "".join(f'<circle cx="{30 + i * 40}" cy="236" r="6" fill="{S["pink"]}"/>' for i in range(8)))
    lid = door_cover("G3SweetTinLid", 280, 120, S["pink"], "#fff", knob=False)
    return opening("G3SweetTin", w, h, body, (40, 114, 280, 120), lid, 10, 2,
                   {"y": 250, "scaleY": 0.1}, [(30, 148, 138)], extra=K.parts([26, 27, 28, 29], places))


def toy_basket():  # zm39: five toy fish on the lid; the basket opens, the door key inside
    w, h = 400, 260
    places = [(24 + i * 74, 22) for i in range(5)]
    body = (f'<rect x="4" y="4" width="{w - 8}" height="96" rx="10" fill="{S["rope"]}" {OUT}/>'
            + "".join(f'<path d="M{10 + i * 20} 8 L{10 + i * 20} 96" stroke="{S["ropeDk"]}" stroke-width="2"/>' for i in range(20))
            + sockets(places, 56, S["ropeDk"], 31)
            + f'<rect x="20" y="104" width="360" height="150" rx="10" fill="{S["rope"]}" {OUT}/>')
    lid = door_cover("G3ToyBasketLid", 300, 120, S["ropeDk"], S["rope"], knob=False)
    return opening("G3ToyBasket", w, h, body, (50, 120, 300, 120), lid, 10, 2,
                   {"y": 110, "scaleY": 0.08}, [(39, 168, 146)], extra=K.parts([31, 32, 33, 34, 35], places))


def gated(name, w, h, body, hole, cover, end, objs, waiting, extra=()):
    """A target that waits on frame 2 for its mini-puzzle, its lamp lit, then opens from frame 4."""
    frames = 12
    lamp = {"child": "lamp", "symbol": K.glow_symbol(70, 70), "x": waiting[0] - 35, "y": waiting[1] - 35,
            "frames": [2, frames]}
    return opening(name, w, h, body, hole, cover, frames, 4, end, objs, extra=list(extra) + [lamp],
                   stop=[2, frames])


def lamp_socket(cx, cy):
    """The little signal lamp that lights while a target waits for its mini-puzzle."""
    return (f'<circle cx="{cx}" cy="{cy}" r="13" fill="{S["ironDk"]}" {THIN}/>'
            f'<circle cx="{cx}" cy="{cy}" r="8" fill="{S["lamp"]}" opacity="0.35"/>')


def ball_maze():  # zm10: the ball rolls into the maze box, its lens puzzle, then the drawer
    w, h = 320, 260
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="12" fill="{S["woodLt"]}" {OUT}/>'
            f'<rect x="20" y="20" width="280" height="110" rx="8" fill="{S["sand"]}" {OUT}/>'
            f'<path d="M40 40 L140 40 L140 80 L80 80 L80 110 M180 40 L180 110 L280 110 M220 40 L280 40 L280 80" fill="none" stroke="{S["woodDk"]}" stroke-width="6"/>'
            f'<circle cx="250" cy="66" r="20" fill="{HOLE}" stroke="{S["brass"]}" stroke-width="3"/>'
            + lamp_socket(290, 150))
    drawer = door_cover("G3MazeDrawer", 220, 90, S["wood"], S["woodDk"], knob=False)
    ball = {"child": "ball", "symbol": K.part_symbol(13, 40), "frames": [2, 12], "x": 230, "y": 46}
    return gated("G3BallMaze", w, h, body, (50, 150, 220, 90), drawer, {"y": 240, "alpha": 0},
                 [(12, 128, 162)], (290, 150), extra=[ball])


def button_console():  # zm16: four buttons into the console, its order panel, then the hatch
    w, h = 360, 280
    places = [(28 + i * 80, 26) for i in range(4)]
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="12" fill="{S["iron"]}" {OUT}/>'
            f'<rect x="16" y="14" width="{w - 32}" height="84" rx="8" fill="{S["ironDk"]}"/>'
            + "".join(f'<circle cx="{x + 28}" cy="{y + 28}" r="30" fill="{S["night"]}" stroke="{S["brass"]}" stroke-width="4"/>'
                      for x, y in places)
            + lamp_socket(330, 185))
    hatch = door_cover("G3ConsoleHatch", 240, 130, S["ironLt"], S["iron"])
    return gated("G3ButtonConsole", w, h, body, (60, 120, 240, 130), hatch, {"scaleX": 0.06},
                 [(19, 148, 152)], (330, 185), extra=K.parts([15, 16, 17, 18], places))


# --- dial locks ------------------------------------------------------------------------------

def dial_lock(name, w, h, body, hole, cover, end, objs, dial, n, dials_at, pitch=48):
    return opening(name, w, h, body, hole, cover, 10, 2, end, objs,
                   extra=K.dials(dial, n, dials_at[0], dials_at[1], pitch), labels={"a1": 2})


def strongbox():  # zm12: five dials; the brass strongbox holds a button and a fan
    w, h = 340, 280
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="10" fill="{S["brassDk"]}" {OUT}/>'
            f'<rect x="40" y="196" width="260" height="70" rx="8" fill="{S["ink"]}" stroke="{S["brassHi"]}" stroke-width="3"/>')
    lid = door_cover("G3StrongboxDoor", 260, 160, S["brass"], S["brassDk"])
    return dial_lock("G3Strongbox", w, h, body, (40, 20, 260, 160), lid, {"scaleX": 0.06},
                     [(18, 70, 66), (11, 190, 66)], K.digit_dial(), 5, (52, 205))


def wall_cabinet():  # zm22: five dials on the stair cabinet; a clue paper inside
    w, h = 320, 290
    body = (wood_box(w, h, S["white"], S["washDk"])
            + f'<rect x="30" y="206" width="260" height="70" rx="8" fill="{S["seaDk"]}"/>')
    door = door_cover("G3WallCabinetDoor", 240, 170, S["sea"], S["seaLt"])
    return dial_lock("G3WallCabinet", w, h, body, (40, 24, 240, 170), door, {"scaleX": 0.06},
                     [(22, 128, 76)], K.digit_dial(), 5, (42, 215))


def sea_chest():  # zm32: five dials on the sea chest; a toy fish inside
    w, h = 360, 260
    body = (f'<rect x="10" y="80" width="340" height="170" rx="8" fill="{S["sea"]}" {OUT}/>'
            + "".join(f'<rect x="{40 + i * 110}" y="80" width="14" height="170" fill="{S["brass"]}"/>' for i in range(3))
            + f'<rect x="40" y="170" width="280" height="70" rx="8" fill="{S["night"]}" stroke="{S["brass"]}" stroke-width="3"/>')
    lid = K.drawing("G3SeaChestLid", 300, 90,
                    f'<path d="M0 90 L0 40 Q150 -20 300 40 L300 90 Z" fill="{S["seaDk"]}" {OUT}/>'
                    f'<path d="M20 70 L280 70" stroke="{S["brass"]}" stroke-width="5"/>')
    return dial_lock("G3SeaChest", w, h, body, (30, 0, 300, 90), lid, {"y": -40, "scaleY": 0.12, "alpha": 0.4},
                     [(33, 148, 16)], K.digit_dial(), 5, (62, 180), 50)


def small_safe():  # zm38: two dials on the little safe; a toy fish inside
    w, h = 280, 260
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="14" fill="{S["ironDk"]}" {OUT}/>'
            f'<rect x="80" y="186" width="120" height="64" rx="8" fill="{S["ink"]}" stroke="{S["ironLt"]}" stroke-width="3"/>')
    door = door_cover("G3SafeDoor", 220, 150, S["iron"], S["ironLt"])
    return dial_lock("G3SmallSafe", w, h, body, (30, 24, 220, 150), door, {"scaleX": 0.06},
                     [(34, 108, 66)], K.digit_dial(), 2, (92, 192), 52)


def tackle_box():  # zm20: five colour dials on the tackle box; a sweet inside
    w, h = 340, 270
    body = (f'<rect x="4" y="60" width="{w - 8}" height="{h - 64}" rx="10" fill="{S["green"]}" {OUT}/>'
            f'<path d="M120 60 L120 20 L220 20 L220 60" fill="none" stroke="{S["iron"]}" stroke-width="10"/>'
            f'<rect x="40" y="190" width="260" height="70" rx="8" fill="{S["night"]}" stroke="{S["brass"]}" stroke-width="3"/>')
    lid = door_cover("G3TackleLid", 260, 110, "#3f7a48", "#9ad09a")
    return dial_lock("G3TackleBox", w, h, body, (40, 72, 260, 110), lid, {"scaleY": 0.06},
                     [(26, 148, 96)], K.colour_dial(), 5, (52, 199))


# --- click puzzles ---------------------------------------------------------------------------

CLICK_FROM = 3  # a solved click puzzle plays from frame 3 to its last frame


def click_panel(name, w, h, colour, rim, hole, cover, objs, buttons, frames=12):
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="12" fill="{colour}" {OUT}/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="8" fill="none" stroke="{rim}" stroke-width="3"/>')
    return opening(name, w, h, body, hole, cover, frames, CLICK_FROM, {"scaleX": 0.06}, objs, extra=list(buttons))


def num_overlay(b, s=54, colour="#ffffff"):
    return (f'<text data-literal="true" x="{s / 2}" y="{s / 2 + 8}" font-family="Noto Serif" font-size="24" font-weight="bold" '
            f'fill="{colour}" text-anchor="middle">{b}</text>')


def lamp_panel():  # zm23: five numbered buttons of the lamp's control panel; a torn half
    btns = [K.press_button(f"G3LampButton{b}", 54, S["seaDk"], S["lamp"], num_overlay(b)) for b in range(1, 6)]
    cover = door_cover("G3LampPanelDoor", 200, 120, S["ironLt"], S["iron"])
    return click_panel("G3LampPanel", 340, 270, S["iron"], S["ironLt"], (70, 24, 200, 120), cover,
                       [(23, 138, 52)], K.grid_buttons(btns, 5, 22, 180, 62, 0))


def signal_box():  # zm25: a red and a white signal button; a torn half inside
    red = K.press_button("G3SignalRed", 70, S["red"], S["redLt"])
    white = K.press_button("G3SignalWhite", 70, S["white"], S["lampHi"])
    cover = door_cover("G3SignalDoor", 180, 120, S["wash"], S["washDk"])
    return click_panel("G3SignalBox", 280, 270, S["night"], S["brass"], (50, 24, 180, 120), cover,
                       [(24, 108, 52)], K.grid_buttons([red, white], 2, 50, 172, 110, 0))


def morse_box():  # zm26: a dot and a dash button; the duster inside
    dot = K.press_button("G3MorseDot", 70, S["brass"], S["lamp"],
                         f'<circle cx="35" cy="34" r="8" fill="{S["ink"]}"/>')
    dash = K.press_button("G3MorseDash", 70, S["brass"], S["lamp"],
                          f'<rect x="17" y="29" width="36" height="10" rx="4" fill="{S["ink"]}"/>')
    cover = door_cover("G3MorseDoor", 180, 120, S["woodLt"], S["wood"])
    return click_panel("G3MorseBox", 280, 270, S["woodDk"], S["brass"], (50, 24, 180, 120), cover,
                       [(25, 108, 52)], K.grid_buttons([dot, dash], 2, 50, 172, 110, 0))


# Where the sixteen buttons of zm28 stand: ORDER28[place] is the button at that place, row by
# row. The dusted slate of zm27 shows the same grid with the button numbers.
ORDER28 = [7, 2, 12, 9, 14, 5, 16, 1, 10, 3, 15, 6, 4, 11, 8, 13]


def sixteen_panel():  # zm28: sixteen plain buttons; a sweet behind the door above them
    btns = [K.press_button(f"G3PlainButton{b}", 44, S["washDk"], S["lamp"]) for b in range(1, 17)]
    cover = door_cover("G3SixteenDoor", 150, 110, S["ironLt"], S["iron"])
    return click_panel("G3SixteenPanel", 300, 370, S["iron"], S["ironLt"], (75, 20, 150, 110), cover,
                       [(27, 118, 42)], K.grid_buttons(btns, 4, 42, 150, 56, 52, ORDER28))


SHAPES = ["circle", "triangle", "square", "diamond", "star", "moon", "cross", "heart", "drop"]
SHAPE_COLOURS = ["#d23a30", "#ee8a24", "#f2cf3a", "#4fa04a", "#3a76c8", "#8a52b4", "#f7f4ec", "#f2a1b8", "#7fd0e0"]


def shape(kind, cx, cy, r, fill):
    o = THIN
    if kind in PLAIN:
        return plain_mark(kind, cx, cy, r, fill, o)
    if kind == "star":
        import math
        pts = " ".join(f"{cx + (r if i % 2 == 0 else r * 0.45) * math.cos(-math.pi / 2 + i * math.pi / 5):.1f},"
                       f"{cy + (r if i % 2 == 0 else r * 0.45) * math.sin(-math.pi / 2 + i * math.pi / 5):.1f}" for i in range(10))
        return f'<polygon points="{pts}" fill="{fill}" {o}/>'
    if kind == "moon":
        return (f'<path d="M{cx + r * 0.3} {cy - r} A{r} {r} 0 1 0 {cx + r * 0.3} {cy + r} '
                f'A{r * 0.75} {r * 0.75} 0 1 1 {cx + r * 0.3} {cy - r} Z" fill="{fill}" {o}/>')
    if kind == "cross":
        t = r * 0.38
        return (f'<path d="M{cx - t} {cy - r} H{cx + t} V{cy - t} H{cx + r} V{cy + t} H{cx + t} V{cy + r} '
                f'H{cx - t} V{cy + t} H{cx - r} V{cy - t} H{cx - t} Z" fill="{fill}" {o}/>')
    if kind == "heart":
        return (f'<path d="M{cx} {cy + r} L{cx - r} {cy - r * 0.1} A{r * 0.5} {r * 0.5} 0 0 1 {cx} {cy - r * 0.55} '
                f'A{r * 0.5} {r * 0.5} 0 0 1 {cx + r} {cy - r * 0.1} Z" fill="{fill}" {o}/>')
    return (f'<path d="M{cx} {cy - r} Q{cx + r} {cy + r * 0.1} {cx} {cy + r} Q{cx - r} {cy + r * 0.1} {cx} {cy - r} Z" '
            f'fill="{fill}" {o}/>')


# Where the nine shape buttons of zm30 stand (button number by place, row by row).
ORDER30 = [5, 1, 8, 3, 9, 6, 7, 4, 2]


def shape_panel():  # zm30: nine shape buttons; two sweets behind the door
    btns = [K.press_button(f"G3ShapeButton{b}", 54, S["night"], S["seaDk"],
                           shape(SHAPES[b - 1], 27, 26, 14, SHAPE_COLOURS[b - 1])) for b in range(1, 10)]
    cover = door_cover("G3ShapeDoor", 200, 100, S["ironLt"], S["iron"])
    return click_panel("G3ShapePanel", 300, 340, S["iron"], S["ironLt"], (50, 20, 200, 100), cover,
                       [(28, 54, 22), (29, 128, 22)], K.grid_buttons(btns, 3, 54, 140, 68, 64, ORDER30))


def colour_keys():  # zm36: four coloured buttons; a toy fish behind the door
    btns = [K.press_button(f"G3ColourKey{b}", 60, c, S["lamp"]) for b, (c, _) in enumerate(sea_icons.KEY_COLOURS, 1)]
    cover = door_cover("G3ColourKeyDoor", 200, 120, S["woodLt"], S["wood"])
    return click_panel("G3ColourKeys", 340, 270, S["woodDk"], S["brass"], (70, 24, 200, 120), cover,
                       [(35, 138, 52)], K.grid_buttons(btns, 4, 30, 174, 74, 0))


# --- inspect clips -------------------------------------------------------------------------

def unfolding(name, w, h, folded_icon, sheet_body, frames=8):
    """A clue paper that opens at a touch (label "a1"): folded on frame 1, open on the last."""
    folded = svg(f"{name.lower()}_folded", w, h,
                 f'<g transform="translate({w / 2 - 90},{h / 2 - 90}) scale(3)">{folded_icon}</g>')
    sheet = svg(f"{name.lower()}_sheet", w, h,
                f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="4" fill="{S["white"]}" {OUT}/>'
                f'<path d="M{w / 2} 6 L{w / 2} {h - 6}" stroke="{S["washDk"]}" stroke-width="2"/>' + sheet_body)
    SYM[name] = {"frames": frames, "labels": {"a1": 2}, "stopAt": [frames], "handCursor": True,
                 "hitArea": [0, 0, w, h], "size": (w, h), "layers": [
                     {"svg": folded, "frames": 1},
                     {"svg": sheet, "frames": [2, frames], "x": w / 2, "scaleX": 0.05,
                      "keys": [{"frame": frames, "x": 0, "scaleX": 1}]}]}
    return name


def big_digits(ds, w, y, size=56, colour=None):
    step = (w - 40) / len(ds)
    return "".join(f'<text data-literal="true" x="{20 + step * (i + 0.5):.0f}" y="{y}" font-family="Noto Serif" font-size="{size}" '
                   f'font-weight="bold" fill="{colour or S["seaDk"]}" text-anchor="middle">{d}</text>' for i, d in enumerate(ds))


def press_rows(rows, symbol_of, w):
    """Rows of 'button, then one dot per press'."""
    out = ""
    y0 = 40
    pitch = min(46, (250 - y0) / len(rows))
    for r, (b, n) in enumerate(rows):
        y = y0 + r * pitch
        out += symbol_of(b, 50, y)
        out += "".join(f'<circle cx="{86 + i * 22}" cy="{y}" r="7.5" fill="{S["red"]}"/>' for i in range(n))
        out += (f'<text data-literal="true" x="{w - 30}" y="{y + 8}" font-family="Noto Serif" font-size="22" font-weight="bold" '
                f'fill="{S["ink"]}" text-anchor="end">×{n}</text>')
    return out


def numbered_disc(b, x, y, fill=None):
    return (f'<circle cx="{x}" cy="{y}" r="16" fill="{fill or S["seaDk"]}" {THIN}/>'
            f'<text data-literal="true" x="{x}" y="{y + 7}" font-family="Noto Serif" font-size="19" font-weight="bold" fill="#fff" text-anchor="middle">{b}</text>')


def book_clip():  # in7: the keeper's book opens on the page with the chest's numbers
    w, h = 420, 280
    closed = svg("g3book_closed", w, h, f'<g transform="translate({w / 2 - 120},{h / 2 - 130}) scale(4.2)">{sea_icons.book()}</g>')
    pages = svg("g3book_open", w, h,
                f'<path d="M10 30 Q110 10 210 30 L210 270 Q110 250 10 270 Z" fill="{S["white"]}" {OUT}/>'
                f'<path d="M210 30 Q310 10 410 30 L410 270 Q310 250 210 270 Z" fill="{S["white"]}" {OUT}/>'
                f'<g transform="translate(40,70) scale(2.2)">{sea_icons.sea_chest_small()}</g>'
                + "".join(f'<text data-literal="true" x="{240 + i * 36}" y="170" font-family="Noto Serif" font-size="44" font-weight="bold" '
                          f'fill="{S["red"]}" text-anchor="middle">{d}</text>' for i, d in enumerate("58673")))
    SYM["G3BookClue"] = {"frames": 8, "labels": {"a1": 2}, "stopAt": [8], "handCursor": True,
                         "hitArea": [0, 0, w, h], "size": (w, h), "layers": [
                             {"svg": closed, "frames": 1},
                             {"svg": pages, "frames": [2, 8], "x": w / 2, "scaleX": 0.05,
                              "keys": [{"frame": 8, "x": 0, "scaleX": 1}]}]}
    return "G3BookClue"


def torn_halves():  # in6: the two halves of the torn clue; read across, left half first
    def half(left, marks):
        edge = ("M4 4 L226 4 L214 30 L228 60 L214 90 L226 126 L4 126 Z" if left else
                "M8 4 L226 4 L226 126 L6 126 L-6 90 L8 60 L-6 30 Z")
        body = f'<path d="{edge}" fill="{S["white"]}" {OUT}/>'
        for i, m in enumerate(marks):
            x = (28 if left else 38) + i * 35
            body += (f'<circle cx="{x}" cy="60" r="7" fill="{S["ink"]}"/>' if m == 1 else
                     f'<rect x="{x - 13}" y="55" width="26" height="10" rx="4" fill="{S["ink"]}"/>')
        body += f'<path d="M16 100 L{208 if left else 214} 100" stroke="{S["red"]}" stroke-width="3" stroke-dasharray="10 6"/>'
        return body
    a = K.drawing("G3TornLeft", 230, 130, half(True, SEQ26[:6]))
    b = K.drawing("G3TornRight", 230, 130, half(False, SEQ26[6:]))
    SYM["G3TornClue"] = {"size": (470, 130), "layers": [
        {"svg": svg("g3torn_table", 470, 130, '<rect width="470" height="130" fill="none"/>')},
        {"child": "i1", "symbol": a, "x": 0, "y": 0}, {"child": "i2", "symbol": b, "x": 240, "y": 0}]}
    return "G3TornClue"


def strongbox_icon():
    """The brass strongbox with its five dials, in a 100 by 100 box (clue pictures)."""
    return (f'<rect x="4" y="4" width="92" height="92" rx="8" fill="{S["brassDk"]}" {OUT}/>'
            f'<rect x="14" y="12" width="72" height="46" rx="4" fill="{S["brass"]}" {THIN}/>'
            + "".join(f'<rect x="{14 + i * 15}" y="66" width="12" height="20" rx="2" fill="{S["white"]}" {THIN}/>' for i in range(5)))


def door():  # main4's door: it swings open onto the sunlit sea, then play ends
    w, h = 140, 210
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" rx="6" fill="{S["sky"]}"/>'
            f'<rect x="0" y="110" width="{w}" height="100" fill="{S["sea"]}"/>'
            f'<circle cx="100" cy="60" r="22" fill="{S["lamp"]}"/>')
    leaf = K.drawing("G3DoorLeaf", 140, 210,
                     f'<rect x="0" y="0" width="140" height="210" rx="6" fill="{S["woodDk"]}" {OUT}/>'
                     + "".join(f'<rect x="{8 + i * 32}" y="8" width="26" height="194" fill="{S["wood"]}" {THIN}/>' for i in range(4))
                     + f'<rect x="8" y="40" width="124" height="14" fill="{S["ironDk"]}"/><rect x="8" y="156" width="124" height="14" fill="{S["ironDk"]}"/>'
                     f'<rect x="100" y="90" width="26" height="40" rx="6" fill="{S["iron"]}" {THIN}/><circle cx="113" cy="104" r="4" fill="{HOLE}"/>')
    return K.clip("G3BoathouseDoor", w, h, body, 14,
                  [K.moving("leaf", leaf, 0, 0, 14, 2, {"scaleX": 0.05})])


SEQ23 = [1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5]
SEQ25 = [1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2]
SEQ26 = [1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2]
SEQ36 = [1] * 6 + [2] * 4 + [3] * 7 + [4] * 5


def counts(seq):
    out = []
    for b in seq:
        if out and out[-1][0] == b:
            out[-1] = (b, out[-1][1] + 1)
        else:
            out.append((b, 1))
    return out


def build_all():
    """Every scene clip, by instance name."""
    clips = {
        "zm2": toy_crate(), "zm9": buoy_locker(), "zm33": tarp_boat(),
        "zm7": screw_panel(), "zm8": key_box(), "zm27": dusty_slate(), "zm40": key_plate(),
        "zm6": toy_shelf(), "zm19": fan_rack(), "zm31": sweet_tin(), "zm39": toy_basket(),
        "zm10": ball_maze(), "zm16": button_console(),
        "zm12": strongbox(), "zm22": wall_cabinet(), "zm32": sea_chest(), "zm38": small_safe(),
        "zm20": tackle_box(),
        "zm23": lamp_panel(), "zm25": signal_box(), "zm26": morse_box(), "zm28": sixteen_panel(),
        "zm30": shape_panel(), "zm36": colour_keys(),
        "in1": unfolding("G3ClueNoteBlue", 380, 260, sea_icons.clue_paper(S["blue"]),
                         f'<g transform="translate(160,24) scale(0.6)">{strongbox_icon()}</g>'
                         + big_digits("24365", 380, 170, 60)),
        "in5": unfolding("G3ClueNoteRed", 380, 260, sea_icons.clue_paper(S["red"]),
                         press_rows(counts(SEQ23), lambda b, x, y: numbered_disc(b, x, y), 380)),
        "in7": book_clip(),
        "in2": stitched_sock(), "in3": tied_bag(), "in6": torn_halves(),
        "door": door(),
    }
    return clips
