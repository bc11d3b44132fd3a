#include "games/g2/g2_art_names.hpp"

#include <algorithm>

#include "games/g2/g2_config.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {
namespace {

// Where a free object lies: the close-up that gives item K.
const std::vector<std::pair<int, std::string>> kFreeObjectScenes{
    {1, "zoom1"},   {2, "zoom2"},   {5, "zoom7"},   {8, "zoom10"},  {9, "zoom11"},
    {10, "zoom12"}, {13, "zoom15"}, {16, "zoom19"}, {17, "zoom20"}, {18, "zoom21"},
    {19, "zoom22"}, {20, "zoom23"}, {25, "zoom30"},
};

// The click puzzles: their clip and press order (the buttons run to its highest entry).
const std::vector<std::pair<std::string, const std::vector<int>*>> kClickPuzzles{
    {"zm4_mc", &G2Game::zm4_mcfrmarr},
    {"zm14_mc", &G2Game::zm14_mcfrmarr},
    {"zm29_mc", &G2Game::zm29_mcfrmarr},
};

constexpr int kTurningTiles = 36;
constexpr int kBoardCells = 60;
constexpr int kDirections = 4;

std::string numbered(const std::string& prefix, int n) {
  return prefix + std::to_string(n);
}

// Every scene that shows the clip: its close-up or view, and the room holding a copy.
std::vector<std::string> scenesOf(const std::string& clip) {
  std::vector<std::string> scenes;
  for (const auto& [name, scene] : g2ClipScenes())
    if (name == clip) scenes.push_back(scene);
  for (const Room& room : g2Rooms())
    if (std::count(room.sceneClips.begin(), room.sceneClips.end(), clip))
      scenes.push_back(room.label);
  return scenes;
}

std::string closeUpOf(const std::string& clip) {
  for (const auto& [name, scene] : g2ClipScenes())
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

  for (const SceneEntry& scene : g2Scenes()) add(scene.label, "");
  add("zoom61", "");
  add("zoom62", "");
  for (const Room& room : g2Rooms()) {
    for (const HideRule& rule : room.hides)
      for (const std::string& hidden : rule.hidden) add(room.label, hidden);
    for (const std::string& clip : room.sceneClips) add(room.label, clip);
  }
  for (const auto& [clip, scene] : g2ClipScenes()) add(scene, clip);

  for (const auto& [item, scene] : kFreeObjectScenes) add(scene, numbered("obj", item));
  for (const Pickup& pickup : g2Pickups())
    if (!pickup.holder.empty())
      inScenesOf(pickup.holder, pickup.holder + "." + numbered("obj", pickup.item));

  for (const engine::DropRule& rule : g2DropRules()) {
    add(rule.scene, rule.target);
    for (const std::string& part : rule.parts) inScenesOf(rule.target, rule.target + "." + part);
  }
  for (const DialLockRule& lock : g2DialLocks()) {
    inScenesOf(lock.clip, lock.clip, lock.label);
    for (int k = 1; k < int(lock.answer->size()); ++k)
      inScenesOf(lock.clip, lock.clip + "." + numbered(lock.prefix, k));
    add(closeUpOf(lock.clip), "lock1");
  }
  for (const engine::ClickMoveRule& move : g2ClickMoves())
    inScenesOf(move.clip, move.clip, move.label);
  for (const auto& [clip, order] : kClickPuzzles) {
    int buttons = *std::max_element(order->begin(), order->end());
    for (int n = 1; n <= buttons; ++n) inScenesOf(clip, clip + "." + numbered("q", n));
    add(closeUpOf(clip), "loadMc1");
  }
  for (const CollectionView& view : g2CollectionViews())
    for (int k = 1; k <= int(view.parts.size()); ++k) add(view.view, numbered("i", k));

  add("zoom61", "puzz61");
  for (int k = 1; k <= kTurningTiles; ++k) add("zoom61", numbered("puzz61.n", k));
  add("zoom62", "puzz62");
  for (int k = 1; k <= kBoardCells; ++k) add("zoom62", numbered("puzz62.q", k));
  for (int d = 1; d <= kDirections; ++d) add("zoom62", numbered("puzz62.h", d));
  return names;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& g2ClipScenes() {
  static const std::vector<std::pair<std::string, std::string>> scenes{
      {"zm4_mc", "zoom4"},   {"zm6_mc", "zoom6"},   {"zm8_mc", "zoom8"},   {"zm9_mc", "zoom9"},
      {"zm13_mc", "zoom13"}, {"zm14_mc", "zoom14"}, {"zm16_mc", "zoom16"}, {"zm18_mc", "zoom18"},
      {"zm24_mc", "zoom24"}, {"zm26_mc", "zoom26"}, {"zm27_mc", "zoom27"}, {"zm29_mc", "zoom29"},
      {"zm32_mc", "zoom32"}, {"zm33_mc", "zoom33"}, {"in1_mc", "iner1"},
  };
  return scenes;
}

const std::vector<ArtName>& g2ArtNames() {
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g2
