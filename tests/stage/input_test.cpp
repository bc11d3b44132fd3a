/*
 * Plays pointer moves, presses and releases into a stage and checks which clips hear about them,
 * and in what order. Most tests wire listeners that write to a shared log, tap a point, and
 * compare the log with the expected lines. Between them they cover picking the target, bubbling to
 * ancestors, switching input off, entering and leaving, and handlers or clips that go away in the
 * middle of it all. The points used are stage coordinates in one small room.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/stage/stage.hpp"
#include "tests/support/symbols_in_code.hpp"

namespace latchkey {
namespace {

using testing::boxSymbol;
using testing::childLayer;

// A room at the origin holding a door (10,10 40x40) with a knob (20,20 inside the door)
// and, on top of the door's right half, a picture (40,10 40x40).
class Input : public ::testing::Test {
 protected:
  Input() {
    // On the stage the knob covers 30 to 40 both ways, the door 10 to 50 both ways, and the
    // picture 40 to 80 across. So 33,33 is the knob, 15,15 the bare door, 45,20 door and picture
    // together, and 150,150 the room alone.
    knob = boxSymbol("Knob", 10, 10);
    door = boxSymbol("Door", 40, 40);
    door.layers.push_back(childLayer("knob", knob, 1, 1, 20, 20));
    picture = boxSymbol("Picture", 40, 40);
    room = boxSymbol("Room", 200, 200);
    room.layers.push_back(childLayer("door", door, 1, 1, 10, 10));
    room.layers.push_back(childLayer("picture", picture, 1, 1, 40, 10));
    roomClip = Clip::create(room, "room");
    stage.root().addChild(roomClip);
  }

  void tap(Point p) {
    // The move comes first, as with a real mouse, so the stage already knows what lies under the
    // pointer when the press arrives.
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }

  // Records "listener:target" for touches heard on the clip.
  void listen(Clip& clip, const std::string& as) {
    clip.on(EventType::Touch, HandlerKey::named(this, as),
            [this, as](Event& e) { heard.push_back(as + ":" + e.target->name()); });
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Symbol knob, door, picture, room;
  Clip::Ptr roomClip;
  std::vector<std::string> heard;
};

TEST_F(Input, TouchGoesToTheInnermostElementAndBubblesToItsAncestors) {
  listen(*roomClip, "room");
  listen(*roomClip->child("door"), "door");
  tap({33, 33});  // on the knob, which the picture does not cover
  EXPECT_EQ(heard, (std::vector<std::string>{"door:knob", "room:knob"}));
}

TEST_F(Input, WhatLiesOnTopGetsTheTouch) {
  listen(*roomClip, "room");
  tap({45, 20});  // door and picture overlap here; the picture is above
  EXPECT_EQ(heard, (std::vector<std::string>{"room:picture"}));
}

TEST_F(Input, InvisibleClipsAreSkippedAndWhatIsBeneathIsHit) {
  listen(*roomClip, "room");
  roomClip->child("picture")->setVisible(false);
  tap({45, 20});
  EXPECT_EQ(heard, (std::vector<std::string>{"room:door"}));
}

TEST_F(Input, ClipWhoseChildrenTakeNoInputIsTheTargetForTouchesInsideThem) {
  listen(*roomClip, "room");
  // The knob drops out as a target, but its area still counts as part of the door, so the door is
  // hit there and not the room behind it.
  roomClip->child("door")->setChildrenTakeInput(false);
  tap({33, 33});
  EXPECT_EQ(heard, (std::vector<std::string>{"room:door"}));
}

TEST_F(Input, SwitchingInputOffForASubtreeSilencesEveryoneInIt) {
  Clip* door = roomClip->child("door");
  listen(*door, "door");
  listen(*door->child("knob"), "knob");
  // Both switches are needed: the first covers the room itself, the second everything inside it.
  // The door and knob keep their own settings and listeners, so turning the room's two switches
  // back on restores them without wiring anything again.
  roomClip->setTakesInput(false);
  roomClip->setChildrenTakeInput(false);
  tap({33, 33});
  tap({15, 15});
  EXPECT_TRUE(heard.empty());
  roomClip->setTakesInput(true);
  roomClip->setChildrenTakeInput(true);
  tap({33, 33});
  EXPECT_EQ(heard, (std::vector<std::string>{"knob:knob", "door:knob"}));
}

TEST_F(Input, WiringTheSameHandlerTwiceRunsItOnceAndUnwiringRemovesIt) {
  struct Counter {
    int touches = 0;
    void onTouch(Event&) { ++touches; }
  } counter;
  Clip* door = roomClip->child("door");
  door->on(EventType::Touch, &counter, &Counter::onTouch);
  // A handler is known by its object and member function together, so this second wiring adds
  // nothing. The later off must name the same pair to find it.
  door->on(EventType::Touch, &counter, &Counter::onTouch);
  tap({15, 15});
  EXPECT_EQ(counter.touches, 1);
  door->off(EventType::Touch, &counter, &Counter::onTouch);
  tap({15, 15});
  EXPECT_EQ(counter.touches, 1);
}

TEST_F(Input, DifferentMembersOfOneObjectAreDifferentHandlers) {
  struct Both {
    std::vector<std::string> calls;
    void a(Event&) { calls.push_back("a"); }
    void b(Event&) { calls.push_back("b"); }
  } both;
  Clip* door = roomClip->child("door");
  door->on(EventType::Touch, &both, &Both::a);
  door->on(EventType::Touch, &both, &Both::b);
  tap({15, 15});
  EXPECT_EQ(both.calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Input, TouchNeedsPressAndReleaseOnTheSameElement) {
  listen(*roomClip, "room");
  stage.pointerDown({15, 15});  // door
  // The room is an ancestor of the pressed door, but sharing an ancestor is not enough: press and
  // release must hit the same clip, so even the room hears no touch.
  stage.pointerUp({150, 150});  // the room's own area
  EXPECT_TRUE(heard.empty());
}

TEST_F(Input, ReleaseAnywhereReachesTheRootEvenOffEveryClip) {
  std::vector<std::string> releases;
  stage.root().on(EventType::Release, HandlerKey::named(this, "up"),
                  [&](Event& e) { releases.push_back(e.target->name()); });
  stage.pointerDown({15, 15});
  // This point lies outside the 200 by 200 room, so no clip is hit and the root itself becomes the
  // target. That lets a listener on the root see the end of a press wherever it happens.
  stage.pointerUp({700, 400});
  EXPECT_EQ(releases, (std::vector<std::string>{"root"}));
}

TEST_F(Input, EnterAndLeaveFollowThePointerAcrossElements) {
  std::vector<std::string> events;
  for (const char* name : {"door", "picture"}) {
    Clip* c = roomClip->child(name);
    c->on(EventType::PointerEnter, HandlerKey::named(this, "in"),
          [&events, name](Event&) { events.push_back(std::string("in ") + name); });
    c->on(EventType::PointerLeave, HandlerKey::named(this, "out"),
          [&events, name](Event&) { events.push_back(std::string("out ") + name); });
  }
  stage.pointerMove({15, 15});
  // Moving from the door onto its own knob neither leaves the door nor enters it again, so this
  // step adds nothing to the log.
  stage.pointerMove({33, 33});  // the knob, still inside the door
  stage.pointerMove({60, 20});
  stage.pointerLeave();
  EXPECT_EQ(events, (std::vector<std::string>{"in door", "out door", "in picture", "out picture"}));
}

TEST_F(Input, PointerLeavingTheStageIsToldToTheRoot) {
  int left = 0;
  stage.root().on(EventType::PointerLeftStage, HandlerKey::named(this, "left"),
                  [&](Event&) { ++left; });
  stage.pointerMove({10, 10});
  stage.pointerLeave();
  EXPECT_EQ(left, 1);
}

TEST_F(Input, ADrawnTopLayerThatTakesNoInputStillBlocksTouchesToWhatLiesBelow) {
  listen(*roomClip, "room");
  listen(stage.root(), "root");
  Symbol cover = boxSymbol("Cover", 20, 20);
  Clip::Ptr coverClip = Clip::create(cover, "cover");
  coverClip->setPosition(5, 5);  // over the door's top left, beside the knob
  coverClip->setTakesInput(false);
  stage.root().addChild(coverClip);

  // The cover spans 5 to 25 both ways. Unlike an invisible clip, which lets touches through, it is
  // still drawn and so ends the search with no target instead of passing the touch down to the
  // door.
  EXPECT_EQ(stage.hitTest({15, 15}), nullptr);
  tap({15, 15});
  EXPECT_EQ(heard, (std::vector<std::string>{"root:root"})) << "only the stage itself heard it";
  heard.clear();
  tap({33, 33});  // the knob, beside the cover
  EXPECT_EQ(heard, (std::vector<std::string>{"room:knob", "root:knob"}));
}

TEST_F(Input, LeavingTheStageForgetsThePressedClip) {
  listen(*roomClip->child("door"), "door");
  stage.pointerMove({15, 15});
  stage.pointerDown({15, 15});
  // Without this the same press and release would make a touch on the door. The full tap at the
  // end shows that only the old press was dropped and new ones still work.
  stage.pointerLeave();
  stage.pointerMove({15, 15});
  stage.pointerUp({15, 15});
  EXPECT_TRUE(heard.empty()) << "a press from before the pointer left is no touch";
  tap({15, 15});
  EXPECT_EQ(heard, (std::vector<std::string>{"door:door"}));
}

TEST_F(Input, EnterGoesOutermostFirstAndLeaveInnermostFirstAlongTheChain) {
  std::vector<std::string> events;
  Clip* door = roomClip->child("door");
  for (Clip* c : {roomClip.get(), door, door->child("knob")}) {
    std::string name = c->name();
    c->on(EventType::PointerEnter, HandlerKey::named(this, "in"), [&events, name](Event& e) {
      // Logs an event only on the clip it is aimed at, so each clip appears once for entering and
      // once for leaving.
      if (e.target == e.currentTarget) events.push_back("in " + name);
    });
    c->on(EventType::PointerLeave, HandlerKey::named(this, "out"), [&events, name](Event& e) {
      if (e.target == e.currentTarget) events.push_back("out " + name);
    });
  }
  // All three clips are entered in a single move, so the order comes from the stage and not from
  // the pointer's path.
  stage.pointerMove({33, 33});  // straight onto the knob
  stage.pointerLeave();
  EXPECT_EQ(events, (std::vector<std::string>{"in room", "in door", "in knob", "out knob",
                                              "out door", "out room"}));
}

TEST_F(Input, HandlerMayRemoveTheClipItIsRunningOn) {
  Clip* door = roomClip->child("door");
  // Taking the door out while its own handler runs must not cut the event short: the room still
  // hears the touch, and the door's name can still be read from the event.
  door->on(EventType::Touch, HandlerKey::named(this, "remove"),
           [](Event& e) { e.currentTarget->removeFromParent(); });
  listen(*roomClip, "room");
  tap({15, 15});
  EXPECT_EQ(roomClip->child("door"), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"room:door"}));
}

TEST_F(Input, AClipTakenOffTheStageUnderThePointerHearsNothingMoreAndIsLetGo) {
  // The door's handlers belong to an owner that goes with it, as a game's do when the game
  // is unloaded while the pointer rests on one of its clips.
  auto owner = std::make_unique<std::vector<std::string>>();
  Clip::Ptr door = roomClip->childPtr("door");
  for (EventType type : {EventType::PointerLeave, EventType::Release, EventType::Touch})
    door->on(type, HandlerKey::named(this, "owned"),
             [log = owner.get()](Event&) { log->push_back("heard"); });
  stage.pointerMove({15, 15});
  stage.pointerDown({15, 15});
  stage.startDrag(*door);
  std::weak_ptr<Clip> gone = door;
  // At this moment the door is hovered, pressed and dragged all at once, so the stage has three
  // reasons to remember it. Removing it and dropping the test's own pointer leaves the stage as
  // the only possible holder.
  roomClip->removeChild(door.get());
  door.reset();
  owner.reset();

  stage.pointerMove({150, 150});
  // Checked after one more move, which is when the stage has had the chance to notice the removal.
  // A strong reference kept for hover, press or drag would show up here.
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(stage.dragged(), nullptr);
  listen(*roomClip, "room");
  stage.pointerUp({150, 150});
  EXPECT_TRUE(heard.empty());  // the press was on a clip that is gone, so no touch
}

}  // namespace
}  // namespace latchkey
