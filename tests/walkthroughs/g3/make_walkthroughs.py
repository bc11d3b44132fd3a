# Writes the long walkthroughs of G3: python3 make_walkthroughs.py > full_walkthrough.txt,
# python3 make_walkthroughs.py skip > skip_walkthrough.txt,
# python3 make_walkthroughs.py restart > restart_midgame.txt and
# python3 make_walkthroughs.py ads > full_walkthrough_ads.txt
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from walk_steps import (SKIP, RESTART, c, h, go, zoom, back, take, drag, dial, presses,  # noqa: E402
                        inspect, close, enter_from_menu, title, shot, cancelled_skip,
                        confirmed_skip, starts_afresh, output)


# The one drawing of the nine-node figure that uses every line once.
TRACE = [1, 2, 3, 1, 4, 3, 5, 2, 6, 5, 4, 8, 5, 7, 6, 9, 7, 8, 9]


def pick(z, obj, k, var, room):
    zoom(z); take(obj, k, var=var); back(room)


def clue(z, var, room):
    zoom(z); c(f"expect var {var} 1"); back(room)


def opened(clip, var):
    """The clip plays to its last frame, whose end action frees the input."""
    c(f"expect var {var} 1"); c("wait 2500"); c("expect unlocked")


def dial_lock(z, clip, answer, var, room, gives):
    zoom(z); dial(clip, answer); c("tap lock1"); c("expect locked"); opened(clip, var)
    for obj, k, v, level in gives:
        take(f"{clip}.{obj}", k, level, var=v)
    back(room)


def click_puzzle(z, clip, seq, var, room, gives):
    zoom(z); presses(clip, seq); c("expect locked"); opened(clip, var)
    for obj, k, v, level in gives:
        take(f"{clip}.{obj}", k, level, var=v)
    back(room)


def click_move(z, clip, var, room, obj, k):
    zoom(z); c(f"tap {clip}"); opened(clip, var); take(f"{clip}.{obj}", k, 2, var=var); back(room)


def set_drop(z, clip, items, flags):
    zoom(z)
    for n, (k, flag) in enumerate(zip(items, flags), 1):
        drag(k, clip); c(f"expect var {flag} 1")
        if n < len(items):
            c(f"expect visible {clip}.i{n}")


def single_drop(z, clip, k, flag):
    zoom(z); drag(k, clip); c(f"expect var {flag} 1")


title("Lighthouse Keeper")
menu = enter_from_menu("b3", "main1")

h("main1: a toy, a clue paper, a button, two clues and the two-button puzzle")
pick("zoom1", "obj1", 1, "puzzle1", "main1"); c("expect hidden obj1"); c("expect hidden zoom1")
pick("zoom11", "obj14", 14, "puzzle11", "main1")
pick("zoom13", "obj15", 15, "puzzle13", "main1")
clue("zoom21", "puzzle21", "main1"); c("expect visible zoom21")
clue("zoom24", "puzzle24", "main1")
click_puzzle("zoom25", "zm25", [1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2], "puzzle25", "main1",
             [("obj24", 24, "puzzle25", 2)])
c("expect hidden zoom24"); c("expect hidden zoom25")
pick("zoom34", "obj31", 31, "puzzle34", "main1")
inspect(14, "iner1"); c("tap in1"); c("expect var puzzle45 1"); c("wait 2100"); close("main1")

h("main2: the sliding lid, a toy, the five-dial lock with two objects")
go("main2")
click_move("zoom2", "zm2", "puzzle2", "main2", "obj5", 5)
pick("zoom3", "obj2", 2, "puzzle3", "main2")
dial_lock("zoom12", "zm12", [2, 4, 3, 6, 5], "puzzle12", "main2",
          [("obj18", 18, "puzzle12", 2), ("obj11", 11, "puzzle55", 1)])
c("expect absent item:14"); c("expect hidden zoom12")
pick("zoom14", "obj16", 16, "puzzle14", "main2")
clue("zoom29", "puzzle29", "main2")
pick("zoom35", "obj36", 36, "puzzle35", "main2")

