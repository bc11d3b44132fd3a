/*
 * Drives a scheduler by hand through advanceBy and checks what ran, in which order and at what
 * clock time. Timers and frame callbacks belong to a Scope, and ending or destroying that scope
 * cancels them and runs its clean-ups. Callers give delays in milliseconds, while the clock,
 * nextDue and nextTimerDue count in microseconds. No real time passes, so each result is exact and
 * repeatable.
 */
#include "platform/time/scheduler.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

using ::testing::ElementsAre;

class SchedulerTest : public ::testing::Test {
 protected:
  // Declared before the scope, which is built on it and so must be destroyed first.
  Scheduler scheduler;
  Scope scope{scheduler};
  std::vector<std::string> log;

  // The returned callback keeps a pointer to the fixture and its own copy of the text, so it can
  // be handed a temporary string.
  std::function<void()> note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(SchedulerTest, RunsWorkByDueTimeThenInTheOrderItWasScheduled) {
  scheduler.after(scope, 30, note("c at 30"));
  scheduler.after(scope, 10, note("a at 10"));
  scheduler.after(scope, 20, note("b1 at 20"));
  scheduler.after(scope, 20, note("b2 at 20"));
  // Shares the 20 ms due time with b1 and b2 but was scheduled after them, so it runs third among
  // the three. Its next round, at 40 ms, lies beyond the advance.
  scheduler.every(scope, 20, note("every 20"));

  scheduler.advanceBy(30);

  EXPECT_THAT(log, ElementsAre("a at 10", "b1 at 20", "b2 at 20", "every 20", "c at 30"));
}

TEST_F(SchedulerTest, DoesNotRunWorkBeforeItIsDue) {
  scheduler.after(scope, 100, note("due"));
  scheduler.advanceBy(99.9);
  EXPECT_TRUE(log.empty());
  // The two steps add up to 100 ms, and work due exactly at the time reached does run.
  scheduler.advanceBy(0.1);
  EXPECT_THAT(log, ElementsAre("due"));
}

// At 200 ms the second round of the repeating timer ties with the one-off. The repeat was
// scheduled first and still goes first; if each round were queued as new work, it would fall
// behind "after".
TEST_F(SchedulerTest, RepeatingTimerKeepsItsPlaceAmongTiesOnEveryRound) {
  scheduler.every(scope, 100, note("every"));
  scheduler.after(scope, 200, note("after"));
  scheduler.advanceBy(200);
  EXPECT_THAT(log, ElementsAre("every", "every", "after"));
}

TEST_F(SchedulerTest, RepeatingTimerFiresAtItsIntervalUntilItCancelsItself) {
  std::vector<Micros> firedAt;
  TimerId id = 0;
  // The callback reads id by reference, since the id is known only once every() has returned. It
  // cancels the timer from inside its own third run, and the advance to 2000 ms must then bring no
  // fourth.
  id = scheduler.every(scope, 250, [&] {
    firedAt.push_back(scheduler.now());
    if (firedAt.size() == 3) scheduler.cancel(id);
  });

  scheduler.advanceBy(2000);

  EXPECT_THAT(firedAt, ElementsAre(250'000, 500'000, 750'000));
  EXPECT_FALSE(scheduler.active(id));
}

TEST_F(SchedulerTest, ZeroDelayScheduledFromACallbackRunsInTheSameAdvanceAfterCurrentWork) {
  scheduler.after(scope, 10, [&] {
    log.push_back("first");
    // Due at 10 ms like "second", but scheduled later, so it waits behind it. It still belongs to
    // this advance, which ends at 10 ms, while "later" at 11 ms stays pending.
    scheduler.after(scope, 0, note("queued from first"));
  });
  scheduler.after(scope, 10, note("second"));
  scheduler.after(scope, 11, note("later"));

  scheduler.advanceBy(10);

  EXPECT_THAT(log, ElementsAre("first", "second", "queued from first"));
}

TEST_F(SchedulerTest, EndingAScopeCancelsItsTimersAndFrameCallbacksAndRunsItsCleanUpsNewestFirst) {
  Scope other(scheduler);
  TimerId once = scheduler.after(scope, 10, note("once"));
  TimerId repeating = scheduler.every(scope, 10, note("every"));
  TimerId frames = scheduler.eachFrame(scope, note("frame"));
  scheduler.after(other, 10, note("other scope"));
  scope.onEnd(note("clean-up 1"));
  scope.onEnd(note("clean-up 2"));

  scope.end();
  // The clean-ups run inside end() itself, before any time passes, and the last one registered
  // goes first, so that it can still rely on what was set up before it.
  EXPECT_THAT(log, ElementsAre("clean-up 2", "clean-up 1"));
  EXPECT_FALSE(scheduler.active(once));
  EXPECT_FALSE(scheduler.active(repeating));
  EXPECT_FALSE(scheduler.active(frames));

  log.clear();
  scheduler.advanceBy(100);
  // Work on the same scheduler under a different scope is untouched.
  EXPECT_THAT(log, ElementsAre("other scope"));
}

TEST_F(SchedulerTest, ScopeCanBeUsedAgainAfterItEnded) {
  scope.onEnd(note("first clean-up"));
  scope.end();
  scheduler.after(scope, 10, note("after reuse"));
  scope.onEnd(note("second clean-up"));
  scheduler.advanceBy(10);
  // Only the second clean-up runs here. The first was used up by the earlier end() and must not
  // run again.
  scope.end();
  EXPECT_THAT(log, ElementsAre("first clean-up", "after reuse", "second clean-up"));
}

TEST_F(SchedulerTest, ScopeDestroyedCancelsItsWork) {
  {
    Scope shortLived(scheduler);
    scheduler.after(shortLived, 10, note("never"));
    scheduler.eachFrame(shortLived, note("never a frame"));
    shortLived.onEnd(note("cleaned"));
  }
  scheduler.advanceBy(1000);
  EXPECT_THAT(log, ElementsAre("cleaned"));
}

TEST_F(SchedulerTest, TimerEndingItsOwnScopeStopsTheRestOfThatScope) {
  scheduler.after(scope, 10, [&] {
    log.push_back("ends scope");
    scope.end();
  });
  // Already due at the same 10 ms when the first timer ends the scope, so the scheduler has to
  // notice a cancellation even among ties it has reached.
  scheduler.after(scope, 10, note("cancelled tie"));
  scheduler.eachFrame(scope, note("frame"));
  scheduler.advanceBy(1000);
  EXPECT_THAT(log, ElementsAre("ends scope"));
}

TEST_F(SchedulerTest, RunsTwentyFourFramesASecondAtEvenSpacing) {
  std::vector<Micros> frameTimes;
  scheduler.eachFrame(scope, [&] { frameTimes.push_back(scheduler.now()); });

  scheduler.advanceBy(1000);

  ASSERT_EQ(frameTimes.size(), 24u);
  EXPECT_EQ(scheduler.framesElapsed(), 24u);
  // Frame n falls at n * 1,000,000 / 24 microseconds, rounded down: the first at 41,666 and the
  // 24th at exactly 1,000,000. Adding 41,666 each time would drift, reaching only 999,984 by the
  // end of the second.
  EXPECT_EQ(frameTimes.front(), 1'000'000 / 24);
  EXPECT_EQ(frameTimes.back(), 1'000'000);
}

TEST_F(SchedulerTest, FrameCallbackCanCancelItselfAndOthersOfTheSameFrame) {
  TimerId self = 0, other = 0;
  self = scheduler.eachFrame(scope, [&] {
    log.push_back("self");
    scheduler.cancel(self);
    // The other callback comes later in this same frame, so its cancellation has to take effect
    // while the frame is still being run. The 200 ms hold four frames, and neither callback may
    // appear in any further one.
    scheduler.cancel(other);
  });
  other = scheduler.eachFrame(scope, note("other"));
  scheduler.advanceBy(200);
  EXPECT_THAT(log, ElementsAre("self"));
}

TEST(SchedulerFrames, StageStepsItsClipsBeforeEveryFrameCallback) {
  Scheduler scheduler;
  Scope scope(scheduler);
  Stage stage(scheduler);
  Symbol counter;
  counter.frameCount = 10;
  counter.autoplay = true;
  Clip::Ptr clip = Clip::create(counter);
  stage.root().addChild(clip);
  std::vector<int> seen;
  scheduler.eachFrame(scope, [&] { seen.push_back(clip->currentFrame()); });

  // Three frames. The clip starts on frame 1 and is stepped before the callback looks, hence 2, 3,
  // 4; the opposite order would show 1, 2, 3.
  scheduler.advanceBy(3 * 1000.0 / 24);

  EXPECT_THAT(seen, ElementsAre(2, 3, 4));
}

TEST(SchedulerFrames, TimersDueBetweenFramesRunBetweenThem) {
  Scheduler scheduler;
  Scope scope(scheduler);
  std::vector<std::string> log;
  scheduler.eachFrame(scope, [&] { log.push_back("frame"); });
  scheduler.after(scope, 50, [&] { log.push_back("timer at 50"); });

  scheduler.advanceBy(100);

  // Frames fall at about 41.7 and 83.3 ms, so the timer at 50 ms belongs between them, even though
  // a single advance covers all three.
  EXPECT_THAT(log, ElementsAre("frame", "timer at 50", "frame"));
}

TEST(SchedulerLongRun, TenMinutesAtOnceRunsEverythingInOrder) {
  Scheduler scheduler;
  Scope scope(scheduler);
  std::vector<Micros> times;
  int frames = 0;
  int ticks = 0;
  scheduler.eachFrame(scope, [&] { ++frames; });
  scheduler.every(scope, 1000, [&] {
    ++ticks;
    times.push_back(scheduler.now());
  });
  for (int minute = 1; minute <= 10; ++minute)
    scheduler.after(scope, minute * 60'000.0, [&] { times.push_back(scheduler.now()); });

  scheduler.advanceBy(10 * 60'000);

  EXPECT_EQ(frames, 10 * 60 * 24);
  EXPECT_EQ(ticks, 10 * 60);
  // Each whole minute has both a tick and a one-off timer, so equal times occur; is_sorted accepts
  // them and fails only if the clock steps back. The 600 ticks and 10 minute marks make 610
  // entries.
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_EQ(times.size(), 10u * 60 + 10);
  EXPECT_EQ(scheduler.now(), 600'000'000);
}

TEST(SchedulerClock, NextDueIsTheSoonerOfTheNextTimerAndTheNextFrame) {
  Scheduler scheduler;
  Scope scope(scheduler);
  EXPECT_EQ(scheduler.nextDue(), 1'000'000 / 24);
  scheduler.after(scope, 10, [] {});
  // 10 ms is 10,000 microseconds, sooner than the first frame at 41,666.
  EXPECT_EQ(scheduler.nextDue(), 10'000);
}

// A clock that follows real time sleeps through frames nobody wants, until the next timer.
TEST(SchedulerClock, AFrameIsWantedWhileAnyoneHasWorkForIt) {
  Scheduler scheduler;
  Scope scope(scheduler);
  EXPECT_FALSE(scheduler.frameWanted());
  // With no timer pending, the largest Micros value stands for "never".
  EXPECT_EQ(scheduler.nextTimerDue(), std::numeric_limits<Micros>::max());
  bool stepBusy = false, callbackBusy = false;
  // The second function says whether the step has work. The frame step and each callback are asked
  // separately, and one yes is enough to want the frame.
  scheduler.setFrameStep([] {}, [&] { return stepBusy; });
  scheduler.eachFrame(
      scope, [] {}, [&] { return callbackBusy; });
  EXPECT_FALSE(scheduler.frameWanted());
  stepBusy = true;
  EXPECT_TRUE(scheduler.frameWanted());
  stepBusy = false, callbackBusy = true;
  EXPECT_TRUE(scheduler.frameWanted());
  callbackBusy = false;
  TimerId always = scheduler.eachFrame(scope, [] {});
  EXPECT_TRUE(scheduler.frameWanted()) << "a callback without a say always wants its frame";
  scheduler.cancel(always);
  scheduler.after(scope, 250, [] {});
  // A pending timer does not make a frame wanted; it shows only in nextTimerDue.
  EXPECT_FALSE(scheduler.frameWanted());
  EXPECT_EQ(scheduler.nextTimerDue(), 250'000);
  // The step's second function refers to the local stepBusy, so it is taken out before that
  // variable goes away.
  scheduler.setFrameStep(nullptr);
}

TEST_F(SchedulerTest, DelaysBeyondTheClockNeverComeDueAndNotANumberIsNoDelay) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  // Even the smallest, 1e16 ms, is 1e19 microseconds, more than a signed 64-bit count can hold
  // (about 9.2e18). Such a delay must not wrap round to a time in the past, which would make it
  // run at once.
  for (double huge : {1e16, 1e300, kInf}) {
    scheduler.after(scope, huge, note("after a huge delay"));
    scheduler.every(scope, huge, note("every huge interval"));
  }
  scheduler.after(scope, kNaN, note("after NaN"));
  scheduler.after(scope, -kInf, note("after minus infinity"));

  scheduler.advanceBy(1000);
  EXPECT_THAT(log, ElementsAre("after NaN", "after minus infinity"));
  EXPECT_EQ(scheduler.now(), 1'000'000);

  // Not a number, minus infinity and a huge negative step all leave the clock where it is.
  for (double nothing : {kNaN, -kInf, -1e300}) scheduler.advanceBy(nothing);
  EXPECT_EQ(scheduler.now(), 1'000'000) << "the clock never runs backwards or jumps";
  // The conversion itself stops at the ends of the Micros range, at the bottom as well as the top.
  EXPECT_EQ(microsFromMs(1e300), std::numeric_limits<Micros>::max());
  EXPECT_EQ(microsFromMs(-kInf), std::numeric_limits<Micros>::min());
}

}  // namespace
}  // namespace latchkey
