// A G3 game on a small stand-in library: the scenes the rule tests visit, each with just the
// clips its rules reach, the 34 slots of the bar, a store in a temporary folder and
// recording sound and browser. Play starts as the engine starts it, minus the HUD's art.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/g3/g3_game.hpp"
#include "tests/support/game_on_stage.hpp"

namespace latchkey::testing {

// Every scene clip sits at (100, 100) and is 80 by 80; every slot is 30 by 30, three to a
// row from (680, 0).
inline const char* kG3StandInLibrary = R"({
  "format": 1,
  "symbols": {
    "Box": {"hitArea": [0, 0, 40, 40]},
    "Piece": {"hitArea": [0, 0, 10, 10]},
    "Button2": {"frames": 2, "hitArea": [0, 0, 20, 20]},
    "Dial": {"frames": 10, "hitArea": [0, 0, 20, 20]},
    "Meter": {"frames": 46},
    "InventorySlot": {"frames": 39, "hitArea": [0, 0, 30, 30]},
    "SlotColumn": {"layers": [SLOTS]},
    "InventoryPanel": {"layers": [{"child": "mcContainer", "symbol": "SlotColumn"}]},
    "Holder": {},
    "fGamePlayUI": {"layers": [
      {"child": "bar", "symbol": "Piece"},
      {"child": "mcNewGameInfo", "symbol": "Piece"},
      {"child": "mcNewGameInfotxt", "symbol": "Piece"},
      {"child": "btnMute", "symbol": "Piece"},
      {"child": "pausebut", "symbol": "Piece"},
      {"text": "-", "name": "txtObject", "x": 0, "y": 450, "width": 200, "height": 20}]},
    "LockClip": {"frames": 6, "labels": {"a1": 2}, "hitArea": [0, 0, 80, 80], "layers": [
      {"child": "q1", "symbol": "Dial", "frames": 1, "x": 0},
      {"child": "q2", "symbol": "Dial", "frames": 1, "x": 20},
      {"child": "q3", "symbol": "Dial", "frames": 1, "x": 40},
      {"child": "q4", "symbol": "Dial", "frames": 1, "x": 60},
      {"child": "q5", "symbol": "Dial", "frames": 1, "y": 40},
      {"child": "obj11", "symbol": "Piece", "frames": 6, "x": 0, "y": 60},
      {"child": "obj18", "symbol": "Piece", "frames": 6, "x": 20, "y": 60},
      {"child": "obj22", "symbol": "Piece", "frames": 6, "x": 40, "y": 60},
      {"child": "obj26", "symbol": "Piece", "frames": 6, "x": 60, "y": 60},
      {"child": "obj33", "symbol": "Piece", "frames": 6, "x": 0, "y": 70},
      {"child": "obj34", "symbol": "Piece", "frames": 6, "x": 20, "y": 70}]},
    "ClickMoveClip": {"frames": 5, "labels": {"a1": 2}, "hitArea": [0, 0, 80, 80], "layers": [
      {"child": "obj5", "symbol": "Piece", "frames": 5},
      {"child": "obj13", "symbol": "Piece", "frames": 5},
      {"child": "obj32", "symbol": "Piece", "frames": 5}]},
    "DropClip": {"frames": 4, "hitArea": [0, 0, 80, 80], "layers": [
      {"child": "obj7", "symbol": "Piece", "frames": 4},
      {"child": "obj8", "symbol": "Piece", "frames": 4},
      {"child": "obj9", "symbol": "Piece", "frames": 4},
      {"child": "obj10", "symbol": "Piece", "frames": 4}]},
    "SetClip": {"frames": 6, "hitArea": [0, 0, 80, 80], "layers": [
      {"child": "i1", "symbol": "Piece", "frames": [1, 2], "x": 0},
      {"child": "i2", "symbol": "Piece", "frames": [1, 2], "x": 15},
      {"child": "i3", "symbol": "Piece", "frames": [1, 2], "x": 30},
      {"child": "i4", "symbol": "Piece", "frames": [1, 2], "x": 45},
      {"child": "i5", "symbol": "Piece", "frames": [1, 2], "x": 60},
      {"child": "obj6", "symbol": "Piece", "frames": 6},
      {"child": "obj12", "symbol": "Piece", "frames": 6},
      {"child": "obj19", "symbol": "Piece", "frames": 6},
      {"child": "obj20", "symbol": "Piece", "frames": 6},
      {"child": "obj39", "symbol": "Piece", "frames": 6}]},
    "DoorClip": {"frames": 4, "hitArea": [0, 0, 80, 80]},
    "TornClue": {"layers": [
      {"child": "i1", "symbol": "Piece"},
      {"child": "i2", "symbol": "Piece", "x": 20}]},
    "SkipPanel": {"frames": 2, "layers": [
      {"child": "txt1", "symbol": "Box", "frames": 2},
      {"child": "btn1", "symbol": "Box", "frames": 2},
      {"child": "btn2", "symbol": "Box", "frames": 2}]},
    "LineBoard": {"layers": [LINE_BOARD]},
    "OrderBoard": {"layers": [ORDER_BOARD]},
    "gameMc": {"frames": 34,
      "labels": {"main1": 2, "main2": 3, "main3": 4, "main4": 5, "zoom1": 6, "zoom2": 7,
                 "zoom6": 8, "zoom7": 9, "zoom10": 10, "zoom12": 11, "zoom16": 12, "zoom20": 13,
                 "zoom21": 14, "zoom22": 15, "zoom32": 16, "zoom38": 17, "zoom40": 18,
                 "zoom9": 19, "zoom33": 20, "iner1": 21, "iner2": 22, "iner3": 23, "iner4": 24,
                 "iner5": 25, "iner6": 26, "iner7": 27, "iner8": 28, "zoom61": 29, "zoom62": 30,
                 "cong": 31, "zoom24": 32, "zoom29": 33, "zoom37": 34},
      "layers": [
        {"child": "mcGamePlayUiContainer", "symbol": "Holder"},
        {"child": "mcContent", "symbol": "InventoryPanel", "x": 680},
        {"child": "zoom1", "symbol": "Box", "frames": 2, "x": 300},
        {"child": "obj1", "symbol": "Box", "frames": 2, "x": 350},
        {"child": "zoom21", "symbol": "Box", "frames": 2, "x": 400},
        {"child": "zoom10", "symbol": "Box", "frames": 2, "x": 450},
        {"child": "zm10", "symbol": "SetClip", "frames": 2, "x": 100, "y": 100},
        {"child": "zoom12", "symbol": "Box", "frames": 3, "x": 300},
        {"child": "zoom2", "symbol": "Box", "frames": 3, "x": 350},
        {"child": "zoom3", "symbol": "Box", "frames": 3, "x": 400},
        {"child": "obj2", "symbol": "Box", "frames": 3, "x": 450},
        {"child": "zm12", "symbol": "LockClip", "frames": 3, "x": 100, "y": 100},
        {"child": "zm2", "symbol": "ClickMoveClip", "frames": 3, "x": 100, "y": 300},
        {"child": "zoom30", "symbol": "Box", "frames": 4, "x": 300},
        {"child": "zoom37", "symbol": "Box", "frames": 4, "x": 350},
        {"child": "zoom6", "symbol": "Box", "frames": 4, "x": 400},
        {"child": "zoom5", "symbol": "Box", "frames": 5, "x": 300},
        {"child": "obj4", "symbol": "Box", "frames": 5, "x": 350},
        {"child": "door", "symbol": "DoorClip", "frames": 5, "x": 100, "y": 100},
        {"child": "zm33", "symbol": "ClickMoveClip", "frames": 5, "x": 100, "y": 250},
        {"child": "zm9", "symbol": "ClickMoveClip", "frames": 5, "x": 250, "y": 250},
        {"child": "obj1", "symbol": "Box", "frames": 6, "x": 300},
        {"child": "zm2", "symbol": "ClickMoveClip", "frames": 7, "x": 100, "y": 100},
        {"child": "zm6", "symbol": "SetClip", "frames": 8, "x": 100, "y": 100},
        {"child": "zm7", "symbol": "DropClip", "frames": 9, "x": 100, "y": 100},
        {"child": "zm10", "symbol": "SetClip", "frames": 10, "x": 100, "y": 100},
        {"child": "zm12", "symbol": "LockClip", "frames": 11, "x": 100, "y": 100},
        {"child": "zm16", "symbol": "SetClip", "frames": 12, "x": 100, "y": 100},
        {"child": "zm20", "symbol": "LockClip", "frames": 13, "x": 100, "y": 100},
        {"child": "zm22", "symbol": "LockClip", "frames": 15, "x": 100, "y": 100},
        {"child": "zm32", "symbol": "LockClip", "frames": 16, "x": 100, "y": 100},
        {"child": "zm38", "symbol": "LockClip", "frames": 17, "x": 100, "y": 100},
        {"child": "lock1", "symbol": "Button2", "frames": [11, 17], "x": 100, "y": 300},
        {"child": "zm40", "symbol": "DropClip", "frames": 18, "x": 100, "y": 100},
        {"child": "zm9", "symbol": "ClickMoveClip", "frames": 19, "x": 100, "y": 100},
        {"child": "zm33", "symbol": "ClickMoveClip", "frames": 20, "x": 100, "y": 100},
        {"child": "in1", "symbol": "ClickMoveClip", "frames": 21, "x": 100, "y": 100},
        {"child": "in2", "symbol": "DropClip", "frames": 22, "x": 100, "y": 100},
        {"child": "in3", "symbol": "DropClip", "frames": 23, "x": 100, "y": 100},
        {"child": "in5", "symbol": "ClickMoveClip", "frames": 25, "x": 100, "y": 100},
        {"child": "in6", "symbol": "TornClue", "frames": 26, "x": 100, "y": 100},
        {"child": "in7", "symbol": "ClickMoveClip", "frames": 27, "x": 100, "y": 100},
        {"child": "closeBtn", "symbol": "Box", "frames": [21, 28], "x": 500, "y": 400},
        {"child": "mcSkip", "symbol": "SkipPanel", "frames": [29, 30]},
        {"child": "skip_btn", "symbol": "Box", "frames": [29, 30], "y": 440},
        {"child": "reset_btn", "symbol": "Box", "frames": [29, 30], "x": 50, "y": 440},
        {"child": "hint_btn", "symbol": "Button2", "frames": [29, 30], "x": 100, "y": 440},
        {"child": "puzz61", "symbol": "LineBoard", "frames": 29, "x": 200},
        {"child": "puzz62", "symbol": "OrderBoard", "frames": 30, "x": 200}]}
  }
})";

