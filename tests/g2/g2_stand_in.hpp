// A G2 game on a small stand-in library: the scenes the rules under test need, each with just
// the clips they name, an inventory bar of 34 slots, a store in a temporary folder and
// recording sound and browser.
#pragma once

#include <memory>
#include <string>

#include "engine/inventory/drop_rules.hpp"
#include "games/g2/g2_game.hpp"
#include "tests/support/game_on_stage.hpp"

namespace latchkey::testing {

// Scene clips sit at (300, 100); the bar runs along y = 400.
inline const char* kG2StandInLibrary = R"({
  "format": 1,
  "symbols": {
    "Box": {"hitArea": [0, 0, 40, 40]},
    "Button2": {"frames": 2, "hitArea": [0, 0, 40, 40]},
    "Dial": {"frames": 14, "hitArea": [0, 0, 40, 40]},
    "InventorySlot": {"frames": 26, "hitArea": [0, 0, 40, 40]},
    "Slots": {"layers": [SLOTS]},
    "Bar": {"layers": [{"child": "mcContainer", "symbol": "Slots"}]},
    "Zm8": {"frames": 6, "hitArea": [0, 0, 40, 40], "layers": [
      {"child": "i1", "symbol": "Box", "frames": 1}, {"child": "i2", "symbol": "Box", "frames": 1},
      {"child": "i3", "symbol": "Box", "frames": 1}, {"child": "i4", "symbol": "Box", "frames": 1},
      {"child": "i5", "symbol": "Box", "frames": 1}, {"child": "obj6", "symbol": "Box", "frames": 6}]},
    "Zm16": {"frames": 8, "hitArea": [0, 0, 40, 40], "layers": [
      {"child": "i1", "symbol": "Box", "frames": 1}, {"child": "i2", "symbol": "Box", "frames": 1},
      {"child": "i3", "symbol": "Box", "frames": 1}, {"child": "i4", "symbol": "Box", "frames": 1},
      {"child": "obj14", "symbol": "Box", "frames": 8}]},
    "Zm27": {"frames": 6, "hitArea": [0, 0, 40, 40], "layers": [
      {"child": "i1", "symbol": "Box", "frames": 1}, {"child": "i2", "symbol": "Box", "frames": 1},
      {"child": "i3", "symbol": "Box", "frames": 1}, {"child": "i4", "symbol": "Box", "frames": 1},
      {"child": "obj23", "symbol": "Box", "frames": 6}]},
    "Zm33": {"frames": 8, "hitArea": [0, 0, 40, 40], "layers": [
      {"child": "i1", "symbol": "Box", "frames": 1}, {"child": "i2", "symbol": "Box", "frames": 1},
      {"child": "i3", "symbol": "Box", "frames": 1}, {"child": "i4", "symbol": "Box", "frames": 1}]},
    "Zm13": {"frames": 5, "hitArea": [0, 0, 40, 40], "layers": [
      {"child": "obj11", "symbol": "Box", "frames": 5}]},
    "Zm9": {"frames": 6, "labels": {"a1": 2}, "layers": [DIALS5,
      {"child": "obj7", "symbol": "Box", "frames": 6}]},
    "Zm26": {"frames": 6, "labels": {"a1": 2}, "layers": [DIALS12,
      {"child": "obj22", "symbol": "Box", "frames": 6}]},
    "In1": {"frames": 4, "labels": {"a1": 2}, "hitArea": [0, 0, 40, 40]},
    "Board": {"hitArea": [0, 0, 40, 40]},
    "SkipPanel": {"frames": 2, "layers": [
      {"child": "txt1", "symbol": "Box", "frames": 2},
      {"child": "btn1", "symbol": "Box", "frames": 2},
      {"child": "btn2", "symbol": "Box", "frames": 2}]},
    "gameMc": {"frames": 20,
      "labels": {"main1": 2, "main2": 3, "main3": 4, "zoom1": 5, "zoom3": 6, "zoom8": 7,
                 "zoom9": 8, "zoom13": 9, "zoom16": 10, "zoom26": 11, "zoom27": 12,
                 "zoom33": 13, "zoom37": 14, "zoom61": 15, "zoom62": 16, "iner1": 17,
                 "iner2": 18, "iner3": 19, "cong": 20},
      "layers": [
        {"child": "zoom1", "symbol": "Box", "frames": 2}, {"child": "zoom3", "symbol": "Box", "frames": 2},
        {"child": "zoom6", "symbol": "Box", "frames": 2}, {"child": "zoom8", "symbol": "Box", "frames": 2},
        {"child": "zoom11", "symbol": "Box", "frames": 2}, {"child": "zoom18", "symbol": "Box", "frames": 2},
        {"child": "zoom19", "symbol": "Box", "frames": 2}, {"child": "zoom28", "symbol": "Box", "frames": 2},
        {"child": "zoom29", "symbol": "Box", "frames": 2}, {"child": "obj1", "symbol": "Box", "frames": 2},
        {"child": "obj9", "symbol": "Box", "frames": 2}, {"child": "obj16", "symbol": "Box", "frames": 2},
        {"child": "zm8_mc", "symbol": "Zm8", "frames": 2, "x": 300, "y": 100},
        {"child": "zoom7", "symbol": "Box", "frames": 3}, {"child": "zoom9", "symbol": "Box", "frames": 3},
        {"child": "zoom10", "symbol": "Box", "frames": 3}, {"child": "zoom16", "symbol": "Box", "frames": 3},
        {"child": "zoom20", "symbol": "Box", "frames": 3}, {"child": "zoom26", "symbol": "Box", "frames": 3},
        {"child": "zoom27", "symbol": "Box", "frames": 3}, {"child": "obj5", "symbol": "Box", "frames": 3},
        {"child": "obj8", "symbol": "Box", "frames": 3}, {"child": "obj17", "symbol": "Box", "frames": 3},
        {"child": "zm16_mc", "symbol": "Zm16", "frames": 3, "x": 300, "y": 100},
        {"child": "zm9_mc", "symbol": "Zm9", "frames": 3, "y": 200},
        {"child": "zoom2", "symbol": "Box", "frames": 4}, {"child": "zoom4", "symbol": "Box", "frames": 4},
        {"child": "zoom13", "symbol": "Box", "frames": 4}, {"child": "zoom17", "symbol": "Box", "frames": 4},
        {"child": "zoom21", "symbol": "Box", "frames": 4}, {"child": "zoom24", "symbol": "Box", "frames": 4},
        {"child": "zoom25", "symbol": "Box", "frames": 4}, {"child": "zoom30", "symbol": "Box", "frames": 4},
        {"child": "zoom31", "symbol": "Box", "frames": 4}, {"child": "zoom33", "symbol": "Box", "frames": 4},
        {"child": "obj2", "symbol": "Box", "frames": 4}, {"child": "obj18", "symbol": "Box", "frames": 4},
        {"child": "obj25", "symbol": "Box", "frames": 4},
        {"child": "zm33_mc", "symbol": "Zm33", "frames": 4, "x": 300, "y": 100},
        {"child": "obj1", "symbol": "Box", "frames": 5},
        {"child": "zm8_mc", "symbol": "Zm8", "frames": 7, "x": 300, "y": 100},
        {"child": "zm9_mc", "symbol": "Zm9", "frames": 8, "y": 200},
        {"child": "lock1", "symbol": "Button2", "frames": 8, "y": 300},
        {"child": "zm13_mc", "symbol": "Zm13", "frames": 9, "x": 300, "y": 100},
        {"child": "zm16_mc", "symbol": "Zm16", "frames": 10, "x": 300, "y": 100},
        {"child": "zm26_mc", "symbol": "Zm26", "frames": 11, "y": 200},
        {"child": "lock1", "symbol": "Button2", "frames": 11, "y": 300},
        {"child": "zm27_mc", "symbol": "Zm27", "frames": 12, "x": 300, "y": 100},
        {"child": "zm33_mc", "symbol": "Zm33", "frames": 13, "x": 300, "y": 100},
        {"child": "mcSkip", "symbol": "SkipPanel", "frames": [15, 16]},
        {"child": "skip_btn", "symbol": "Box", "frames": [15, 16], "y": 440},
        {"child": "reset_btn", "symbol": "Box", "frames": [15, 16], "x": 50, "y": 440},
        {"child": "hint_btn", "symbol": "Button2", "frames": [15, 16], "x": 100, "y": 440},
        {"child": "puzz61", "symbol": "Board", "frames": 15},
        {"child": "puzz62", "symbol": "Board", "frames": 16},
        {"child": "in1_mc", "symbol": "In1", "frames": 17, "x": 300, "y": 100},
        {"child": "i1", "symbol": "Box", "frames": [18, 19]}, {"child": "i2", "symbol": "Box", "frames": [18, 19]},
        {"child": "i3", "symbol": "Box", "frames": 19}, {"child": "i4", "symbol": "Box", "frames": 19},
        {"child": "i5", "symbol": "Box", "frames": 19},
        {"child": "mcContent", "symbol": "Bar", "y": 400}]}
  }
})";

