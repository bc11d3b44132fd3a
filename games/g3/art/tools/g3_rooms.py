"""The four rooms of the lighthouse: what stands where, which close-up each hotspot opens and
which arrows lead on round the ring main1 -> main2 -> main3 -> main4 -> main1.

A spot is (label, (x, y, w, h) on the stage, what stands there):
  ("clip", name)          a scene clip; the room shows a copy of it under the same name
  ("obj", k, decor)       item k's object lying free, on the furniture `decor` in the close-up
  ("clue", picture)       a clue picture (svg/picture_NAME.svg), drawn small in the room
  ("plain", decor)        furniture without content (svg/decor_NAME.svg in the close-up)
  ("door_lock", clip)     the lock of the door clip `door`; only the close-up shows the clip
The furniture itself is drawn in the room's backdrop, svg/room_LABEL.svg."""

ROOMS = {
    "main1": {
        "title": "The keeper's room", "theme": "keeper",
        "spots": [
            ("zoom45", (306, 70, 110, 100), ("plain", "window")),
            ("zoom24", (150, 70, 110, 84), ("clue", "signal_chart")),
            ("zoom27", (462, 66, 110, 96), ("clip", "zm27")),
            ("zoom13", (104, 122, 48, 48), ("obj", 15, "shelf")),
            ("zoom21", (196, 230, 84, 50), ("clue", "logbook")),
            ("zoom10", (300, 198, 100, 80), ("clip", "zm10")),
            ("zoom25", (578, 120, 76, 82), ("clip", "zm25")),
            ("zoom38", (580, 296, 84, 78), ("clip", "zm38")),
            ("zoom8", (446, 300, 100, 76), ("clip", "zm8")),
            ("zoom1", (420, 382, 54, 54), ("obj", 1, "rug")),
            ("zoom11", (52, 300, 50, 50), ("obj", 14, "bed")),
            ("zoom34", (254, 320, 50, 50), ("obj", 31, "armchair")),
        ],
        "nav": [("main2", "right"), ("main4", "left")],
    },
    "main2": {
        "title": "The lamp gallery", "theme": "gallery",
        "spots": [
            ("zoom46", (306, 86, 118, 130), ("plain", "lens")),
            ("zoom16", (70, 136, 110, 86), ("clip", "zm16")),
            ("zoom23", (190, 146, 92, 74), ("clip", "zm23")),
            ("zoom28", (462, 120, 70, 90), ("clip", "zm28")),
            ("zoom29", (560, 70, 96, 72), ("clue", "shape_chart")),
            ("zoom14", (568, 170, 48, 48), ("obj", 16, "sill")),
            ("zoom12", (90, 300, 104, 86), ("clip", "zm12")),
            ("zoom2", (236, 304, 110, 86), ("clip", "zm2")),
            ("zoom32", (470, 300, 124, 90), ("clip", "zm32")),
            ("zoom3", (380, 366, 54, 54), ("obj", 2, "floor_mat")),
            ("zoom35", (618, 376, 50, 50), ("obj", 36, "floor_mat")),
        ],
        "nav": [("main3", "right"), ("main1", "left")],
    },
    "main3": {
        "title": "The stair", "theme": "stair",
        "spots": [
            ("zoom42", (304, 70, 116, 80), ("plain", "stair_top")),
            ("zoom41", (520, 70, 76, 76), ("plain", "porthole")),
            ("zoom37", (618, 72, 76, 90), ("clue", "tide_board")),
            ("zoom6", (40, 66, 160, 104), ("clip", "zm6")),
            ("zoom17", (206, 158, 50, 50), ("obj", 37, "hook_line")),
            ("zoom30", (86, 180, 84, 96), ("clip", "zm30")),
            ("zoom22", (480, 164, 100, 92), ("clip", "zm22")),
            ("zoom4", (320, 236, 50, 50), ("obj", 3, "step")),
            ("zoom15", (382, 298, 46, 46), ("obj", 17, "step")),
            ("zoom31", (506, 266, 90, 66), ("clip", "zm31")),
            ("zoom44", (624, 320, 64, 80), ("plain", "bucket")),
            ("zoom19", (60, 300, 150, 100), ("clip", "zm19")),
            ("zoom18", (420, 376, 56, 56), ("obj", 38, "floor_mat")),
        ],
        "nav": [("main4", "right"), ("main2", "left")],
    },
    "main4": {
        "title": "The boathouse", "theme": "boathouse",
        "spots": [
            ("zoom47", (40, 64, 110, 96), ("plain", "net")),
            ("zoom7", (176, 76, 86, 72), ("clip", "zm7")),
            ("zoom48", (300, 70, 120, 90), ("plain", "gate_to_sea")),
            ("zoom26", (626, 76, 70, 68), ("clip", "zm26")),
            ("zoom40", (552, 132, 54, 64), ("door_lock", "zm40")),
            ("zoom9", (80, 176, 84, 90), ("clip", "zm9")),
            ("zoom36", (206, 180, 96, 76), ("clip", "zm36")),
            ("zoom20", (52, 300, 116, 92), ("clip", "zm20")),
            ("zoom39", (196, 304, 120, 78), ("clip", "zm39")),
            ("zoom33", (340, 312, 190, 112), ("clip", "zm33")),
            ("zoom43", (612, 296, 64, 110), ("plain", "oars")),
            ("zoom5", (548, 370, 54, 54), ("obj", 4, "floor_mat")),
        ],
        # The door stands behind its keyhole hotspot; it opens when the key has turned.
        "door": (470, 64, 136, 204),
        "nav": [("main1", "right"), ("main3", "left")],
    },
}

# The arrows: previous room on the left edge, next room on the right edge.
ARROW_AT = {"left": (6, 232), "right": (658, 232)}

# What each close-up shows around its object, seen nearer: the room's wall it hangs on, the
# table, stool or bench it stands on, the floor, or (the boat) the water. The backdrop is
# svg/closeup_THEME_SETTING.svg. A clip or a clue picture standing on a table or floor casts
# a shadow on it, one hung casts a shadow on the wall behind it; the furniture drawings carry
# their own.
CLOSEUP_SETTING = {
    "zoom45": "wall", "zoom24": "wall", "zoom27": "wall", "zoom13": "wall", "zoom25": "wall",
    "zoom21": "table", "zoom10": "table",
    "zoom38": "floor", "zoom8": "floor", "zoom1": "floor", "zoom11": "floor", "zoom34": "floor",
    "zoom46": "floor", "zoom16": "wall", "zoom23": "wall", "zoom28": "wall", "zoom29": "wall", "zoom14": "wall",
    "zoom12": "floor", "zoom2": "floor", "zoom32": "floor", "zoom3": "floor", "zoom35": "floor",
    "zoom42": "wall", "zoom41": "wall", "zoom37": "wall", "zoom6": "wall", "zoom17": "wall", "zoom30": "wall",
    "zoom22": "wall",
    "zoom31": "table",
    "zoom4": "floor", "zoom15": "floor", "zoom44": "floor", "zoom19": "floor", "zoom18": "floor",
    "zoom47": "wall", "zoom7": "wall", "zoom48": "wall", "zoom26": "wall", "zoom40": "wall", "zoom9": "wall",
    "zoom36": "wall",
    "zoom39": "table",
    "zoom20": "floor", "zoom43": "floor", "zoom5": "floor",
    "zoom33": "water",
}
