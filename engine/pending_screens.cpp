// Stand-ins until this area's real definitions land; each is removed as its real one arrives.
#include "engine/game_container.hpp"

namespace latchkey::engine {

// Defines the language array and gives the title, language, game, pause, link and ending screens
// methods that do nothing. The array holds 21 empty strings, so indexes 0 to 20 are valid and each
// reads as empty text. Apart from the array, only `timeText` and `ratingFor` yield a value, and
// neither looks at its argument.
const std::array<std::string, 21> GameContainer::LanguageArray{};

void GameContainer::addHandler() {}
void GameContainer::stopContinue() {}
void GameContainer::startHandler() {}
void GameContainer::instHandler() {}
void GameContainer::LangFun() {}
void GameContainer::selectLanguageFun(Event&) {}
void GameContainer::Titlecontinuefun(Event&) {}
void GameContainer::LanguageFun() {}
void GameContainer::btnPlayclickfun(Event&) {}
void GameContainer::btnPlayclickfun1(Event&) {}
void GameContainer::btnContinueclickfun(Event&) {}
void GameContainer::backbtnclickfun(Event&) {}
// Being const, it may be called on a const game; the clip passed in keeps its text.
void GameContainer::applyLanguage(Clip*) const {}
void GameContainer::gameHandler() {}
// Starts no timer and changes no scene, so a caller sees the same state before and after.
void GameContainer::startgame() {}
void GameContainer::interaction() {}
void GameContainer::timerfun() {}
void GameContainer::pauseGame(Event&) {}
void GameContainer::resetpause(Event&) {}
void GameContainer::soundreset() {}
void GameContainer::infrmfun(Event&) {}
void GameContainer::infrmfun1(Event&) {}
void GameContainer::fbfun(Event&) {}
void GameContainer::closefun(Event&) {}
void GameContainer::main() {}
void GameContainer::showbanner() {}
void GameContainer::moregameclickfun(Event&) {}
void GameContainer::moregameclickfun1(Event&) {}
void GameContainer::moregameclickfun2(Event&) {}
void GameContainer::androidfun(Event&) {}
void GameContainer::helpfun(Event&) {}
void GameContainer::WalkThroughfun(Event&) {}
void GameContainer::commentfun(Event&) {}
void GameContainer::google_btnclickfun(Event&) {}
void GameContainer::facebook_btnclickfun(Event&) {}
void GameContainer::twitter_btnclickfun(Event&) {}
// Empty for every count, zero and negative ones included.
std::string GameContainer::timeText(int) {
  return {};
}
void GameContainer::congHandler() {}
void GameContainer::btnClosefun(Event&) {}
void GameContainer::andoidfun1(Event&) {}
void GameContainer::andoidfun2(Event&) {}
void GameContainer::andoidfun3(Event&) {}
void GameContainer::playagnfn(Event&) {}
// The argument is unnamed because the result is 0 whatever is passed.
int GameContainer::ratingFor(int) {
  return 0;
}

}  // namespace latchkey::engine
