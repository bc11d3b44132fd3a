/*
 * Checks the language panel on the title screen and how far a choice made there reaches. Touching
 * a numbered button sets and stores the language at once, and closing the panel with Titlecontinue
 * writes it into the title's texts. The choice then holds through the instructions and into play,
 * until the next visit to the title goes back to the player's own language, or to English.
 */
#include "screens_game.hpp"

namespace latchkey::engine::testing {
namespace {

class LanguagePanel : public ScreensTest {
 protected:
  void SetUp() override {
    load();
    game->goToScene("start");
  }
  // Collects the frames of all twenty buttons, so a comparison also catches a second button left
  // highlighted.
  std::vector<int> buttonFrames() const {
    std::vector<int> frames;
    for (int n = 1; n <= 20; ++n)
      frames.push_back(scene("mcLang.l" + std::to_string(n))->currentFrame());
    return frames;
  }
  // Buttons count from 1 and the vector from 0, so highlighted(17) puts frame 2 at index 16. The
  // number must lie between 1 and 20.
  static std::vector<int> highlighted(int number) {
    std::vector<int> frames(20, 1);
    frames[number - 1] = 2;
    return frames;
  }
  // Three texts on the title and three on the prompt. Tests compare them with six copies of one
  // label, so their order does not matter.
  std::vector<std::string> titleTexts() const {
    return {scene("btnPlay")->currentLabel(),     scene("btnContinue")->currentLabel(),
            scene("mcMoreGames")->currentLabel(), prompt("lang1")->currentLabel(),
            prompt("btnPlay")->currentLabel(),    prompt("btnContinue")->currentLabel()};
  }
};

TEST_F(LanguagePanel, OpensWithEnglishHighlighted) {
  EXPECT_TRUE(scene("mcLang")->visible());
  EXPECT_TRUE(scene("Titlecontinue")->visible());
  EXPECT_EQ(buttonFrames(), highlighted(1));
  EXPECT_EQ(game->languge, "english");
}

TEST_F(LanguagePanel, ChoosingALanguageHighlightsItAndClosingShowsItOnTheTitle) {
  tap("mcLang.l17");
  EXPECT_EQ(buttonFrames(), highlighted(17));
  EXPECT_EQ(scene("Titlecontinue")->currentFrame(), 17);
  // Stored by the choice itself, before the panel is closed.
  EXPECT_EQ(game->sharedobj->getText("languge"), "vietnamese");

  tap("Titlecontinue");

  EXPECT_FALSE(scene("mcLang")->visible());
  EXPECT_FALSE(scene("Titlecontinue")->visible());
  EXPECT_EQ(titleTexts(), std::vector<std::string>(6, "vietnamese"));
}

TEST_F(LanguagePanel, ALaterChoiceReplacesTheHighlight) {
  tap("mcLang.l17");
  tap("mcLang.l19");
  EXPECT_EQ(buttonFrames(), highlighted(19));
  EXPECT_EQ(scene("Titlecontinue")->currentFrame(), 19);
  EXPECT_EQ(game->languge, "chineseT");
}

TEST_F(LanguagePanel, ClosingWithoutAChoiceKeepsEnglish) {
  // Puts one text into another language first, so the check proves that closing rewrites the texts
  // even when nothing was chosen.
  scene("btnPlay")->gotoAndStop("dutch");
  tap("Titlecontinue");
  EXPECT_EQ(titleTexts(), std::vector<std::string>(6, "english"));
}

TEST_F(LanguagePanel, TheChoiceHoldsForPlayAndTheNextTitleStartsWithEnglish) {
  tap("mcLang.l4");
  tap("Titlecontinue");
  tap("btnPlay");
  EXPECT_EQ(scene("inst1")->currentLabel(), "french");
  EXPECT_EQ(scene("backbtn")->currentLabel(), "french");
  // The back button of the instructions leads into play, where the texts must still be French.
  tap("backbtn");
  EXPECT_EQ(scene("Fbmc.txt")->currentLabel(), "french");
  EXPECT_EQ(scene("helpbtn")->currentLabel(), "french");

  game->goToScene("start");

  EXPECT_EQ(game->languge, "english");
  EXPECT_EQ(buttonFrames(), highlighted(1));
  EXPECT_EQ(scene("Titlecontinue")->currentFrame(), 1);
}

// A player whose language is Japanese meets the title in it and its panel open on it; only
// a choice on the panel changes it, for that play alone.
class PlayersLanguage : public LanguagePanel {
 protected:
  void SetUp() override {
    // Must be set before the base SetUp(), which loads the game and enters the title.
    playerLanguage = "japanese";
    LanguagePanel::SetUp();
  }
};

TEST_F(PlayersLanguage, OpensThePanelOnItWithTheTitleAlreadyInIt) {
  EXPECT_EQ(game->languge, "japanese");
  EXPECT_EQ(buttonFrames(), highlighted(8));
  EXPECT_EQ(scene("Titlecontinue")->currentFrame(), 8);
  // Checked before the panel is closed: the title already shows the player's language without
  // waiting for Titlecontinue.
  EXPECT_EQ(scene("btnPlay")->currentLabel(), "japanese");
  tap("Titlecontinue");
  EXPECT_EQ(titleTexts(), std::vector<std::string>(6, "japanese"));
  EXPECT_EQ(game->sharedobj->getText("languge"), "japanese");
}

TEST_F(PlayersLanguage, AChoiceOnThePanelHoldsForPlayAndTheNextTitleOpensOnThePlayers) {
  tap("mcLang.l4");
  tap("Titlecontinue");
  tap("btnPlay");
  EXPECT_EQ(scene("inst1")->currentLabel(), "french");
  game->goToScene("start");
  // French lasted for that play only; the title returns to the player's language and not to
  // English.
  EXPECT_EQ(game->languge, "japanese");
  EXPECT_EQ(buttonFrames(), highlighted(8));
}

TEST_F(PlayersLanguage, IsWhatAGameEnteredStraightIntoPlayShows) {
  reload();
  // Play is entered directly after the reload, with no title screen in between to set the
  // language.
  game->goToScene("game");
  EXPECT_EQ(game->languge, "japanese");
  EXPECT_EQ(scene("helpbtn")->currentLabel(), "japanese");
  EXPECT_EQ(scene("Fbmc.txt")->currentLabel(), "japanese");
  EXPECT_EQ(game->clip()->language(), "japanese") << "its translated texts follow";
}

}  // namespace
}  // namespace latchkey::engine::testing
