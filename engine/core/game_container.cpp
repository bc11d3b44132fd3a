/*
 * Sets up one game's container and dispatches its scenes. The constructor checks the config, opens
 * the store, and creates the HUD and timeline; a frame 1 action then binds a handler to each label
 * that has one. When a content scene is shown, its handler records it as its kind asks, passes on
 * the frames to draw ahead and runs the game's wiring. Recording writes the label to the store,
 * which is where resuming gets its scene.
 */
#include "engine/core/game_container.hpp"

#include <stdexcept>

#include "engine/navigation/scene_routes.hpp"
#include "engine/sound/game_music.hpp"
#include "engine/sound/sound_panel_controller.hpp"
#include "platform/art/library.hpp"
#include "platform/stage/scroll_bar.hpp"
#include "platform/store/fallback_store.hpp"

namespace latchkey::engine {
namespace {

constexpr const char* kStoreName = "EPISODE1";

}  // namespace

// The order matters: the store opens before init, and gameMc exists before init touches it.
// Nothing called from here may reach scenes(), because contentScenes is pure virtual until the
// derived class is under construction.
GameContainer::GameContainer(EngineServices services, GameConfig config)
    : tweens(services.scheduler), services_(std::move(services)), config_(std::move(config)) {
  // The config's default of 0 slots is refused, as is 35; slot arrays are sized for kSlotCount,
  // 34.
  if (config_.inventorySlots < 1 || config_.inventorySlots > kSlotCount)
    throw std::invalid_argument(config_.moduleName + ": a bar of " +
                                std::to_string(config_.inventorySlots) + " slots, not 1 to " +
                                std::to_string(kSlotCount));
  if (config_.firstRoom.empty())
    throw std::invalid_argument(config_.moduleName + ": no first room");
  currentlabel = config_.firstRoom;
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

// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs their full definitions.
GameContainer::~GameContainer() = default;

void GameContainer::openStore() {
  auto store = std::make_unique<FallbackStore>(services_.savesDir, config_.moduleName, kStoreName);
  store->onSavingStopped([this] { showNotSavingNotice(); });
  // store_ is a second, non-owning pointer to the object sharedobj owns, taken before the move
  // empties the local. Replacing sharedobj alone would leave it dangling.
  store_ = store.get();
  sharedobj = std::move(store);
}

void GameContainer::init() {
  main();
  gameMc->stop();
  // Binding waits for this action, since it needs the derived game's scene table.
  gameMc->setFrameAction(1, [this] { gameHandler1(); });
}

void GameContainer::gameHandler1() {
  bindSceneHandlers();
  // A scene labelled on frame 1 took the builder's place there; this showing counts for it.
  if (gameMc->currentFrame() == 1)
    if (SceneHandler handler = handlerFor(gameMc->labelOfCurrentFrame())) handler();
}

const std::map<std::string, GameContainer::ContentScene>& GameContainer::scenes() {
  if (!scenes_) scenes_ = contentScenes();
  return *scenes_;
}

// The fixed labels are tested first, so a table row with one of those names is never used. An
// unknown label gives an empty function, which callers test for before binding.
GameContainer::SceneHandler GameContainer::handlerFor(const std::string& label) {
  if (label == "add") return [this] { addHandler(); };
  if (label == "start") return [this] { startHandler(); };
  if (label == "inst") return [this] { instHandler(); };
  if (label == "game") return [this] { gameHandler(); };
  if (label == "cong") return [this] { congHandler(); };
  if (label == "zoom61") return [this] { zoom61Handler(); };
  if (label == "zoom62") return [this] { zoom62Handler(); };
  auto it = scenes().find(label);
  if (it == scenes().end()) return {};
  const ContentScene& scene = it->second;
  // Holds a reference into scenes_, which is filled once; rebuilding that map would break the
  // bound handlers. Recording comes before wire, so the wiring already sees the new currentlabel
  // and, in a close-up, backFrame. An inspect view leaves both as they were.
  return [this, &scene, label] {
    if (scene.kind == SceneKind::Room) recordScene();
    if (scene.kind == SceneKind::CloseUp) recordScene(scene.room);
    drawAheadFrom(label);
    if (scene.wire) scene.wire();
  };
}

const SceneRoutes& GameContainer::sceneRoutes() {
  if (!routes_) routes_ = std::make_unique<SceneRoutes>(*gameMc->symbol(), *this);
  return *routes_;
}

void GameContainer::drawAheadFrom(const std::string& scene) {
  std::vector<int> frames;
  // A link may name a scene the timeline lacks; it has no frame and is skipped.
  for (const SceneLink& link : sceneRoutes().linksFrom(scene))
    if (std::optional<int> frame = gameMc->frameOfLabel(link.scene)) frames.push_back(*frame);
  gameMc->setFramesAhead(std::move(frames));
}

bool GameContainer::isInspectView(const std::string& label) {
  auto it = scenes().find(label);
  return it != scenes().end() && it->second.kind == SceneKind::InspectView;
}

// The mini-puzzles are accepted by name because they have fixed handlers and need no row in the
// scene table.
bool GameContainer::resumable(std::string_view label) {
  if (!gameMc->frameOfLabel(label)) return false;
  if (label == "zoom61" || label == "zoom62") return true;
  // Rooms and close-ups record themselves; inspect views and the screens around play do not.
  auto it = scenes().find(std::string(label));
  return it != scenes().end() && it->second.kind != SceneKind::InspectView;
}

void GameContainer::bindSceneHandlers() {
  for (const FrameLabel& label : gameMc->labels())
    if (SceneHandler handler = handlerFor(label.name))
      gameMc->setFrameAction(label.frame, std::move(handler));
}

// Handlers are made here only to see whether they exist; none is run.
std::vector<std::string> GameContainer::knownScenes() {
  std::vector<std::string> known;
  for (const FrameLabel& label : gameMc->labels())
    if (handlerFor(label.name)) known.push_back(label.name);
  return known;
}

// The lock is a flag, not a count: a single enabletrue undoes any number of these calls.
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

// Reads the label from the timeline, so gameMc must already show the scene. Without a backRoom,
// backFrame keeps its last value: a close-up of room "a" sets it to "a", and entering a room
// afterwards leaves it so.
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
