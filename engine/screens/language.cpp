// The twenty display languages: the title screen's language panel and the localised clips
// of each screen, which show the frame labelled with the chosen language.
#include <charconv>

#include "engine/core/game_container.hpp"
#include "engine/core/screen_wiring.hpp"

namespace latchkey::engine {
namespace {

constexpr int kLanguageCount = 20;

// The title screen's localised clips.
constexpr const char* kTitleTexts[] = {"mc_Indication.lang1",
                                       "mc_Indication.btnContinue",
                                       "mc_Indication.btnPlay",
                                       "btnContinue",
                                       "btnPlay",
                                       "mcMoreGames"};

Clip* languageButton(GameContainer& game, int number) {
  return game.find("mcLang.l" + std::to_string(number));
}

void showAllButtonsUnchosen(GameContainer& game) {
  for (int n = 1; n <= kLanguageCount; ++n) showFrame(languageButton(game, n), 1);
}

// The number after a button's first letter ("l17" gives 17), or 0.
int buttonNumber(const std::string& name) {
  int number = 0;
  if (name.size() < 2) return 0;
  auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  if (error != std::errc{} || end != name.data() + name.size()) return 0;
  return number >= 1 && number <= kLanguageCount ? number : 0;
}

// The number of a language name, 1 (English) for a name not in the table.
int languageNumber(const std::string& name) {
  for (int n = 1; n <= kLanguageCount; ++n)
    if (GameContainer::LanguageArray[n] == name) return n;
  return 1;
}

}  // namespace

const std::array<std::string, 21> GameContainer::LanguageArray{
    "",        "english",  "arabic",  "danish",     "french",   "german",     "greek",
    "italian", "japanese", "korean",  "malay",      "polish",   "portuguese", "russian",
    "spanish", "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch"};

void GameContainer::applyLanguage(Clip* clip) const {
  if (clip) clip->gotoAndStop(languge);
}

void GameContainer::startInPlayersLanguage() {
  languge = LanguageArray[languageNumber(services_.language)];
  showTextsInLanguage();
}

void GameContainer::showTextsInLanguage() {
  containerClip_->setLanguage(languge);
  if (mcGamePlayUI) mcGamePlayUI->setLanguage(languge);
}

// The panel opens on the player's language, so that a player who only closes it keeps it.
void GameContainer::LangFun() {
  int chosen = languageNumber(services_.language);
  languge = LanguageArray[chosen];
  show(find("mcLang"), true);
  Clip* close = find("Titlecontinue");
  show(close, true);
  showAllButtonsUnchosen(*this);
  for (int n = 1; n <= kLanguageCount; ++n)
    wire(languageButton(*this, n), EventType::Touch, *this, &GameContainer::selectLanguageFun);
  showFrame(close, chosen);
  wire(close, EventType::Touch, *this, &GameContainer::Titlecontinuefun);
  showFrame(languageButton(*this, chosen), 2);
  // The title behind the panel already speaks the player's language.
  for (const char* path : kTitleTexts) applyLanguage(find(path));
}

void GameContainer::selectLanguageFun(Event& e) {
  int number = buttonNumber(e.currentTarget->name());
  if (number == 0) return;
  languge = LanguageArray[number];
  showAllButtonsUnchosen(*this);
  sharedobj->setText("languge", languge);
  e.currentTarget->gotoAndStop(2);
  showFrame(find("Titlecontinue"), number);
}

void GameContainer::Titlecontinuefun(Event&) {
  show(find("mcLang"), false);
  show(find("Titlecontinue"), false);
  LanguageFun();
}

void GameContainer::LanguageFun() {
  sharedobj->setText("languge", languge);
  showTextsInLanguage();
  const std::string scene = currentScene();
  auto apply = [this](std::initializer_list<const char*> paths) {
    for (const char* path : paths) applyLanguage(find(path));
  };
  if (scene == "start") {
    for (const char* path : kTitleTexts) applyLanguage(find(path));
  } else if (scene == "inst") {
    apply({"backbtn", "inst1", "inst2"});
  } else if (scene == "zoom61" || scene == "zoom62") {
    if (Clip* skip = find("mcSkip"); skip && skip->currentFrame() <= 2)
      applyLanguage(find("mcSkip.txt1"));
    apply({"skip_btn"});
  } else if (scene == "cong") {
    apply({"congUI.fgameCong.achivetxt1", "congUI.fgameCong.achivetxt2",
           "congUI.fgameCong.achivetxt3"});
  }
  showNotSavingNotice();
}

}  // namespace latchkey::engine