// The raw text is not valid JSON yet: the bare words SLOTS, LINE_BOARD and ORDER_BOARD stand
// inside layer brackets and have to be replaced by generated child entries. The work is done on a
// copy, so the constant stays as written and each call builds the same library afresh.
inline std::string g3StandInLibrary() {
  // Children are numbered from 1 and laid left to right in rows of `across`, 32 apart. With three
  // across, number 5 has column (5 - 1) % 3 = 1 and row (5 - 1) / 3 = 1, so it lies at (32, 32).
  // The step leaves a gap of 2 between the 30 by 30 slots, so a touch at one slot's centre cannot
  // meet its neighbour.
  auto layers = [](const std::string& prefix, int count, const std::string& symbol, int across) {
    std::string text;
    for (int k = 1; k <= count; ++k) {
      // The comma goes before each entry but the first, because JSON allows none after the last
      // one. A caller that joins two runs has to add the comma between them itself.
      if (k > 1) text += ",";
      text += "{\"child\": \"" + prefix + std::to_string(k) + "\", \"symbol\": \"" + symbol +
              "\", \"x\": " + std::to_string(32 * ((k - 1) % across)) +
              ", \"y\": " + std::to_string(32 * ((k - 1) / across)) + "}";
    }
    return text;
  };
  std::string json = kG3StandInLibrary;
  // Replaces the first place the word stands in. A word that is missing from the text makes find
  // return npos and replace throw std::out_of_range, so a renamed placeholder stops the test at
  // once instead of leaving broken JSON behind.
  auto fill = [&](const std::string& key, const std::string& text) {
    json.replace(json.find(key), key.size(), text);
  };
  // Three to a row, 34 slots take twelve rows, the last holding i34 alone at (0, 352) within the
  // column.
  fill("SLOTS", layers("i", 34, "InventorySlot", 3));
  // Both grids start at (0, 0) of the board, so some pieces share a spot: i1 and l1 both lie at
  // (0, 0). A position alone therefore does not tell an i from an l here.
  fill("LINE_BOARD", layers("i", 9, "Button2", 3) + "," + layers("l", 18, "Button2", 6));
  fill("ORDER_BOARD",
       layers("q", 9, "Button2", 3) + ",{\"child\": \"l1\", \"symbol\": \"Button2\"}");
  return json;
}

