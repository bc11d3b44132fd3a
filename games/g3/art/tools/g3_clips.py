"""G3's scene clips: how each close-up's mechanism opens, what moves and where its objects
and controls stand. Every clip rests on frame 1 and shows its finished state, with its
objects, on its last frame. Each clip's body is the drawing svg/<symbol in lower case>.svg;
a cover (door, lid, board) is a drawing of its own."""
from drawings import drawing, size
import g3_kit as K
from g3_kit import SYM


def opening(name, hole, cover, frames, start, end, objs, extra=(), labels=None, stop=None, hand=False):
    """A clip whose cover, drawn at the top-left of the hole behind it, moves away from frame
    `start` to the last frame, showing the objects in the hole."""
    layers = K.objects(objs, frames)
    layers.append(K.moving("cover", K.still(cover), hole[0], hole[1], frames, start, end))
    layers.extend(extra)
    return K.clip(name, frames, layers, labels, stop, hand)


# --- click-moves ---------------------------------------------------------------------------

def toy_crate():  # zm2: the toy crate's lid lifts at a touch; a toy boat inside
    return opening("G3ToyCrate", (20, 50), "G3ToyCrateLid", 8, 2,
                   {"scaleY": 0.08, "y": 40}, [(5, 108, 70)], labels={"a1": 2}, hand=True)


def buoy_locker():  # zm9: the lifebuoy locker swings open at a touch; the ball inside
    return opening("G3BuoyLocker", (30, 30), "G3BuoyLockerDoor", 8, 2,
                   {"scaleX": 0.06}, [(13, 88, 98)], labels={"a1": 2}, hand=True)


def tarp_boat():  # zm33: the tarpaulin over the rowing boat is pulled back; a toy fish under it
    return opening("G3TarpBoat", (20, 30), "G3Tarp", 8, 2,
                   {"x": 300, "scaleX": 0.08}, [(32, 138, 30)], labels={"a1": 2}, hand=True)


# --- single drops --------------------------------------------------------------------------

def screw_panel():  # zm7: four screws come out with the screwdriver, the panel drops; the key
    return opening("G3ScrewPanel", (30, 30), "G3ScrewPanelCover", 10, 2,
                   {"y": 240, "rotation": 12, "alpha": 0}, [(7, 98, 78)])


def key_box():  # zm8: the little locked box opens with the small key; a fan inside
    return opening("G3KeyBox", (10, 20), "G3KeyBoxLid", 10, 2,
                   {"y": -30, "scaleY": 0.15, "alpha": 0.3}, [(8, 98, 24)])


def dusty_slate():  # zm27: the duster wipes the dust off the slate and shows the order map
    return K.clip("G3DustySlate", 10, [K.moving("dust", K.still("G3Dust"), 22, 22, 10, 2, {"alpha": 0})])


def key_plate():  # zm40: the door key goes into the lock and turns
    key = {"child": "key", "symbol": K.still("G3DoorKeyBig"), "frames": [2, 12], "x": 110, "y": 250,
           "rotation": -90, "alpha": 0,
           "keys": [{"frame": 6, "alpha": 1, "y": 180, "ease": "easeInOut"}, {"frame": 12, "rotation": 0, "x": 50, "y": 90}]}
    return K.clip("G3DoorLock", 12, [key])


def stitched_sock():  # in2: the knife cuts the stitches of the sock; a fan slips out
    layers = [K.moving("stitches", K.still("G3Stitches"), 138, 24, 10, 2, {"alpha": 0, "y": -10})]
    layers += K.objects([(9, 150, 40, 80)], 10)
    layers[-1].update({"frames": [4, 10], "y": 60, "alpha": 0, "keys": [{"frame": 10, "y": 6, "alpha": 1}]})
    return K.clip("G3StitchedSock", 10, layers)


def tied_bag():  # in3: the knife cuts the cord of the bag; a fan is inside
    layers = [K.moving("cord", K.still("G3BagCord"), 120, 64, 10, 2, {"alpha": 0, "y": 120, "rotation": 20})]
    layers += K.objects([(10, 140, 60, 80)], 10)
    layers[-1].update({"frames": [4, 10], "y": 110, "alpha": 0, "keys": [{"frame": 10, "y": 20, "alpha": 1}]})
    return K.clip("G3TiedBag", 10, layers)


# --- set targets: the places of the parts, left to right -----------------------------------

def toy_shelf():  # zm6: five toy boats on the shelf; the drawer below opens with the screwdriver
    places = [(24 + i * 74, 30) for i in range(5)]
    return opening("G3ToyShelf", (60, 124), "G3ToyShelfDrawer", 10, 2,
                   {"y": 250, "alpha": 0}, [(6, 168, 146)], extra=K.parts([1, 2, 3, 4, 5], places))


