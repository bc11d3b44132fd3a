/*
 * Builds a map of which clip leads from which scene to which other, then searches it for the next
 * touch. The constructor fills `links_` in two passes, hotspots first and back buttons second,
 * since the second reads what the first wrote. After that the map is only read: `firstStep` walks
 * it breadth first through `linksFrom`, while the caller supplies what changes during play, the
 * links usable now and the ways found closed.
 */
#include "engine/navigation/scene_routes.hpp"

#include <deque>

#include "engine/core/game_container.hpp"
#include "platform/stage/symbol.hpp"

namespace latchkey::engine {
namespace {

using Names = std::set<std::string>;

// Every instance name inside the symbol, on any of its frames, however deep.
const Names& namesInside(const Symbol& symbol, std::map<const Symbol*, Names>& seen) {
  if (auto known = seen.find(&symbol); known != seen.end()) return known->second;
  // The reference stays valid through the recursion below, because a std::map never moves its
  // entries when others are added.
  Names& names = seen[&symbol];  // an empty entry stops a symbol that holds itself
  Names found;
  for (const Layer& layer : symbol.layers) {
    if (layer.kind != Layer::Kind::Child || !layer.symbol) continue;
    found.insert(layer.name);
    const Names& inner = namesInside(*layer.symbol, seen);
    found.insert(inner.begin(), inner.end());
  }
  names = std::move(found);
  return names;
}

}  // namespace

SceneRoutes::SceneRoutes(const Symbol& timeline, const GameContainer& game) {
  std::map<const Symbol*, Names> seen;
  std::set<std::string> labels;
  for (const FrameLabel& label : timeline.labels) labels.insert(label.name);
  std::set<std::string> withBackButton;
  for (const FrameLabel& label : timeline.labels) {
    // Made even for a scene with no way out, so `knows` is true for every label.
    std::vector<SceneLink>& out = links_[label.name];
    Names names;
    for (const Layer& layer : timeline.layers) {
      if (layer.kind != Layer::Kind::Child || !layer.covers(label.frame)) continue;
      names.insert(layer.name);
      if (layer.symbol) {
        const Names& inner = namesInside(*layer.symbol, seen);
        names.insert(inner.begin(), inner.end());
      }
    }
    for (const std::string& name : names) {
      std::optional<std::string> target = game.sceneOpenedBy(name);
      // Skips names that open nothing, links back to the same scene, and targets the timeline has
      // no label for.
      if (target && *target != label.name && labels.count(*target)) out.push_back({name, *target});
    }
    // `sceneOpenedBy` gives no scene for the back button, so its targets are worked out once all
    // room links exist.
    if (names.count(kBackButton) && !game.isRoom(label.name)) withBackButton.insert(label.name);
  }
  // Each `closeUp` already has its entry and is not a room, so the push neither adds to the map
  // being walked nor grows the list being read.
  for (const std::string& closeUp : withBackButton)
    for (const auto& [room, out] : links_) {
      if (!game.isRoom(room)) continue;
      for (const SceneLink& link : out)
        if (link.scene == closeUp) {
          links_[closeUp].push_back({kBackButton, room});
          // One link back per room is enough, even when two hotspots there open the same close-up.
          break;
        }
    }
}

const std::vector<SceneLink>& SceneRoutes::linksFrom(const std::string& scene) const {
  static const std::vector<SceneLink> none;
  auto found = links_.find(scene);
  return found == links_.end() ? none : found->second;
}

std::optional<SceneLink> SceneRoutes::firstStep(const std::string& from, const std::string& to,
                                                const std::vector<SceneLink>& usableNow,
                                                const Closed& closed) const {
  if (from == to) return std::nullopt;
  // Each scene reached remembers the link out of `from` that its way began with.
  std::map<std::string, SceneLink> firstOf{{from, {}}};
  std::deque<std::string> todo;
  for (const SceneLink& link : usableNow)
    if (firstOf.emplace(link.scene, link).second) {
      if (link.scene == to) return link;
      todo.push_back(link.scene);
    }
  while (!todo.empty()) {
    std::string at = todo.front();
    todo.pop_front();
    for (const SceneLink& link : linksFrom(at)) {
      if (closed.count({at, link.control})) continue;
      // The first arrival is a shortest one, so later ones are dropped. If "door" leads to B and B
      // leads to C, C inherits "door", and that is the answer for C.
      if (!firstOf.emplace(link.scene, firstOf[at]).second) continue;
      if (link.scene == to) return firstOf[at];
      todo.push_back(link.scene);
    }
  }
  return std::nullopt;
}

}  // namespace latchkey::engine
