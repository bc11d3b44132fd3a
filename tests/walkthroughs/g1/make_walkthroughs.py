# Writes the long walkthroughs of G1: python3 make_walkthroughs.py > full_walkthrough.txt,
# python3 make_walkthroughs.py skip > skip_walkthrough.txt and
# python3 make_walkthroughs.py restart > restart_midgame.txt
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from walk_steps import (c, h, go, zoom, back, take, free, drag, dial, presses, inspect,  # noqa: E402
                        close, enter_from_menu, output)

MODE = sys.argv[1] if len(sys.argv) > 1 else "full"
assert MODE in ("full", "skip", "restart"), MODE
SKIP = MODE == "skip"
RESTART = MODE == "restart"

c("# The Locked Study, played from the launcher's menu to the completion screen" + (
    ", skipping both mini-puzzles." if SKIP else
    ", closed and opened again halfway; the menu's entry resumes the saved game." if RESTART else
    ", solving both mini-puzzles."))
c("# Written by make_walkthroughs.py in this folder; run it again after changing it.")
go_menu = enter_from_menu("b1", "main1")
shot = lambda n: c(f"shot {n}") if MODE == "full" else None

h("main1, the study: the free objects")
free("zoom1", 1, "main1"); c("expect hidden obj1"); c("expect hidden zoom1")
free("zoom5", 5, "main1")
zoom("zoom9"); c("tap zm9_mc"); c("expect locked"); c("expect var puzzle9 1"); c("wait 1000"); c("expect unlocked")
take("zm9_mc.obj9", 9, 2); back("main1"); c("expect hidden zoom9")
free("zoom19", 18, "main1")
free("zoom32", 31, "main1")
free("zoom35", 34, "main1")
free("zoom37", 36, "main1")
zoom("zoom21"); c("tap zoom21A"); c("wait 100"); c("expect scene zoom22")
take("obj21", 21); back("main2")

h("main2, the parlour")
free("zoom6", 6, "main2"); free("zoom13", 13, "main2"); free("zoom17", 16, "main2")
c("expect hidden zoom22")

h("main3, the kitchen")
go("main3")
free("zoom7", 7, "main3"); c("expect hidden obj7"); c("expect visible zoom7")
zoom("zoom11"); c("tap zm11_mc"); c("expect locked"); c("wait 1000"); c("expect unlocked")
take("zm11_mc.obj11", 11, 2); back("main3")
free("zoom23", 22, "main3"); free("zoom28", 27, "main3")

h("main4, the garden")
go("main4")
zoom("zoom2"); drag(1, "zm2_mc"); c("expect var i1_hit 1"); c("expect locked"); c("wait 1000"); c("expect unlocked")
take("zm2_mc.obj2", 2); back("main4"); c("expect hidden zoom2")
free("zoom8", 8, "main4")
zoom("zoom15"); c("expect var puzzle46 1"); back("main4")
free("zoom24", 23, "main4"); free("zoom26", 25, "main4"); free("zoom31", 30, "main4")
free("zoom33", 32, "main4"); free("zoom38", 37, "main4")
zoom("zoom29"); drag(27, "zm29_mc"); c("expect var i27_hit 1"); c("wait 1000")
take("zm29_mc.obj28", 28); back("main4")
shot("g1walk_main4.png")

h("back to main2: the cupboard, the log box and the brass dial box")
go("main3"); go("main2")
zoom("zoom3"); drag(2, "zm3_mc"); c("expect var i2_hit 1"); c("wait 1000"); take("zm3_mc.obj3", 3); back("main2")
zoom("zoom27"); drag(25, "zm27_mc"); c("expect var i25_hit 1"); c("wait 1000"); take("zm27_mc.obj26", 26); back("main2")
inspect(3, "iner1"); c("expect var puzzle49 1"); close("main2")
inspect(5, "iner2"); c("expect var puzzle50 1")
for i in range(1,6): c(f"expect visible i{i}")
shot("g1walk_iner2.png")
close("main2")
zoom("zoom10"); dial("zm10_mc", [9, 5, 8, 4, 6]); c("tap lock1"); c("expect locked"); c("expect var puzzle10 1")
c("wait 1000"); c("expect unlocked")
for k in (5,6,7,8,9): c(f"expect store puzzle{k} {2 if k==9 else 1}")
take("zm10_mc.obj10", 10, 2); back("main2")

h("main3: the kitchen cabinet's buttons")
go("main3")
zoom("zoom4"); presses("zm4_mc", [3,2,4,5,6,1]); c("expect var puzzle4 1"); c("wait 1500")
take("zm4_mc.obj4", 4, 2); back("main3")
if RESTART:
    h("closing the app halfway: the menu's entry resumes in the kitchen with the bar and the progress")
    c("expect store labelname main3"); c("expect store puzzle4 2")
    c("restart"); c("wait 500"); c("expect frame /root.gameMc start"); c("expect visible /root.gameMc.b1")
    c("tap gameMc.b1"); c("wait 500"); c("expect scene main3")
    for k, v in ((1, 1), (2, 1), (4, 2), (7, 1), (10, 2), (11, 2)): c(f"expect var puzzle{k} {v}")
    c("expect var i1_hit 1"); c("expect var i2_hit 1")
    for k in (4, 10, 11, 13, 26): c(f"expect visible item:{k}")
    c("expect hidden obj7"); c("expect visible zoom7"); c("expect hidden zoom11")
    c("# the ad clip raises the pause panel again in the new session")
    for s_ in go_menu[-5:]: c(s_)