def fan_rack():  # zm19: five fans on their pegs; the cupboard under them opens
    places = [(24 + i * 74, 24) for i in range(5)]
    return opening("G3FanRack", (80, 120), "G3FanRackDoor", 10, 2,
                   {"scaleX": 0.06}, [(20, 168, 156)], extra=K.parts([8, 9, 10, 11, 12], places))


def sweet_tin():  # zm31: four sweets into the tin's lid; the tin opens, a book inside
    places = [(34 + i * 76, 20) for i in range(4)]
    return opening("G3SweetTin", (40, 114), "G3SweetTinLid", 10, 2,
                   {"y": 250, "scaleY": 0.1}, [(30, 148, 138)], extra=K.parts([26, 27, 28, 29], places))


def toy_basket():  # zm39: five toy fish on the lid; the basket opens, the door key inside
    places = [(24 + i * 74, 22) for i in range(5)]
    return opening("G3ToyBasket", (50, 120), "G3ToyBasketLid", 10, 2,
                   {"y": 110, "scaleY": 0.08}, [(39, 168, 146)], extra=K.parts([31, 32, 33, 34, 35], places))


def gated(name, hole, cover, end, objs, waiting, extra=()):
    """A target that waits on frame 2 for its mini-puzzle, its lamp (centred on `waiting`)
    lit, then opens from frame 4."""
    frames = 12
    lamp = {"child": "lamp", "symbol": K.glow_symbol(70, 70), "x": waiting[0] - 35, "y": waiting[1] - 35,
            "frames": [2, frames]}
    return opening(name, hole, cover, frames, 4, end, objs, extra=list(extra) + [lamp], stop=[2, frames])


def ball_maze():  # zm10: the ball rolls into the maze box, its lens puzzle, then the drawer
    ball = {"child": "ball", "symbol": K.part_symbol(13, 40), "frames": [2, 12], "x": 230, "y": 46}
    return gated("G3BallMaze", (50, 150), "G3MazeDrawer", {"y": 240, "alpha": 0},
                 [(12, 128, 162)], (290, 150), extra=[ball])


def button_console():  # zm16: four buttons into the console, its order panel, then the hatch
    places = [(28 + i * 80, 26) for i in range(4)]
    return gated("G3ButtonConsole", (60, 120), "G3ConsoleHatch", {"scaleX": 0.06},
                 [(19, 148, 152)], (330, 185), extra=K.parts([15, 16, 17, 18], places))


# --- dial locks ------------------------------------------------------------------------------

def dial_lock(name, hole, cover, end, objs, dial, n, dials_at, pitch=48):
    return opening(name, hole, cover, 10, 2, end, objs,
                   extra=K.dials(dial, n, dials_at[0], dials_at[1], pitch), labels={"a1": 2})


def strongbox():  # zm12: five dials; the brass strongbox holds a button and a fan
    return dial_lock("G3Strongbox", (40, 20), "G3StrongboxDoor", {"scaleX": 0.06},
                     [(18, 70, 66), (11, 190, 66)], K.digit_dial(), 5, (52, 205))


def wall_cabinet():  # zm22: five dials on the stair cabinet; a clue paper inside
    return dial_lock("G3WallCabinet", (40, 24), "G3WallCabinetDoor", {"scaleX": 0.06},
                     [(22, 128, 76)], K.digit_dial(), 5, (42, 215))


def sea_chest():  # zm32: five dials on the sea chest; a toy fish inside
    return dial_lock("G3SeaChest", (30, 0), "G3SeaChestLid", {"y": -40, "scaleY": 0.12, "alpha": 0.4},
                     [(33, 148, 16)], K.digit_dial(), 5, (62, 180), 50)


def small_safe():  # zm38: two dials on the little safe; a toy fish inside
    return dial_lock("G3SmallSafe", (30, 24), "G3SafeDoor", {"scaleX": 0.06},
                     [(34, 108, 66)], K.digit_dial(), 2, (92, 192), 52)


def tackle_box():  # zm20: five colour dials on the tackle box; a sweet inside
    return dial_lock("G3TackleBox", (40, 72), "G3TackleLid", {"scaleY": 0.06},
                     [(26, 148, 96)], K.colour_dial(), 5, (52, 199))


# --- click puzzles ---------------------------------------------------------------------------

CLICK_FROM = 3  # a solved click puzzle plays from frame 3 to its last frame


def click_panel(name, hole, cover, objs, buttons, frames=12):
    return opening(name, hole, cover, frames, CLICK_FROM, {"scaleX": 0.06}, objs, extra=list(buttons))


