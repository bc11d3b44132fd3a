// Moving between scenes: a touch on a hotspot (a clip named after the scene it opens), the
// back buttons of close-ups and inspect views, the sweep of spent items, and the teardown.
#include <algorithm>

#include "engine/core/game_container.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::engine {
namespace {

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

// Rooms, and the aliases that let one scene hold a second hotspot to the same scene.
std::optional<std::string> GameContainer::roomFor(const std::string& name) const {
  const auto& aliases = config().hotspotAliases;
  if (auto alias = aliases.find(name); alias != aliases.end()) return alias->second;
  if (isRoom(name)) return name;
  return std::nullopt;
}

std::optional<std::string> GameContainer::sceneOpenedBy(const std::string& name) const {
  if (name == "downbtn" || name == "closeBtn") return std::nullopt;
  if (std::optional<std::string> room = roomFor(name)) return room;
  if (opensCloseUp(name)) return name;
  return std::nullopt;
}

bool GameContainer::isRoom(std::string_view label) const {
  const std::vector<std::string>& rooms = config().roomNames;
  return std::find(rooms.begin(), rooms.end(), label) != rooms.end();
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
  for (int k = 1; k <= slotCount(); ++k)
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
