#include "engine/core/game_container.hpp"

#include <stdexcept>

#include "engine/sound/game_music.hpp"
#include "engine/sound/sound_panel_controller.hpp"
#include "platform/art/library.hpp"
#include "platform/stage/scroll_bar.hpp"
#include "platform/store/fallback_store.hpp"

namespace latchkey::engine {
namespace {

constexpr const char* kStoreName = "EPISODE1";

// The labels a game's content may handle: rooms, close-ups and inspect views.
bool isContentScene(std::string_view label) {
  auto numbered = [&](std::string_view prefix, int first, int last) {
    if (label.substr(0, prefix.size()) != prefix) return false;
    std::string_view digits = label.substr(prefix.size());
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return false;
    int n = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    return n >= first && n <= last;
  };
  return numbered("main", 1, 5) || numbered("zoom", 1, 48) || numbered("iner", 1, 16);
}

}  // namespace

GameContainer::GameContainer(EngineServices services, GameConfig config)
    : tweens(services.scheduler), services_(std::move(services)), config_(std::move(config)) {
  strInventoryObject = config_.itemNames;
  for (const std::string& name : config_.progressVariables) variables_.emplace(name, 0);
  openStore();
  addGameMusic(*this);
  mcGamePlayUI = services_.library.create("fGamePlayUI", "mcGamePlayUI");
  hideTooltip();
  containerClip_ = Clip::createEmpty("gamecontainer");
  gameMc = services_.library.create("gameMc", "gameMc");
  if (!gameMc) throw std::runtime_error(config_.moduleName + ": the library has no gameMc");
  containerClip_->addChild(gameMc);
  startInPlayersLanguage();
  init();
  showNotSavingNotice();
}

GameContainer::~GameContainer() = default;

void GameContainer::openStore() {
  auto store = std::make_unique<FallbackStore>(services_.savesDir, config_.moduleName, kStoreName);
  store->onSavingStopped([this] { showNotSavingNotice(); });
  store_ = store.get();
  sharedobj = std::move(store);
}

void GameContainer::init() {
  main();
  gameMc->stop();
  gameMc->setFrameAction(1, [this] { gameHandler1(); });
}

void GameContainer::gameHandler1() {
  bindSceneHandlers();
  // A scene labelled on frame 1 took the builder's place there; this showing counts for it.
  if (gameMc->currentFrame() == 1)
    if (SceneHandler handler = handlerFor(gameMc->labelOfCurrentFrame())) handler();
}

GameContainer::SceneHandler GameContainer::handlerFor(const std::string& label) {
  if (label == "add") return [this] { addHandler(); };
  if (label == "start") return [this] { startHandler(); };
  if (label == "inst") return [this] { instHandler(); };
  if (label == "game") return [this] { gameHandler(); };
  if (label == "cong") return [this] { congHandler(); };
  if (label == "zoom61") return [this] { zoom61Handler(); };
  if (label == "zoom62") return [this] { zoom62Handler(); };
  if (!isContentScene(label)) return {};
  std::map<std::string, SceneHandler> content = contentHandlers();
  auto it = content.find(label);
  return it == content.end() ? SceneHandler{} : it->second;
}

bool GameContainer::resumable(std::string_view label) {
  if (!gameMc->frameOfLabel(label)) return false;
  if (label == "zoom61" || label == "zoom62") return true;
  // Rooms and close-ups record themselves; inspect views and the screens around play do not.
  if (!isContentScene(label) || label.substr(0, 4) == "iner") return false;
  return handlerFor(std::string(label)) != nullptr;
}

void GameContainer::bindSceneHandlers() {
  for (const FrameLabel& label : gameMc->labels())
    if (SceneHandler handler = handlerFor(label.name))
      gameMc->setFrameAction(label.frame, std::move(handler));
}

std::vector<std::string> GameContainer::knownScenes() {
  std::vector<std::string> known;
  for (const FrameLabel& label : gameMc->labels())
    if (handlerFor(label.name)) known.push_back(label.name);
  return known;
}

void GameContainer::enablefalse() {
  inputLocked_ = true;
  gameMc->setTakesInput(false);
  gameMc->setChildrenTakeInput(false);
}

void GameContainer::enabletrue() {
  inputLocked_ = false;
  gameMc->setTakesInput(true);
  gameMc->setChildrenTakeInput(true);
}

void GameContainer::goToScene(std::string_view label) {
  gameMc->gotoAndStop(label);
}

std::string GameContainer::currentScene() const {
  return gameMc->labelOfCurrentFrame();
}

void GameContainer::recordScene(std::optional<std::string> backRoom) {
  currentlabel = currentScene();
  sharedobj->setText("labelname", currentlabel);
  writeSavedMarker();
  showNotSavingNotice();
  if (backRoom) backFrame = *backRoom;
}

Clip* GameContainer::find(std::string_view path) const {
  return gameMc->find(path);
}

}  // namespace latchkey::engine
