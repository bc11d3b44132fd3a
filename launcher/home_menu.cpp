/*
 * Runs the menu as a timeline whose frame actions do the work. The entry frame passes to "start",
 * which gives each game a new holder and wires the buttons; a touch then starts the load and jumps
 * to the game's frame, where the holder's clip is placed. When the load completes, the module's
 * own timeline is started or a problem clip is shown. Home undoes all this and jumps back to
 * "start". Handlers refer to the entries of games_ directly, so those must stay where they are.
 */
#include "launcher/home_menu.hpp"

#include "engine/core/game_module.hpp"
#include "launcher/ad_clip.hpp"
#include "launcher/launcher.hpp"
#include "launcher/link_clip.hpp"
#include "launcher/load_problem.hpp"
#include "platform/art/library.hpp"

namespace latchkey::launcher {

HomeMenu::HomeMenu(Clip& gameMc, Launcher& root, const std::vector<MenuGame>& games)
    : gameMc(gameMc), root_(root) {
  games_.reserve(games.size());
  for (const MenuGame& game : games) {
    // A missing button or label is refused here, because startFrame and the frame actions bound
    // below dereference them unchecked.
    if (!gameMc.child(game.button))
      throw ArtError("the menu has no button " + game.button + " for " + game.module);
    if (!gameMc.frameOfLabel(game.frame))
      throw ArtError("the menu has no frame " + game.frame + " for " + game.module);
    games_.push_back({game, nullptr});
  }
  gameMc.setFrameAction(1, [this] { entryFrame(); });
  gameMc.setFrameAction(*gameMc.frameOfLabel("start"), [this] { startFrame(); });
  for (Game& game : games_)
    gameMc.setFrameAction(*gameMc.frameOfLabel(game.menu.frame),
                          [this, &game] { gameFrame(game); });
}

std::optional<std::string> HomeMenu::openModule() const {
  // Having a holder proves nothing, since "start" gives every game one; the game is open only once
  // its holder has a module.
  for (const Game& game : games_)
    if (game.holder && game.holder->module()) return game.menu.module;
  return std::nullopt;
}

bool HomeMenu::showingGame() const {
  const std::string label = gameMc.currentLabel();
  for (const Game& game : games_)
    if (label == game.menu.frame) return true;
  return false;
}

LoadedModule* HomeMenu::openGame() const {
  for (const Game& game : games_)
    if (game.holder && game.holder->module()) return game.holder->module();
  return nullptr;
}

void HomeMenu::entryFrame() {
  ad_val = true;
  gameMc.gotoAndStop("start");
}

void HomeMenu::startFrame() {
  gameMc.stop();
  for (Game& game : games_) {
    game.holder = newHolder();
    gameMc.child(game.menu.button)
        ->on(EventType::Touch, HandlerKey::named(this, "load"),
             [this, &game](Event&) { loadGame(game); });
  }
  bindLinkClip(*gameMc.child("makerLogo"), [this](Event& e) { logofun(e); });
  bindLinkClip(*gameMc.child("storeBadge"), [this](Event& e) { logofun2(e); });
  root_.languageMenu().bind(gameMc);
  root_.music().play();
}

void HomeMenu::gameFrame(Game& game) {
  Clip& home = *gameMc.child("home");
  // One home action at a time: the one of the game shown.
  home.on(EventType::Touch, HandlerKey::named(this, "home"),
          [this, &game](Event&) { closeGame(game); });
  // The clip is placed without waiting for the module, so loadGame must have filled the holder
  // before this frame runs.
  gameMc.child("m1")->addChild(game.holder->clipPtr());
  bindAdClip(
      *gameMc.child("adMc"), home, [this] { return ad_val; }, root_.ads(), root_.pausePanel());
}

void HomeMenu::loadGame(Game& game) {
  auto& holder = game.holder;
  root_.music().stop();
  holder = newHolder();
  // The captured reference is to the holder slot in games_, not to the local name, so it outlives
  // this call. On failure, loading() puts its clip in "m1", which is why the game's frame has to
  // be showing by the time the load completes.
  holder->load(game.menu.module,
               [this, &holder](Clip::Ptr moduleRoot) { loading(moduleRoot, holder->failure()); });
  gameMc.gotoAndStop(game.menu.frame);
}

void HomeMenu::loading(const Clip::Ptr& moduleRoot, const std::string& failure) {
  mclip = moduleRoot;
  // A module that could not be made leaves the container empty but for what went wrong;
  // home still returns.
  if (!mclip) {
    loadProblem_ = makeLoadProblem(failure, root_.library().translations());
    gameMc.child("m1")->addChild(loadProblem_);
    return;
  }
  // A module whose root lacks either clip is left as it loaded, with mclip still held until
  // closeGame releases it.
  Clip* engine = mclip->child("gamecontainer");
  Clip* timeline = engine ? engine->child("gameMc") : nullptr;
  if (!timeline) return;
  // A saved game resumes where it was left, as the title screen's continue would: starting
  // the variables afresh while the bar comes back from the store would let items be
  // collected twice and overwrite the saved progress.
  if (auto* game = dynamic_cast<engine::GameModule*>(openGame())) {
    engine::GameContainer& container = game->container();
    if (container.saved()) container.sharedfun();
  }
  timeline->gotoAndStop("game");
  if (Clip* likePopup = timeline->child("Fbmc")) likePopup->setVisible(false);
}

void HomeMenu::closeGame(Game& game) {
  auto& holder = game.holder;
  // The order matters from here on. The module's music wish is read while the module still exists,
  // and the clip leaves "m1" before its holder goes. The jump comes last because "start" fills the
  // emptied slot again and plays the music.
  if (LoadedModule* module = holder->module()) root_.music().setWanted(module->musicWanted());
  gameMc.child("m1")->removeChild(&holder->clip());
  holder->unload();
  holder.reset();
  if (root_.services().onGameClosed) root_.services().onGameClosed();
  if (loadProblem_) loadProblem_->removeFromParent();
  loadProblem_.reset();
  // The module's clips must not outlive the module that handles their events.
  mclip.reset();
  gameMc.gotoAndStop("start");
}

void HomeMenu::logofun(Event&) {
  root_.services().browser.open(root_.settings().website);
}

void HomeMenu::logofun2(Event&) {
  root_.services().browser.open(root_.settings().developerPage);
}

std::unique_ptr<ModuleHolder> HomeMenu::newHolder() const {
  const LauncherServices& services = root_.services();
  // The language is passed when a holder is made, and loadGame makes one at the touch, so a game
  // gets the language confirmed last on the menu.
  return std::make_unique<ModuleHolder>(
      services.modules, ModuleServices{services.stage, services.scheduler, services.browser,
                                       services.assetsDir, root_.language()});
}

}  // namespace latchkey::launcher
