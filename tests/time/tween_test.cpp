/*
 * Moves clips with tweens while the scheduler is advanced by hand, then checks positions,
 * completion callbacks and ownership. A tween is started under a Scope, takes its place from the
 * clock and ends by reaching its duration, by cancel, by the end of its scope, or by losing its
 * last property to a newer tween. Only the first of these calls back. Many checks stop at 250 or
 * 500 ms, the sixth and twelfth frames, where linear values come out exact.
 */
#include "platform/time/tween.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace latchkey {
namespace {

// Scope and tweens both work on the scheduler, so it is declared first and destroyed last. Tests
// count callbacks through completions, which shows a missing call as well as a repeated one.
class TweenTest : public ::testing::Test {
 protected:
  Scheduler scheduler;
  Scope scope{scheduler};
  Tweens tweens{scheduler};
  Clip::Ptr clip = Clip::createEmpty("mover");
  int completions = 0;

  std::function<void()> countCompletion() {
    return [this] { ++completions; };
  }
};

TEST_F(TweenTest, LinearTweenIsHalfwayAtHalfItsDuration) {
  clip->setPosition(10, 20);
  tweens.start(scope, clip, {.x = 110, .y = -20}, 1000, Easing::Linear);

  scheduler.advanceBy(500);  // 500 ms is exactly the twelfth frame

  // Halfway from 10 to 110 is 60, and halfway from 20 to -20 is 0, so the tween starts from where
  // the clip stands, not from zero.
  EXPECT_DOUBLE_EQ(clip->x(), 60);
  EXPECT_DOUBLE_EQ(clip->y(), 0);
}

TEST_F(TweenTest, ValuesFollowTheClockNotTheNumberOfFrames) {
  scheduler.advanceBy(20);  // start between two frames
  tweens.start(scope, clip, {.x = 100}, 100, Easing::Linear);

  // advanceTo takes a clock time in microseconds, not a step. At 41,666 the tween is 21,666 into
  // its 100,000, which puts x at 21.666; counting a whole frame would give 41.666.
  scheduler.advanceTo(1'000'000 / 24);  // the first frame after the start

  EXPECT_NEAR(clip->x(), 100 * (1'000'000 / 24 - 20'000) / 100'000.0, 1e-9);
}

TEST_F(TweenTest, CompletesExactlyAtItsDurationWithFinalValuesThenTheCallback) {
  Micros completedAt = -1;
  double xSeenByCallback = 0;
  tweens.start(scope, clip, {.x = 100, .alpha = 0.25}, 100, Easing::QuadIn, [&] {
    completedAt = scheduler.now();
    xSeenByCallback = clip->x();
  });

  scheduler.advanceBy(99);
  EXPECT_EQ(completedAt, -1);
  EXPECT_LT(clip->x(), 100);

  scheduler.advanceBy(1);  // frames fall at 83.3 and 125 ms; the end does not wait for one
  EXPECT_EQ(completedAt, 100'000);
  // The callback must already see the final x, so the last values are applied before it is called.
  EXPECT_EQ(xSeenByCallback, 100);
  EXPECT_EQ(clip->alpha(), 0.25);
}

TEST_F(TweenTest, EveryPropertyArrivesAtItsTarget) {
  TweenId id = tweens.start(scope, clip, {.x = 5, .y = 6, .scaleX = 2, .scaleY = 0.5, .alpha = 0},
                            300, Easing::ExpoOut, countCompletion());
  scheduler.advanceBy(300);

  // Exact comparisons, although the bare ExpoOut formula stops about a thousandth short of its
  // end: the targets themselves have to be reached.
  EXPECT_EQ(clip->x(), 5);
  EXPECT_EQ(clip->y(), 6);
  EXPECT_EQ(clip->scaleX(), 2);
  EXPECT_EQ(clip->scaleY(), 0.5);
  EXPECT_EQ(clip->alpha(), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.running(id));
}

TEST_F(TweenTest, PropertiesNotNamedAreLeftToOthers) {
  clip->setPosition(1, 2);
  tweens.start(scope, clip, {.x = 50}, 100);
  // Set while the tween is running. Since the tween names only x, it must not write back the y of
  // 2 it found at the start.
  clip->setY(7);
  scheduler.advanceBy(50);
  EXPECT_EQ(clip->y(), 7);
}

TEST_F(TweenTest, CallThatNamesNoCurveMovesAlongQuadOut) {
  Clip::Ptr other = Clip::createEmpty();
  tweens.start(scope, clip, {.x = 100}, 1000);
  // Here the callback stands where the curve would be, so both short forms of start are covered.
  // QuadOut is at 0.75 at half time.
  tweens.start(scope, other, {.x = 100}, 1000, countCompletion());

  scheduler.advanceBy(500);

  EXPECT_DOUBLE_EQ(clip->x(), 75);
  EXPECT_DOUBLE_EQ(other->x(), 75);
  scheduler.advanceBy(500);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NewTweenTakesOverAPropertyAndTheOldKeepsTheRest) {
  int firstDone = 0;
  tweens.start(scope, clip, {.x = 100, .y = 100}, 1000, Easing::Linear, [&] { ++firstDone; });
  scheduler.advanceBy(500);
  // Takes x at 50, where the first tween had brought it, and heads for -100; half its time later x
  // is -25. The first tween still carries y to 100 and calls back once.
  tweens.start(scope, clip, {.x = -100}, 1000, Easing::Linear);

  scheduler.advanceBy(500);

  EXPECT_DOUBLE_EQ(clip->y(), 100);
  EXPECT_DOUBLE_EQ(clip->x(), 50 + (-100 - 50) * 0.5);  // not snapped to the old target
  EXPECT_EQ(firstDone, 1);
}

TEST_F(TweenTest, OlderTweenLeftWithNothingToMoveEndsWithoutCallingBack) {
  TweenId first = tweens.start(scope, clip, {.x = 100}, 1000, Easing::Linear, countCompletion());
  scheduler.advanceBy(250);
  TweenId second = tweens.start(scope, clip, {.x = 0}, 250, Easing::Linear);

  // The first tween moved only x, so it ends the moment the second is started, not at the next
  // frame. Its callback stays silent because it never arrived.
  EXPECT_FALSE(tweens.running(first));
  EXPECT_TRUE(tweens.running(second));
  scheduler.advanceBy(1000);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(clip->x(), 0);
}

TEST_F(TweenTest, TweenOfAnotherClipIsNotTakenOver) {
  Clip::Ptr other = Clip::createEmpty();
  TweenId first = tweens.start(scope, clip, {.x = 100}, 100, countCompletion());
  tweens.start(scope, other, {.x = 100}, 100);
  // Both tweens move x, but a takeover needs the same clip as well as the same property.
  EXPECT_TRUE(tweens.running(first));
  scheduler.advanceBy(100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndingTheScopeStopsItsTweensWithoutCallingBack) {
  Scope other(scheduler);
  Clip::Ptr elsewhere = Clip::createEmpty();
  TweenId id = tweens.start(scope, clip, {.x = 100}, 1000, Easing::Linear, countCompletion());
  tweens.start(other, elsewhere, {.x = 100}, 1000, Easing::Linear);
  scheduler.advanceBy(500);

  scope.end();
  scheduler.advanceBy(1000);

  EXPECT_FALSE(tweens.running(id));
  EXPECT_EQ(completions, 0);
  EXPECT_DOUBLE_EQ(clip->x(), 50);
  EXPECT_EQ(elsewhere->x(), 100);
}

TEST_F(TweenTest, ScopeEndedAndUsedAgainStillCancelsItsNewTweens) {
  tweens.start(scope, clip, {.x = 100}, 100);
  scope.end();
  // Ending a scope uses up its clean-ups, so cancelling has to be arranged afresh for this tween.
  // A hook set up only on the scope's first use would let it run on to 100.
  tweens.start(scope, clip, {.x = 100}, 100, countCompletion());
  scope.end();
  scheduler.advanceBy(200);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(clip->x(), 0);
}

TEST_F(TweenTest, CancelStopsWhereItIsWithoutCallingBack) {
  TweenId id = tweens.start(scope, clip, {.x = 100}, 1000, Easing::Linear, countCompletion());
  scheduler.advanceBy(500);
  tweens.cancel(id);
  scheduler.advanceBy(1000);
  EXPECT_DOUBLE_EQ(clip->x(), 50);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tweens.running(id));
}

TEST_F(TweenTest, ZeroDurationAppliesOnTheNextTurnOfTheScheduler) {
  tweens.start(scope, clip, {.alpha = 0}, 0, countCompletion());
  // Nothing changes inside start itself, so the caller has the id before any callback can run.
  // Even an advance of 0 ms is then enough to finish the tween.
  EXPECT_EQ(clip->alpha(), 1);
  EXPECT_EQ(completions, 0);

  scheduler.advanceBy(0);

  EXPECT_EQ(clip->alpha(), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RunningTweenKeepsItsClipAlive) {
  std::weak_ptr<Clip> watched = clip;
  // Moves the fixture's own pointer away, leaving the tween as the clip's only owner. The clip
  // must live until the tween completes at 100 ms and be released then.
  tweens.start(scope, std::move(clip), {.x = 10}, 100);
  scheduler.advanceBy(50);
  EXPECT_FALSE(watched.expired());
  scheduler.advanceBy(50);
  EXPECT_TRUE(watched.expired());
}

TEST_F(TweenTest, CallbackCanChainTheNextTweenOfTheSameClip) {
  tweens.start(scope, clip, {.x = 100}, 100, Easing::Linear, [&] {
    tweens.start(scope, clip, {.x = 0}, 100, Easing::Linear, countCompletion());
  });
  scheduler.advanceBy(150);
  // The second tween starts at 100 ms, and the last frame before 150 ms falls at 125, a quarter of
  // the way back: x is 75. It can take over x although it is started from within the first one's
  // completion.
  EXPECT_DOUBLE_EQ(clip->x(), 100 - 100 * (125'000 - 100'000) / 100'000.0);
  scheduler.advanceBy(50);
  EXPECT_EQ(clip->x(), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NoClipIsRefused) {
  EXPECT_THROW(tweens.start(scope, nullptr, {.x = 1}, 100), std::invalid_argument);
}

TEST(TweensLifetime, DestroyingTheTweensStopsThemAndLeavesTheScopeSafeToEnd) {
  Scheduler scheduler;
  Scope scope(scheduler);
  Clip::Ptr clip = Clip::createEmpty();
  bool called = false;
  auto tweens = std::make_unique<Tweens>(scheduler);
  tweens->start(scope, clip, {.x = 100}, 100, Easing::Linear, [&] { called = true; });
  scheduler.advanceBy(50);
  double x = clip->x();

  // The tweens go before the scope they were started under. Ending that scope afterwards must not
  // reach into the destroyed object, and the clip keeps the x it had.
  tweens.reset();
  scheduler.advanceBy(100);
  scope.end();

  EXPECT_EQ(clip->x(), x);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace latchkey
