// A game's gameMc from its real library on a stage, with the pieces play set-up adds: the HUD
// in its holder (its tooltip hidden), the zoom overlay in its holder, and the like-page card
// dismissed. For the rules a game's art keeps for play to work as drawn (what a touch
// reaches, the ring of rooms, how long a scene clip makes the player wait), and the words
// they name their offenders in.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art/library.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "tests/support/game_on_real_art.hpp"

namespace latchkey::testing {

inline std::string describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

// The dotted path from `root` down to `clip`.
inline std::string clipPath(const Clip* clip, const Clip* root) {
  std::string text;
  for (const Clip* at = clip; at && at != root; at = at->parent())
    text = at->name() + (text.empty() ? "" : "." + text);
  return text;
}

inline bool isWithin(const Clip* clip, const Clip* ancestor) {
  for (const Clip* at = clip; at; at = at->parent())
    if (at == ancestor) return true;
  return false;
}

class GameArtOnStage : public ::testing::Test {
 protected:
  static constexpr double kFramesPerSecond = 24;

  explicit GameArtOnStage(std::string folder) : folder_(std::move(folder)) {}

  const Library& library() const { return realArtLibrary(folder_); }

  void SetUp() override {
    gameMc = library().create("gameMc", "gameMc");
    ASSERT_NE(gameMc, nullptr);
    stage.root().addChild(gameMc);
  }

  void show(const std::string& label) {
    ASSERT_TRUE(gameMc->gotoAndStop(label)) << label;
    if (!hud) {
      hud = library().create("fGamePlayUI", "mcGamePlayUI");
      // Play hides the tooltip while no item is pointed at.
      for (const char* tooltip : {"tooltipCard", "txtObject"})
        if (Clip* piece = hud ? hud->child(tooltip) : nullptr) piece->setVisible(false);
    }
    if (!zoomOverlay) zoomOverlay = library().create("fgameZoom", "fgameZoom");
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(zoomOverlay, nullptr);
    Clip* holder = gameMc->find("mcGamePlayUiContainer");
    ASSERT_NE(holder, nullptr) << "no HUD holder on " << label;
    if (hud->parent() != holder) holder->addChild(hud);
    if (Clip* zoomUi = gameMc->find("zoomUI"); zoomUi && zoomOverlay->parent() != zoomUi)
      zoomUi->addChild(zoomOverlay);
    if (Clip* popup = gameMc->find("Fbmc")) popup->setVisible(false);
  }

  // The labels of rooms and close-ups, in timeline order.
  std::vector<std::string> playScenes() const {
    std::vector<std::string> scenes;
    const std::regex play("main[0-9]+|zoom[0-9]+");
    for (const auto& label : gameMc->labels())
      if (std::regex_match(label.name, play)) scenes.push_back(label.name);
    return scenes;
  }

  // The four rooms in their ring, each with the room after it and the room before it.
  struct RingStop {
    std::string room, next, previous;
  };
  static std::vector<RingStop> roomRing() {
    const std::vector<std::string> ring = {"main1", "main2", "main3", "main4"};
    std::vector<RingStop> stops;
    for (std::size_t i = 0; i < ring.size(); ++i)
      stops.push_back(
          {ring[i], ring[(i + 1) % ring.size()], ring[(i + ring.size() - 1) % ring.size()]});
    return stops;
  }

  bool isSceneLabel(const std::string& name) const {
    for (const auto& label : gameMc->labels())
      if (label.name == name) return true;
    return false;
  }

  // Why a touch at the centre of `clip` does not reach it, or "" when it does.
  std::string touchAtCentre(Clip* clip) {
    const Rect bounds = clip->visibleStageBounds();
    const Point centre = bounds.centre();
    if (bounds.empty() || centre.x < 0 || centre.y < 0 || centre.x >= Stage::kWidth ||
        centre.y >= Stage::kHeight)
      return "has its centre off the stage " + describe(bounds);
    return coveredAt(clip, centre);
  }

