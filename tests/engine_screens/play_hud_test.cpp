/*
 * Checks the play screen around the rooms: the HUD, timer, pause panel, info panel, like popup and
 * sound button. Tests either enter "game" directly, with the resume scene or language set
 * beforehand, or go through playNewGame(). Simulated seconds from play() drive the timer, which
 * stores its count as it goes. Calling reload() and then touching Continue shows what survives in
 * the saved game.
 */
#include <tuple>

#include "screens_game.hpp"

namespace latchkey::engine::testing {
namespace {

using PlayHud = ScreensTest;

TEST_F(PlayHud, PlayStartsWithTheHudPlacedAndTheSceneWherePlayResumes) {
  load();
  // Set before entering "game", which resumes play in the scene named here.
  game->currentlabel = "zoom3";
  game->goToScene("game");

  EXPECT_EQ(game->mcGamePlayUI->parent(), scene("mcGamePlayUiContainer"));
  EXPECT_EQ(game->currentScene(), "zoom3");
  // Exactly one child, so the resumed scene was added only once.
  EXPECT_EQ(scene("zoomUI")->children().size(), 1u);
  EXPECT_EQ(game->_soundmc->parent(), game->gameMc.get());
  EXPECT_FALSE(game->_soundmc->visible());
  EXPECT_TRUE(backgroundLoopStarted());
  EXPECT_EQ(game->inventaryitemcount, GameContainer::kSlotCount);
  EXPECT_EQ(scene("pauseMc")->currentFrame(), 1);
}

TEST_F(PlayHud, RoomOnlyPiecesShowOnlyWhenPlayResumesInARoom) {
  for (const auto& [scene, shown] :
       std::vector<std::tuple<std::string, bool>>{{"main1", true}, {"zoom3", false}}) {
    // Loads afresh for each case, so that pieces shown for the room cannot carry over to the zoom
    // scene.
    load();
    game->currentlabel = scene;
    game->goToScene("game");
    for (const char* piece : {"bar", "mcNewGameInfo", "mcNewGameInfotxt"})
      EXPECT_EQ(game->mcGamePlayUI->child(piece)->visible(), shown) << scene << " " << piece;
  }
}

TEST_F(PlayHud, TimerTextBeforeTheFirstTickOfANewGame) {
  load();
  playNewGame();
  // The starting text has no padding; ticks write two digits, as in "00:07".
  EXPECT_EQ(timerText(), "0:0");
}

TEST_F(PlayHud, TimerShowsMinutesAndSecondsAndStoresTheCount) {
  // 754 seconds is 12 * 60 + 34, shown as "12:34". There is no hours field, so 6000 seconds widens
  // the minutes to "100:00".
  const std::vector<std::tuple<int, std::string>> cases{
      {7, "00:07"}, {59, "00:59"}, {60, "01:00"}, {754, "12:34"}, {6000, "100:00"}};
  load();
  playNewGame();
  int played = 0;
  for (const auto& [seconds, text] : cases) {
    // The cases are running totals, so only the difference is played: 59 - 7 = 52 for the second.
    // They must stay in ascending order.
    play(seconds - played);
    played = seconds;
    EXPECT_EQ(timerText(), text) << seconds;
    EXPECT_EQ(game->sharedobj->getInt("timeCount"), seconds);
  }
}

TEST_F(PlayHud, AContinuedGameCountsOnFromTheStoredTime) {
  load();
  playNewGame();
  play(70);
  reload();
  game->goToScene("start");
  tap("btnContinue");
  EXPECT_EQ(timerText(), "-") << "the text waits for the first tick";

  play(1);

  // The 70 stored seconds plus one make 71, which is 1 minute and 11 seconds.
  EXPECT_EQ(timerText(), "01:11");
}

TEST_F(PlayHud, PlayStartingAgainKeepsOneTimer) {
  load();
  playNewGame();
  // Enters play a second time. A timer left over from the first would count along, and three
  // seconds would add more than 3.
  game->goToScene("game");
  play(3);
  EXPECT_EQ(game->timeCount, 3);
}

TEST_F(PlayHud, PausingStopsTheCountAndEverySoundUntilThePanelIsTouched) {
  load();
  playNewGame();
  play(2);
  tapHud("pausebut");
  EXPECT_TRUE(game->pausevar);
  EXPECT_EQ(scene("pauseMc")->currentFrame(), 2);
  EXPECT_EQ(scene("pauseMc.resume1")->currentFrame(), 2);
  EXPECT_EQ(sound.events().back().kind, RecordingSoundService::Event::Kind::StopAll);
  // Input must stay open during the pause, because a touch on the panel is what ends it.
  EXPECT_FALSE(game->inputLocked());
  play(3);
  EXPECT_EQ(game->timeCount, 2);
  EXPECT_EQ(timerText(), "00:02");

  tap("pauseMc.MC");

  EXPECT_FALSE(game->pausevar);
  EXPECT_EQ(scene("pauseMc")->currentFrame(), 1);
  EXPECT_EQ(scene("pauseMc.resume1")->currentFrame(), 1);
  EXPECT_EQ(sound.events().back().name, "soundBg");
  play(1);
  EXPECT_EQ(game->timeCount, 3);
}

TEST_F(PlayHud, ResumingLeavesTheMusicOffWhenItWasSwitchedOff) {
  load();
  playNewGame();
  game->bgsoundon = false;
  tapHud("pausebut");
  // Marks where the record stands before resuming, so the loop below looks only at sounds caused
  // by the resume.
  std::size_t before = sound.events().size();
  tap("pauseMc.MC");
  for (std::size_t i = before; i < sound.events().size(); ++i)
    EXPECT_NE(sound.events()[i].kind, RecordingSoundService::Event::Kind::Play);
}

TEST_F(PlayHud, InfoPanelOpensInTheChosenLanguageAndTheNextTouchClosesIt) {
  load();
  game->languge = "greek";
  game->goToScene("game");

  tap("infrm_btn");
  EXPECT_EQ(scene("infrm_btn")->currentFrame(), 2);
  EXPECT_EQ(scene("infrm_btn.inform1")->currentLabel(), "greek");
  tap("infrm_btn");
  EXPECT_EQ(scene("infrm_btn")->currentFrame(), 1);
  // A third touch shows that closing leaves the panel ready to open again.
  tap("infrm_btn");
  EXPECT_EQ(scene("infrm_btn")->currentFrame(), 2);
}

TEST_F(PlayHud, LikePopupOnceClosedStaysHiddenForTheSameSaveButShowsForANewGame) {
  load();
  playNewGame();
  ASSERT_TRUE(scene("Fbmc")->visible());
  tap("Fbmc.Cbtn");
  EXPECT_FALSE(scene("Fbmc")->visible());
  EXPECT_TRUE(opened().empty());

  reload();
  game->goToScene("start");
  tap("btnContinue");
  EXPECT_FALSE(scene("Fbmc")->visible());

  // With a saved game present, Play raises a prompt first; its own Play button starts the new
  // game, which brings the popup back.
  game->goToScene("start");
  tap("btnPlay");
  touch(prompt("btnPlay"));
  tap("backbtn");
  EXPECT_TRUE(scene("Fbmc")->visible());
}

TEST_F(PlayHud, LikeButtonOpensTheMakersPageAndHidesThePopupForGood) {
  load();
  playNewGame();
  tap("Fbmc.Fb_like");
  EXPECT_EQ(opened(), std::vector<std::string>{"https://social.example.com/example"});
  EXPECT_FALSE(scene("Fbmc")->visible());
  // This stored mark keeps the popup hidden when the same save is continued later.
  EXPECT_EQ(game->sharedobj->getInt("fbseen"), 1);
}

TEST_F(PlayHud, SoundButtonOpensTheSoundPanel) {
  load();
  playNewGame();
  tapHud("btnMute");
  EXPECT_TRUE(game->_soundmc->visible());
}

}  // namespace
}  // namespace latchkey::engine::testing
