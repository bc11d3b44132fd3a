#include "games/g3/g3_art_names.hpp"

#include <algorithm>

#include "games/g3/g3_config.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

std::string numbered(const std::string& prefix, int n) {
  return prefix + std::to_string(n);
}

// Every scene that shows the clip: its close-up or view, and the room holding a copy.
std::vector<std::string> scenesOf(const std::string& clip) {
  std::vector<std::string> scenes;
  for (const auto& [name, scene] : g3ClipScenes())
    if (name == clip) scenes.push_back(scene);
  for (const Room& room : g3Rooms())
    if (std::count(room.sceneClips.begin(), room.sceneClips.end(), clip))
      scenes.push_back(room.label);
  return scenes;
}

// The close-up or view of the clip alone, where its lock button or meter lies.
std::string ownSceneOf(const std::string& clip) {
  for (const auto& [name, scene] : g3ClipScenes())
    if (name == clip) return scene;
  return {};
}

std::vector<ArtName> build() {
  std::vector<ArtName> names;
  auto add = [&](const std::string& scene, const std::string& path, const std::string& label = {}) {
    ArtName name{scene, path, label};
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  auto inScenesOf = [&](const std::string& clip, const std::string& path,
                        const std::string& label = {}) {
    for (const std::string& scene : scenesOf(clip)) add(scene, path, label);
  };

  for (const engine::SceneEntry& scene : g3Scenes()) add(scene.label, "");
  add("zoom61", "");
  add("zoom62", "");
  for (const Room& room : g3Rooms()) {
    for (const HideRule& rule : room.hides)
      for (const std::string& hidden : rule.hidden) add(room.label, hidden);
    for (const std::string& clip : room.sceneClips) add(room.label, clip);
  }
  for (const auto& [clip, scene] : g3ClipScenes()) add(scene, clip);

  for (const auto& [item, scene] : g3FreeObjectScenes()) add(scene, numbered("obj", item));
  for (const engine::Pickup& pickup : g3Pickups())
    if (!pickup.holder.empty())
      inScenesOf(pickup.holder, pickup.holder + "." + numbered("obj", pickup.item));

  for (const engine::DropRule& rule : g3DropRules()) {
    add(rule.scene, rule.target);
    for (const std::string& part : rule.parts) inScenesOf(rule.target, rule.target + "." + part);
  }
  for (const engine::DialLockRule& lock : g3DialLocks()) {
    inScenesOf(lock.clip, lock.clip, lock.label);
    for (int k = 1; k < int(lock.answer->size()); ++k)
      inScenesOf(lock.clip, lock.clip + "." + numbered(lock.prefix, k));
    add(ownSceneOf(lock.clip), "lock1");
  }
  for (const engine::ClickMoveRule& move : g3ClickMoves())
    inScenesOf(move.clip, move.clip, move.label);
  for (const ClickPuzzleButtons& puzzle : g3ClickPuzzleButtons()) {
    for (int n = 1; n <= puzzle.buttons; ++n)
      inScenesOf(puzzle.clip, puzzle.clip + "." + numbered("q", n));
    add(ownSceneOf(puzzle.clip), "loadMc1");
  }
  add("iner6", "in6");
  add("iner6", "in6.i1");
  add("iner6", "in6.i2");

  for (const char* scene : {"zoom61", "zoom62"})
    for (const char* path : {"skip_btn", "reset_btn", "hint_btn", "mcSkip", "mcSkip.txt1",
                             "mcSkip.btn1", "mcSkip.btn2"})
      add(scene, path);
  add("zoom61", "puzz61");
  for (int k = 1; k <= kLineNodes; ++k) add("zoom61", numbered("puzz61.i", k));
  for (int k = 1; k <= kLines; ++k) add("zoom61", numbered("puzz61.l", k));
  add("zoom62", "puzz62");
  for (int k = 1; k <= kOrderButtons; ++k) add("zoom62", numbered("puzz62.q", k));
  add("zoom62", "puzz62.l1");
  return names;
}

}  // namespace

const std::vector<ClickPuzzleButtons>& g3ClickPuzzleButtons() {
  static const std::vector<ClickPuzzleButtons> buttons{
      {"zm23", 5}, {"zm25", 2}, {"zm26", 2}, {"zm28", 16}, {"zm30", 9}, {"zm36", 4},
  };
  return buttons;
}

const std::vector<ArtName>& g3ArtNames() {
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g3
