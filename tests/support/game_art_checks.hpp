// Checks of the scene clips every game's rules address the same way, for the art tests to
// run over their own tables: the buttons of a click puzzle, the dials of a lock, the parts
// of a drop target, a clip a touch opens, and an object a finished clip gives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stage/clip.hpp"

namespace latchkey::testing {

// Buttons q1 to q<count>, each with a pointing hand and an up and a down frame, and no more.
inline void expectButtons(Clip& clip, int count, const std::string& what) {
  for (int b = 1; b <= count; ++b) {
    Clip* q = clip.find("q" + std::to_string(b));
    ASSERT_NE(q, nullptr) << what << " q" << b;
    EXPECT_EQ(q->totalFrames(), 2) << what << " q" << b;
    EXPECT_TRUE(q->handCursor()) << what << " q" << b;
  }
  EXPECT_EQ(clip.find("q" + std::to_string(count + 1)), nullptr) << what;
}

// A click puzzle's clip on its close-up, with its buttons, an animation from frame `from`,
// and the close-up's meter with at least `meter` frames.
struct ClickPuzzle {
  std::string scene, clip;
  int buttons, from, meter;
};

inline void expectClickPuzzle(Clip& gameMc, const ClickPuzzle& r) {
  ASSERT_TRUE(gameMc.gotoAndStop(r.scene)) << r.scene;
  Clip* c = gameMc.find(r.clip);
  ASSERT_NE(c, nullptr) << r.clip;
  EXPECT_GT(c->totalFrames(), r.from) << r.clip << " plays from frame " << r.from;
  expectButtons(*c, r.buttons, r.clip);
  Clip* meter = gameMc.find("loadMc1");
  ASSERT_NE(meter, nullptr) << r.scene;
  EXPECT_GE(meter->totalFrames(), r.meter) << r.scene;
}

// A dial lock on the scene shown: dial d has at least dialFrames[d - 1] frames and a
// pointing hand, there are no more dials, the lid opens from "a1" on frame 2 with the dials
// staying the same instances, and the scene's lock button has a pointing hand and two frames.
inline void expectDialLock(Clip& gameMc, Clip* lock, const std::vector<int>& dialFrames,
                           const std::string& what) {
  ASSERT_NE(lock, nullptr) << what;
  EXPECT_EQ(lock->frameOfLabel("a1"), 2) << what;
  Clip* first = lock->find("q1");
  for (std::size_t d = 1; d <= dialFrames.size(); ++d) {
    Clip* dial = lock->find("q" + std::to_string(d));
    ASSERT_NE(dial, nullptr) << what << " q" << d;
    EXPECT_GE(dial->totalFrames(), dialFrames[d - 1]) << what << " q" << d;
    EXPECT_TRUE(dial->handCursor()) << what << " q" << d;
  }
  EXPECT_EQ(lock->find("q" + std::to_string(dialFrames.size() + 1)), nullptr) << what;
  Clip* button = gameMc.find("lock1");
  ASSERT_NE(button, nullptr) << what;
  EXPECT_EQ(button->totalFrames(), 2) << what;
  EXPECT_TRUE(button->handCursor()) << what;
  lock->gotoAndStop("a1");
  EXPECT_EQ(lock->find("q1"), first) << what << ": the dials stay while the lid opens";
}

// Parts i1 to i<parts>, one for each item the target takes, and no more.
inline void expectOnePartPerItem(Clip* target, int parts, const std::string& what) {
  ASSERT_NE(target, nullptr) << what;
  for (int i = 1; i <= parts; ++i)
    EXPECT_NE(target->find("i" + std::to_string(i)), nullptr) << what << " i" << i;
  EXPECT_EQ(target->find("i" + std::to_string(parts + 1)), nullptr) << what;
}

// A clip a touch opens: it plays from "a1" on frame 2 and has a pointing hand.
inline void expectOpensFromA1AtATouch(Clip* clip, const std::string& what) {
  ASSERT_NE(clip, nullptr) << what;
  EXPECT_EQ(clip->frameOfLabel("a1"), 2) << what;
  EXPECT_GT(clip->totalFrames(), 2) << what;
  EXPECT_TRUE(clip->handCursor()) << what;
}

// The object shows in the clip, with a pointing hand, only once the clip is on its last
// frame; the clip is left there.
inline void expectObjectOnlyOnTheLastFrame(Clip* clip, const std::string& obj,
                                           const std::string& what) {
  ASSERT_NE(clip, nullptr) << what;
  EXPECT_EQ(clip->find(obj), nullptr) << what << ": " << obj << " shows only when finished";
  clip->gotoAndStop(clip->totalFrames());
  Clip* o = clip->find(obj);
  ASSERT_NE(o, nullptr) << what << ": " << obj;
  EXPECT_TRUE(o->handCursor()) << what << ": " << obj;
}

}  // namespace latchkey::testing
