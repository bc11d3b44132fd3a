// The completion screen: the star rating of the play time, the promotion panel of sibling
// apps, and replay, which starts over from the title screen with an empty store.
#include "engine/core/game_container.hpp"
#include "engine/core/screen_wiring.hpp"
#include "engine/hud/game_links.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/web/browser.hpp"

namespace latchkey::engine {
namespace {

// A scene without the panel is left as it is. The panel is made visible here because btnClosefun
// only hides it and does not remove it.
void wirePromotionPanel(GameContainer& game) {
  Clip* panel = game.find("anMc");
  if (!panel) return;
  panel->setVisible(true);
  wire(panel->child("btnClose"), EventType::Press, game, &GameContainer::btnClosefun);
  wire(panel->child("linkbtn1"), EventType::Press, game, &GameContainer::andoidfun1);
  wire(panel->child("linkbtn2"), EventType::Press, game, &GameContainer::andoidfun2);
  wire(panel->child("linkbtn3"), EventType::Press, game, &GameContainer::andoidfun3);
  game.applyLanguage(panel->child("txt1"));
}

// The address comes from the settings under the app's number, 1 to 3. The panel stays open behind
// the browser unless the game's config asks for it to close.
void openSiblingApp(GameContainer& game, int number) {
  game.showbanner();
  if (game.config().promotionLinksClosePanel) show(game.find("anMc"), false);
  game.services().browser.open(game.services().settings.url(game_setting::completionApp(number)));
}

}  // namespace

// The stars are set from timeCount before resets() and clearStore() run, so keep the rating ahead
// of them. Saved progress is emptied as soon as this screen opens, not only on replay. If the
// holder or the panel is missing, the stars are skipped but the reset and the clearing still
// happen.
void GameContainer::congHandler() {
  wirePromotionPanel(*this);
  showbanner();
  Clip* holder = find("congUI");
  Clip::Ptr panel = services().library.create("fgameCong", "fgameCong");
  if (holder && panel) {
    holder->addChild(panel);
    Clip* stars = panel->child("starMc");
    showFrame(stars, 1);
    wire(panel->child("android"), EventType::Touch, *this, &GameContainer::androidfun);
    showFrame(stars, ratingFor(timeCount));
  }
  LanguageFun();
  enabletrue();
  services().sound.stopAll();
  resets();
  clearStore();
  if (panel) wire(panel->child("playagnbtn"), EventType::Touch, *this, &GameContainer::playagnfn);
}

void GameContainer::btnClosefun(Event&) {
  show(find("anMc"), false);
}

void GameContainer::andoidfun1(Event&) {
  openSiblingApp(*this, 1);
}

void GameContainer::andoidfun2(Event&) {
  openSiblingApp(*this, 2);
}

void GameContainer::andoidfun3(Event&) {
  openSiblingApp(*this, 3);
}

// The state and the store are emptied before the scene changes, so the title screen starts from
// the cleared values.
void GameContainer::playagnfn(Event&) {
  resets();
  clearStore();
  goToScene("start");
}

// Up to 15 minutes earns five stars, and each further minute begun costs one, down to a minimum of
// one. The limits are inclusive: 960 seconds gives 4, 961 gives 3, and anything over 1080 gives 1.
int GameContainer::ratingFor(int seconds) {
  if (seconds <= 900) return 5;
  if (seconds <= 960) return 4;
  if (seconds <= 1020) return 3;
  if (seconds <= 1080) return 2;
  return 1;
}

}  // namespace latchkey::engine