def lamp_panel():  # zm23: five numbered buttons of the lamp's control panel; a torn half
    btns = [K.press_button(f"G3LampButton{b}", 54) for b in range(1, 6)]
    return click_panel("G3LampPanel", (70, 24), "G3LampPanelDoor",
                       [(23, 138, 52)], K.grid_buttons(btns, 5, 22, 180, 62, 0))


def signal_box():  # zm25: a red and a white signal button; a torn half inside
    btns = [K.press_button("G3SignalRed", 70), K.press_button("G3SignalWhite", 70)]
    return click_panel("G3SignalBox", (50, 24), "G3SignalDoor",
                       [(24, 108, 52)], K.grid_buttons(btns, 2, 50, 172, 110, 0))


def morse_box():  # zm26: a dot and a dash button; the duster inside
    btns = [K.press_button("G3MorseDot", 70), K.press_button("G3MorseDash", 70)]
    return click_panel("G3MorseBox", (50, 24), "G3MorseDoor",
                       [(25, 108, 52)], K.grid_buttons(btns, 2, 50, 172, 110, 0))


# Where the sixteen buttons of zm28 stand: ORDER28[place] is the button at that place, row by
# row. The dusted slate of zm27 shows the same grid with the button numbers.
ORDER28 = [7, 2, 12, 9, 14, 5, 16, 1, 10, 3, 15, 6, 4, 11, 8, 13]


def sixteen_panel():  # zm28: sixteen plain buttons; a sweet behind the door above them
    btns = [K.press_button(f"G3PlainButton{b}", 44) for b in range(1, 17)]
    return click_panel("G3SixteenPanel", (75, 20), "G3SixteenDoor",
                       [(27, 118, 42)], K.grid_buttons(btns, 4, 42, 150, 56, 52, ORDER28))


# Where the nine shape buttons of zm30 stand (button number by place, row by row).
ORDER30 = [5, 1, 8, 3, 9, 6, 7, 4, 2]


def shape_panel():  # zm30: nine shape buttons; two sweets behind the door
    btns = [K.press_button(f"G3ShapeButton{b}", 54) for b in range(1, 10)]
    return click_panel("G3ShapePanel", (50, 20), "G3ShapeDoor",
                       [(28, 54, 22), (29, 128, 22)], K.grid_buttons(btns, 3, 54, 140, 68, 64, ORDER30))


def colour_keys():  # zm36: red, blue, green and yellow buttons; a toy fish behind the door
    btns = [K.press_button(f"G3ColourKey{b}", 60) for b in range(1, 5)]
    return click_panel("G3ColourKeys", (70, 24), "G3ColourKeyDoor",
                       [(35, 138, 52)], K.grid_buttons(btns, 4, 30, 174, 74, 0))


# --- inspect clips -------------------------------------------------------------------------

def opens_like_a_page(name, closed, opened, frames=8):
    """A clue that opens at a touch (label "a1"): closed on frame 1; from frame 2 the open
    drawing unfolds from the middle to its full width on the last frame."""
    w, h = size(drawing(closed))
    SYM[name] = {"frames": frames, "labels": {"a1": 2}, "stopAt": [frames], "handCursor": True,
                 "hitArea": [0, 0, w, h], "size": (w, h), "layers": [
                     {"svg": drawing(closed), "frames": 1},
                     {"svg": drawing(opened), "frames": [2, frames], "x": w / 2, "scaleX": 0.05,
                      "keys": [{"frame": frames, "x": 0, "scaleX": 1}]}]}
    return name


def torn_halves():  # in6: the two halves of the torn clue; read across, left half first
    SYM["G3TornClue"] = {"size": size(drawing("g3torn_table")), "layers": [
        {"svg": drawing("g3torn_table")},
        {"child": "i1", "symbol": K.still("G3TornLeft"), "x": 0, "y": 0},
        {"child": "i2", "symbol": K.still("G3TornRight"), "x": 240, "y": 0}]}
    return "G3TornClue"


def door():  # main4's door: it swings open onto the sunlit sea, then play ends
    return K.clip("G3BoathouseDoor", 14, [K.moving("leaf", K.still("G3DoorLeaf"), 0, 0, 14, 2, {"scaleX": 0.05})])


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
        "in1": opens_like_a_page("G3ClueNoteBlue", "g3cluenoteblue_folded", "g3cluenoteblue_sheet"),
        "in5": opens_like_a_page("G3ClueNoteRed", "g3cluenotered_folded", "g3cluenotered_sheet"),
        "in7": opens_like_a_page("G3BookClue", "g3book_closed", "g3book_open"),
        "in2": stitched_sock(), "in3": tied_bag(), "in6": torn_halves(),
        "door": door(),
    }
    return clips