// Turns the template into JSON that can be parsed. The bare words SLOTS, DIALS5 and DIALS12 in
// kG2StandInLibrary are not valid JSON, so the library has to be read through this function and
// not from the constant.
inline std::string g2StandInLibrary() {
  // Writes count children in a line, named prefix1, prefix2 and so on, with the first at x = 0.
  // The frames text is pasted in as it is after the x value, so it must be empty or begin with a
  // comma. For example, prefix q, spacing 45 and k = 3 give a child q3 at x = 90.
  auto row = [](const std::string& prefix, int count, const std::string& symbol, int spacing,
                const std::string& frames) {
    std::string children;
    for (int k = 1; k <= count; ++k) {
      // Commas go between children only. The template puts its own comma after the dial markers,
      // so a trailing one here would break the JSON, and so would a row of no children in those
      // places.
      if (!children.empty()) children += ",";
      children += "{\"child\": \"" + prefix + std::to_string(k) + "\", \"symbol\": \"" + symbol +
                  "\", \"x\": " + std::to_string(spacing * (k - 1)) + frames + "}";
    }
    return children;
  };
  std::string json = kG2StandInLibrary;
  // Replaces the first place where the marker stands, so a marker may occur only once in the
  // template. One that is missing makes find return npos, and replace then throws
  // std::out_of_range, which stops the test at set-up.
  auto fill = [&](const std::string& marker, const std::string& text) {
    json.replace(json.find(marker), marker.size(), text);
  };
  // The count comes from the engine, so the bar keeps as many slots as the game expects. Slots are
  // 40 wide and 45 apart, which leaves a gap of 5 so that neighbours do not overlap.
  fill("SLOTS", row("i", engine::GameContainer::kSlotCount, "InventorySlot", 45, ""));
  // The dials are placed on frame 1 of their scene clip only, while the item beside them comes on
  // frame 6, the last. Twelve dials run from x = 0 to x = 495.
  fill("DIALS12", row("q", 12, "Dial", 45, ", \"frames\": 1"));
  fill("DIALS5", row("q", 5, "Dial", 45, ", \"frames\": 1"));
  return json;
}

