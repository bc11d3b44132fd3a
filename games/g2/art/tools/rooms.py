"""G2's four rooms: what stands where, in stage units.

Each spot is a close-up's hotspot: its label, its rectangle and what it shows there, which is
also what its close-up shows:
  ("obj", K, stand)  item K lying free on a piece of furniture
  ("clip", name)     a scene clip (the room shows a copy under the same name)
  ("clue", name)     a clue picture (svg/clue_<name>.svg)
  ("decor", name)    furniture only (svg/decor_<name>.svg, a plain close-up)
A room's backdrop (svg/room_<label>.svg) draws the furniture of every spot where the spot
lies; the theme names the backdrops of its close-ups (svg/closeup_<theme>_<setting>.svg).
Arrows: (target room, direction, x, y). Turning right leads to the next room of the ring
main1, main2, main3, main4; turning left to the previous one."""

ROOMS = {
    "main1": {"title": "Workbench vault", "theme": "workbench",
              "spots": [
                  ("zoom29", (74, 70, 150, 119), ("clip", "zm29_mc")),
                  ("zoom28", (236, 76, 96, 67), ("clue", "counts")),
                  ("zoom3", (344, 92, 96, 40), ("clue", "order")),
                  ("zoom37", (452, 66, 76, 76), ("decor", "wall_clock")),
                  ("zoom41", (540, 70, 86, 80), ("decor", "blueprint")),
                  ("zoom40", (640, 58, 56, 100), ("decor", "hanging_lamp")),
                  ("zoom38", (236, 158, 100, 72), ("decor", "tool_rack")),
                  ("zoom45", (348, 150, 110, 80), ("decor", "shelf_jars")),
                  ("zoom8", (72, 234, 150, 98), ("clip", "zm8_mc")),
                  ("zoom6", (234, 262, 124, 72), ("clip", "zm6_mc")),
                  ("zoom18", (370, 262, 124, 72), ("clip", "zm18_mc")),
                  ("zoom1", (530, 290, 70, 100), ("obj", 1, "pedestal")),
                  ("zoom11", (616, 320, 84, 80), ("obj", 9, "drawer")),
                  ("zoom19", (404, 356, 90, 56), ("obj", 16, "books")),
              ],
              "nav": [("main4", "left", 6, 226), ("main2", "right", 658, 226)]},
    "main2": {"title": "Clock gallery", "theme": "gallery",
              "spots": [
                  ("zoom26", (76, 70, 170, 128), ("clip", "zm26_mc")),
                  ("zoom16", (270, 62, 170, 150), ("clip", "zm16_mc")),
                  ("zoom20", (456, 150, 70, 60), ("obj", 17, "ledge")),
                  ("zoom46", (540, 76, 100, 310), ("decor", "grandfather_clock")),
                  ("zoom9", (76, 292, 150, 87), ("clip", "zm9_mc")),
                  ("zoom27", (270, 268, 150, 120), ("clip", "zm27_mc")),
                  ("zoom7", (440, 300, 76, 100), ("obj", 5, "stool")),
                  ("zoom10", (646, 330, 66, 62), ("obj", 8, "toolbox")),
              ],
              "nav": [("main1", "left", 6, 226), ("main3", "right", 658, 226)]},
    "main3": {"title": "Boiler room", "theme": "boiler",
              "spots": [
                  ("zoom33", (262, 58, 210, 185), ("clip", "zm33_mc")),
                  ("zoom4", (72, 68, 150, 119), ("clip", "zm4_mc")),
                  ("zoom17", (490, 66, 124, 41), ("clue", "dots")),
                  ("zoom25", (490, 118, 124, 50), ("clue", "colours")),
                  ("zoom31", (490, 180, 124, 32), ("clue", "roman")),
                  ("zoom35", (626, 80, 80, 80), ("decor", "pipe_valve")),
                  ("zoom42", (72, 200, 100, 70), ("decor", "window_grate")),
                  ("zoom13", (80, 300, 120, 88), ("clip", "zm13_mc")),
                  ("zoom2", (216, 300, 70, 100), ("obj", 2, "stool")),
                  ("zoom30", (300, 332, 80, 60), ("obj", 25, "toolbox")),
                  ("zoom21", (400, 270, 80, 60), ("obj", 18, "ledge")),
                  ("zoom24", (496, 300, 130, 75), ("clip", "zm24_mc")),
                  ("zoom44", (640, 310, 70, 90), ("decor", "barrel")),
              ],
              "nav": [("main2", "left", 6, 226), ("main4", "right", 658, 226)]},
    "main4": {"title": "Storeroom", "theme": "store",
              "spots": [
                  ("zoom14", (72, 68, 150, 119), ("clip", "zm14_mc")),
                  ("zoom5", (236, 110, 170, 43), ("clue", "clocks")),
                  ("zoom12", (420, 102, 90, 56), ("obj", 10, "key_hooks")),
                  ("zoom39", (540, 62, 80, 90), ("decor", "cuckoo_clock")),
                  ("zoom43", (630, 66, 76, 76), ("decor", "gear_wall")),
                  ("zoom47", (236, 160, 110, 62), ("decor", "oil_cans")),
                  ("zoom15", (360, 160, 72, 62), ("obj", 13, "drawer")),
                  ("zoom22", (446, 170, 84, 52), ("obj", 19, "books")),
                  ("zoom34", (72, 250, 130, 140), ("decor", "stove")),
                  ("zoom36", (220, 300, 100, 90), ("decor", "crate")),
                  ("zoom23", (336, 330, 90, 60), ("obj", 20, "tray")),
                  ("zoom32", (450, 300, 140, 81), ("clip", "zm32_mc")),
                  ("zoom48", (598, 310, 70, 90), ("decor", "gear_bucket")),
              ],
              "nav": [("main3", "left", 6, 226), ("main1", "right", 658, 226)]},
}

