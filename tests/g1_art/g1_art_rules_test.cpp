// Rules G1's art must keep for play to work as drawn: every hotspot can be touched where a
// player would touch it, with the engine's HUD in place; the four rooms link in a ring; no
// scene clip makes the player wait more than two seconds; the grid puzzle's tiles land on
// the cell they are dropped on. Each test lists every offender, not only the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/control_layout.hpp"
#include "tests/support/fault_list.hpp"
#include "tests/support/game_art_on_stage.hpp"

namespace latchkey::testing {
namespace {

// Navigation names that are not scene labels themselves.
const std::set<std::string> kAliases = {"bmain1", "dmain3", "zoom21A"};

class G1ArtRules : public GameControlsOnStage {
 protected:
  G1ArtRules() : GameControlsOnStage("g1") {}

  bool isNavigationName(const std::string& name) const {
    return kAliases.count(name) || isSceneLabel(name);
  }
};

TEST_F(G1ArtRules, EveryHotspotTakesATouchAtItsCentre) {
  int checked = 0;
  const auto offenders =
      missedHotspots([this](const std::string& name) { return isNavigationName(name); },
                     [this](Clip* spot) { return hiddenOrOutOfTouch(spot); }, checked);
  EXPECT_GT(checked, 0) << "no hotspots found at all";
  EXPECT_TRUE(offenders.empty()) << "hotspots a touch at their centre does not reach:"
                                 << listed(offenders);
}

TEST_F(G1ArtRules, TheFourRoomsFormARing) {
  std::vector<std::string> missing;
  for (const RingStop& stop : roomRing()) {
    ASSERT_TRUE(gameMc->gotoAndStop(stop.room));
    for (const auto& next : {stop.next, stop.previous})
      if (!gameMc->find(next)) missing.push_back(stop.room + " has no hotspot " + next);
  }
  EXPECT_TRUE(missing.empty()) << listed(missing);
}

TEST_F(G1ArtRules, SceneClipAnimationsLastAtMostTwoSeconds) {
  // The part-drop targets that lead into a mini-puzzle wait on frame 3; their closing runs
  // from frame 4.
  const std::set<std::string> closingFromFour = {"zm25_mc", "zm39_mc"};
  std::set<std::string> seen;
  const auto offenders = runsOverTwoSeconds(
      std::regex("(zm|in)[0-9]+_mc"),
      [&](Clip& clip) {
        const int from =
            closingFromFour.count(clip.name()) ? 4 : clip.frameOfLabel("a1").value_or(2);
        return std::vector<FrameRun>{{from, std::max(from, clip.totalFrames())}};
      },
      seen);
  EXPECT_FALSE(seen.empty());
  EXPECT_TRUE(offenders.empty()) << "animations longer than two seconds:" << listed(offenders);
}

TEST_F(G1ArtRules, GridTilesLandOnTheCellTheyAreDroppedOn) {
  ASSERT_TRUE(gameMc->gotoAndStop("zoom61"));
  Clip* board = gameMc->find("puzz61");
  Clip* carried = gameMc->find("z61Dmc");
  ASSERT_NE(board, nullptr);
  ASSERT_NE(carried, nullptr);
  ASSERT_NE(carried->parent(), nullptr);

  struct Cell {
    std::string name;
    Clip* clip;
    Rect bounds;
  };
  std::vector<Cell> cells;
  Rect tray, grid;
  for (const char prefix : {'i', 'h'})
    for (int k = 1; k <= 16; ++k) {
      const std::string name = std::string(1, prefix) + std::to_string(k);
      Clip* cell = board->find(name);
      ASSERT_NE(cell, nullptr) << name;
      cell->gotoAndStop(17);
      cells.push_back({name, cell, cell->stageBounds()});
      (prefix == 'i' ? tray : grid) = (prefix == 'i' ? tray : grid).united(cells.back().bounds);
    }

  std::vector<std::string> offenders;
  // The carried tile, on any of its sixteen tiles, fits inside a cell.
  for (int tile = 1; tile <= 16; ++tile) {
    carried->gotoAndStop(tile);
    const Rect image = carried->stageBounds();
    for (const Cell& cell : cells)
      if (image.width >= cell.bounds.width || image.height >= cell.bounds.height) {
        offenders.push_back("the drag image on tile " + std::to_string(tile) + " " +
                            describe(image) + " is not smaller than " + cell.name + " " +
                            describe(cell.bounds));
        break;
      }
  }
  // No two cells touch, or a tile over one would also be over its neighbour.
  for (std::size_t a = 0; a < cells.size(); ++a)
    for (std::size_t b = a + 1; b < cells.size(); ++b)
      if (cells[a].bounds.overlaps(cells[b].bounds))
        offenders.push_back(cells[a].name + " " + describe(cells[a].bounds) + " touches " +
                            cells[b].name + " " + describe(cells[b].bounds));
  if (tray.overlaps(grid))
    offenders.push_back("the tray " + describe(tray) + " touches the board " + describe(grid));
  // The drag image follows the pointer with its origin: held over a cell's centre it
  // covers that cell and no other.
  carried->gotoAndStop(1);
  for (const Cell& cell : cells) {
    const Point at = carried->parent()->stageToLocal(cell.bounds.centre());
    carried->setPosition(at.x, at.y);
    std::vector<std::string> over;
    for (const Cell& other : cells)
      if (carried->overlaps(*other.clip)) over.push_back(other.name);
    if (over.size() != 1 || over.front() != cell.name) {
      std::string names;
      for (const auto& n : over) names += " " + n;
      offenders.push_back("the drag image held over " + cell.name + " covers" +
                          (names.empty() ? std::string(" nothing") : names));
    }
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G1ArtRules, JigsawPiecesStartInsideTheTrayAndApart) {
  std::vector<Clip*> pieces;
  ASSERT_NO_FATAL_FAILURE(gatherPieces("zoom62", "puzz62", "i", 19, pieces));
  Clip* tray = gameMc->find("puzz62.tray");
  ASSERT_NE(tray, nullptr);
  const Rect inside = tray->visibleStageBounds();
  std::vector<std::string> offenders;
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    const Rect at = pieces[a]->visibleStageBounds();
    if (at.x < inside.x + 2 || at.y < inside.y + 2 || at.right() > inside.right() - 2 ||
        at.bottom() > inside.bottom() - 2)
      offenders.push_back(pieces[a]->name() + " " + describe(at) + " reaches the tray's edge " +
                          describe(inside));
    for (std::size_t b = a + 1; b < pieces.size(); ++b)
      if (overlapsWithArea(at, pieces[b]->visibleStageBounds()))
        offenders.push_back(pieces[a]->name() + " " + describe(at) + " lies on " +
                            pieces[b]->name());
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G1ArtRules, NoControlOverlapsAnotherControlOrATouchTarget) {
  const auto offenders =
      controlOverlaps([this](const std::string& name) { return isNavigationName(name); });
  EXPECT_TRUE(offenders.empty()) << "controls lying on one another or on what a player touches:"
                                 << listed(offenders);
}

}  // namespace
}  // namespace latchkey::testing
