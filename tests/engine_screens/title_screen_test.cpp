/*
 * Follows the player from the intro to the title and on into play, with and without a saved game.
 * Tests that need a save play into the close-up for five seconds, reload over the same store and
 * open the title. From there they press the title's own buttons or those of the prompt
 * mc_Indication, then read the scene, the variables and the store's keys.
 */
#include "screens_game.hpp"

namespace latchkey::engine::testing {
namespace {

class TitleScreen : public ScreensTest {
 protected:
  // A game played into the close-up "zoom3" and left there, then loaded afresh.
  void leaveSavedGameInCloseUp() {
    // The five seconds and the close-up give Continue something to bring back: a fresh game would
    // have a time of 0 and stand in "main1".
    load();
    playNewGame();
    tap("zoom3");
    play(5);
    reload();
    game->goToScene("start");
  }
};

TEST_F(TitleScreen, IntroAsksForABannerAndEndsOnTheTitleWhenItsAnimationEnds) {
  load();
  EXPECT_EQ(game->currentScene(), "add");
  EXPECT_EQ(ads.banners, 2) << "one when the game is made, one for the intro";
  EXPECT_EQ(ads.roots, std::vector<Clip*>{game->clip().get()})
      << "a module root is not there yet when the game is made";
  const int introFrames = scene("mcContinue")->totalFrames();
  // Stops one tick short of the change. With 10 frames the loop ticks 8 times and the scene must
  // still be the intro; the ninth tick must bring the title.
  for (int frame = 1; frame < introFrames - 1; ++frame) stage.tick();
  EXPECT_EQ(game->currentScene(), "add");
  stage.tick();
  EXPECT_EQ(game->currentScene(), "start");
}

TEST_F(TitleScreen, WithoutASavedGamePlayGoesToTheInstructionsWithAnEmptyStore) {
  load();
  // Stored beforehand so that Play has a key to meet. Only the key is checked afterwards, not
  // which language it holds.
  game->sharedobj->setText("languge", "french");
  game->goToScene("start");
  EXPECT_FALSE(scene("btnContinue")->visible());
  EXPECT_FALSE(game->mc_Indication->visible());

  tap("btnPlay");

  EXPECT_EQ(game->currentScene(), "inst");
  EXPECT_EQ(game->sharedobj->keys(), std::vector<std::string>{"languge"})
      << "only the language the instructions were shown in";
}

TEST_F(TitleScreen, ASavedGameIsOfferedAndContinueResumesWhereItWasLeft) {
  leaveSavedGameInCloseUp();
  ASSERT_TRUE(scene("btnContinue")->visible());

  tap("btnContinue");

  EXPECT_EQ(game->currentScene(), "zoom3");
  EXPECT_EQ(game->timeCount, 5);
}

TEST_F(TitleScreen, PlayOverASavedGameAsksFirstAndItsContinueResumes) {
  leaveSavedGameInCloseUp();
  tap("btnPlay");
  ASSERT_TRUE(game->mc_Indication->visible());
  EXPECT_EQ(game->currentScene(), "start");

  // The title and the prompt each have a btnContinue and a btnPlay, so the prompt's must be
  // reached through prompt(), not tap().
  touch(prompt("btnContinue"));

  EXPECT_FALSE(game->mc_Indication->visible());
  EXPECT_EQ(game->currentScene(), "zoom3");
}

TEST_F(TitleScreen, ANewGameOverASavedOneClearsEverything) {
  leaveSavedGameInCloseUp();
  // Gives the variable a value to lose; left at 0 it would pass the check below even if nothing
  // were cleared.
  game->setVar("door1", 2);
  tap("btnPlay");

  touch(prompt("btnPlay"));

  EXPECT_EQ(game->currentScene(), "inst");
  EXPECT_FALSE(game->saved());
  EXPECT_EQ(game->sharedobj->keys(), std::vector<std::string>{"languge"});
  EXPECT_EQ(game->var("door1"), 0);
  EXPECT_EQ(game->timeCount, 0);
  EXPECT_EQ(game->currentlabel, "main1");
}

TEST_F(TitleScreen, ShowingTheTitleAgainLeavesOnePrompt) {
  leaveSavedGameInCloseUp();
  game->goToScene("inst");
  game->goToScene("start");
  // Counts the children by name, because a lookup by name would find a prompt whether there were
  // one or two.
  int prompts =
      int(std::count_if(game->gameMc->children().begin(), game->gameMc->children().end(),
                        [](const Clip::Ptr& child) { return child->name() == "mc_Indication"; }));
  EXPECT_EQ(prompts, 1);
}

TEST_F(TitleScreen, TheInstructionsButtonStartsPlay) {
  load();
  game->goToScene("start");
  tap("btnPlay");

  tap("backbtn");

  EXPECT_EQ(game->currentScene(), "main1");
  EXPECT_TRUE(game->saved());
}

}  // namespace
}  // namespace latchkey::engine::testing
