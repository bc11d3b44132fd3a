// A small escape game made only to exercise the engine: two rooms, six close-ups, one
// inspect view, one mini-puzzle and the engine's own screens. Each close-up holds one
// mechanism, so that a script can walk one mechanism at a time:
//
//   "main1"  hotspots zoom1, zoom2, zoom3, zoom6 and main2; a copy of the click-move clip
//   "zoom1"  a dial lock of three dials whose clue is seen in "iner1"; gives the key (2)
//   "zoom2"  a click-move; gives the gear (3)
//   "zoom3"  a single-drop target for the key; gives the left half (4)
//   "zoom6"  four objects on the four take-object channels: items 1, 5, 7 and 8
//   "iner1"  the inspect view of the clue card (1), with a single-drop target for the pin (8)
//   "main2"  hotspots zoom4, zoom5 and main1
//   "zoom4"  a part-drop target for the two halves (4, 5); gives the red gem (6)
//   "zoom5"  a set-drop target for the gear and both gems (3, 6, 7); once full it waits on
//            frame 3 for mini-puzzle "zoom61" (press three tiles in order), then closes and
//            ends play
#pragma once

#include <map>
#include <string>

#include "engine/core/game_container.hpp"

namespace latchkey::testing {

class FixtureGame : public engine::GameContainer {
 public:
  explicit FixtureGame(engine::EngineServices services);

  static engine::GameConfig fixtureConfig();
  static engine::Solution fixtureSolution();

 protected:
  std::map<std::string, ContentScene> contentScenes() override;
  void strt61() override;
  // The fixture has no second mini-puzzle.
  void strt62() override {}

 private:
  void main1Handler();
  void main2Handler();
  void zoom1Handler();
  void zoom2Handler();
  void zoom3Handler();
  void zoom4Handler();
  void zoom5Handler();
  void zoom6Handler();
  void iner1Handler();

  void bindzm1_mc();
  void bindzm2_mc();
  void startzm1_mc();
  void stopzm1_mc();
  void startzm2_mc();
  void stopzm2_mc();
  void startzm3_mc();
  void stopzm3_mc();
  void startzm4_mc();
  void stopzm4_mc();
  void startzm5_mc();
  void startzm5_mc3();
  void stopzm5_mc();
  void startin1_mc();
  void stopin1_mc();

  void pressTile(int tile);

  // The tile of board 61 that must be pressed next, 1 to 3.
  int nextTile_ = 1;
};

}  // namespace latchkey::testing