h("main4: the bunnies on the plinth")
go("main4")
zoom("zoom12"); drag(4, "zm12_mc"); c("expect var i4_hit 1"); c("expect visible zm12_mc.i1")
drag(10, "zm12_mc"); drag(11, "zm12_mc"); c("expect var puzzle12 1"); c("wait 1000")
take("zm12_mc.obj12", 12, 2); back("main4")
inspect(12, "iner3"); drag(13, "in3_mc"); c("expect var i13_hit 1"); c("wait 1000")
take("in3_mc.obj38", 38); close("main4")
c("expect var puzzle38 1")

h("main2: dig the planter")
go("main3"); go("main2")
zoom("zoom14"); drag(38, "zm14_mc"); c("expect var i38_hit 1"); c("wait 1000"); take("zm14_mc.obj14", 14); back("main2")

h("main1: the two dial boxes, the bottle and the study panel")
go("main1")
zoom("zoom16"); dial("zm16_mc", [5, 7, 6, 4, 2]); c("tap lock1"); c("expect var puzzle15 1"); c("wait 1000")
take("zm16_mc.obj15", 15, 2); back("main1")
inspect(16, "iner5"); c("tap in5_mc"); c("expect var puzzle51 1"); c("wait 1000"); close("main1")
zoom("zoom18"); dial("zm18_mc", [2, 6, 3, 5, 4]); c("tap lock1"); c("expect var puzzle17 1"); c("wait 1000")
take("zm18_mc.obj17", 17, 2); back("main1")
inspect(18, "iner4"); drag(17, "in4_mc"); c("expect var i17_hit 1"); c("wait 1000")
take("in4_mc.obj39", 39); close("main1")
inspect(39, "iner6"); c("tap in6_mc"); c("expect var puzzle52 1"); c("wait 1000"); close("main1")
zoom("zoom20"); presses("zm20_mc", [1]*5+[2]*3+[3]+[4]*2+[5]*5); c("expect var puzzle19 1"); c("wait 2000")
take("zm20_mc.obj19", 19, 2); back("main1")
zoom("zoom21"); drag(14, "zm21_mc"); drag(15, "zm21_mc"); drag(19, "zm21_mc"); c("expect var puzzle20 1"); c("wait 1000")
take("zm21_mc.obj20", 20, 2); back("main1")

h("main2: the button panel sends the player to the number grid")
go("main2")
zoom("zoom25")
for k in (20,21,22,23): drag(k, "zm25_mc")
c("expect var puzzle24 1"); c("wait 1000"); c("expect scene zoom61")
c("wait 500"); c("expect unlocked")
if SKIP:
    c("# leaving the grid unsolved: the parlour shows the panel waiting, and the close-up sends the player back")
    back("main2"); c("expect frame zm25_mc 3"); c("expect visible zoom25")
    c("tap zoom25"); c("wait 500"); c("expect scene zoom61"); c("expect unlocked")
shot("g1walk_zoom61.png")
if SKIP:
    c("# the skip button asks first; confirming opens a sibling game's page")
    c("tap skip_btn"); c("wait 100"); c("expect frame mcSkip 2"); c("tap mcSkip.btn2"); c("wait 100"); c("expect hidden mcSkip")
    c("expect var puzzle61 0"); c("expect visible skip_btn")
    c("tap skip_btn"); c("wait 100"); c("tap mcSkip.btn1"); c("wait 100"); c("expect url The-Boathouse")
else:
    c("# tile k on board cell k gives the four sums")
    for k in range(1,17): c(f"drag puzz61.i{k} puzz61.h{k}"); c("wait 50")
    c("wait 400")
c("expect var puzzle61 1"); c("expect store puzzle61 1"); c("expect scene zoom25"); c("wait 1500"); c("expect var puzzle47 1")
take("zm25_mc.obj24", 24, 2); back("main2"); c("expect hidden zoom25")

h("main3: the shells open the shell cabinet")
inspect(26, "iner7"); c("expect var puzzle53 1"); close("main2")
go("main3")
zoom("zoom34"); presses("zm34_mc", [3,5,2,1,4]); c("expect var puzzle33 1"); c("wait 2500")
take("zm34_mc.obj33", 33, 2); back("main3")
zoom("zoom36"); drag(24, "zm36_mc"); drag(33, "zm36_mc"); drag(34, "zm36_mc"); c("expect var puzzle35 1"); c("wait 1000")
take("zm36_mc.obj35", 35, 2); back("main3")

h("main4: the garden gate and the jigsaw")
go("main4")
zoom("zoom39")
for k in (35,36,37): drag(k, "zm39_mc")
c("expect var puzzle45 1"); c("wait 1000"); c("expect scene zoom62"); c("wait 500")
if SKIP:
    c("tap skip_btn"); c("wait 100"); c("tap mcSkip.btn1"); c("wait 200"); c("expect url The-Cellar-Door")
else:
    c("# every piece into its own slot")
    for k in range(1,20): c(f"drag puzz62.i{k} puzz62.h{k}"); c("wait 50")
    c("wait 200")
shot("g1walk_gate.png"); c("expect var puzzle62 1"); c("expect scene zoom39")
c("expect var puzzle48 1")
if SKIP:
    c("# leaving the gate while it opens does not lose the ending")
    c("expect unlocked"); back("main4"); c("wait 1500"); c("expect scene cong")
else:
    c("wait 3000"); c("expect scene cong")
c("# the completion screen starts the game afresh")
c("expect var puzzle1 0"); c("expect var puzzle45 0")
shot("g1walk_cong.png")
print(output())
