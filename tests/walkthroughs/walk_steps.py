"""The steps a walkthrough script is written in, shared by every game's generator: each
function appends the script lines of one player action and what must follow from it."""

import sys

lines = []

# Which walkthrough to write: "full" solves both mini-puzzles, "skip" skips them, "restart"
# closes and opens the app halfway, "ads" plays "full" with the house ads showing, as a
# player starts the app.
MODE = sys.argv[1] if len(sys.argv) > 1 else "full"
assert MODE in ("full", "skip", "restart", "ads"), MODE
ADS = MODE == "ads"
SKIP = MODE == "skip"
RESTART = MODE == "restart"


def c(s=""):
    lines.append(s)


def h(s):
    c()
    c("# " + s)


def go(room):
    c(f"tap {room}"); c("wait 100"); c(f"expect scene {room}")


def zoom(z):
    c(f"tap {z}"); c("wait 100"); c(f"expect scene {z}")


def back(room):
    c("tap downbtn"); c("wait 100"); c(f"expect scene {room}")


def take(path, k, val=1, var=None):
    """Touches an object: input stays locked while the item flies to the bar."""
    c(f"tap {path}"); c("expect locked"); c("wait 900"); c("expect unlocked")
    c(f"expect var {var or f'puzzle{k}'} {val}"); c(f"expect visible item:{k}")


def free(z, k, room, obj=None, var=None):
    zoom(z); take(obj or f"obj{k}", k, var=var); back(room)


def drag(k, target, wait=100):
    c(f"drag item:{k} {target}"); c(f"wait {wait}")


def dial(clip, answer):
    """Turns each dial from frame 1 to the frame its answer names."""
    for i, frame in enumerate(answer, 1):
        for _ in range(frame - 1):
            c(f"tap {clip}.q{i}")
        c(f"expect frame {clip}.q{i} {frame}")


def presses(clip, seq, gap=120):
    for n in seq:
        c(f"tap {clip}.q{n}"); c(f"wait {gap}")


def inspect(k, view):
    c(f"tap item:{k}"); c("wait 100"); c(f"expect scene {view}")


def close(scene):
    c("tap closeBtn"); c("wait 100"); c(f"expect scene {scene}")


def enter_from_menu(button, first_scene):
    """Opens a game from the launcher's menu; a few seconds in, the launcher's ad clip raises
    the pause panel, which the back button lowers."""
    steps = [f"tap gameMc.{button}", "wait 500", f"expect scene {first_scene}",
             f"expect store labelname {first_scene}", "",
             "# the launcher's ad clip raises the pause panel a few seconds into the game",
             "wait 6500"]
    if ADS:
        steps += ["# with ads on it first shows an interstitial, closed by its X",
                  "expect visible /root.houseInterstitial", "tap /root.houseInterstitial.btnClose",
                  "wait 100"]
    steps += ["expect frame /root.pauseMclip 2", "tap /root.pauseMclip.back_btn",
              "wait 100", "expect frame /root.pauseMclip 1"]
    for s in steps:
        c(s)
    return steps


def title(game):
    if ADS:
        c("# ads: house")
    c(f"# {game}, played from the launcher's menu to the completion screen" + (
        ", skipping both mini-puzzles." if SKIP else
        ", closed and opened again halfway; the menu's entry resumes the saved game." if RESTART else
        ", solving both mini-puzzles, with the house ads on." if ADS else
        ", solving both mini-puzzles."))
    c("# Written by make_walkthroughs.py in this folder; run it again after changing it.")


def shot(name):
    if MODE == "full":
        c(f"shot {name}")


def cancelled_skip():
    """The skip button asks first; cancelling leaves the puzzle as it was."""
    c("tap skip_btn"); c("wait 100"); c("expect frame mcSkip 2"); c("tap mcSkip.btn2"); c("wait 100")
    c("expect hidden mcSkip"); c("expect var puzzle61 0"); c("expect visible skip_btn")


def confirmed_skip(sibling_page, wait=100, panel_shown=False):
    c("tap skip_btn"); c("wait 100")
    if panel_shown:
        c("expect frame mcSkip 2")
    c("tap mcSkip.btn1"); c(f"wait {wait}"); c(f"expect url {sibling_page}")


def starts_afresh(*variables):
    c("# the completion screen starts the game afresh")
    for v in variables:
        c(f"expect var {v} 0")


def output():
    return "\n".join(lines)
