#include <ostream>

#include "puzzle_game.hpp"

namespace latchkey::engine::testing {
namespace {

// The two scenes share the frame; each has its own board, variable, room, follow-up and link.
struct Scene {
  const char* label;
  const char* board;
  const char* variable;
  const char* room;
  const char* followUp;
  const char* siblingPage;
  bool boardStoppedWhenSolved;
  std::vector<std::string> resetCalls;
};

void PrintTo(const Scene& scene, std::ostream* out) {
  *out << scene.label;
}

const Scene kZoom61{"zoom61", "puzz61",  "puzzle61",
                    "main2",  "zoom25",  "https://portal.example/play/sibling-one",
                    true,     {"strt61"}};
const Scene kZoom62{"zoom62",   "puzz62",
                    "puzzle62", "main4",
                    "zoom39",   "https://portal.example/play/sibling-two",
                    false,      {"resetBoard62", "strt62"}};

class MiniPuzzleFrame : public PuzzleGameTest, public ::testing::WithParamInterface<Scene> {
 protected:
  const Scene& scene() { return GetParam(); }
  Clip* part(const char* name) { return game->find(name); }
  Clip* skipPanel() { return part("mcSkip"); }
  std::string startCall() { return scene().resetCalls.back(); }
};

TEST_P(MiniPuzzleFrame, AnUnsolvedPuzzleShowsItsButtonsAndStartsItsBoard) {
  game->enablefalse();
  game->goToScene(scene().label);

  EXPECT_EQ(game->backFrame, scene().room);
  EXPECT_EQ(game->currentlabel, scene().label);
  EXPECT_FALSE(skipPanel()->visible());
  EXPECT_TRUE(part("skip_btn")->visible());
  EXPECT_TRUE(part("reset_btn")->visible());
  EXPECT_TRUE(part("hint_btn")->visible());
  EXPECT_FALSE(part(scene().board)->playing());
  EXPECT_FALSE(game->inputLocked());
  EXPECT_EQ(game->boardCalls, std::vector<std::string>{startCall()});
}

TEST_P(MiniPuzzleFrame, TheHintButtonTogglesBetweenClosedAndShown) {
  game->goToScene(scene().label);
  std::vector<int> frames;
  for (int i = 0; i < 3; ++i) {
    touch(part("hint_btn"));
    frames.push_back(part("hint_btn")->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 1, 2}));
}

TEST_P(MiniPuzzleFrame, TheHintCardShowsTheGamesPictureEachTimeItOpens) {
  // The fixture's art draws a hint for "zoom61" only; "zoom62"'s card stays empty.
  const bool drawn = std::string(scene().label) == "zoom61";
  game->goToScene(scene().label);
  for (int open = 0; open < 2; ++open) {
    touch(part("hint_btn"));
    Clip* holder = part("hint_btn.hintHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->children().size(), drawn ? 1u : 0u) << "opening " << open + 1;
    touch(part("hint_btn"));
  }
}

TEST_P(MiniPuzzleFrame, ResetRestartsTheBoard) {
  game->goToScene(scene().label);
  game->boardCalls.clear();
  touch(part("reset_btn"));
  EXPECT_EQ(game->boardCalls, scene().resetCalls);
}

TEST_P(MiniPuzzleFrame, CancellingTheSkipPanelLeavesThePuzzleUnsolved) {
  game->goToScene(scene().label);
  touch(part("skip_btn"));
  ASSERT_TRUE(skipPanel()->visible());
  EXPECT_EQ(skipPanel()->currentFrame(), 2);

  touch(skipPanel()->child("btn2"));

  EXPECT_FALSE(skipPanel()->visible());
  EXPECT_EQ(game->var(scene().variable), 0);
  EXPECT_TRUE(part("skip_btn")->visible());
  EXPECT_TRUE(part("reset_btn")->visible());
  EXPECT_TRUE(browser.opened().empty());
  EXPECT_EQ(game->currentScene(), scene().label);
}

TEST_P(MiniPuzzleFrame, ConfirmingTheSkipOpensTheSiblingPageAndMovesToTheFollowUp) {
  game->goToScene(scene().label);
  touch(part("skip_btn"));
  // Making the game already asked for a banner; the confirm asks for one more.
  const int bannersBefore = banners;
  touch(skipPanel()->child("btn1"));

  EXPECT_EQ(banners, bannersBefore + 1);
  EXPECT_EQ(browser.opened(), std::vector<std::string>{scene().siblingPage});
  EXPECT_EQ(game->var(scene().variable), 1);
  EXPECT_EQ(game->sharedobj->getInt(scene().variable), 1);
  EXPECT_EQ(game->currentScene(), scene().followUp);
}

TEST_P(MiniPuzzleFrame, ASolvedPuzzleShowsNoButtons) {
  game->setVar(scene().variable, 1);
  game->goToScene(scene().label);

  EXPECT_FALSE(part("skip_btn")->visible());
  EXPECT_FALSE(part("reset_btn")->visible());
  EXPECT_FALSE(part("hint_btn")->visible());
  EXPECT_FALSE(skipPanel()->visible());
  EXPECT_EQ(part(scene().board)->playing(), !scene().boardStoppedWhenSolved);
  EXPECT_TRUE(game->boardCalls.empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, MiniPuzzleFrame, ::testing::Values(kZoom61, kZoom62),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PuzzleGameTest, ConfirmingLocksInputOnlyForTheFirstMiniPuzzle) {
  for (const char* label : {"zoom61", "zoom62"}) {
    game->goToScene(label);
    touch(game->find("skip_btn"));
    touch(game->find("mcSkip.btn1"));
    EXPECT_EQ(game->inputLocked(), std::string(label) == "zoom61") << label;
    game->enabletrue();
  }
}

TEST_F(PuzzleGameTest, ABoardSolvedAfterThePlayerLeftMovesOnOnlyForTheSecondMiniPuzzle) {
  game->goToScene("zoom61");
  game->goToScene("main2");
  game->puzzle1Solved61();
  EXPECT_EQ(game->var("puzzle61"), 1);
  EXPECT_EQ(game->currentScene(), "main2");
  EXPECT_FALSE(game->inputLocked());

  game->goToScene("zoom62");
  game->goToScene("main4");
  game->puzzle1Solved62();
  EXPECT_EQ(game->var("puzzle62"), 1);
  EXPECT_EQ(game->currentScene(), "zoom39");
}

}  // namespace
}  // namespace latchkey::engine::testing
