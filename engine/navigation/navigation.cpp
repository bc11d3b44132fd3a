// Moving between scenes: a touch on a hotspot (a clip named after the scene it opens), the
// back buttons of close-ups and inspect views, the sweep of spent items, and the teardown.
#include <map>

#include "engine/core/game_container.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::engine {
namespace {

// Rooms and the aliases that let one scene hold a second hotspot to the same room.
std::optional<std::string> roomFor(const std::string& name) {
  static const std::map<std::string, std::string, std::less<>> aliases{
      {"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}};
  if (auto alias = aliases.find(name); alias != aliases.end()) return alias->second;
  if (GameContainer::isRoom(name)) return name;
  return std::nullopt;
}

bool opensCloseUp(const std::string& name) {
  return name.find("zoom") != std::string::npos && name.front() != 'f';
}

}  // namespace

void GameContainer::zoomFun(Event& e) {
  const std::string name = e.target->name();
  if (name == "downbtn") {
    goToScene(backFrame);
    playsound("arrowsnd");
    showRoomPieces(true);
    if (config().sweepOnDownButton) inerwindowfun();
  } else if (name == "closeBtn") {
    showRoomPieces(true);
    if (Clip* container = find("mcContent.mcContainer"))
      if (Clip* hidden = container->child(lastobj)) hidden->setVisible(true);
    playsound("arrowsnd");
    inerwindowfun();
    playsound("arrowsnd");
    goToScene(lastFrame);
  } else if (std::optional<std::string> room = roomFor(name)) {
    playsound("arrowsnd");
    goToScene(*room);
  } else if (opensCloseUp(name)) {
    goToScene(name);
    playsound("arrowsnd");
    showRoomPieces(false);
  }
}

std::optional<std::string> GameContainer::sceneOpenedBy(const std::string& name) {
  if (name == "downbtn" || name == "closeBtn") return std::nullopt;
  if (std::optional<std::string> room = roomFor(name)) return room;
  if (opensCloseUp(name)) return name;
  return std::nullopt;
}

bool GameContainer::isRoom(std::string_view label) {
  if (label == "main") return true;
  for (int n = 1; n <= 12; ++n)
    if (label == "main" + std::to_string(n)) return true;
  return false;
}

void GameContainer::showRoomPieces(bool show) {
  if (!mcGamePlayUI) return;
  if (Clip* bar = mcGamePlayUI->child("bar")) bar->setVisible(show);
  // The notice that saving has stopped takes the room notice's place.
  for (const char* piece : {"mcNewGameInfo", "mcNewGameInfotxt"})
    if (Clip* clip = mcGamePlayUI->child(piece)) clip->setVisible(show && savingProgress());
}

void GameContainer::inerwindowfun() {
  for (const SweepRule& rule : config().sweepRules)
    if (var(rule.variable) >= 1)
      for (int frame : rule.frames) visiblefalse(frame);
}

void GameContainer::removel() {
  services().sound.stopAll();
  services().scheduler.cancel(playTimer);
  for (int k = 1; k <= kSlotCount; ++k)
    if (Clip* clip = slot(k)) clip->off(EventType::Press, this, &GameContainer::downFun);
  if (mcGamePlayUI) {
    if (Clip* mute = mcGamePlayUI->child("btnMute"))
      mute->off(EventType::Touch, this, &GameContainer::soundActions);
    if (Clip* pause = mcGamePlayUI->child("pausebut"))
      pause->off(EventType::Press, this, &GameContainer::pauseGame);
  }
  Clip& root = services().stage.root();
  root.off(EventType::PointerLeftStage, this, &GameContainer::upFun1);
  root.off(EventType::Release, this, &GameContainer::upFun);
  gameMc->off(EventType::Touch, this, &GameContainer::zoomFun);
}

}  // namespace latchkey::engine
