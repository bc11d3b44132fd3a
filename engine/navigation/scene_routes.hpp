// The ways between a game's scenes, read from the art of its timeline: a scene leads to
// every scene whose hotspot (a clip named after the scene it opens, navigation's rule) lies
// anywhere inside it, on any frame of any clip it holds; a close-up with a back button leads
// back to the rooms that open it. It is a map drawn from the art alone, so a hotspot that
// progress has hidden still shows on it: whoever walks it checks each step on the stage.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace latchkey {
struct Symbol;
}

namespace latchkey::engine {

class GameContainer;

// One way out of a scene: touching the clip named `control` shows `scene`.
struct SceneLink {
  std::string control;
  std::string scene;
  friend bool operator==(const SceneLink&, const SceneLink&) = default;
};

class SceneRoutes {
 public:
  static constexpr const char* kBackButton = "downbtn";

  // The game's navigation rule tells which names are hotspots and which scenes are rooms.
  SceneRoutes(const Symbol& timeline, const GameContainer& game);

  bool knows(const std::string& scene) const { return links_.count(scene) != 0; }
  // In a stable order: the hotspots as the art holds them, then the back button's rooms.
  const std::vector<SceneLink>& linksFrom(const std::string& scene) const;

  // A scene left through `link` is left out of every later plan that would take it from
  // `scene`, because the way was found closed there.
  using Closed = std::set<std::pair<std::string, std::string>>;  // (scene, control)

  // The first link of a shortest way from `from` to `to`. From `from` only `usableNow` is
  // taken (what the stage offers at this moment); elsewhere the map's links not in `closed`.
  // Null when no way leads there, or when `from` is `to`.
  std::optional<SceneLink> firstStep(const std::string& from, const std::string& to,
                                     const std::vector<SceneLink>& usableNow,
                                     const Closed& closed) const;

 private:
  std::map<std::string, std::vector<SceneLink>> links_;
};

}  // namespace latchkey::engine
