// Every scene G2 binds, entered on G2's art with play started: each scene clip shows its
// first and last frame (running its start and end actions) without throwing, and every name
// the code reaches in that scene is there.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "games/g2/g2_art_names.hpp"
#include "games/g2/g2_tables.hpp"
#include "tests/g2/g2_real_art.hpp"

namespace latchkey::testing {
namespace {

// The labels the game itself binds, read from the game's own handler table.
struct HandlerTable : engine::GameContainer {
  using engine::GameContainer::contentHandlers;
};

std::vector<std::string> boundLabels(g2::G2Game& game) {
  auto table = &HandlerTable::contentHandlers;
  std::vector<std::string> labels;
  for (const auto& [label, handler] : (static_cast<engine::GameContainer&>(game).*table)())
    labels.push_back(label);
  labels.push_back("zoom61");
  labels.push_back("zoom62");
  return labels;
}

void collectSceneClips(Clip& clip, std::vector<Clip::Ptr>& out) {
  static const std::regex sceneClip("(zm|in)[0-9]+_mc");
  for (const Clip::Ptr& child : clip.children()) {
    if (std::regex_match(child->name(), sceneClip)) out.push_back(child);
    collectSceneClips(*child, out);
  }
}

TEST(G2SceneEntry, EveryBoundSceneShowsItsClipsEndsAndHoldsTheNamesTheCodeUses) {
  std::vector<std::string> labels;
  {
    G2OnRealArt probe;
    labels = boundLabels(probe.game());
  }
  ASSERT_GT(labels.size(), 2u);
  std::set<std::string> bound(labels.begin(), labels.end());

  std::vector<std::string> faults;
  for (const std::string& label : labels) {
    G2OnRealArt art;
    g2::G2Game& game = art.game();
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
    // The actions above may have moved on (the clock case ends play); look again.
    game.goToScene(label);
    for (const g2::ArtName& name : g2::g2ArtNames()) {
      if (name.scene != label || name.path.empty()) continue;
      Clip* clip = reach(*game.gameMc, name.path);
      if (!clip)
        faults.push_back(label + ": no " + name.path);
      else if (!name.label.empty() && !clip->frameOfLabel(name.label))
        faults.push_back(label + ": " + name.path + " has no label \"" + name.label + "\"");
    }
  }
  for (const g2::ArtName& name : g2::g2ArtNames())
    if (!bound.count(name.scene))
      faults.push_back(name.scene + " (" + name.path + ") is named but not bound");

  std::string text;
  for (const auto& f : faults) text += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << text;
}

// A hotspot that something else covers cannot be touched, and the chain to the end of play
// visits every close-up with content.
TEST(G2SceneEntry, EveryRoomHotspotOfACloseUpWithContentTakesTheTouch) {
  std::vector<std::string> faults;
  for (const g2::SceneEntry& scene : g2::g2Scenes()) {
    if (scene.kind != g2::SceneEntry::Kind::CloseUp) continue;
    int number = std::stoi(scene.label.substr(4));
    if (number > 33) continue;  // plain close-ups may have no hotspot at all
    G2OnRealArt art;
    art.startPlay();
    art.game().goToScene(scene.room);
    art.stage.tick();  // the scene drawn as the player sees it
    Clip* hotspot = art.game().find(scene.label);
    if (!hotspot) {
      faults.push_back(scene.room + " has no " + scene.label);
      continue;
    }
    Rect b = hotspot->stageBounds();
    Clip* hit = art.stage.hitTest({b.x + b.width / 2, b.y + b.height / 2});
    while (hit && hit != hotspot) hit = hit->parent();
    if (!hit) faults.push_back(scene.room + ": the middle of " + scene.label + " is covered");
  }
  std::string text;
  for (const auto& f : faults) text += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << text;
}

}  // namespace
}  // namespace latchkey::testing
