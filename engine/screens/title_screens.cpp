// The screens before play: the intro, the title screen with its new-game or continue
// choice, and the instructions.
#include "engine/core/game_container.hpp"
#include "engine/core/screen_wiring.hpp"
#include "engine/hud/game_links.hpp"
#include "engine/sound/game_music.hpp"
#include "platform/art/library.hpp"

namespace latchkey::engine {
namespace {

// Play-style buttons show their localised frame and take touches as one piece.
void setUpButton(Clip* button, EventType type, GameContainer& game,
                 void (GameContainer::*handler)(Event&)) {
  if (!button) return;
  button->stop();
  // Without this a touch could land on a clip inside the button instead of the button, which
  // carries the handler.
  button->setChildrenTakeInput(false);
  wire(button, type, game, handler);
}

// The prompt has its own btnPlay and btnContinue, named like the title's. Looking them up as its
// children keeps the two pairs apart; the result is null while there is no prompt.
Clip* promptChild(const GameContainer& game, const char* name) {
  return game.mc_Indication ? game.mc_Indication->child(name) : nullptr;
}

// Every showing of the title makes a new prompt; the one before must not pile up beneath.
void replacePrompt(GameContainer& game) {
  if (game.mc_Indication) game.mc_Indication->removeFromParent();
  game.mc_Indication = game.services().library.create("fgameIndicationUI", "mc_Indication");
  if (game.mc_Indication) game.gameMc->addChild(game.mc_Indication);
}

void startNewGame(GameContainer& game) {
  // Progress is cleared before the scene changes, so the language that LanguageFun stores for the
  // instructions is written after the clearing.
  game.resets();
  game.clearStore();
  game.goToScene("inst");
}

}  // namespace

void GameContainer::addHandler() {
  playTitleMusic(*this);
  showbanner();
  wire(find("ZORB"), EventType::Press, *this,
       config().logoOpensOwnPlayPage ? &GameContainer::moregameclickfun2
                                     : &GameContainer::moregameclickfun);
  // The intro moves on to the title by itself when its timeline reaches the last frame.
  if (Clip* intro = find("mcContinue"))
    intro->setFrameAction(intro->totalFrames(), [this] { stopContinue(); });
}

void GameContainer::stopContinue() {
  goToScene("start");
}

void GameContainer::startHandler() {
  playTitleMusic(*this);
  // The shared title art carries each game's own name from its settings.
  if (Clip* title = find("title.titleText"))
    title->setText(services_.settings.text(game_setting::kTitle));
  wire(find("android"), EventType::Touch, *this, &GameContainer::androidfun);
  sharedfun();
  // The new prompt has to be in place before LangFun runs below, because LangFun also sets the
  // language frames of the prompt's clips, found by paths such as `mc_Indication.btnPlay`.
  replacePrompt(*this);
  show(find("mcLang"), false);
  show(find("Titlecontinue"), false);
  show(mc_Indication.get(), false);
  setUpButton(find("btnPlay"), EventType::Press, *this, &GameContainer::btnPlayclickfun);
  Clip* continueButton = find("btnContinue");
  if (!saved()) {
    LangFun();
    resets();
    show(continueButton, false);
  } else {
    sharedfun();
    LangFun();
    show(continueButton, true);
    wire(continueButton, EventType::Press, *this, &GameContainer::btnContinueclickfun);
  }
  wireShareButtons(*gameMc, *this);
  wire(find("mcMoreGames"), EventType::Press, *this, &GameContainer::moregameclickfun);
}

// With nothing saved, play starts a new game straight away. With a save it only opens the prompt,
// where the player either confirms the new game, which clears the save, or continues.
void GameContainer::btnPlayclickfun(Event&) {
  show(mc_Indication.get(), false);
  unwire(find("btnPlay"), EventType::Press, *this, &GameContainer::btnPlayclickfun);
  if (!saved()) {
    startNewGame(*this);
    return;
  }
  show(mc_Indication.get(), true);
  wire(promptChild(*this, "btnPlay"), EventType::Press, *this, &GameContainer::btnPlayclickfun1);
  wire(promptChild(*this, "btnContinue"), EventType::Press, *this,
       &GameContainer::btnContinueclickfun);
}

void GameContainer::btnPlayclickfun1(Event&) {
  unwire(promptChild(*this, "btnPlay"), EventType::Press, *this, &GameContainer::btnPlayclickfun1);
  show(mc_Indication.get(), false);
  startNewGame(*this);
}

// Both the title's continue button and the prompt's lead here, so the prompt is hidden in either
// case.
void GameContainer::btnContinueclickfun(Event&) {
  unwire(find("btnContinue"), EventType::Press, *this, &GameContainer::btnContinueclickfun);
  show(mc_Indication.get(), false);
  goToScene("game");
}

void GameContainer::instHandler() {
  playTitleMusic(*this);
  // LanguageFun chooses its clips by the current scene, so it must run while `inst` is showing to
  // reach backbtn, inst1 and inst2.
  LanguageFun();
  setUpButton(find("backbtn"), EventType::Press, *this, &GameContainer::backbtnclickfun);
  wireShareButtons(*gameMc, *this);
  wire(find("android"), EventType::Touch, *this, &GameContainer::androidfun);
}

// Despite its name, this button leads forward: it enters `game`, the same scene that continuing a
// save goes to.
void GameContainer::backbtnclickfun(Event&) {
  unwire(find("backbtn"), EventType::Press, *this, &GameContainer::backbtnclickfun);
  goToScene("game");
}

}  // namespace latchkey::engine
