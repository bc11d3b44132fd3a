#include "launcher/home_menu.hpp"

#include "engine/core/game_module.hpp"
#include "launcher/ad_clip.hpp"
#include "launcher/launcher.hpp"
#include "launcher/link_clip.hpp"
#include "launcher/load_problem.hpp"

namespace latchkey::launcher {

struct HomeMenu::Game {
  const char* module;
  const char* label;
  std::unique_ptr<ModuleHolder> HomeMenu::*holder;
  void (HomeMenu::*homeAction)(Event&);
};

const HomeMenu::Game HomeMenu::kGames[3] = {
    {"G1", "s1", &HomeMenu::myLoader, &HomeMenu::homefun1},
    {"G2", "s2", &HomeMenu::my2ndLoader, &HomeMenu::homefun2},
    {"G3", "s3", &HomeMenu::my3rdLoader, &HomeMenu::homefun3},
};

HomeMenu::HomeMenu(Clip& gameMc, Launcher& root) : gameMc(gameMc), root_(root) {
  gameMc.setFrameAction(1, [this] { entryFrame(); });
  gameMc.setFrameAction(*gameMc.frameOfLabel("start"), [this] { startFrame(); });
  for (const Game& game : kGames)
    gameMc.setFrameAction(*gameMc.frameOfLabel(game.label), [this, &game] { gameFrame(game); });
}

std::optional<std::string> HomeMenu::openModule() const {
  for (const Game& game : kGames)
    if (const auto& holder = this->*game.holder; holder && holder->module()) return game.module;
  return std::nullopt;
}

LoadedModule* HomeMenu::openGame() const {
  for (const Game& game : kGames)
    if (const auto& holder = this->*game.holder; holder && holder->module())
      return holder->module();
  return nullptr;
}

void HomeMenu::entryFrame() {
  ad_val = true;
  gameMc.gotoAndStop("start");
}

void HomeMenu::startFrame() {
  gameMc.stop();
  myLoader = newHolder();
  my2ndLoader = newHolder();
  my3rdLoader = newHolder();
  gameMc.child("b1")->on(EventType::Touch, this, &HomeMenu::Firstload);
  gameMc.child("b2")->on(EventType::Touch, this, &HomeMenu::Secondload);
  gameMc.child("b3")->on(EventType::Touch, this, &HomeMenu::Thirdload);
  bindLinkClip(*gameMc.child("makerLogo"), [this](Event& e) { logofun(e); });
  bindLinkClip(*gameMc.child("storeBadge"), [this](Event& e) { logofun2(e); });
  root_.languageMenu().bind(gameMc);
}

void HomeMenu::gameFrame(const Game& game) {
  Clip& home = *gameMc.child("home");
  home.on(EventType::Touch, this, game.homeAction);
  gameMc.child("m1")->addChild((this->*game.holder)->clipPtr());
  bindAdClip(
      *gameMc.child("adMc"), home, [this] { return ad_val; }, root_.ads(), root_.pausePanel());
}

void HomeMenu::Firstload(Event&) {
  loader1();
}

void HomeMenu::Secondload(Event&) {
  loader2();
}

void HomeMenu::Thirdload(Event&) {
  loader3();
}

void HomeMenu::loader1() {
  loadGame(kGames[0]);
}

void HomeMenu::loader2() {
  loadGame(kGames[1]);
}

void HomeMenu::loader3() {
  loadGame(kGames[2]);
}

void HomeMenu::loadGame(const Game& game) {
  auto& holder = this->*game.holder;
  holder = newHolder();
  holder->load(game.module,
               [this, &holder](Clip::Ptr moduleRoot) { loading(moduleRoot, holder->failure()); });
  gameMc.gotoAndStop(game.label);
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

void HomeMenu::homefun1(Event&) {
  closeGame(kGames[0]);
}

void HomeMenu::homefun2(Event&) {
  closeGame(kGames[1]);
}

void HomeMenu::homefun3(Event&) {
  closeGame(kGames[2]);
}

void HomeMenu::closeGame(const Game& game) {
  auto& holder = this->*game.holder;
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
  return std::make_unique<ModuleHolder>(
      services.modules, ModuleServices{services.stage, services.scheduler, services.browser,
                                       services.assetsDir, root_.language()});
}

}  // namespace latchkey::launcher
