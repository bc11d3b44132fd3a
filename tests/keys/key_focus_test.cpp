/*
 * Puts box clips on a bare stage, sends KeyFocus the keys a player would use, and checks where the
 * focus lands, which clip a touch reaches and which clips carry a ring. button() gives a clip a
 * touch handler, which makes it a target, and that handler writes the clip's name in `heard`.
 * Where a test changes the stage between keys, it calls refresh() before it reads the focus again.
 * The carry test builds a second KeyFocus, because its drop place comes from a hook.
 */
#include "platform/focus/key_focus.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/stage/stage.hpp"
#include "platform/stage/touch_targets.hpp"
#include "tests/support/symbols_in_code.hpp"

namespace latchkey {
namespace {

using testing::boxSymbol;

class KeyFocusTest : public ::testing::Test {
 protected:
  Clip::Ptr button(const std::string& name, double x, double y, double w = 40, double h = 30) {
    // The clip is made from a reference to its Symbol, and the unique_ptr keeps that Symbol at one
    // address while the vector grows.
    symbols.push_back(std::make_unique<Symbol>(boxSymbol(name, w, h)));
    Clip::Ptr clip = Clip::create(*symbols.back(), name);
    clip->setPosition(x, y);
    clip->on(EventType::Touch, HandlerKey::named(this, "touch"),
             [this](Event& e) { heard.push_back(e.currentTarget->name()); });
    stage.root().addChild(clip);
    return clip;
  }
  void press(FocusInput input) {
    focus.press(input);
    focus.release(input);
  }
  std::string focused() { return focus.focused() ? focus.focused()->name() : "-"; }