h("main3: a toy, a button, the sock, the bag, and the nine-button puzzle")
go("main3")
pick("zoom4", "obj3", 3, "puzzle4", "main3")
pick("zoom15", "obj17", 17, "puzzle15", "main3")
pick("zoom17", "obj37", 37, "puzzle17", "main3")
pick("zoom18", "obj38", 38, "puzzle18", "main3")
click_puzzle("zoom30", "zm30", list(range(1, 10)), "puzzle30", "main3",
             [("obj28", 28, "puzzle30", 2), ("obj29", 29, "puzzle60", 1)])
c("expect hidden zoom30")
clue("zoom37", "puzzle37", "main3")

h("main4: a toy, the ball, the four-button puzzle and a toy from the drawer")
go("main4")
pick("zoom5", "obj4", 4, "puzzle5", "main4")
click_move("zoom9", "zm9", "puzzle9", "main4", "obj13", 13)
inspect(36, "iner8"); c("expect var puzzle52 1"); close("main4")
click_puzzle("zoom36", "zm36", [1] * 6 + [2] * 4 + [3] * 7 + [4] * 5, "puzzle36", "main4",
             [("obj35", 35, "puzzle36", 2)])
c("expect absent item:36")
click_move("zoom33", "zm33", "puzzle33", "main4", "obj32", 32)

h("main3: the five toys on the shelf give the screwdriver")
go("main3")
set_drop("zoom6", "zm6", [1, 2, 3, 4, 5], [f"i{k}_hit" for k in range(1, 6)])
c("wait 2500"); take("zm6.obj6", 6, var="puzzle6"); back("main3")

h("main4 and main1: the screwdriver, the key, the ball and the first mini-puzzle")
go("main4")
single_drop("zoom7", "zm7", 6, "i6_hit"); c("wait 2500"); c("expect unlocked")
take("zm7.obj7", 7, var="puzzle7"); back("main4")
go("main1")
single_drop("zoom8", "zm8", 7, "i7_hit"); c("wait 2500"); c("expect unlocked")
take("zm8.obj8", 8, var="puzzle8"); back("main1")
single_drop("zoom10", "zm10", 13, "i13_hit"); c("wait 1000"); c("expect scene zoom61"); c("expect unlocked")
if SKIP:
    c("# leaving the figure undrawn: the machine waits, and its close-up sends the player back")
    back("main1"); c("expect frame zm10 2")
    c("tap zoom10"); c("wait 1000"); c("expect scene zoom61"); c("expect unlocked")
    c("# the skip button asks first; cancelling leaves the puzzle as it was")
    cancelled_skip()
    confirmed_skip("The-Tide-Clock", panel_shown=True)
else:
    shot("g3walk_zoom61.png")
    c("# every line drawn once, from node 1 to node 9")
    for a, b in zip(TRACE, TRACE[1:]):
        c(f"tap puzz61.i{a}"); c(f"tap puzz61.i{b}"); c("wait 1000")
    c("wait 600")
c("expect var puzzle61 1"); c("expect scene zoom10"); c("wait 2500"); c("expect var puzzle10 1")
c("expect unlocked"); take("zm10.obj12", 12, 2, var="puzzle10"); back("main1"); c("expect hidden zoom10")
dial_lock("zoom38", "zm38", [9, 3], "puzzle38", "main1", [("obj34", 34, "puzzle38", 2)])

if RESTART:
    h("closing the app halfway: the menu's entry resumes in main1 with the bar and the progress")
    c("expect store labelname main1"); c("expect store puzzle38 2")
    c("restart"); c("wait 500"); c("expect frame /root.gameMc start"); c("expect visible /root.gameMc.b3")
    c("tap gameMc.b3"); c("wait 500"); c("expect scene main1")
    for v, n in (("puzzle10", 2), ("puzzle38", 2), ("puzzle61", 1), ("i13_hit", 1), ("puzzle25", 2)):
        c(f"expect var {v} {n}")
    for k in (8, 11, 12, 18, 34):
        c(f"expect visible item:{k}")
    c("expect hidden zoom10"); c("expect hidden zoom38")
    c("# the ad clip raises the pause panel again in the new session")
    for s in menu[-5:]:
        c(s)

h("main2: four buttons, then the nine-button order")
go("main2")
set_drop("zoom16", "zm16", [15, 16, 17, 18], [f"i{k}_hit" for k in range(15, 19)])
c("wait 1000"); c("expect scene zoom62"); c("expect unlocked")
if SKIP:
    confirmed_skip("The-Harbour-Loft", panel_shown=True)
