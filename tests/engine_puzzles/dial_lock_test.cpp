#include <array>
#include <ostream>

#include "puzzle_game.hpp"

namespace latchkey::engine::testing {
namespace {

constexpr std::array<int, 5> kAnswer{9, 5, 8, 4, 6};

class DialLock : public PuzzleGameTest {
 protected:
  DialLock() { game->effctsound = true; }

  Clip* lock() { return game->find("zm5_mc"); }
  Clip* dial(int k) { return lock()->child("q" + std::to_string(k)); }
  Clip* lockButton() { return game->find("lock1"); }

  // Dials start on frame 1, so showing frame v takes v - 1 turns.
  void setDials(const std::array<int, 5>& frames) {
    for (int k = 1; k <= 5; ++k) touchTimes(dial(k), frames[k - 1] - 1);
  }
  std::array<int, 5> dialFrames() {
    std::array<int, 5> frames{};
    for (int k = 1; k <= 5; ++k) frames[k - 1] = dial(k)->currentFrame();
    return frames;
  }
  void openIt() {
    game->setVar("clue5", 1);
    game->goToScene("zoom5");
    setDials(kAnswer);
    touch(lockButton());
  }
};

TEST_F(DialLock, ATenFrameDialCyclesOneToNineAndClicksOnEveryTurn) {
  game->goToScene("zoom5");
  std::vector<int> shown;
  for (int turn = 0; turn < 18; ++turn) {
    touch(dial(3));
    shown.push_back(dial(3)->currentFrame());
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>(18, "click"));
  EXPECT_EQ(dialFrames(), (std::array<int, 5>{1, 1, 1, 1, 1}));
}

struct Attempt {
  const char* what;
  std::array<int, 5> frames;
  int clue;
  bool opens;
};

void PrintTo(const Attempt& c, std::ostream* out) {
  *out << c.what;
}

class DialLockAttempt : public DialLock, public ::testing::WithParamInterface<Attempt> {};

TEST_P(DialLockAttempt, OpensOnlyOnTheExactAnswerOnceTheClueIsSeen) {
  const Attempt& attempt = GetParam();
  game->setVar("clue5", attempt.clue);
  game->goToScene("zoom5");
  setDials(attempt.frames);
  ASSERT_EQ(dialFrames(), attempt.frames);

  touch(lockButton());

  bool slid = !soundsPlayed().empty() && soundsPlayed().back() == "slide";
  EXPECT_EQ(slid, attempt.opens);
  EXPECT_EQ(game->var("puzzle5"), attempt.opens ? 1 : 0);
  EXPECT_EQ(game->sharedobj->getInt("puzzle5"), attempt.opens ? 1 : 0);
  EXPECT_EQ(lockButton()->currentFrame(), attempt.opens ? 2 : 1);
  EXPECT_EQ(lock()->currentFrame(), attempt.opens ? 2 : 1);
  EXPECT_EQ(lock()->playing(), attempt.opens);
  EXPECT_EQ(game->inputLocked(), attempt.opens);
}

INSTANTIATE_TEST_SUITE_P(Combinations, DialLockAttempt,
                         ::testing::Values(Attempt{"answer", {9, 5, 8, 4, 6}, 1, true},
                                           Attempt{"answerClueTwo", {9, 5, 8, 4, 6}, 2, true},
                                           Attempt{"answerClueUnseen", {9, 5, 8, 4, 6}, 0, false},
                                           Attempt{"firstDialOff", {8, 5, 8, 4, 6}, 1, false},
                                           Attempt{"lastDialOff", {9, 5, 8, 4, 7}, 1, false},
                                           Attempt{"untouched", {1, 1, 1, 1, 1}, 1, false},
                                           Attempt{"twoDialsSwapped", {9, 8, 5, 4, 6}, 1, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DialLock, TheOpenedLockPlaysToItsEndThenUnlocksAndOffersTheItemInside) {
  openIt();
  letAnimationsFinish();

  EXPECT_EQ(lock()->currentFrame(), lock()->totalFrames());
  EXPECT_FALSE(lock()->playing());
  EXPECT_FALSE(game->inputLocked());
  Clip* item = lock()->child("obj4");
  ASSERT_NE(item, nullptr);
  touch(item);
  EXPECT_FALSE(item->visible());
  EXPECT_EQ(soundsPlayed().back(), "itemcollect");
  letPickupLand();
  EXPECT_EQ(game->var("puzzle5"), 2);
}

TEST_F(DialLock, AfterOpeningNeitherDialsNorLockButtonRespond) {
  openIt();
  letAnimationsFinish();
  std::size_t soundsBefore = soundsPlayed().size();
  std::array<int, 5> framesBefore = dialFrames();

  for (int k = 1; k <= 5; ++k) touch(dial(k));
  touch(lockButton());
  letAnimationsFinish();

  EXPECT_EQ(dialFrames(), framesBefore);
  EXPECT_EQ(soundsPlayed().size(), soundsBefore);
  EXPECT_EQ(lockButton()->currentFrame(), 2);
  EXPECT_EQ(game->var("puzzle5"), 1);
  EXPECT_EQ(lock()->currentFrame(), lock()->totalFrames());
}

TEST_F(DialLock, ARoomCopyWithoutLockButtonTurnsAndClicksButNeverOpens) {
  game->setVar("clue5", 1);
  game->goToScene("main1");
  ASSERT_EQ(game->find("lock1"), nullptr);

  setDials(kAnswer);
  letAnimationsFinish();

  EXPECT_EQ(dialFrames(), kAnswer);
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>(9 + 5 + 8 + 4 + 6 - 5, "click"));
  EXPECT_EQ(game->var("puzzle5"), 0);
  EXPECT_EQ(lock()->currentFrame(), 1);
}

TEST_F(DialLock, ReenteringTheCloseUpArmsItsLockAgainOnce) {
  game->setVar("clue5", 1);
  game->goToScene("zoom5");
  game->goToScene("main1");
  game->goToScene("zoom5");

  touch(dial(1));
  EXPECT_EQ(dial(1)->currentFrame(), 2);
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"click"});
  setDials({8, 5, 8, 4, 6});  // dial 1 already turned once
  touch(lockButton());
  EXPECT_EQ(game->var("puzzle5"), 1);
}

}  // namespace
}  // namespace latchkey::engine::testing