# Where an object rests on its furniture: the height in the furniture's 100 by 100 box.
STAND_TOP = {"pedestal": 47, "drawer": 66, "books": 44, "stool": 44, "toolbox": 55, "ledge": 57,
             "tray": 70, "key_hooks": 64}

# What each close-up shows around its object, seen nearer: the wall it hangs on, the top of
# the workbench or shelf it stands on, or the floor. The backdrop is
# svg/closeup_THEME_SETTING.svg; the object casts a shadow on the wall behind it or on the
# surface under it.
CLOSEUP_SETTING = {
    # workbench vault
    "zoom29": "wall", "zoom28": "wall", "zoom3": "wall", "zoom37": "wall", "zoom41": "wall",
    "zoom40": "wall", "zoom38": "wall", "zoom45": "wall",
    "zoom8": "table", "zoom6": "table", "zoom18": "table",
    "zoom1": "floor", "zoom11": "floor", "zoom19": "floor",
    # clock gallery
    "zoom26": "wall", "zoom16": "wall", "zoom20": "wall",
    "zoom46": "floor", "zoom9": "floor", "zoom27": "floor", "zoom7": "floor", "zoom10": "floor",
    # boiler room
    "zoom33": "wall", "zoom4": "wall", "zoom17": "wall", "zoom25": "wall", "zoom31": "wall",
    "zoom35": "wall", "zoom42": "wall", "zoom21": "wall",
    "zoom13": "floor", "zoom2": "floor", "zoom30": "floor", "zoom24": "floor", "zoom44": "floor",
    # storeroom
    "zoom14": "wall", "zoom5": "wall", "zoom12": "wall", "zoom39": "wall", "zoom43": "wall",
    "zoom47": "table", "zoom15": "table", "zoom22": "table",
    "zoom34": "floor", "zoom36": "floor", "zoom23": "floor", "zoom32": "floor", "zoom48": "floor",
}