class G3StandIn : public GameOnStage<g3::G3Game> {
 public:
  // The two links differ only in their id, 95 and 96, so a test that looks at the opened link can
  // tell which of the two it was.
  G3StandIn()
      : GameOnStage(g3StandInLibrary(), skipLinkSettings("https://latchkey.games/play.php?id=95",
                                                         "https://latchkey.games/play.php?id=96")) {
  }

  // The engine's play start without the HUD's buttons: bar from the store, the sweep,
  // navigation, then the scene play resumes in.
  void startPlay() {
    // The lookup is used unchecked, so the library must carry this holder. Its layer in gameMc
    // names no frames, unlike the clips of the single scenes, so the HUD hung in it does not
    // belong to one scene.
    find("mcGamePlayUiContainer")->addChild(game().mcGamePlayUI);
    // This is the number of slots in the bar, not the number of items held, and it is set before
    // the two calls that follow.
    game().inventaryitemcount = engine::GameContainer::kSlotCount;
    game().hideinventary();
    game().inerwindowfun();
    // `zoomFun` belongs to the base class GameContainer, so the game is passed as that base to
    // agree with the class of the member pointer. The listener sits on gameMc, which holds the
    // scenes, so one registration serves them all.
    game().gameMc->on(EventType::Touch, static_cast<engine::GameContainer*>(&game()),
                      &engine::GameContainer::zoomFun);
    // Comes last, so that the scene opens with the HUD, the bar and navigation already in place.
    // The label is read from the game and not fixed here.
    game().goToScene(game().currentlabel);
  }