// Drives the game mostly by calling its handlers and rules directly rather than through the
// pointer. Many boxes of a room have no position of their own and lie on top of one another, so a
// touch at their place could not tell them apart. Items are named by their frame number
// throughout, and slotOf finds the slot that holds one.
class G2StandIn : public GameOnStage<g2::G2Game> {
 public:
  // The library text is built afresh for each instance, so no test can see changes made by
  // another.
  G2StandIn()
      : GameOnStage(g2StandInLibrary(), skipLinkSettings("https://latchkey.games/play.php?id=98",
                                                         "https://latchkey.games/play.php?id=99")) {
  }

  // Ticks until `clip` stops playing (at most 200 frames).
  // Ticks until `clip` stops; the clip may go with its scene on the way.
  void playOut(Clip* clip) {
    // Only a weak reference is kept, because a strong one would hold the clip alive after its
    // scene has dropped it. The clip passed in must not be null and must be owned by a shared
    // pointer.
    std::weak_ptr<Clip> watched = clip->shared_from_this();
    for (int n = 0; n < 200; ++n) {
      // The locked pointer lasts only for this check and is released before the tick, so the tick
      // can destroy the clip. A clip that never stops ends the loop after 200 frames without an
      // error, so callers check the frame or scene afterwards.
      if (Clip::Ptr c = watched.lock(); !c || !c->playing()) return;
      stage.tick();
    }
  }

