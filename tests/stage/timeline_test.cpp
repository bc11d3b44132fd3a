/*
 * Checks how clips move through their frames: when frame actions run, which children exist on
 * which frame, and how playing follows the clock. Most tests create a clip from a four-frame
 * scene, put it on the stage, and send it to frames directly or advance the scheduler, which moves
 * playing clips 24 frames a second. Actions and listeners write what they see into logs or
 * counters. The order of parent and child arrivals matters throughout, because actions may bind
 * further actions or jump elsewhere.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/stage/stage.hpp"
#include "tests/support/symbols_in_code.hpp"

namespace latchkey {
namespace {

using testing::boxSymbol;
using testing::childLayer;

class Timeline : public ::testing::Test {
 protected:
  Timeline() {
    lid = boxSymbol("Lid", 10, 10, 3);
    scene = boxSymbol("Scene", 100, 100, 4);
    scene.labels = {{"room", 1}, {"closeup", 2}, {"far", 4}};
    // The lid exists on frames 2 and 3, leaves on 4.
    scene.layers.push_back(childLayer("lid", lid, 2, 3));
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Symbol lid, scene;
  std::vector<std::string> log;
};

TEST_F(Timeline, ParentFrameActionRunsBeforeEnteringChildArrives) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  // The clip is captured by reference. A copy of the pointer, stored in the clip's own action,
  // would make the clip keep itself alive.
  clip->setFrameAction(2, [&] {
    log.push_back("scene 2");
    // A scene handler binds the child's first-frame action before the child arrives.
    clip->child("lid")->setFrameAction(1, [&] { log.push_back("lid 1"); });
  });
  clip->gotoAndStop("closeup");
  EXPECT_EQ(log, (std::vector<std::string>{"scene 2", "lid 1"}));
}

TEST_F(Timeline, SendingAClipToTheFrameItShowsRunsNothing) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  int runs = 0;
  clip->setFrameAction(2, [&] {
    ++runs;
    // Going to the frame already shown does not run its action again; otherwise this call would
    // recurse without end. It does still stop the clip.
    clip->gotoAndStop(2);  // an end action that stops its clip on its own frame
  });
  clip->gotoAndPlay(2);
  clip->gotoAndStop(2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(clip->playing());
}

TEST_F(Timeline, ActionOfTheFirstFrameRunsWhenTheClipFirstAppears) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  int runs = 0;
  clip->setFrameAction(1, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  stage.root().addChild(clip);
  EXPECT_EQ(runs, 1);
  stage.root().addChild(clip);  // already there: only brought to the front
  EXPECT_EQ(runs, 1);
}

TEST_F(Timeline, AClipSentToAFrameOffTheStageArrivesThereAndNotAgainWhenShown) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  std::vector<int> arrivals;
  clip->setFrameAction(1, [&] { arrivals.push_back(1); });
  clip->setFrameAction(2, [&] { arrivals.push_back(2); });
  // Sent on before it was ever shown, the clip must run frame 2's action exactly once over both
  // steps, and frame 1's not at all.
  clip->gotoAndStop(2);
  stage.root().addChild(clip);
  EXPECT_EQ(arrivals, (std::vector<int>{2}));
}

TEST_F(Timeline, ChildOnConsecutiveFramesKeepsItsStateAndOneThatReturnsIsNew) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  clip->gotoAndStop(2);
  Clip* first = clip->child("lid");
  first->setVisible(false);
  first->gotoAndStop(3);
  clip->gotoAndStop(3);
  // Frames 2 and 3 belong to one unbroken stretch of the layer, so the same clip stays, along with
  // what was changed on it.
  EXPECT_EQ(clip->child("lid"), first);
  EXPECT_FALSE(first->visible());
  EXPECT_EQ(first->currentFrame(), 3);

  clip->gotoAndStop(4);
  EXPECT_EQ(clip->child("lid"), nullptr);
  clip->gotoAndStop(2);
  Clip* again = clip->child("lid");
  ASSERT_NE(again, nullptr);
  // The state is compared and not the address, since a new clip may be given the memory of the old
  // one. For the same reason the old pointer is not used once frame 4 has removed the lid.
  EXPECT_TRUE(again->visible());
  EXPECT_EQ(again->currentFrame(), 1);
}

TEST_F(Timeline, PlayingAdvancesOneFramePerTickAndWrapsToTheFirstFrame) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  std::vector<int> frames;
  for (int f = 1; f <= 4; ++f) clip->setFrameAction(f, [&, f] { frames.push_back(f); });
  clip->gotoAndPlay(3);
  scheduler.advanceBy(1000.0 / 24 * 3);
  // Frame 3 is logged at once by the jump itself; the three ticks then add 4, 1 and 2.
  EXPECT_EQ(frames, (std::vector<int>{3, 4, 1, 2}));
}

TEST_F(Timeline, EnterFrameHearsTheFrameThePlayingClipsHaveJustAdvancedTo) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  std::vector<int> seen;
  stage.root().on(EventType::EnterFrame, HandlerKey::named(this, "frame"),
                  [&](Event&) { seen.push_back(clip->currentFrame()); });
  clip->gotoAndPlay(1);
  scheduler.advanceBy(1000.0 / 24 * 2);
  // The clip moves first and the listener hears afterwards: it starts on 1, so the first tick
  // reports 2 and the second 3.
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST_F(Timeline, APlayingClipStopsOnItsStopFrame) {
  scene.stopFrames = {4};
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  clip->gotoAndPlay(2);
  // A second is 24 ticks, far more than the two needed to get from 2 to 4. Without the stop the
  // clip would go round six times and still be playing on frame 2.
  scheduler.advanceBy(1000);
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_FALSE(clip->playing());
}

// A stage that found nothing to play sleeps through its frames; each way of giving it work
// again must wake it, or the clip would never move.
TEST_F(Timeline, AStillStageWakesForEveryWayAClipCanStartMoving) {
  struct Case {
    const char* how;
    std::function<void(Clip& root, Clip& clip)> start;
  };
  std::vector<Case> cases = {
      {"play", [](Clip&, Clip& clip) { clip.play(); }},
      {"gotoAndPlay", [](Clip&, Clip& clip) { clip.gotoAndPlay(1); }},
      {"added while playing",
       [](Clip& root, Clip& clip) {
         clip.removeFromParent();
         clip.play();
         root.addChild(clip.shared_from_this());
       }},
      {"EnterFrame listener",
       [](Clip&, Clip& clip) {
         clip.on(EventType::EnterFrame, HandlerKey::named(&clip, "step"),
                 [&clip](Event&) { clip.gotoAndStop(clip.currentFrame() % 4 + 1); });
       }},
  };
  for (const Case& c : cases) {
    // Each case gets its own clock and stage, so work left over from one way of starting cannot
    // keep the next one awake.
    Scheduler clock;
    Stage still{clock};
    Clip::Ptr clip = Clip::create(scene, "scene");
    still.root().addChild(clip);
    clock.advanceBy(50);
    // The case proves nothing unless the stage has really gone to sleep first, so a stage that
    // still wants frames ends the test here.
    ASSERT_FALSE(still.frameWanted()) << c.how;
    ASSERT_FALSE(clock.frameWanted()) << c.how;
    int before = clip->currentFrame();
    c.start(still.root(), *clip);
    EXPECT_TRUE(clock.frameWanted()) << c.how;
    // A frame lasts about 41.7 ms, so 50 ms is enough for a tick but far short of the four that
    // would bring the clip back to where it began.
    clock.advanceBy(50);
    EXPECT_NE(clip->currentFrame(), before) << c.how;
  }
}

TEST_F(Timeline, ChildrenPlayIndependentlyOfAStoppedParent) {
  Symbol spinner = boxSymbol("Spinner", 5, 5, 3);
  spinner.autoplay = true;
  Symbol holder = boxSymbol("Holder", 10, 10);
  holder.layers.push_back(childLayer("spin", spinner, 1, 1));
  Clip::Ptr clip = Clip::create(holder);
  stage.root().addChild(clip);
  scheduler.advanceBy(1000.0 / 24);
  EXPECT_EQ(clip->child("spin")->currentFrame(), 2);
}

TEST_F(Timeline, AnActionThatJumpsElsewhereStillLetsTheKeptChildArrive) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  int lidArrivals = 0;
  clip->setFrameAction(2, [&] {
    clip->child("lid")->setFrameAction(1, [&] { ++lidArrivals; });
    // Jumps on before the lid has arrived on frame 2. As the lid also belongs to frame 3 it is
    // kept, and its pending arrival must still happen, once and not twice.
    clip->gotoAndStop(3);
  });
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(lidArrivals, 1);
}

TEST_F(Timeline, UnknownLabelsAndFramesOutsideTheTimelineChangeNothing) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  clip->gotoAndStop("closeup");
  EXPECT_FALSE(clip->gotoAndStop("main6"));
  EXPECT_FALSE(clip->gotoAndStop(0));
  EXPECT_FALSE(clip->gotoAndStop(5));
  EXPECT_FALSE(clip->gotoAndPlay(5));
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_EQ(clip->labelOfCurrentFrame(), "closeup");
  clip->gotoAndStop(3);
  // The current label is the nearest one at or before the frame, so frame 3 still reports the
  // label set on 2. The other call answers only for a label on that exact frame.
  EXPECT_EQ(clip->currentLabel(), "closeup");
  EXPECT_EQ(clip->labelOfCurrentFrame(), "");
}

TEST_F(Timeline, RebindingAFrameActionReplacesTheOldOne) {
  Clip::Ptr clip = Clip::create(scene, "scene");
  stage.root().addChild(clip);
  clip->setFrameAction(2, [&] { log.push_back("old"); });
  clip->setFrameAction(2, [&] { log.push_back("new"); });
  clip->gotoAndStop(2);
  EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST_F(Timeline, AnimatedChildFollowsItsKeyframesOnEveryFrame) {
  Symbol door = boxSymbol("Door", 50, 50, 5);
  Layer moving = childLayer("lid", lid, 1, 5, 0, 0);
  Keyframe end;
  end.frame = 5;
  end.placement.y = -40;
  // This key joins the one at frame 1 with y 0. Halfway between them, at frame 3, y is (3 - 1) /
  // (5 - 1) * -40 = -20. It must be added before the layer goes into the door, because push_back
  // stores a copy.
  moving.keys.push_back(end);
  door.layers.push_back(moving);
  Clip::Ptr clip = Clip::create(door);
  stage.root().addChild(clip);
  clip->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(clip->child("lid")->y(), -20);
  clip->gotoAndStop(5);
  EXPECT_DOUBLE_EQ(clip->child("lid")->y(), -40);
}

}  // namespace
}  // namespace latchkey
