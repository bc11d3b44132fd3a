// The play set-up: the HUD and its buttons, the like-page popup, the pause and info
// panels, and the start of play at the scene where it resumes.
#include "engine/core/game_container.hpp"
#include "engine/core/screen_wiring.hpp"
#include "engine/hud/game_links.hpp"
#include "engine/sound/sound_panel_controller.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/web/browser.hpp"

namespace latchkey::engine {
namespace {

Clip* hud(const GameContainer& game, const char* name) {
  return game.mcGamePlayUI ? game.mcGamePlayUI->child(name) : nullptr;
}

void wireLikePopup(GameContainer& game) {
  Clip* popup = game.find("Fbmc");
  if (!popup) return;
  popup->setVisible(game.fbseen < 1);
  game.applyLanguage(popup->child("txt"));
  wire(popup->child("Fb_like"), EventType::Press, game, &GameContainer::fbfun);
  wire(popup->child("Cbtn"), EventType::Press, game, &GameContainer::closefun);
}

void placeZoomOverlay(GameContainer& game) {
  Clip* holder = game.find("zoomUI");
  Clip::Ptr overlay = game.services().library.create("fgameZoom", "fgameZoom");
  if (holder && overlay) holder->addChild(std::move(overlay));
}

// Whatever the button opens, its caption is in the player's language.
void wireHelpButton(GameContainer& game) {
  Clip* help = game.find("helpbtn");
  if (game.config().helpOpensWalkthrough)
    wire(help, EventType::Press, game, &GameContainer::WalkThroughfun);
  else
    wire(help, EventType::Press, game, &GameContainer::helpfun);
  game.applyLanguage(help);
}

// Each play start gets a fresh panel and controller; the old panel leaves the timeline.
void startSoundPanel(GameContainer& game) {
  Clip::Ptr panel = game.services().library.create("fgamesoundUI", "_soundmc");
  if (!panel) return;
  if (game._soundmc) game._soundmc->removeFromParent();
  game._soundmc = panel;
  game.gameMc->addChild(panel);
  // The new controller knows nothing of the old one's loop, which would play on beside its own.
  if (game.soundMc) game.services().sound.stop(game.soundMc->background());
  game.soundMc = std::make_unique<SoundPanelController>();
  game.soundMc->init(std::move(panel), game);
}

void dismissLikePopup(GameContainer& game) {
  game.fbseen = 1;
  game.sharedobj->setInteger("fbseen", game.fbseen);
  show(game.find("Fbmc"), false);
}

}  // namespace

void GameContainer::gameHandler() {
  wireLikePopup(*this);
  if (Clip* holder = find("mcGamePlayUiContainer"); holder && mcGamePlayUI)
    holder->addChild(mcGamePlayUI);
  if (Clip* pause = find("pauseMc")) pause->stop();
  placeZoomOverlay(*this);
  showFrame(hud(*this, "mcNewGameInfo"), 1);
  showFrame(hud(*this, "btnMute"), 1);
  wire(hud(*this, "btnMute"), EventType::Touch, *this, &GameContainer::soundActions);
  wire(hud(*this, "android"), EventType::Touch, *this, &GameContainer::androidfun);
  wire(find("ZORB"), EventType::Press, *this,
       config().hudLogoOpensSiblingApp ? &GameContainer::moregameclickfun1
                                       : &GameContainer::moregameclickfun);
  wireHelpButton(*this);
  showFrame(hud(*this, "pausebut"), 1);
  showFrame(find("infrm_btn"), 1);
  wire(find("infrm_btn"), EventType::Touch, *this, &GameContainer::infrmfun);
  showFrame(hud(*this, "WalkThroughMc"), 1);
  showFrame(hud(*this, "commentMc"), 1);
  wire(hud(*this, "WalkThroughMc"), EventType::Touch, *this, &GameContainer::WalkThroughfun);
  wire(hud(*this, "commentMc"), EventType::Touch, *this, &GameContainer::commentfun);
  if (mcGamePlayUI) wireShareButtons(*mcGamePlayUI, *this);
  startgame();
}

void GameContainer::startgame() {
  ScrollbarContentExampleView();
  backFrame.clear();
  lastFrame.clear();
  lastobj.clear();
  bgsoundon = true;
  effctsound = true;
  startSoundPanel(*this);
  inventaryitemcount = slotCount();
  interaction();
  hideinventary();
  inerwindowfun();
  gameMc->on(EventType::Touch, this, &GameContainer::zoomFun);
  goToScene(currentlabel);
  // Play resumed in a close-up or mini-puzzle must not show the room notice over its content,
  // as arriving there through a hotspot would not.
  showRoomPieces(isRoom(currentlabel));
}

void GameContainer::interaction() {
  // One play timer at a time, however often play starts.
  services().scheduler.cancel(playTimer);
  playTimer = services().scheduler.every(services().scope, 1000, [this] { timerfun(); });
  if (Clip* text = hud(*this, "timeText"); text && !saved()) text->setText("0:0");
  wire(hud(*this, "btnMute"), EventType::Touch, *this, &GameContainer::soundActions);
  wire(hud(*this, "pausebut"), EventType::Press, *this, &GameContainer::pauseGame);
}

void GameContainer::pauseGame(Event&) {
  pausevar = true;
  Clip* panel = find("pauseMc");
  showFrame(panel, 2);
  showFrame(find("pauseMc.resume1"), 2);
  services().sound.stopAll();
  wire(find("pauseMc.MC"), EventType::Touch, *this, &GameContainer::resetpause);
}

void GameContainer::resetpause(Event&) {
  showFrame(find("pauseMc.resume1"), 1);
  unwire(find("pauseMc.MC"), EventType::Touch, *this, &GameContainer::resetpause);
  showFrame(find("pauseMc"), 1);
  soundreset();
}

void GameContainer::soundreset() {
  pausevar = false;
  if (soundMc) soundMc->Soundinit();
}

void GameContainer::infrmfun(Event&) {
  Clip* panel = find("infrm_btn");
  if (!panel) return;
  if (panel->currentFrame() == 1) {
    panel->gotoAndStop(2);
    wire(panel, EventType::Touch, *this, &GameContainer::infrmfun1);
  }
  applyLanguage(panel->child("inform1"));
}

void GameContainer::infrmfun1(Event&) {
  Clip* panel = find("infrm_btn");
  unwire(panel, EventType::Touch, *this, &GameContainer::infrmfun1);
  showFrame(panel, 1);
}

void GameContainer::fbfun(Event&) {
  dismissLikePopup(*this);
  services().browser.open(services().settings.url(game_setting::kFacebookPage));
}

void GameContainer::closefun(Event&) {
  dismissLikePopup(*this);
}

}  // namespace latchkey::engine
