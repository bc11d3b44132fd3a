# Writes the long walkthroughs of G2: python3 make_walkthroughs.py > full_walkthrough.txt,
# python3 make_walkthroughs.py skip > skip_walkthrough.txt,
# python3 make_walkthroughs.py restart > restart_midgame.txt and
# python3 make_walkthroughs.py ads > full_walkthrough_ads.txt
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from walk_steps import (SKIP, RESTART, c, h, go, zoom, back, take, free, drag, dial,  # noqa: E402
                        presses, inspect, close, enter_from_menu, title, shot, cancelled_skip,
                        confirmed_skip, starts_afresh, output)
from g2_boards import TILE_FRAMES, SLIDES  # noqa: E402


def dial_lock(z, clip, answer, var, room, k):
    zoom(z); dial(clip, answer); c("tap lock1"); c("expect locked"); c(f"expect var {var} 1")
    c("wait 2100"); c("expect unlocked")
    take(f"{clip}.obj{k}", k, 2); back(room)


def click_puzzle(z, clip, seq, var, room, k):
    zoom(z); presses(clip, seq); c(f"expect var {var} 1"); c("expect locked"); c("wait 2500")
    c("expect unlocked"); take(f"{clip}.obj{k}", k, 2); back(room)


def receptacle(z, clip, items, var):
    zoom(z)
    for n, k in enumerate(items, 1):
        drag(k, clip); c(f"expect var i{k}_hit 1")
        if n < len(items):  # the last one starts the opening, which may cover the parts
            c(f"expect visible {clip}.i{n}")
    c(f"expect var {var} 1")


title("Clockwork Cellar")
menu = enter_from_menu("b2", "main1")

h("main1: the free pieces and the clue views")
free("zoom1", 1, "main1"); c("expect hidden obj1"); c("expect hidden zoom1")
zoom("zoom3"); c("expect var puzzle32 1"); back("main1"); c("expect visible zoom3")
free("zoom11", 9, "main1")
free("zoom19", 16, "main1")
zoom("zoom28"); c("expect var puzzle37 1"); back("main1")
click_puzzle("zoom29", "zm29_mc", [1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4], "puzzle24", "main1", 24)
c("expect hidden zoom28"); c("expect hidden zoom29")

h("main2")
go("main2")
free("zoom7", 5, "main2"); free("zoom10", 8, "main2"); free("zoom20", 17, "main2")

h("main3: an egg, the buttons of the clock case, and three clues")
go("main3")
free("zoom2", 2, "main3")
click_puzzle("zoom4", "zm4_mc", [5, 4, 2, 3, 1], "puzzle3", "main3", 3)
zoom("zoom17"); c("expect var puzzle35 1"); back("main3")
free("zoom21", 18, "main3")
zoom("zoom25"); c("expect var puzzle36 1"); back("main3")
free("zoom30", 25, "main3")
zoom("zoom31"); c("expect var puzzle39 1"); back("main3")

h("main4: the key, the last clue pieces and the button")
go("main4")
zoom("zoom5"); c("expect var puzzle33 1"); back("main4")
free("zoom12", 10, "main4"); free("zoom15", 13, "main4")
free("zoom22", 19, "main4"); free("zoom23", 20, "main4")
inspect(16, "iner3"); c("expect var puzzle43 1")
for i in range(1, 6):
    c(f"expect visible i{i}")
shot("g2walk_iner3.png")
close("main4")
dial_lock("zoom32", "zm32_mc", [3, 6, 2, 4, 5], "puzzle26", "main4", 26)

h("main1: the egg lock, the egg stand and the scroll")
go("main1")
dial_lock("zoom6", "zm6_mc", [4, 10, 2, 5, 3], "puzzle4", "main1", 4)
receptacle("zoom8", "zm8_mc", [1, 2, 3, 4, 5], "puzzle6")
c("expect locked"); c("wait 2100"); c("expect unlocked"); take("zm8_mc.obj6", 6, 2); back("main1")
inspect(6, "iner1"); c("tap in1_mc"); c("expect var puzzle41 1"); c("wait 2100"); close("main1")
dial_lock("zoom18", "zm18_mc", [3, 6, 9, 4, 5], "puzzle15", "main1", 15)

