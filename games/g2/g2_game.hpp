// G2, "Clockwork Cellar": four rooms, their close-ups, three inspect views, six dial locks,
// four receptacles and a key box, the scroll's click-move, three click puzzles and two
// mini-puzzles, on the shared engine. Its scenes and scene clips are rows of two tables
// (g2_scenes.cpp, g2_scene_clips.cpp); the members here are what the rows cannot say,
// named as the clips they serve are known.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_container.hpp"
#include "engine/scenes/scene_rows.hpp"

namespace latchkey::g2 {

class G2Game final : public engine::GameContainer {
 public:
  explicit G2Game(engine::EngineServices services);

  // ---- click puzzles and mini-puzzles
  // Press orders of the click puzzles, by press; entry 0 is unused.
  static const std::vector<int> zm4_mcfrmarr;
  static const std::vector<int> zm14_mcfrmarr;
  static const std::vector<int> zm29_mcfrmarr;
  // The current try: the press the next one must match, the button pressed last and the
  // frame of the meter `loadMc1`.
  int zm4_mccount = 1, zm4_mcnum = 0, zm4_mcload = 0;
  int zm14_mccount = 1, zm14_mcnum = 0, zm14_mcload = 0;
  int zm29_mccount = 1, zm29_mcnum = 0, zm29_mcload = 0;
  void startzm4_mc();
  void startzm14_mc();
  void startzm29_mc();
  void zm4_mclistenfun1(Event& e);
  void zm14_mclistenfun1(Event& e);
  void zm29_mclistenfun1(Event& e);
  void zm4_mccheckans1();
  void zm14_mccheckans1();
  void zm29_mccheckans1();

  // Turning tiles "zoom61": the start frame of tile `n`k at index k; a tile is right on frame 1.
  static const std::vector<int> puzz61frmArr2;
  std::weak_ptr<Clip> puzz61;  // the board; leaving the scene removes it
  void puzz61fun2(Event& e);
  void puzz61CheckFun();

  // Sliding pieces "zoom62": the start frame of cell `q`k at index k (1 empty, 2 to 5 pieces).
  static const std::vector<int> puzz62farray;
  std::weak_ptr<Clip> puzz62;      // the board; leaving the scene removes it
  std::weak_ptr<Clip> puzz62p1mc;  // the selected cell
  std::string puzz62p1str;         // its name, "" when nothing is selected
  std::string puzz62p1str1;        // the direction "1" to "4", "" before the first choice
  Glow puzz62glow;
  TimerId puzz62step = 0;  // the slide step waiting to run, so that a new choice replaces it
  void puzz62strfun(Event& e);
  void puzz62navfun(Event& e);
  void puzz62movingFun();
  void puzz62checky();

  void strt61() override;
  void strt62() override;
  // ---- end of click puzzles and mini-puzzles

 protected:
  std::map<std::string, ContentScene> contentScenes() override;
};

// The rows of G2's scene clips, read by the scene table.
const std::vector<engine::ClipRow<G2Game>>& g2ClipRows();

}  // namespace latchkey::g2