  // Item `frame` flown into the bar as its own pickup gives it, landed.
  void give(int frame) { GameOnStage::give(frame, "puzzle" + std::to_string(frame)); }
  // Lets item `frame` go over the clip at `target` (or, with `overlap` false, away from
  // it) as the release handler does, then puts the slot back where it was.
  void drop(int frame, const std::string& target, bool overlap = true) {
    // An item that is not in the bar, or a target that is not in the current scene, makes the drop
    // do nothing. A test then sees it only through its own expectations.
    Clip* s = slotOf(frame);
    Clip* t = find(target);
    if (!s || !t) return;
    // Slots are named i and their number, so i12 gives 12, the index under which strName is read
    // for the same slot.
    int k = std::stoi(s->name().substr(1));
    // The slot's position is relative to its parent while the bounds are on the stage, so both are
    // taken before the slot moves.
    double homeX = s->x(), homeY = s->y();
    Rect from = s->stageBounds(), to = t->stageBounds();
    // The shift of 200 carries a slot clear of a 40 wide box: with the target at x = 300 the slot
    // starts at 500, well past 340. A target wider than 200 would still be met.
    double away = overlap ? 0 : 200;
    // Adding the difference between the two stage positions lands the slot's corner on the
    // target's, wherever the bar stands. Slot i3 rests at x = 90, y = 0 in a bar at y = 400; for a
    // target at (300, 100) it moves to 90 + 300 - 90 = 300 and 0 + 100 - 400 = -300, which is y =
    // 100 on the stage. This relies on the bar not being scaled.
    s->setPosition(homeX + to.x - from.x + away, homeY + to.y - from.y);
    // The rules run while the slot lies over the target, so this call has to stay between the two
    // moves.
    engine::applyDropRules(game(), *s, game().strName[k], k);
    // Put back even when the item was used, so that the next drop measures from the slot's proper
    // place.
    s->setPosition(homeX, homeY);
  }
  // A touch on a navigation button (`downbtn`, `closeBtn`) as the scene passes it on.
  void navigate(const std::string& button) {
    // The library has no navigation buttons, so an empty clip that carries just the name stands in
    // for one. The local pointer keeps it alive during the call, since the event holds plain
    // pointers.
    Clip::Ptr clip = Clip::createEmpty(button);
    Event e{EventType::Touch, clip.get(), clip.get(), {}};
    game().zoomFun(e);
  }
  // A press on the slot of item `frame`, and the release.
  void pressItem(int frame) {
    // An item that is not in the bar leaves the game untouched.
    Clip* s = slotOf(frame);
    if (!s) return;
    // Press and release receive the same event with nothing in between, so the slot is pressed
    // without being dragged.
    Event down{EventType::Press, s, s, {}};
    game().downFun(down);
    game().upFun1(down);
  }
};

}  // namespace latchkey::testing
