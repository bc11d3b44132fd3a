/*
 * Exercises the script runner itself: how it turns paths into clips, how commands, expectations
 * and path prefixes are added, and how it stops and words a failure. Resolving a path directly
 * throws ScriptFailure with the bare reason, while a run puts the script's name, the line and the
 * command in front of it. The wait tests move the scheduler's clock from the script and then read
 * the scheduler to see how far it went.
 */
#include <gtest/gtest.h>

#include "platform/time/scheduler.hpp"
#include "script_stage.hpp"

namespace latchkey {
namespace {

class Runner : public testing::ScriptStage {};

TEST_F(Runner, PathsStartAtTheDefaultRootOrWithASlashAtTheStageRoot) {
  Clip* door = &at("door");
  EXPECT_EQ(&runner.resolve("door"), door);
  EXPECT_EQ(&runner.resolve("/room.door"), door);
  EXPECT_EQ(&runner.resolve("/"), &stage.root());
  // The stage's root holds only the room, so the slash makes door a missing child. A trailing dot
  // and an empty path are refused too, not read as the door or the root.
  EXPECT_THROW(runner.resolve("/door"), ScriptFailure);
  EXPECT_THROW(runner.resolve("door."), ScriptFailure);
  EXPECT_THROW(runner.resolve(""), ScriptFailure);
}

TEST_F(Runner, AMissingPathNamesThePartThatIsMissing) {
  try {
    runner.resolve("/room.door.knob");
    FAIL() << "resolved";
  } catch (const ScriptFailure& e) {
    EXPECT_STREQ(e.what(), "no clip at /room.door.knob: \"door\" has no child \"knob\"");
  }
}

TEST_F(Runner, PrefixedPathsGoToTheirResolver) {
  // The resolver gets what follows the prefix, so "item:4" arrives as "4". A null result becomes a
  // failure that names just the path, as there is no parent clip to mention.
  runner.addPathResolver(
      "item:", [this](std::string_view key) { return key == "4" ? &at("key") : nullptr; });
  EXPECT_EQ(&runner.resolve("item:4"), &at("key"));
  EXPECT_EQ(failureOf("expect visible item:5"),
            "walk.txt:1: expect visible item:5: no clip at item:5");
}

TEST_F(Runner, ACommandAndAnExpectationAreAddedInOnePlaceEach) {
  int restarts = 0;
  // An entry holds its usage text, the argument counts it accepts and the action. "restart now"
  // brings one argument where only zero is allowed, so the runner answers with the usage text and
  // the action does not run.
  runner.addCommand("restart", {"restart", {0}, [&](const ScriptArgs&) { ++restarts; }});
  // An expectation fails by throwing and holds by returning. Its arguments start after the kind,
  // so a[0] is the number.
  runner.addExpectation(
      "restarts", {"expect restarts N", {1}, [&](const ScriptArgs& a) {
                     if (std::to_string(restarts) != a[0])
                       throw ScriptFailure("restarted " + std::to_string(restarts) + " times");
                   }});
  EXPECT_EQ(failureOf("restart\nrestart\nexpect restarts 2"), "");
  EXPECT_EQ(failureOf("restart now"), "walk.txt:1: restart now: usage: restart");
  EXPECT_EQ(failureOf("expect restarts 9"), "walk.txt:1: expect restarts 9: restarted 2 times");
}

TEST_F(Runner, TheRunStopsAtTheFirstFailingLine) {
  int taps = 0;
  at("lock").on(EventType::Touch, HandlerKey::named(this, "t"), [&](Event&) { ++taps; });
  EXPECT_EQ(failureOf("tap lock\njump door\ntap lock"),
            "walk.txt:2: jump door: unknown command \"jump\" (known: drag, expect, leave, move, "
            "press, release, shot, tap, wait)");
  // A count of 2 would mean that the tap after the unknown command ran as well.
  EXPECT_EQ(taps, 1);
}

TEST_F(Runner, WhatTheAppThrowsDuringAStepIsThatStepsFailure) {
  // An ordinary exception leaves the handler and passes through the stage; the runner catches it
  // and gives it the line's prefix like a failure of its own.
  at("lock").on(EventType::Touch, HandlerKey::named(this, "t"),
                [](Event&) { throw std::runtime_error("the lock's art is missing"); });
  EXPECT_EQ(failureOf("tap lock"), "walk.txt:1: tap lock: the lock's art is missing");
}

TEST_F(Runner, WaitRunsTheClockByHand) {
  Scope scope(scheduler);
  std::vector<Micros> rang;
  scheduler.after(scope, 500, [&] { rang.push_back(scheduler.now()); });
  at("door").play();
  // Fractions of a millisecond count: 499.5 stops 500 microseconds short of the timer, and the
  // next 0.5 reaches it exactly. Half a second at 24 frames a second gives the 12 frames below.
  ASSERT_EQ(failureOf("wait 499.5"), "");
  EXPECT_TRUE(rang.empty());
  ASSERT_EQ(failureOf("wait 0.5"), "");
  EXPECT_EQ(rang, (std::vector<Micros>{500'000}));
  EXPECT_EQ(scheduler.framesElapsed(), 12u) << "frames ran alongside at 24 a second";
}

TEST_F(Runner, WaitRefusesWhatIsNotATime) {
  EXPECT_EQ(failureOf("wait soon"),
            "walk.txt:1: wait soon: the time to wait must be a number, not \"soon\"");
  EXPECT_EQ(failureOf("wait -5"), "walk.txt:1: wait -5: cannot wait a negative time");
  EXPECT_EQ(failureOf("wait"), "walk.txt:1: wait: usage: wait MS");
}

TEST_F(Runner, NumbersThatAreNotFiniteOrOutOfRangeAreRefusedNamingTheLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // 1e400 does not fit a double and counts as not finite, while 1e16 is finite and meets the limit
  // of a day instead. The width is a whole number, so it has its own range and its own wording for
  // nan.
  for (const Case& c : {
           Case{"wait inf", "the time to wait must be a finite number, not \"inf\""},
           Case{"wait nan", "the time to wait must be a finite number, not \"nan\""},
           Case{"wait -infinity", "the time to wait must be a finite number, not \"-infinity\""},
           Case{"wait 1e400", "the time to wait must be a finite number, not \"1e400\""},
           Case{"wait 1e16", "cannot wait longer than a day (86400000 ms) at once"},
           Case{"shot a.png 99999999999 10",
                "the width must be a whole number from -2147483648 to 2147483647, not "
                "\"99999999999\""},
           Case{"shot a.png nan 10", "the width must be a whole number, not \"nan\""},
       }) {
    EXPECT_EQ(failureOf(std::string("tap lock\n") + c.line),
              std::string("walk.txt:2: ") + c.line + ": " + c.message);
  }
  EXPECT_EQ(scheduler.now(), 0) << "no refused wait moved the clock";
}

}  // namespace
}  // namespace latchkey