  // Item `frame` flown into the bar, as a pickup with `variable` gives it, landed.
  void give(int frame, const std::string& variable = "door1") {
    // The base has to be named: this method hides the base's `give`, and a plain call would call
    // itself without end. What it adds is the default variable, for tests that care only about the
    // item.
    GameOnStage::give(frame, variable);
  }

  // The frames of the occupied slots from slot 1, up to the first free one.
  std::vector<int> barFrames() {
    // A slot's frame is the number of its item, so items 5 and 13 in the first two slots give {5,
    // 13}. An item lying behind a free slot is left out: with slots 1 and 3 taken, only the frame
    // of slot 1 comes back.
    std::vector<int> frames;
    // The bound is tested before `placed[k]` is read, so a full bar ends the loop after its last
    // slot without looking past it. Slots count from 1, not 0.
    for (int k = 1; k <= engine::GameContainer::kSlotCount && game().placed[k]; ++k)
      frames.push_back(game().slot(k)->currentFrame());
    return frames;
  }

  // Presses the slot of item `frame`, moves the pointer over `target` and lets go there.
  void drop(int frame, const std::string& target) {
    // Item 1 in slot 1, dropped on zm10 in main1, goes from (695, 15) to (140, 140). If the item
    // is not in the bar or the target is not found, nothing is dragged and nothing fails here, so
    // the test's own expectation has to show it.
    Clip* from = slotOf(frame);
    Clip* onto = find(target);
    if (!from || !onto) return;
    dragFrom(centre(*from), centre(*onto));
  }
  // Presses and lets go of the slot of item `frame` where it lies (opens its inspect view).
  void pressItem(int frame) {
    // Press and release fall on the same point, which sets this apart from `drop`. An item that is
    // not in the bar leaves the stage untouched.
    Clip* s = slotOf(frame);
    if (!s) return;
    tapAt(centre(*s));
  }
  // A touch through the stage, which navigation hears: press and release on the clip.
  void tap(const Clip& clip) { tapAt(centre(clip)); }
  // Lets the shown clips play until `clip` stops or a second of frames has gone by.
  // The clip may go with its scene on the way.
  void playOut(Clip* clip) {
    // Null is accepted, so the result of a lookup can be handed in directly.
    if (!clip) return;
    // A tick may change the scene and destroy the clip, which would leave the raw pointer
    // dangling. The weak pointer notices that without keeping the clip alive. It needs a clip
    // owned by a shared pointer, as shared_from_this demands.
    std::weak_ptr<Clip> playing = clip->shared_from_this();
    // The bound ends the wait for a clip that loops and never stops. Running out of ticks is not
    // reported, so a caller that needs the clip at rest must check it.
    for (int n = 0; n < 60; ++n) {
      // Checked ahead of each tick, so a clip that has already stopped costs no tick at all.
      Clip::Ptr c = playing.lock();
      if (!c || !c->playing()) return;
      // Let go before the tick: held any longer, this pointer would keep the clip alive through
      // the very tick in which its scene drops it.
      c.reset();
      // Moves the whole stage on, so other playing clips advance along with the one waited for.
      stage.tick();
    }
  }
};

}  // namespace latchkey::testing
