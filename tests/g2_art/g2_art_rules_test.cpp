// Rules G2's art must keep for play to work as drawn: every hotspot can be touched at its
// centre with the engine's HUD in place, and no touch target lies under the home button the
// launcher lays over every game it opens; the four rooms link in a ring; no scene clip makes
// the player wait more than two seconds; the mini-puzzle pieces take their own touches, and
// the sliding board, read from its markers the way the game reads it, can be solved. Each
// test lists every offender, not only the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/stage/symbol.hpp"
#include "tests/support/control_layout.hpp"
#include "tests/support/fault_list.hpp"
#include "tests/support/game_art_on_stage.hpp"

namespace latchkey::testing {
namespace {

// Where the launcher's home button lies over a game on the stage; a touch there goes home.
const Rect kHomeButton{756, 1, 42, 42};

class G2ArtRules : public GameControlsOnStage {
 protected:
  G2ArtRules() : GameControlsOnStage("g2") {}

  // Why a touch meant for the clip may not reach it, or "": it is not shown, part of it lies
  // under the launcher's home button, or something above its centre takes the touch.
  std::string outOfReach(Clip* clip) {
    const Rect bounds = clip->visibleStageBounds();
    if (bounds.empty()) return "is not shown";
    if (bounds.overlaps(kHomeButton))
      return "at " + describe(bounds) + " reaches under the launcher's home button";
    return coveredAt(clip, bounds.centre());
  }
};

TEST_F(G2ArtRules, EveryHotspotAndArrowTakesATouch) {
  int checked = 0;
  const auto offenders =
      missedHotspots([this](const std::string& name) { return isSceneLabel(name); },
                     [this](Clip* spot) { return outOfReach(spot); }, checked);
  EXPECT_GT(checked, 48) << "every close-up has a hotspot, and rooms have arrows";
  EXPECT_TRUE(offenders.empty()) << "hotspots a touch does not reach:" << listed(offenders);
}

// In close-ups and inspect views: the items to take (free, or in a scene clip sent to its
// last frame), the dials and buttons of locks and click puzzles, the lock button, the scroll.
TEST_F(G2ArtRules, WhatACloseUpOffersTakesATouch) {
  const std::regex sceneClip("(zm|in)[0-9]+_mc");
  const std::regex control("obj[0-9]+|q[0-9]+|lock1|in1_mc");
  std::vector<std::string> offenders;
  int checked = 0;
  auto check = [&](const std::string& label, Clip* clip) {
    ++checked;
    if (std::string why = outOfReach(clip); !why.empty())
      offenders.push_back(label + ": " + clipPath(clip, gameMc.get()) + " " + why);
  };
  for (const auto& label : gameMc->labels()) {
    if (label.name.rfind("zoom", 0) != 0 && label.name.rfind("iner", 0) != 0) continue;
    show(label.name);
    for (const auto& child : gameMc->children())
      if (std::regex_match(child->name(), control)) check(label.name, child.get());
    for (const auto& child : gameMc->children()) {
      if (!std::regex_match(child->name(), sceneClip)) continue;
      for (const auto& inner : child->children())
        if (std::regex_match(inner->name(), control)) check(label.name, inner.get());
      child->gotoAndStop(child->totalFrames());
      for (const auto& inner : child->children())
        if (inner->name().rfind("obj", 0) == 0) check(label.name + " opened", inner.get());
    }
  }
  EXPECT_GT(checked, 60) << "items, dials, buttons and lock buttons were found";
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

// Everything with the pointing hand in every play scene, in each state play can show it: the
// scene's clips stepped through their frames together (scene clips opening, dials, tiles and
// cells on each of their frames, the hint card open), the engine's buttons of close-ups,
// inspect views and mini-puzzles included.
TEST_F(G2ArtRules, NoTouchTargetOfAPlaySceneReachesUnderTheLaunchersHomeButton) {
  // The engine's pieces that last through play keep the state play set-up gives them.
  const std::set<std::string> engineOwn = {"mcContent", "zoomUI",  "mcGamePlayUiContainer",
                                           "pauseMc",   "helpbtn", "infrm_btn",
                                           "ZORB",      "Fbmc",    "mcSkip"};
  const std::regex play("main[0-9]+|zoom[0-9]+|iner[0-9]+");
  // Sends the clip and what it then holds to the frame (or their last); the most frames seen.
  std::function<int(Clip&, int)> step = [&](Clip& clip, int frame) {
    clip.gotoAndStop(std::min(frame, clip.totalFrames()));
    int most = clip.totalFrames();
    for (const auto& child : clip.children()) most = std::max(most, step(*child, frame));
    return most;
  };
  std::vector<Clip*> targets;
  std::function<void(Clip&)> collect = [&](Clip& clip) {
    if (!clip.visible()) return;
    if (clip.handCursor()) targets.push_back(&clip);
    for (const auto& child : clip.children()) collect(*child);
  };
  std::map<std::string, std::string> offenders;  // "scene: path" -> where it lies
  std::set<std::string> checked;
  for (const auto& label : gameMc->labels()) {
    if (!std::regex_match(label.name, play)) continue;
    show(label.name);
    for (int frame = 1, last = 1; frame <= last; ++frame) {
      for (const auto& child : gameMc->children())
        if (!engineOwn.count(child->name())) last = std::max(last, step(*child, frame));
      targets.clear();
      collect(*gameMc);
      for (Clip* target : targets) {
        const std::string name = label.name + ": " + clipPath(target, gameMc.get());
        checked.insert(name);
        if (const Rect at = target->visibleStageBounds(); at.overlaps(kHomeButton))
          offenders.emplace(name, describe(at) + " on frame " + std::to_string(frame));
      }
    }
  }
  for (const std::string expected :
       {"zoom61: hint_btn", "zoom62: skip_btn", "zoom62: puzz62.q1", "iner3: closeBtn"})
    EXPECT_TRUE(checked.count(expected)) << expected << " was not among the targets";
  std::vector<std::string> lines;
  for (const auto& [name, where] : offenders) lines.push_back(name + " at " + where);
  EXPECT_TRUE(lines.empty()) << "under the launcher's home button " << describe(kHomeButton) << ":"
                             << listed(lines);
}

TEST_F(G2ArtRules, TheFourRoomsFormARingWithTheNextRoomRightAndThePreviousLeft) {
  std::vector<std::string> offenders;
  for (const RingStop& stop : roomRing()) {
    ASSERT_TRUE(gameMc->gotoAndStop(stop.room));
    Clip* next = gameMc->find(stop.next);
    Clip* previous = gameMc->find(stop.previous);
    if (!next || !previous) {
      offenders.push_back(stop.room + " lacks an arrow to the next or the previous room");
      continue;
    }
    if (next->stageBounds().centre().x <= previous->stageBounds().centre().x)
      offenders.push_back(stop.room + ": the arrow to the next room is not right of the other");
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G2ArtRules, SceneClipAnimationsLastAtMostTwoSeconds) {
  // The receptacles that lead into a mini-puzzle wait on frame 3; the rest runs from 4.
  const std::map<std::string, std::vector<int>> from = {
      {"zm4_mc", {3}}, {"zm16_mc", {2, 4}}, {"zm33_mc", {2, 4}}};
  std::set<std::string> seen;
  const auto offenders = runsOverTwoSeconds(
      std::regex("(zm|in)[0-9]+_mc"),
      [&](Clip& clip) {
        const auto starts = from.count(clip.name())
                                ? from.at(clip.name())
                                : std::vector<int>{clip.frameOfLabel("a1").value_or(2)};
        // A run ends on the clip's next stop, or its last frame.
        std::vector<FrameRun> runs;
        for (int start : starts) {
          int end = clip.totalFrames();
          for (int stop : clip.symbol()->stopFrames)
            if (stop > start && stop < end) end = stop;
          runs.push_back({start, end});
        }
        return runs;
      },
      seen);
  EXPECT_EQ(seen.size(), 15u) << "fourteen scene clips and the scroll";
  EXPECT_TRUE(offenders.empty()) << "animations longer than two seconds:" << listed(offenders);
}

TEST_F(G2ArtRules, EveryTurningTileTakesItsOwnTouchInEveryTurn) {
  std::vector<Clip*> tiles;
  ASSERT_NO_FATAL_FAILURE(gatherPieces("zoom61", "puzz61", "n", 36, tiles));
  for (Clip* tile : tiles)
    ASSERT_GE(tile->totalFrames(), 4) << tile->name() << " shows its start frames 2 to 4";
  std::vector<std::string> offenders;
  for (int turn = 1; turn <= 4; ++turn) {
    for (Clip* tile : tiles) {
      tile->gotoAndStop(turn);
      // A tile takes touches on its square; each turn of its picture is drawn inside it.
      const Rect square = *tile->symbol()->hitArea;
      for (const Layer& layer : tile->symbol()->layers) {
        if (layer.kind != Layer::Kind::Drawing || !layer.covers(turn)) continue;
        const Placement p = layer.placementAt(turn);
        const Rect drawn = Transform::place(p.x, p.y, p.scaleX, p.scaleY, p.rotation)
                               .apply(Rect{0, 0, layer.width, layer.height});
        if (drawn.x < square.x - 0.5 || drawn.y < square.y - 0.5 ||
            drawn.right() > square.right() + 0.5 || drawn.bottom() > square.bottom() + 0.5)
          offenders.push_back(tile->name() + " on frame " + std::to_string(turn) + " is drawn at " +
                              describe(drawn) + ", off its square " + describe(square));
      }
    }
    for (std::size_t a = 0; a < tiles.size(); ++a) {
      const std::string where = tiles[a]->name() + " on frame " + std::to_string(turn);
      if (std::string why = outOfReach(tiles[a]); !why.empty())
        offenders.push_back(where + " " + why);
      for (std::size_t b = a + 1; b < tiles.size(); ++b)
        if (tiles[a]->overlaps(*tiles[b]))
          offenders.push_back(where + " touches " + tiles[b]->name());
    }
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

// The sliding board as the game sees it: for each cell and direction, the cells that the
// piece's marker overlaps.
class G2SlidingBoard : public G2ArtRules {
 protected:
  static constexpr int kCells = 60;

  void SetUp() override {
    G2ArtRules::SetUp();
    show("zoom62");
    board = gameMc->find("puzz62");
    ASSERT_NE(board, nullptr);
    for (int k = 1; k <= kCells; ++k) {
      cells[k] = board->find("q" + std::to_string(k));
      ASSERT_NE(cells[k], nullptr) << "q" << k;
      ASSERT_GE(cells[k]->totalFrames(), 5) << "q" << k;
    }
  }

  // The cells that the marker of cell k in direction d lies over, each on its empty frame.
  std::vector<int> under(int k, int d) {
    for (int j = 1; j <= kCells; ++j) cells[j]->gotoAndStop(1);
    cells[k]->gotoAndStop(2);
    Clip* marker = cells[k]->find("n" + std::to_string(d));
    std::vector<int> found;
    if (!marker) return found;
    for (int j = 1; j <= kCells; ++j)
      if (j != k && marker->overlaps(*cells[j])) found.push_back(j);
    return found;
  }

  Clip* board = nullptr;
  std::array<Clip*, kCells + 1> cells{};
};

TEST_F(G2SlidingBoard, EachMarkerLiesOverOneNeighbourAtMostAndNeighboursAgree) {
  std::vector<std::string> offenders;
  const std::map<int, int> opposite = {{1, 3}, {2, 4}, {3, 1}, {4, 2}};
  for (int k = 1; k <= kCells; ++k)
    for (int d = 1; d <= 4; ++d) {
      cells[k]->gotoAndStop(2);
      if (!cells[k]->find("n" + std::to_string(d))) {
        offenders.push_back("q" + std::to_string(k) + " has no marker n" + std::to_string(d));
        continue;
      }
      const auto next = under(k, d);
      if (next.size() > 1)
        offenders.push_back("q" + std::to_string(k) + ".n" + std::to_string(d) + " lies over " +
                            std::to_string(next.size()) + " cells");
      else if (next.size() == 1 && under(next[0], opposite.at(d)) != std::vector<int>{k})
        offenders.push_back("q" + std::to_string(next[0]) + " does not lead back to q" +
                            std::to_string(k) + " in the opposite direction");
    }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G2SlidingBoard, CellsAndDirectionButtonsTakeTheirOwnTouchesWithGearsEverywhere) {
  for (int k = 1; k <= kCells; ++k) cells[k]->gotoAndStop(2 + k % 4);
  std::vector<std::string> offenders;
  for (int k = 1; k <= kCells; ++k)
    if (std::string why = outOfReach(cells[k]); !why.empty())
      offenders.push_back("q" + std::to_string(k) + " " + why);
  for (int d = 1; d <= 4; ++d) {
    Clip* button = board->find("h" + std::to_string(d));
    if (!button) {
      offenders.push_back("no direction button h" + std::to_string(d));
      continue;
    }
    if (std::string why = outOfReach(button); !why.empty())
      offenders.push_back("h" + std::to_string(d) + " " + why);
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G2SlidingBoard, TheStartLayoutCanBeSlidIntoTheTargetLayout) {
  std::map<std::pair<int, int>, int> step;  // (cell, direction) -> neighbour
  for (int k = 1; k <= kCells; ++k)
    for (int d = 1; d <= 4; ++d)
      if (const auto next = under(k, d); next.size() == 1) step[{k, d}] = next[0];
  // Pieces 2, 3, 4 and 5 (the cell frames), in that order.
  using Layout = std::array<int, 4>;
  const Layout start = {53, 60, 1, 8};
  const Layout target = {4, 5, 56, 57};
  std::map<Layout, int> slides = {{start, 0}};
  std::deque<Layout> queue = {start};
  while (!queue.empty() && !slides.count(target)) {
    const Layout layout = queue.front();
    queue.pop_front();
    for (std::size_t piece = 0; piece < layout.size(); ++piece)
      for (int d = 1; d <= 4; ++d) {
        Layout next = layout;
        for (auto it = step.find({next[piece], d}); it != step.end();
             it = step.find({next[piece], d})) {
          if (std::find(next.begin(), next.end(), it->second) != next.end()) break;
          next[piece] = it->second;
        }
        if (next != layout && slides.emplace(next, slides[layout] + 1).second)
          queue.push_back(next);
      }
  }
  ASSERT_TRUE(slides.count(target)) << "no sequence of slides reaches the target layout";
  EXPECT_GE(slides[target], 6) << "the board is solved too easily";
}

TEST_F(G2ArtRules, NoControlOverlapsAnotherControlOrATouchTarget) {
  const auto offenders =
      controlOverlaps([this](const std::string& name) { return isSceneLabel(name); });
  EXPECT_TRUE(offenders.empty()) << "controls lying on one another or on what a player touches:"
                                 << listed(offenders);
}

}  // namespace
}  // namespace latchkey::testing