if RESTART:
    h("closing the app halfway: the menu's entry resumes in main1 with the bar and the progress")
    c("expect store labelname main1"); c("expect store puzzle15 2")
    c("restart"); c("wait 500"); c("expect frame /root.gameMc start"); c("expect visible /root.gameMc.b2")
    c("tap gameMc.b2"); c("wait 500"); c("expect scene main1")
    for k, v in ((1, 1), (3, 2), (4, 2), (6, 2), (15, 2), (24, 2), (26, 2), (41, 1)):
        c(f"expect var puzzle{k} {v}")
    for k in (6, 9, 10, 15, 24, 26):
        c(f"expect visible item:{k}")
    c("expect hidden zoom8"); c("expect hidden zoom6")
    c("# the ad clip raises the pause panel again in the new session")
    for s in menu[-5:]:
        c(s)

h("main2: the scroll's lock and the twelve dials")
go("main2")
dial_lock("zoom9", "zm9_mc", [2, 9, 12, 13, 8], "puzzle7", "main2", 7)
c("expect absent item:6")
dial_lock("zoom26", "zm26_mc", [2, 4, 5, 3, 2, 4, 2, 4, 3, 4, 3, 2], "puzzle22", "main2", 22)

h("main3: the key opens the box")
go("main3")
zoom("zoom13"); drag(10, "zm13_mc"); c("expect var i10_hit 1"); c("wait 2100"); c("expect unlocked")
take("zm13_mc.obj11", 11, 1); back("main3"); c("expect hidden zoom13")
dial_lock("zoom24", "zm24_mc", [7, 5, 2, 4, 6], "puzzle21", "main3", 21)
for k in (16, 17, 18, 19, 20):
    c(f"expect absent item:{k}")

h("main4: the two clue pieces arm the switches")
go("main4")
inspect(9, "iner2"); c("expect visible i1"); c("expect visible i2"); c("expect var puzzle42 1")
close("main4")
click_puzzle("zoom14", "zm14_mc", [2, 2, 1, 1, 1, 2, 2, 1, 1], "puzzle12", "main4", 12)
c("expect absent item:9"); c("expect absent item:11")

h("main2: four puzzle pieces on the gear frame, then the turning tiles")
go("main1"); go("main2")
receptacle("zoom16", "zm16_mc", [7, 8, 12, 13], "puzzle14")
c("wait 1000"); c("expect scene zoom61"); c("wait 500"); c("expect unlocked")
if SKIP:
    c("# leaving the tiles unsolved: the gear frame waits, and its close-up sends the player back")
    back("main2"); c("expect frame zm16_mc 3")
    c("tap zoom16"); c("wait 500"); c("expect scene zoom61"); c("expect unlocked")
    c("# the skip button asks first; cancelling leaves the puzzle as it was")
    cancelled_skip()
    confirmed_skip("The-Winding-Stair")
else:
    shot("g2walk_zoom61.png")
    c("# every tile turned round to its first frame")
    for k in range(1, 37):
        start = 2 + (k - 1) % 3
        for _ in range(TILE_FRAMES - start + 1):
            c(f"tap puzz61.n{k}")
    c("wait 100")
c("expect var puzzle61 1"); c("expect scene zoom16"); c("wait 2500"); c("expect var puzzle34 1")
c("expect unlocked"); take("zm16_mc.obj14", 14, 2); back("main2"); c("expect hidden zoom16")
receptacle("zoom27", "zm27_mc", [14, 15, 21, 22], "puzzle23")
c("wait 2100"); c("expect unlocked"); take("zm27_mc.obj23", 23, 2); back("main2")

h("main3: the last four pieces, the sliding puzzle, and the way out")
go("main3")
receptacle("zoom33", "zm33_mc", [23, 24, 25, 26], "puzzle31")
c("wait 1000"); c("expect scene zoom62"); c("wait 500"); c("expect unlocked")
if SKIP:
    confirmed_skip("The-Brass-Orrery")
else:
    shot("g2walk_zoom62.png")
    c("# each piece slid to its place")
    for cell, direction, steps in SLIDES:
        # one step every 300 ms after the first 300, and a last look for a free cell
        c(f"tap puzz62.q{cell}"); c(f"tap puzz62.h{direction}"); c(f"wait {300 * (steps + 2)}")
c("expect var puzzle62 1"); c("expect scene zoom33"); c("wait 100"); c("expect var puzzle40 1")
if SKIP:
    c("# leaving while the door opens does not lose the ending")
    c("expect unlocked"); back("main3"); c("wait 3500"); c("expect scene cong")
else:
    c("wait 3500"); c("expect scene cong")
starts_afresh("puzzle1", "puzzle31")
shot("g2walk_cong.png")
print(output())
