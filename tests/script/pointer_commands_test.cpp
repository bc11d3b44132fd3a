/*
 * Drives the pointer with script commands and checks which clips hear the events, in what order
 * and at what point of the stage. Listeners append to the heard list; one placed on the room also
 * shows which child a touch reached. A command that names a clip still goes to whatever lies on
 * top at the chosen point, and one that cannot reach its clip ends the run with a message. The
 * drag tests add handlers that make the key draggable and sample its centre on each frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "script_stage.hpp"

namespace latchkey {
namespace {

using Heard = std::vector<std::string>;

class PointerCommands : public testing::ScriptStage {};

TEST_F(PointerCommands, TapGoesToWhatLiesOnTopAtTheClipsCentre) {
  // Events on the children bubble up to the room, while the target still names the child that was
  // hit.
  listen(*roomClip, EventType::Touch, "room");
  EXPECT_EQ(failureOf("tap door"), "");  // the picture covers the door's centre
  at("picture").setVisible(false);
  EXPECT_EQ(failureOf("tap door"), "");
  EXPECT_EQ(heard, (Heard{"room:picture", "room:door"}));
}

TEST_F(PointerCommands, TapMovesThenPressesThenReleasesAtOnePoint) {
  // The number of the event type serves as the listener's name, so the heard list records the
  // order of the types.
  for (EventType type : {EventType::PointerMove, EventType::Press, EventType::Release})
    listen(at("door"), type, std::to_string(int(type)));
  at("picture").setVisible(false);
  ASSERT_EQ(failureOf("tap door"), "");
  EXPECT_EQ(heard, (Heard{std::to_string(int(EventType::PointerMove)) + ":door",
                          std::to_string(int(EventType::Press)) + ":door",
                          std::to_string(int(EventType::Release)) + ":door"}));
  // The room's 100, the door's offset of 10 and half its side, 20, add up to 130 both across and
  // down.
  EXPECT_EQ(stage.pointer(), (Point{130, 130}));
}

TEST_F(PointerCommands, PressReleaseAndMoveEachSendOneEvent) {
  at("picture").setVisible(false);
  for (EventType type :
       {EventType::PointerMove, EventType::Press, EventType::Release, EventType::Touch})
    listen(at("door"), type, std::to_string(int(type)));
  auto name = [](EventType t) { return std::to_string(int(t)) + ":door"; };

  ASSERT_EQ(failureOf("press door"), "");
  EXPECT_EQ(heard, (Heard{name(EventType::Press)}));
  ASSERT_EQ(failureOf("move door"), "");
  EXPECT_EQ(heard, (Heard{name(EventType::Press), name(EventType::PointerMove)}));
  ASSERT_EQ(failureOf("release door"), "");
  // The list is not cleared between steps, so it holds the whole history. Touch comes after
  // Release and completes the press made earlier on the same clip; the move between them brings
  // none.
  EXPECT_EQ(heard, (Heard{name(EventType::Press), name(EventType::PointerMove),
                          name(EventType::Release), name(EventType::Touch)}));
}

TEST_F(PointerCommands, TouchingWhatAPlayerCannotTouchStopsTheRunAtThatLine) {
  at("key").setVisible(false);
  roomClip->addChild(Clip::createEmpty("marker"));
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 10\ntap key", "walk.txt:2: tap key: key is hidden"},
      {"tap crate", "walk.txt:1: tap crate: crate has its centre (870, 130) off the stage"},
      {"tap marker", "walk.txt:1: tap marker: marker shows nothing to touch"},
      {"\n\npress safe", "walk.txt:3: press safe: no clip at safe: \"room\" has no child \"safe\""},
      {"drag door key", "walk.txt:1: drag door key: key is hidden"},
  };
  // Tap, press and drag would all begin with a press, so hearing none shows that the refusal came
  // first.
  listen(*roomClip, EventType::Press, "room");
  for (const Case& c : cases) EXPECT_EQ(failureOf(c.script), c.message) << c.script;
  EXPECT_EQ(heard, Heard{}) << "a refused touch reaches nobody";
}

// The door (110..150) lies partly under the picture (120..160): a point names where to touch,
// and the step refuses a point that does not land on the clip it names.
TEST_F(PointerCommands, TapAtAPointTouchesThereOnlyWhenThePointReachesTheClip) {
  listen(*roomClip, EventType::Touch, "room");
  struct Case {
    const char* script;
    const char* failure;
    const char* heard;
  };
  // Column 115 belongs to the door alone, while 140 lies in the overlap, where the picture is on
  // top. The slash names the stage's root, so a touch that reaches the picture inside it is
  // accepted.
  const Case cases[] = {
      {"tap door 115 130", "", "room:door"},
      {"tap / 140 130", "", "room:picture"},
      {"tap door 140 130",
       "walk.txt:1: tap door 140 130: a touch at (140, 130) reaches \"picture\", not door", ""},
      {"tap door 900 130", "walk.txt:1: tap door 900 130: (900, 130) is off the stage", ""},
  };
  for (const Case& c : cases) {
    heard.clear();
    EXPECT_EQ(failureOf(c.script), c.failure) << c.script;
    // An empty string in the table means no event at all, which is an empty list and not a list
    // with one empty entry.
    EXPECT_EQ(heard, *c.heard ? Heard{c.heard} : Heard{}) << c.script;
  }
}

TEST_F(PointerCommands, LeaveTellsTheClipsUnderThePointerThatItLeft) {
  at("picture").setVisible(false);
  listen(at("door"), EventType::PointerLeave, "left");
  // The move comes first because only a clip that the pointer is over can be told that it left.
  ASSERT_EQ(failureOf("move door\nleave"), "");
  EXPECT_EQ(heard, (Heard{"left:door"}));
  EXPECT_FALSE(stage.pointerInside());
}

// The key follows the pointer while pressed, as a game's draggable item does.
class Dragging : public PointerCommands {
 protected:
  Dragging() {
    Clip& keyClip = at("key");
    keyClip.on(EventType::Press, HandlerKey::named(this, "grab"),
               [this, &keyClip](Event&) { stage.startDrag(keyClip); });
    // The release is heard at the root, so the drag ends wherever the pointer is let go, even when
    // another clip covers the key.
    stage.root().on(EventType::Release, HandlerKey::named(this, "drop"),
                    [this](Event&) { stage.stopDrag(); });
    // Samples once a frame where the key is and whether it is still held, which lets the tests
    // check the path and not just its end.
    scheduler.eachFrame(scope, [this] {
      Point c = at("key").visibleStageBounds().centre();
      seen.push_back(c);
      dragging.push_back(stage.dragged() != nullptr);
    });
  }

  // Belongs to the derived class, so it is built after the scheduler it refers to and destroyed
  // before it.
  Scope scope{scheduler};
  std::vector<Point> seen;
  std::vector<bool> dragging;
};

TEST_F(Dragging, CarriesTheClipToTheTargetsCentreOneFrameAtATime) {
  ASSERT_EQ(failureOf("drag key lock"), "");

  // From (410, 120) to (620, 320): 290 units at 20 a frame.
  ASSERT_EQ(seen.size(), 15u);
  // 290 / 20 is 14.5, which takes fifteen frames; the last, shorter step must land exactly on the
  // target.
  EXPECT_EQ(seen.back(), (Point{620, 320}));
  // Starting from the key's resting centre means that the first sample must already show movement.
  Point before{410, 120};
  for (Point p : seen) {
    double step = std::hypot(p.x - before.x, p.y - before.y);
    EXPECT_GT(step, 0);
    EXPECT_LE(step, 20.0 + 1e-9);
    before = p;
  }
  EXPECT_EQ(dragging, std::vector<bool>(15, true)) << "released only after the last step";
  EXPECT_EQ(stage.dragged(), nullptr);
  EXPECT_EQ(at("key").visibleStageBounds().centre(), (Point{620, 320}));
}

TEST_F(Dragging, FromAPointOnTheClipToAnyPoint) {
  ASSERT_EQ(failureOf("drag key 405 115 700 400"), "");
  // The key's centre is (410, 120), so it is held 5 units left of and above its centre. That
  // offset is kept, and letting go at (700, 400) leaves the centre at (705, 405).
  EXPECT_EQ(at("key").visibleStageBounds().centre(), (Point{705, 405})) << "grabbed off-centre";
  EXPECT_EQ(failureOf("drag lock 705 405 10 10"),
            "walk.txt:1: drag lock 705 405 10 10: a touch at (705, 405) reaches \"key\", not lock");
}

TEST_F(Dragging, ReleasesOnWhatLiesAtTheTargetsCentre) {
  // The lock comes after the key in the room's layers, so it is on top at (620, 320) and becomes
  // the target of the release.
  listen(*roomClip, EventType::Release, "room");
  ASSERT_EQ(failureOf("drag key lock"), "");
  EXPECT_EQ(heard, (Heard{"room:lock"})) << "the lock lies above the key it was given";
}

}  // namespace
}  // namespace latchkey