  // What takes a touch at `at` instead of `clip`, or "" when the clip takes it.
  std::string coveredAt(Clip* clip, Point at) {
    Clip* hit = stage.hitTest(at);
    if (isWithin(hit, clip)) return "";
    return "at " + describe(clip->visibleStageBounds()) + " is covered by " +
           (hit ? clipPath(hit, &stage.root()) : std::string("nothing that takes input"));
  }

  // "is hidden", or why a touch at the centre of `clip` does not reach it, or "".
  std::string hiddenOrOutOfTouch(Clip* clip) {
    return clip->visibleInTree() ? touchAtCentre(clip) : "is hidden";
  }

  // Each play scene shown in turn, the hotspots `missed` finds a fault with, as
  // "<scene>: <path> <fault>"; `checked` counts the hotspots looked at.
  std::vector<std::string> missedHotspots(
      const std::function<bool(const std::string&)>& isNavigation,
      const std::function<std::string(Clip*)>& missed, int& checked) {
    std::vector<std::string> offenders;
    for (const auto& scene : playScenes()) {
      show(scene);
      if (HasFatalFailure()) return offenders;
      for (Clip* spot : hotspots(isNavigation)) {
        ++checked;
        if (std::string why = missed(spot); !why.empty())
          offenders.push_back(scene + ": " + clipPath(spot, gameMc.get()) + " " + why);
      }
    }
    return offenders;
  }

  // Shows `scene` and gathers the pieces <prefix>1 to <prefix><count> of its `board` clip.
  void gatherPieces(const std::string& scene, const std::string& board, const std::string& prefix,
                    int count, std::vector<Clip*>& pieces) {
    ASSERT_NO_FATAL_FAILURE(show(scene));
    Clip* clip = gameMc->find(board);
    ASSERT_NE(clip, nullptr) << board;
    for (int k = 1; k <= count; ++k) {
      pieces.push_back(clip->find(prefix + std::to_string(k)));
      ASSERT_NE(pieces.back(), nullptr) << prefix << k;
    }
  }

  // Frames `from` to `to` of a scene clip, played through without a stop for the player.
  struct FrameRun {
    int from, to;
  };

  // Each scene clip (a child of gameMc named as `sceneClip`) once, on the first scene that
  // holds it: those of its runs that make the player wait more than two seconds. `seen`
  // gathers the clips looked at.
  std::vector<std::string> runsOverTwoSeconds(
      const std::regex& sceneClip, const std::function<std::vector<FrameRun>(Clip&)>& runsOf,
      std::set<std::string>& seen) {
    std::vector<std::string> offenders;
    for (const auto& label : gameMc->labels()) {
      EXPECT_TRUE(gameMc->gotoAndStop(label.name)) << label.name;
      for (const auto& child : gameMc->children()) {
        if (!std::regex_match(child->name(), sceneClip) || !seen.insert(child->name()).second)
          continue;
        for (const FrameRun& run : runsOf(*child)) {
          const double seconds = (run.to - run.from) / kFramesPerSecond;
          if (seconds <= 2.0) continue;
          std::ostringstream line;
          line << child->name() << " (" << label.name << "): frames " << run.from << " to "
               << run.to << " take " << seconds << " s";
          offenders.push_back(line.str());
        }
      }
    }
    return offenders;
  }

  // The clips of the scene shown whose names pass `isNavigation`, outside the HUD pieces.
  std::vector<Clip*> hotspots(const std::function<bool(const std::string&)>& isNavigation) const {
    std::vector<Clip*> found;
    collect(*gameMc, isNavigation, found);
    return found;
  }

  Scheduler scheduler{static_cast<int>(kFramesPerSecond)};
  Stage stage{scheduler};
  Clip::Ptr gameMc, hud, zoomOverlay;

 private:
  void collect(Clip& clip, const std::function<bool(const std::string&)>& isNavigation,
               std::vector<Clip*>& found) const {
    for (const auto& child : clip.children()) {
      if (child == hud || child == zoomOverlay) continue;
      if (isNavigation(child->name())) found.push_back(child.get());
      collect(*child, isNavigation, found);
    }
  }

  std::string folder_;
};

}  // namespace latchkey::testing
