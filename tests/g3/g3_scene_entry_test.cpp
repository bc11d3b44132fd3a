// Every scene G3 binds, entered on G3's art with play started: each scene clip shows its
// first and last frame (running its start and end actions) without throwing, and every name
// the code reaches in that scene is there.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "games/g3/g3_art_names.hpp"
#include "tests/g1/art_paths.hpp"
#include "tests/g3/g3_real_art.hpp"

namespace latchkey::testing {
namespace {

// The labels the game itself binds, read from the game's own handler table.
struct HandlerTable : engine::GameContainer {
  using engine::GameContainer::contentHandlers;
};

std::vector<std::string> boundLabels(g3::G3Game& game) {
  auto table = &HandlerTable::contentHandlers;
  std::vector<std::string> labels;
  for (const auto& [label, handler] : (static_cast<engine::GameContainer&>(game).*table)())
    labels.push_back(label);
  labels.push_back("zoom61");
  labels.push_back("zoom62");
  return labels;
}

void collectSceneClips(Clip& clip, std::vector<Clip::Ptr>& out) {
  static const std::regex sceneClip("(zm|in)[0-9]+|door");
  for (const Clip::Ptr& child : clip.children()) {
    if (std::regex_match(child->name(), sceneClip)) out.push_back(child);
    collectSceneClips(*child, out);
  }
}

TEST(G3SceneEntry, EveryBoundSceneShowsItsClipsEndsAndHoldsTheNamesTheCodeUses) {
  std::vector<std::string> labels;
  {
    G3OnRealArt probe;
    labels = boundLabels(probe.game());
  }
  ASSERT_GT(labels.size(), 2u);
  std::set<std::string> bound(labels.begin(), labels.end());

  std::vector<std::string> faults;
  for (const std::string& label : labels) {
    G3OnRealArt art;
    g3::G3Game& game = art.game();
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
    collectSceneClips(*game.gameMc, clips);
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
    // The actions above may have moved on (the door ends play); look again.
    game.goToScene(label);
    for (const g3::ArtName& name : g3::g3ArtNames()) {
      if (name.scene != label || name.path.empty()) continue;
      Clip* clip = reach(*game.gameMc, name.path);
      if (!clip)
        faults.push_back(label + ": no " + name.path);
      else if (!name.label.empty() && !clip->frameOfLabel(name.label))
        faults.push_back(label + ": " + name.path + " has no label \"" + name.label + "\"");
    }
  }
  for (const g3::ArtName& name : g3::g3ArtNames())
    if (!bound.count(name.scene))
      faults.push_back(name.scene + " (" + name.path + ") is named but not bound");

  std::string text;
  for (const auto& f : faults) text += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << text;
}

}  // namespace
}  // namespace latchkey::testing
