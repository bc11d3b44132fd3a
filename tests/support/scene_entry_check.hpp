// Enters every scene a game binds, each on a fresh game on its real art with play started,
// and gathers what goes wrong: a scene that throws or does not show once entered, a scene
// clip (its name matching `sceneClip`) that throws on its first or last frame, where its
// start and end actions run, and a name the code reaches in a scene that the art lacks.
// A name listed for a scene the game does not bind is a fault too.
#pragma once

#include <exception>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_container.hpp"
#include "tests/support/art_paths.hpp"

namespace latchkey::testing {

// The labels the game itself binds, read from its own scene table, and its two mini-puzzles.
inline std::vector<std::string> boundLabels(engine::GameContainer& game) {
  struct SceneTable : engine::GameContainer {
    using engine::GameContainer::contentScenes;
  };
  auto table = &SceneTable::contentScenes;
  std::vector<std::string> labels;
  for (const auto& [label, scene] : (game.*table)()) labels.push_back(label);
  labels.push_back("zoom61");
  labels.push_back("zoom62");
  return labels;
}

inline void collectSceneClips(Clip& clip, const std::regex& sceneClip,
                              std::vector<Clip::Ptr>& out) {
  for (const Clip::Ptr& child : clip.children()) {
    if (std::regex_match(child->name(), sceneClip)) out.push_back(child);
    collectSceneClips(*child, sceneClip, out);
  }
}

template <class OnRealArt, class ArtNames>
std::vector<std::string> sceneEntryFaults(const ArtNames& artNames, const std::regex& sceneClip) {
  std::vector<std::string> labels;
  {
    OnRealArt probe;
    labels = boundLabels(probe.game());
  }
  std::vector<std::string> faults;
  if (labels.size() <= 2) faults.push_back("the game binds no scene of its own");
  std::set<std::string> bound(labels.begin(), labels.end());

  for (const std::string& label : labels) {
    OnRealArt art;
    auto& game = art.game();
    try {
      art.startPlay();
      game.goToScene(label);
    } catch (const std::exception& e) {
      faults.push_back(label + ": entering it threw " + e.what());
      continue;
    }
    if (game.currentScene() != label) {
      faults.push_back(label + ": shows \"" + game.currentScene() + "\" once entered");
      continue;
    }
    std::vector<Clip::Ptr> clips;
    collectSceneClips(*game.gameMc, sceneClip, clips);
    for (const Clip::Ptr& clip : clips) {
      for (int frame : {1, clip->totalFrames()}) {
        try {
          clip->gotoAndStop(frame);
        } catch (const std::exception& e) {
          faults.push_back(label + ": " + clip->name() + " frame " + std::to_string(frame) +
                           " threw " + e.what());
        }
      }
    }
    // An end action may have moved on (a finale shows its next scene, or play ends);
    // look again.
    game.goToScene(label);
    for (const auto& name : artNames) {
      if (name.scene != label || name.path.empty()) continue;
      Clip* clip = reach(*game.gameMc, name.path);
      if (!clip)
        faults.push_back(label + ": no " + name.path);
      else if (!name.label.empty() && !clip->frameOfLabel(name.label))
        faults.push_back(label + ": " + name.path + " has no label \"" + name.label + "\"");
    }
  }
  for (const auto& name : artNames)
    if (!bound.count(name.scene))
      faults.push_back(name.scene + " (" + name.path + ") is named but not bound");
  return faults;
}

}  // namespace latchkey::testing
