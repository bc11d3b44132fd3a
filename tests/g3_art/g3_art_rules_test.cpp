// Rules G3's art must keep for play to work as drawn: every hotspot can be touched at its
// centre with the engine's HUD in place and lies over what its close-up shows; the four rooms
// link in a ring, next room on the right and previous on the left; no scene clip makes the
// player wait more than two seconds; a touch on a mini-puzzle piece's centre lands on that
// piece. Each test lists every offender, not only the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/control_layout.hpp"
#include "tests/support/fault_list.hpp"
#include "tests/support/game_art_library.hpp"
#include "tests/support/game_art_on_stage.hpp"

namespace latchkey::testing {
namespace {

class G3ArtRules : public GameControlsOnStage {
 protected:
  G3ArtRules() : GameControlsOnStage("g3") {}
};

TEST_F(G3ArtRules, EveryHotspotTakesATouchAtItsCentre) {
  int checked = 0;
  const std::regex navigation("main[0-9]+|zoom[0-9]+");
  const auto offenders =
      missedHotspots([&](const std::string& name) { return std::regex_match(name, navigation); },
                     [this](Clip* spot) { return hiddenOrOutOfTouch(spot); }, checked);
  EXPECT_GT(checked, 48) << "every close-up has a hotspot in its room";
  EXPECT_TRUE(offenders.empty()) << "hotspots a touch at their centre does not reach:"
                                 << listed(offenders);
}

// A hotspot covers what its close-up shows: the room copy of the close-up's scene clip or
// the object lying there.
TEST_F(G3ArtRules, HotspotsLieOverTheContentOfTheirCloseUps) {
  const std::map<std::string, std::vector<std::pair<std::string, std::string>>> content = {
      {"main1",
       {{"zoom10", "zm10"},
        {"zoom25", "zm25"},
        {"zoom38", "zm38"},
        {"zoom27", "zm27"},
        {"zoom8", "zm8"},
        {"zoom1", "obj1"},
        {"zoom34", "obj31"},
        {"zoom13", "obj15"},
        {"zoom11", "obj14"}}},
      {"main2",
       {{"zoom16", "zm16"},
        {"zoom28", "zm28"},
        {"zoom23", "zm23"},
        {"zoom12", "zm12"},
        {"zoom2", "zm2"},
        {"zoom32", "zm32"},
        {"zoom3", "obj2"},
        {"zoom35", "obj36"},
        {"zoom14", "obj16"}}},
      {"main3",
       {{"zoom30", "zm30"},
        {"zoom22", "zm22"},
        {"zoom31", "zm31"},
        {"zoom19", "zm19"},
        {"zoom6", "zm6"},
        {"zoom4", "obj3"},
        {"zoom17", "obj37"},
        {"zoom15", "obj17"},
        {"zoom18", "obj38"}}},
      {"main4",
       {{"zoom36", "zm36"},
        {"zoom26", "zm26"},
        {"zoom39", "zm39"},
        {"zoom20", "zm20"},
        {"zoom7", "zm7"},
        {"zoom33", "zm33"},
        {"zoom9", "zm9"},
        {"zoom5", "obj4"},
        {"zoom40", "door"}}}};
  std::vector<std::string> offenders;
  for (const auto& [room, pairs] : content) {
    show(room);
    for (const auto& [spotName, what] : pairs) {
      Clip* spot = gameMc->find(spotName);
      Clip* thing = gameMc->find(what);
      if (!spot || !thing) {
        offenders.push_back(room + ": " + spotName + " or " + what + " is missing");
        continue;
      }
      const Rect s = spot->stageBounds(), t = thing->stageBounds();
      const Point centre = s.centre();
      if (centre.x < t.x || centre.x > t.x + t.width || centre.y < t.y || centre.y > t.y + t.height)
        offenders.push_back(room + ": " + spotName + " " + describe(s) + " is not over " + what +
                            " " + describe(t));
    }
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G3ArtRules, TheFourRoomsFormARingTurningRightToTheNext) {
  std::vector<std::string> offenders;
  for (const RingStop& stop : roomRing()) {
    show(stop.room);
    Clip* next = gameMc->find(stop.next);
    Clip* previous = gameMc->find(stop.previous);
    if (!next || !previous) {
      offenders.push_back(stop.room + " lacks the arrow to its next or previous room");
      continue;
    }
    if (next->stageBounds().x <= previous->stageBounds().x)
      offenders.push_back(stop.room + ": the arrow to the next room is not right of the other");
    for (Clip* arrow : {next, previous})
      if (std::string why = touchAtCentre(arrow); !why.empty())
        offenders.push_back(stop.room + ": " + arrow->name() + " " + why);
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G3ArtRules, SceneClipAnimationsLastAtMostTwoSeconds) {
  // The targets that lead into a mini-puzzle wait on frame 2; their closing runs from frame 4.
  const std::set<std::string> closingFromFour = {"zm10", "zm16"};
  std::set<std::string> seen;
  const auto offenders = runsOverTwoSeconds(
      std::regex("(zm|in)[0-9]+|door"),
      [&](Clip& clip) {
        const int from = closingFromFour.count(clip.name()) ? 4 : 2;
        return std::vector<FrameRun>{{from, clip.totalFrames()}};
      },
      seen);
  EXPECT_GE(seen.size(), 31u) << "every scene clip was looked at";
  EXPECT_TRUE(offenders.empty()) << "animations longer than two seconds:" << listed(offenders);
}

// An object is taken by a touch: the free objects of the close-ups, and the objects of the
// scene clips once their clip has opened, with nothing of the clip left over them.
TEST_F(G3ArtRules, ObjectsTakeATouchAtTheirCentre) {
  std::vector<std::string> offenders;
  const std::regex object("obj[0-9]+");
  for (const auto& [scene, paths] : gameArtDocTable("g3", "Scene map")) {
    if (scene.rfind("zoom", 0) != 0) continue;
    for (const auto& name : paths) {
      if (!std::regex_match(name, object)) continue;
      show(scene);
      if (std::string why = touchAtCentre(gameMc->find(name)); !why.empty())
        offenders.push_back(scene + ": " + name + " " + why);
    }
  }
  for (const auto& [scene, paths] : gameArtDocTable("g3", "Objects of finished clips")) {
    if (scene.rfind("main", 0) == 0) continue;
    for (const auto& name : paths) {
      show(scene);
      const auto dot = name.rfind('.');
      Clip* clip = gameMc->find(name.substr(0, dot));
      clip->gotoAndStop(clip->totalFrames());
      Clip* obj = clip->find(name.substr(dot + 1));
      if (!obj)
        offenders.push_back(scene + ": " + name + " is missing on the last frame");
      else if (std::string why = touchAtCentre(obj); !why.empty())
        offenders.push_back(scene + ": " + name + " " + why);
    }
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

// The pieces of a mini-puzzle board: each takes a touch at its centre and no two touch.
std::vector<std::string> piecesStandApart(const std::vector<Clip*>& pieces,
                                          const std::function<std::string(Clip*)>& touch) {
  std::vector<std::string> offenders;
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    if (std::string why = touch(pieces[a]); !why.empty())
      offenders.push_back(pieces[a]->name() + " " + why);
    for (std::size_t b = a + 1; b < pieces.size(); ++b)
      if (pieces[a]->overlaps(*pieces[b]))
        offenders.push_back(pieces[a]->name() + " " + describe(pieces[a]->stageBounds()) +
                            " touches " + pieces[b]->name() + " " +
                            describe(pieces[b]->stageBounds()));
  }
  return offenders;
}

TEST_F(G3ArtRules, LensLampsTakeTouchesAndEachLineJoinsItsTwoLamps) {
  std::vector<Clip*> nodes;
  ASSERT_NO_FATAL_FAILURE(gatherPieces("zoom61", "puzz61", "i", 9, nodes));
  Clip* board = gameMc->find("puzz61");
  auto offenders = piecesStandApart(nodes, [this](Clip* c) { return touchAtCentre(c); });
  // Line n between lamps a and b: its drawing spans from one lamp's centre to the other's,
  // and no third lamp sits on it.
  const int joins[19][2] = {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {3, 4}, {2, 3}, {2, 6},
                            {2, 5}, {3, 5}, {4, 5}, {4, 8}, {5, 8}, {5, 7}, {5, 6},
                            {6, 7}, {7, 8}, {8, 9}, {7, 9}, {6, 9}};
  auto centre = [&](int k) { return nodes[k - 1]->stageBounds().centre(); };
  for (int n = 1; n <= 18; ++n) {
    Clip* line = board->find("l" + std::to_string(n));
    ASSERT_NE(line, nullptr) << "l" << n;
    const Rect r = line->stageBounds();
    const Point a = centre(joins[n][0]), b = centre(joins[n][1]);
    const Rect span{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x),
                    std::abs(a.y - b.y)};
    if (std::abs(r.x - span.x) > 12 || std::abs(r.y - span.y) > 12 ||
        std::abs(r.width - span.width) > 24 || std::abs(r.height - span.height) > 24)
      offenders.push_back("l" + std::to_string(n) + " " + describe(r) + " does not join i" +
                          std::to_string(joins[n][0]) + " and i" + std::to_string(joins[n][1]));
    for (int k = 1; k <= 9; ++k) {
      if (k == joins[n][0] || k == joins[n][1]) continue;
      const Point p = centre(k);
      const double dx = b.x - a.x, dy = b.y - a.y;
      const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
      if (t <= 0 || t >= 1) continue;
      const double distance = std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
      if (distance < nodes[k - 1]->stageBounds().width / 2)
        offenders.push_back("l" + std::to_string(n) + " runs through i" + std::to_string(k));
    }
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G3ArtRules, OrderButtonsTakeTouchesAtTheirCentres) {
  std::vector<Clip*> buttons;
  ASSERT_NO_FATAL_FAILURE(gatherPieces("zoom62", "puzz62", "q", 9, buttons));
  const auto offenders = piecesStandApart(buttons, [this](Clip* c) { return touchAtCentre(c); });
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

// What a close-up or an inspect view is played with: the dials and the lock button of the
// locks, the buttons of the click puzzles, the clips opened by a touch.
TEST_F(G3ArtRules, CloseUpControlsTakeTouchesAtTheirCentres) {
  const std::map<std::string, std::pair<std::string, int>> controls = {
      {"zoom12", {"zm12", 5}}, {"zoom20", {"zm20", 5}}, {"zoom22", {"zm22", 5}},
      {"zoom32", {"zm32", 5}}, {"zoom38", {"zm38", 2}}, {"zoom23", {"zm23", 5}},
      {"zoom25", {"zm25", 2}}, {"zoom26", {"zm26", 2}}, {"zoom28", {"zm28", 16}},
      {"zoom30", {"zm30", 9}}, {"zoom36", {"zm36", 4}}, {"zoom2", {"zm2", 0}},
      {"zoom9", {"zm9", 0}},   {"zoom33", {"zm33", 0}}, {"iner1", {"in1", 0}},
      {"iner5", {"in5", 0}},   {"iner7", {"in7", 0}}};
  std::vector<std::string> offenders;
  for (const auto& [scene, control] : controls) {
    const auto& [clip, buttons] = control;
    show(scene);
    Clip* c = gameMc->find(clip);
    ASSERT_NE(c, nullptr) << clip;
    std::vector<Clip*> pieces;
    for (int q = 1; q <= buttons; ++q) pieces.push_back(c->find("q" + std::to_string(q)));
    if (Clip* lock = gameMc->find("lock1")) pieces.push_back(lock);
    if (pieces.empty()) pieces.push_back(c);
    for (const auto& line :
         piecesStandApart(pieces, [this](Clip* piece) { return touchAtCentre(piece); }))
      offenders.push_back(scene + ": " + line);
  }
  EXPECT_TRUE(offenders.empty()) << listed(offenders);
}

TEST_F(G3ArtRules, NoControlOverlapsAnotherControlOrATouchTarget) {
  const auto offenders = controlOverlaps([](const std::string& name) {
    return std::regex_match(name, std::regex("main[0-9]+|zoom[0-9]+"));
  });
  EXPECT_TRUE(offenders.empty()) << "controls lying on one another or on what a player touches:"
                                 << listed(offenders);
}

}  // namespace
}  // namespace latchkey::testing
