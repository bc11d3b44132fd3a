#include "games/g1/g1_art_names.hpp"

#include <algorithm>

#include "games/g1/g1_config.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {
namespace {

// Inspect views and close-ups holding each scene clip; rooms are added from their tables.
const std::vector<std::pair<std::string, std::string>> kClipScenes{
    {"zm2_mc", "zoom2"},   {"zm3_mc", "zoom3"},   {"zm4_mc", "zoom4"},   {"zm9_mc", "zoom9"},
    {"zm10_mc", "zoom10"}, {"zm11_mc", "zoom11"}, {"zm12_mc", "zoom12"}, {"zm14_mc", "zoom14"},
    {"zm16_mc", "zoom16"}, {"zm18_mc", "zoom18"}, {"zm20_mc", "zoom20"}, {"zm21_mc", "zoom21"},
    {"zm25_mc", "zoom25"}, {"zm27_mc", "zoom27"}, {"zm29_mc", "zoom29"}, {"zm34_mc", "zoom34"},
    {"zm36_mc", "zoom36"}, {"zm39_mc", "zoom39"}, {"in3_mc", "iner3"},   {"in4_mc", "iner4"},
    {"in5_mc", "iner5"},   {"in6_mc", "iner6"},
};

// Where a free object lies: the close-up that gives item K.
const std::vector<std::pair<int, std::string>> kFreeObjectScenes{
    {1, "zoom1"},   {5, "zoom5"},   {6, "zoom6"},   {7, "zoom7"},   {8, "zoom8"},
    {13, "zoom13"}, {16, "zoom17"}, {18, "zoom19"}, {21, "zoom22"}, {22, "zoom23"},
    {23, "zoom24"}, {25, "zoom26"}, {27, "zoom28"}, {30, "zoom31"}, {31, "zoom32"},
    {32, "zoom33"}, {34, "zoom35"}, {36, "zoom37"}, {37, "zoom38"},
};

std::string numbered(const std::string& prefix, int n) {
  return prefix + std::to_string(n);
}

// Every scene that shows the clip: its close-up or view, and the room holding a copy.
std::vector<std::string> scenesOf(const std::string& clip) {
  std::vector<std::string> scenes;
  for (const auto& [name, scene] : kClipScenes)
    if (name == clip) scenes.push_back(scene);
  for (const Room& room : g1Rooms())
    if (std::count(room.sceneClips.begin(), room.sceneClips.end(), clip))
      scenes.push_back(room.label);
  return scenes;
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

  for (const SceneEntry& scene : g1Scenes()) add(scene.label, "");
  add("zoom61", "");
  add("zoom62", "");
  for (const Room& room : g1Rooms()) {
    for (const HideRule& rule : room.hides)
      for (const std::string& hidden : rule.hidden) add(room.label, hidden);
    for (const std::string& clip : room.sceneClips) add(room.label, clip);
  }
  for (const auto& [clip, scene] : kClipScenes) add(scene, clip);

  for (const auto& [item, scene] : kFreeObjectScenes) add(scene, numbered("obj", item));
  for (const Pickup& pickup : g1Pickups())
    if (!pickup.holder.empty())
      inScenesOf(pickup.holder, pickup.holder + "." + numbered("obj", pickup.item));

  for (const engine::DropRule& rule : g1DropRules()) {
    add(rule.scene, rule.target);
    for (const std::string& part : rule.parts) inScenesOf(rule.target, rule.target + "." + part);
  }
  for (const DialLockRule& lock : g1DialLocks()) {
    inScenesOf(lock.clip, lock.clip, "a1");
    for (int k = 1; k < int(lock.answer->size()); ++k)
      inScenesOf(lock.clip, lock.clip + "." + numbered("q", k));
    for (const auto& [name, scene] : kClipScenes)
      if (name == lock.clip) add(scene, "lock1");
  }
  for (const ClickMoveRule& move : g1ClickMoves()) inScenesOf(move.clip, move.clip, "a1");
  for (const ClickPuzzleRule& puzzle : g1ClickPuzzles()) {
    for (int n = 1; n <= puzzle.buttons; ++n)
      inScenesOf(puzzle.clip, puzzle.clip + "." + numbered("q", n));
    for (const auto& [name, scene] : kClipScenes)
      if (name == puzzle.clip) add(scene, "loadMc1");
  }
  for (const CollectionView& view : g1CollectionViews())
    for (int k = 1; k <= int(view.parts.size()); ++k) add(view.view, numbered("i", k));

  add("zoom61", "puzz61");
  add("zoom61", "z61Dmc");
  for (int k = 1; k <= kGridCells; ++k) {
    add("zoom61", numbered("puzz61.i", k));
    add("zoom61", numbered("puzz61.h", k));
  }
  add("zoom62", "puzz62");
  for (int k = 1; k <= kJigsawPieces; ++k) {
    add("zoom62", numbered("puzz62.i", k));
    add("zoom62", numbered("puzz62.h", k));
  }
  return names;
}

}  // namespace

const std::vector<ArtName>& g1ArtNames() {
  static const std::vector<ArtName> names = build();
  return names;
}

}  // namespace latchkey::g1
