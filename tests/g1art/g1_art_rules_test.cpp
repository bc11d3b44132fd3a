// Rules G1's art must keep for play to work as drawn: every hotspot can be touched where a
// player would touch it, with the engine's HUD in place; the four rooms link in a ring; no
// scene clip makes the player wait more than two seconds; the grid puzzle's tiles land on
// the cell they are dropped on. Each test lists every offender, not only the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art/library.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "tests/g1art/g1_library.hpp"

namespace latchkey::testing {
namespace {

constexpr double kFramesPerSecond = 24;

// Navigation names that are not scene labels themselves.
const std::set<std::string> kAliases = {"bmain1", "dmain3", "zoom21A"};

std::string describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

std::string path(const Clip* clip, const Clip* root) {
  std::string text;
  for (const Clip* at = clip; at && at != root; at = at->parent())
    text = at->name() + (text.empty() ? "" : "." + text);
  return text;
}

bool isWithin(const Clip* clip, const Clip* ancestor) {
  for (const Clip* at = clip; at; at = at->parent())
    if (at == ancestor) return true;
  return false;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += "\n  " + line;
  return text;
}

// gameMc on a stage, with the pieces play set-up adds: the HUD in its holder, the zoom
// overlay in its holder, and the like-page card dismissed.
class G1ArtRules : public ::testing::Test {
 protected:
  static const Library& library() { return g1Library(); }

  void SetUp() override {
    gameMc = library().create("gameMc", "gameMc");
    ASSERT_NE(gameMc, nullptr);
    stage.root().addChild(gameMc);
  }

  void placeHud() {
    if (!hud) hud = library().create("fGamePlayUI", "mcGamePlayUI");
    ASSERT_NE(hud, nullptr);
    if (!zoomOverlay) zoomOverlay = library().create("fgameZoom", "fgameZoom");
    Clip* holder = gameMc->find("mcGamePlayUiContainer");
    ASSERT_NE(holder, nullptr) << "no HUD holder on " << gameMc->currentLabel();
    if (hud->parent() != holder) holder->addChild(hud);
    if (Clip* zoomUi = gameMc->find("zoomUI");
        zoomUi && zoomOverlay && zoomOverlay->parent() != zoomUi)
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

  bool isNavigationName(const std::string& name) const {
    if (kAliases.count(name)) return true;
    for (const auto& label : gameMc->labels())
      if (label.name == name) return true;
    return false;
  }

  // Every clip of the scene named after a scene or an alias, outside the HUD pieces.
  void collectHotspots(Clip* clip, std::vector<Clip*>& out) const {
    for (const auto& child : clip->children()) {
      if (child == hud || child == zoomOverlay) continue;
      if (isNavigationName(child->name())) out.push_back(child.get());
      collectHotspots(child.get(), out);
    }
  }

  Scheduler scheduler{static_cast<int>(kFramesPerSecond)};
  Stage stage{scheduler};
  Clip::Ptr gameMc, hud, zoomOverlay;
};

TEST_F(G1ArtRules, EveryHotspotTakesATouchAtItsCentre) {
  std::vector<std::string> offenders;
  int checked = 0;
  for (const auto& scene : playScenes()) {
    ASSERT_TRUE(gameMc->gotoAndStop(scene));
    placeHud();
    std::vector<Clip*> spots;
    collectHotspots(gameMc.get(), spots);
    for (Clip* spot : spots) {
      ++checked;
      const std::string where = scene + ": " + path(spot, gameMc.get());
      if (!spot->visibleInTree()) {
        offenders.push_back(where + " is hidden");
        continue;
      }
      const Rect bounds = spot->visibleStageBounds();
      const Point centre = bounds.centre();
      if (bounds.empty() || centre.x < 0 || centre.y < 0 || centre.x >= Stage::kWidth ||
          centre.y >= Stage::kHeight) {
        offenders.push_back(where + " has its centre off the stage " + describe(bounds));
        continue;
      }
      Clip* hit = stage.hitTest(centre);
      if (!isWithin(hit, spot))
        offenders.push_back(
            where + " at " + describe(bounds) + " is covered by " +
            (hit ? path(hit, &stage.root()) : std::string("nothing that takes input")));
    }
  }
  EXPECT_GT(checked, 0) << "no hotspots found at all";
  EXPECT_TRUE(offenders.empty()) << "hotspots a touch at their centre does not reach:"
                                 << joined(offenders);
}

TEST_F(G1ArtRules, TheFourRoomsFormARing) {
  const std::vector<std::string> ring = {"main1", "main2", "main3", "main4"};
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    ASSERT_TRUE(gameMc->gotoAndStop(ring[i]));
    for (const auto& next :
         {ring[(i + 1) % ring.size()], ring[(i + ring.size() - 1) % ring.size()]})
      if (!gameMc->find(next)) missing.push_back(ring[i] + " has no hotspot " + next);
  }
  EXPECT_TRUE(missing.empty()) << joined(missing);
}

TEST_F(G1ArtRules, SceneClipAnimationsLastAtMostTwoSeconds) {
  // The part-drop targets that lead into a mini-puzzle wait on frame 3; their closing runs
  // from frame 4.
  const std::set<std::string> closingFromFour = {"zm25_mc", "zm39_mc"};
  const std::regex sceneClip("(zm|in)[0-9]+_mc");
  std::vector<std::string> offenders;
  std::set<std::string> seen;
  for (const auto& label : gameMc->labels()) {
    ASSERT_TRUE(gameMc->gotoAndStop(label.name));
    for (const auto& child : gameMc->children()) {
      if (!std::regex_match(child->name(), sceneClip) || !seen.insert(child->name()).second)
        continue;
      const int last = child->totalFrames();
      const int from =
          closingFromFour.count(child->name()) ? 4 : child->frameOfLabel("a1").value_or(2);
      if (last <= from) continue;
      const double seconds = (last - from) / kFramesPerSecond;
      if (seconds > 2.0) {
        std::ostringstream line;
        line << child->name() << " (" << label.name << "): frames " << from << " to " << last
             << " take " << seconds << " s";
        offenders.push_back(line.str());
      }
    }
  }
  EXPECT_FALSE(seen.empty());
  EXPECT_TRUE(offenders.empty()) << "animations longer than two seconds:" << joined(offenders);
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
  EXPECT_TRUE(offenders.empty()) << joined(offenders);
}

}  // namespace
}  // namespace latchkey::testing