else:
    shot("g3walk_zoom62.png")
    for n in range(1, 10):
        c(f"tap puzz62.q{n}")
    c("expect frame puzz62.l1 2"); c("wait 600")
c("expect var puzzle62 1"); c("expect scene zoom16"); c("wait 2500"); c("expect var puzzle16 1")
c("expect unlocked"); take("zm16.obj19", 19, 2, var="puzzle16"); back("main2")

h("the knife opens the sock and the bag")
inspect(37, "iner2"); drag(19, "in2"); c("expect var i19_hit 1"); c("wait 2500"); c("expect unlocked")
c("expect visible item:19"); take("in2.obj9", 9, var="puzzle46"); close("main2"); c("expect absent item:37")
inspect(38, "iner3"); drag(19, "in3"); c("expect var i19_hit1 1"); c("wait 2500"); c("expect unlocked")
c("expect absent item:19"); take("in3.obj10", 10, var="puzzle47"); close("main2"); c("expect absent item:38")

h("main3: five fans, the colour plate, and the lock it explains")
go("main3")
set_drop("zoom19", "zm19", [8, 9, 10, 11, 12], [f"i{k}_hit" for k in range(8, 13)])
c("wait 2500"); take("zm19.obj20", 20, var="puzzle19"); back("main3")
dial_lock("zoom22", "zm22", [9, 3, 4, 6, 7], "puzzle22", "main3", [("obj22", 22, "puzzle22", 2)])
inspect(20, "iner4"); c("expect var puzzle48 1"); close("main3")
inspect(22, "iner5"); c("tap in5"); c("expect var puzzle49 1"); c("wait 2100"); close("main3")
go("main4")
dial_lock("zoom20", "zm20", [2, 4, 5, 3, 6], "puzzle20", "main4", [("obj26", 26, "puzzle20", 2)])
c("expect absent item:20")

h("main2: the long button puzzle and the torn clue")
go("main1"); go("main2")
click_puzzle("zoom23", "zm23", [1] + [2] * 3 + [3] * 6 + [4] * 9 + [5] * 4, "puzzle23", "main2",
             [("obj23", 23, "puzzle23", 2)])
c("expect absent item:22")
inspect(23, "iner6"); c("expect var puzzle50 1"); c("expect visible in6.i1"); c("expect visible in6.i2")
close("main2")

h("main4 and main1: the torn clue's puzzle gives the duster, which opens the cabinet")
go("main3"); go("main4")
click_puzzle("zoom26", "zm26", [1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2], "puzzle26", "main4",
             [("obj25", 25, "puzzle26", 2)])
c("expect absent item:23"); c("expect absent item:24")
go("main1")
single_drop("zoom27", "zm27", 25, "i25_hit"); c("wait 2500"); c("expect unlocked"); back("main1")
go("main2")
click_puzzle("zoom28", "zm28", list(range(1, 16)), "puzzle28", "main2", [("obj27", 27, "puzzle28", 2)])

h("main3: four candies give the book")
go("main3")
set_drop("zoom31", "zm31", [26, 27, 28, 29], [f"i{k}_hit" for k in range(26, 30)])
c("wait 2500"); take("zm31.obj30", 30, var="puzzle31"); back("main3")
inspect(30, "iner7"); c("tap in7"); c("expect var puzzle51 1"); c("wait 2100"); close("main3")
go("main2")
dial_lock("zoom32", "zm32", [5, 8, 6, 7, 3], "puzzle32", "main2", [("obj33", 33, "puzzle32", 2)])
c("expect absent item:30")

h("main4: five toys give the key, and the key opens the door")
go("main1"); go("main4")
set_drop("zoom39", "zm39", [31, 32, 33, 34, 35], [f"i{k}_hit" for k in range(31, 36)])
c("wait 2500"); take("zm39.obj39", 39, var="puzzle39"); back("main4")
shot("g3walk_main4.png")
c("# the key turns in zm40, play returns to main4, and the door opens onto the completion screen")
single_drop("zoom40", "zm40", 39, "i39_hit"); c("wait 5000"); c("expect scene cong")
starts_afresh("puzzle1", "i39_hit")
shot("g3walk_cong.png")
print(output())