  Scheduler scheduler;
  Stage stage{scheduler};
  FocusRingArt art{FocusRingArt::libraryIn(LATCHKEY_SOURCE_DIR)};
  FocusHooks hooks;
  KeyFocus focus{stage, art, hooks};
  std::vector<std::unique_ptr<Symbol>> symbols;
  std::vector<std::string> heard;
};

// A grid of three by three buttons, and where each way leads from the middle and a corner.
TEST_F(KeyFocusTest, ArrowsGoToTheNearestTargetThatWayAndTabGoesInReadingOrder) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      button(std::string(1, char('a' + row * 3 + col)), 100 + col * 200, 60 + row * 150);
  press(FocusInput::Next);  // the first key shows the ring on the first target
  EXPECT_EQ(focused(), "a");
  std::vector<std::string> reading;
  // The comma records the focus before it moves, so nine rounds read a to i and the ninth press
  // goes from i back to a.
  for (int i = 0; i < 9; ++i) reading.push_back(focused()), press(FocusInput::Next);
  EXPECT_EQ(reading, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
  EXPECT_EQ(focused(), "a") << "Tab wraps round";
  press(FocusInput::Previous);
  EXPECT_EQ(focused(), "i");

  struct Case {
    const char* from;
    FocusInput way;
    const char* to;
  };
  // Tab wraps but arrows do not: Up and Left from the corner "a" leave the focus where it is.
  const Case cases[] = {
      {"e", FocusInput::Up, "b"},    {"e", FocusInput::Down, "h"},  {"e", FocusInput::Left, "d"},
      {"e", FocusInput::Right, "f"}, {"a", FocusInput::Up, "a"},    {"a", FocusInput::Left, "a"},
      {"c", FocusInput::Down, "f"},  {"g", FocusInput::Right, "h"},
  };
  for (const Case& c : cases) {
    while (focused() != c.from) press(FocusInput::Next);
    press(c.way);
    EXPECT_EQ(focused(), c.to) << "from " << c.from;
  }
}

TEST_F(KeyFocusTest, ActivateTouchesThroughTheHitTestAndTheRingTakesNoTouch) {
  Clip::Ptr target = button("target", 100, 100, 100, 40);
  Symbol coverSymbol = boxSymbol("Cover", 60, 60);
  Clip::Ptr cover = Clip::create(coverSymbol, "cover");
  // The cover spans 90 to 150 both ways over a target spanning 100 to 200 by 100 to 140, so a
  // touch must land right of x = 150; one at the target's centre, (150, 120), would meet the
  // cover's edge.
  cover->setPosition(90, 90);  // covers the middle and left of the target, and answers nothing
  stage.root().addChild(cover);
  press(FocusInput::Next);
  ASSERT_EQ(focused(), "target");
  press(FocusInput::Activate);
  EXPECT_EQ(heard, std::vector<std::string>{"target"});

  // A tap right on the ring's stroke still reaches what lies under it.
  heard.clear();
  focus.refresh();
  Rect ring = focus.focused()->visibleStageBounds();
  // With the whole target visible this is (199, 102), clear of the cover, so the ring is the one
  // thing that could take the tap.
  Point onStroke{ring.right() - 1, ring.y + 2};
  stage.pointerMove(onStroke);
  stage.pointerDown(onStroke);
  stage.pointerUp(onStroke);
  EXPECT_EQ(heard, std::vector<std::string>{"target"});
}

TEST_F(KeyFocusTest, TheFocusFollowsPanelsBackToTheirOpenerAndANewScreenToItsFirstTarget) {
  button("first", 50, 50);
  Clip::Ptr opener = button("opener", 300, 200);
  press(FocusInput::Next);
  press(FocusInput::Next);
  ASSERT_EQ(focused(), "opener");

  // A panel over the whole stage: its buttons are the only targets while it shows.
  Symbol panelSymbol = boxSymbol("Panel", 800, 480);
  Clip::Ptr panel = Clip::create(panelSymbol, "panel");
  stage.root().addChild(panel);
  Clip::Ptr close = button("close", 700, 20);
  stage.tick();
  focus.refresh();
  EXPECT_EQ(focused(), "close");
  panel->removeFromParent();
  close->removeFromParent();
  focus.refresh();
  // "first" comes earlier in reading order, so landing on "opener" shows that the focus went back
  // to where it was and did not start over.
  EXPECT_EQ(focused(), "opener");

  // A new screen: everything before is gone.
  for (const char* name : {"first", "opener"}) stage.root().removeChild(stage.root().child(name));
  // Added in the opposite order to their places, so the first target is shown to go by position
  // and not by age.
  button("later", 400, 300);
  button("earlier", 100, 100);
  focus.refresh();
  EXPECT_EQ(focused(), "earlier");
}

TEST_F(KeyFocusTest, APickedUpClipIsCarriedToADropPlaceOrPutBack) {
  Symbol pieceSymbol = boxSymbol("Piece", 40, 40);
  Clip::Ptr piece = Clip::create(pieceSymbol, "piece");
  piece->setPosition(50, 50);
  stage.root().addChild(piece);
  std::vector<Point> releasedAt;
  piece->on(EventType::Press, HandlerKey::named(this, "drag"),
            [this](Event&) { stage.startDrag(*stage.root().child("piece")); });
  stage.root().on(EventType::Release, HandlerKey::named(this, "drop"), [&](Event& e) {
    // The point is noted before stopDrag(), while dragged() still tells a drop from a plain
    // release.
    if (stage.dragged()) releasedAt.push_back(e.stagePoint);
    stage.stopDrag();
  });
  // The drop place takes no touch: only the hook names it.
  Symbol holeSymbol = boxSymbol("Hole", 60, 60);
  Clip::Ptr hole = Clip::create(holeSymbol, "hole");
  hole->setPosition(500, 300);
  stage.root().addChild(hole);
  FocusHooks dropOnHole;
  dropOnHole.dropPlaces = [&] { return std::vector<Clip::Ptr>{hole}; };
  KeyFocus carrying{stage, art, dropOnHole};

  carrying.press(FocusInput::Next);
  ASSERT_EQ(carrying.focused(), piece.get());
  carrying.press(FocusInput::Activate);
  ASSERT_EQ(carrying.carried(), piece.get());
  EXPECT_EQ(carrying.focused(), hole.get()) << "the carry starts on the drop place";
  carrying.press(FocusInput::Activate);
  ASSERT_EQ(releasedAt.size(), 1u);
  EXPECT_TRUE(hole->stageBounds().contains(releasedAt[0]));
  EXPECT_TRUE(piece->overlaps(*hole));

  piece->setPosition(50, 50);
  carrying.refresh();
  while (carrying.focused() != piece.get()) carrying.press(FocusInput::Next);
  carrying.press(FocusInput::Activate);
  ASSERT_EQ(carrying.carried(), piece.get());
  // Back ends the carry with a release too, so the handler hears a second drop, this time at the
  // start.
  carrying.press(FocusInput::Back);
  EXPECT_EQ(carrying.carried(), nullptr);
  ASSERT_EQ(releasedAt.size(), 2u);
  EXPECT_TRUE(piece->stageBounds().contains(releasedAt[1])) << "let go where it was picked up";
  EXPECT_FALSE(piece->overlaps(*hole));
}

// Ring order and target order may differ, so both are sorted by address; a clip ringed twice still
// makes the lists unequal.
std::vector<Clip*> sorted(std::vector<Clip*> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST_F(KeyFocusTest, RevealRingsExactlyTheTouchTargetsAndTouchesNothing) {
  button("background", 0, 0, 800, 480);  // answers a touch anywhere, as a game's timeline does
  button("a", 50, 50);
  button("b", 300, 100);
  Clip::Ptr hidden = button("hidden", 500, 100);
  hidden->setVisible(false);
  Symbol coverSymbol = boxSymbol("Cover", 100, 100);
  button("covered", 610, 310);
  Clip::Ptr cover = Clip::create(coverSymbol, "cover");
  cover->setPosition(600, 300);
  stage.root().addChild(cover);
  std::vector<Clip*> targets;
  for (const TouchTarget& t : touchTargets(stage)) targets.push_back(t.clip.get());
  int presses = 0;
  stage.root().on(EventType::Press, HandlerKey::named(this, "count"), [&](Event&) { ++presses; });

  // Not the press() helper: its release would take the rings away before they are read.
  focus.press(FocusInput::Reveal);
  EXPECT_EQ(sorted(focus.ringed(RingLook::Reveal)), sorted(targets));
  EXPECT_TRUE(focus.ringed(RingLook::Focus).empty()) << "holding H shows no focus ring";
  focus.release(FocusInput::Reveal);
  EXPECT_TRUE(focus.ringed(RingLook::Reveal).empty());
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(presses, 0);

  // A long press where nothing but the background answers reveals too, until the pointer
  // lifts; a short one or one on a target does not.
  Point empty{400, 400};
  stage.pointerDown(empty);
  // Holding for 500 ms shows nothing, and after 500 + 600 = 1100 ms the rings are there, so the
  // hold time lies between the two.
  scheduler.advanceBy(500);
  EXPECT_TRUE(focus.ringed(RingLook::Reveal).empty());
  scheduler.advanceBy(600);
  EXPECT_EQ(sorted(focus.ringed(RingLook::Reveal)), sorted(targets));
  stage.pointerUp(empty);
  EXPECT_TRUE(focus.ringed(RingLook::Reveal).empty());
  Point onA{60, 60};
  stage.pointerDown(onA);
  // Longer than the 1100 ms that was enough above, so it is the target under the pointer that
  // keeps the rings away.
  scheduler.advanceBy(1500);
  EXPECT_TRUE(focus.ringed(RingLook::Reveal).empty());
  stage.pointerUp(onA);
}

}  // namespace
}  // namespace latchkey
