/*
 * Checks the star rating and the screen shown when a game is finished, the "cong" scene. The
 * fixture plays a new game for a given time and then enters that scene, which rates the time,
 * clears the store, stops the sounds and asks for a banner. The tests then follow the replay
 * button and the promotion panel from there.
 */
#include "screens_game.hpp"

namespace latchkey::engine::testing {
namespace {

TEST(Rating, StarsByPlaySeconds) {
  // The pairs sit on both sides of each limit: 900 still earns 5 stars and 901 earns 4. Past 1080
  // the rating stays at 1.
  const std::vector<std::pair<int, int>> bands{{0, 5},    {900, 5},  {901, 4},  {960, 4},
                                               {961, 3},  {1020, 3}, {1021, 2}, {1080, 2},
                                               {1081, 1}, {7200, 1}};
  for (const auto& [seconds, stars] : bands)
    EXPECT_EQ(GameContainer::ratingFor(seconds), stars) << seconds << " s";
}

class CompletionScreen : public ScreensTest {
 protected:
  // Play as far as its end: locked input, a saved game and a language chosen.
  void finishAfter(int seconds, GameConfig gameConfig = {}) {
    load(gameConfig);
    playNewGame();
    play(seconds);
    game->languge = "korean";
    game->enablefalse();
    // Counted before the scene is entered, because entering asks for a banner itself.
    bannersBefore = ads.banners;
    game->goToScene("cong");
  }
  Clip* panel(const std::string& name) const { return scene("congUI.fgameCong." + name); }
  int bannersBefore = 0;
};

TEST_F(CompletionScreen, RatesThePlayTimeAndShowsItsTextsInTheChosenLanguage) {
  finishAfter(961);
  EXPECT_EQ(panel("starMc")->currentFrame(), 3);
  for (const char* text : {"achivetxt1", "achivetxt2", "achivetxt3"})
    EXPECT_EQ(panel(text)->currentLabel(), "korean") << text;
  EXPECT_EQ(scene("anMc.txt1")->currentLabel(), "korean");
  EXPECT_TRUE(scene("anMc")->visible());
  EXPECT_EQ(ads.banners, bannersBefore + 1);
}

TEST_F(CompletionScreen, ClearsTheStoreStopsTheSoundsAndUnlocksInput) {
  finishAfter(30);
  EXPECT_TRUE(game->sharedobj->keys().empty()) << "not even the language is kept";
  EXPECT_EQ(game->timeCount, 0);
  EXPECT_FALSE(game->inputLocked());
  EXPECT_EQ(sound.events().back().kind, RecordingSoundService::Event::Kind::StopAll);
}

TEST_F(CompletionScreen, ReplayReturnsToATitleWithoutContinue) {
  finishAfter(30);
  tap("congUI.fgameCong.playagnbtn");
  EXPECT_EQ(game->currentScene(), "start");
  // The store was cleared, so there is nothing to continue. For the same reason Play leads
  // straight to "inst", without the prompt that guards a saved game.
  EXPECT_FALSE(scene("btnContinue")->visible());
  tap("btnPlay");
  EXPECT_EQ(game->currentScene(), "inst");
}

TEST_F(CompletionScreen, ClosingThePromotionPanelLeavesTheCompletionPanelUsable) {
  finishAfter(30);
  tap("anMc.btnClose");
  EXPECT_FALSE(scene("anMc")->visible());
  tap("congUI.fgameCong.playagnbtn");
  EXPECT_EQ(game->currentScene(), "start");
}

TEST_F(CompletionScreen, APromotionLinkAsksForABannerAndClosesThePanelInTheFirstGames) {
  finishAfter(30);
  tap("anMc.linkbtn2");
  EXPECT_FALSE(scene("anMc")->visible());
  // One banner for entering the scene and one for the link.
  EXPECT_EQ(ads.banners, bannersBefore + 2);
  EXPECT_EQ(opened().back(), "https://store.example.com/apps/two");
}

TEST_F(CompletionScreen, APromotionLinkLeavesThePanelOpenInTheThirdGame) {
  finishAfter(30, thirdGameConfig());
  tap("anMc.linkbtn1");
  tap("anMc.linkbtn3");
  EXPECT_TRUE(scene("anMc")->visible());
  // One banner for entering and one for each of two links. The second link can be tapped only
  // because the panel stays open.
  EXPECT_EQ(ads.banners, bannersBefore + 3);
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://store.example.com/apps/one",
                                                "https://store.example.com/apps/three"}));
}

}  // namespace
}  // namespace latchkey::engine::testing
