// G2, "Clockwork Cellar": four rooms, their close-ups, three inspect views, six dial locks,
// four receptacles and a key box, the scroll's click-move, three click puzzles and two
// mini-puzzles, on the shared engine. The handlers and actions keep the names the scenes
// and clips are known by.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_container.hpp"
#include "engine/scenes/scene_tables.hpp"

namespace latchkey::g2 {

class G2Game final : public engine::GameContainer {
 public:
  explicit G2Game(engine::EngineServices services);

  // ---- rooms -----------------------------------------------------------------------------
  void main1Handler();
  void main2Handler();
  void main3Handler();
  void main4Handler();

  // ---- close-ups with content (each after recording the scene and its back target) -------
  void zoom1Handler();
  void zoom2Handler();
  void zoom3Handler();
  void zoom4Handler();
  void zoom5Handler();
  void zoom6Handler();
  void zoom7Handler();
  void zoom8Handler();
  void zoom9Handler();
  void zoom10Handler();
  void zoom11Handler();
  void zoom12Handler();
  void zoom13Handler();
  void zoom14Handler();
  void zoom15Handler();
  void zoom16Handler();
  void zoom17Handler();
  void zoom18Handler();
  void zoom19Handler();
  void zoom20Handler();
  void zoom21Handler();
  void zoom22Handler();
  void zoom23Handler();
  void zoom24Handler();
  void zoom25Handler();
  void zoom26Handler();
  void zoom27Handler();
  void zoom28Handler();
  void zoom29Handler();
  void zoom30Handler();
  void zoom31Handler();
  void zoom32Handler();
  void zoom33Handler();

  // ---- inspect views ---------------------------------------------------------------------
  void iner1Handler();
  void iner2Handler();
  void iner3Handler();

  // ---- start (first frame) and end (last frame) actions of the scene clips ----------------
  void stopzm4_mc();
  void startzm6_mc();
  void stopzm6_mc();
  void startzm8_mc();
  void stopzm8_mc();
  void startzm9_mc();
  void stopzm9_mc();
  void startzm13_mc();
  void stopzm13_mc();
  void stopzm14_mc();
  void startzm16_mc();
  void stopzm16_mc();
  void startzm18_mc();
  void stopzm18_mc();
  void startzm24_mc();
  void stopzm24_mc();
  void startzm26_mc();
  void stopzm26_mc();
  void startzm27_mc();
  void stopzm27_mc();
  void stopzm29_mc();
  void startzm32_mc();
  void stopzm32_mc();
  void startzm33_mc();
  void stopzm33_mc();
  void startin1_mc();
  void stopin1_mc();
  // Frame 3, where the two receptacles wait for their mini-puzzle: in the close-up the
  // story goes on from there, in the room the clip only shows how far it has got.
  void startzm16_mc3();
  void startzm33_mc3();
  void roomzm16_mc3();
  void roomzm33_mc3();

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

 private:
  void enterRoom(const engine::Room& room);
  void seeClue(const std::string& closeUp);
  void enterDialLock(const std::string& clip);
  void enterClickPuzzle(const std::string& clip, const std::string& solved);
  void pickup(int item);

  void bindSceneClip(const std::string& name);
  void bindRoomCopy(const std::string& name);
  void openedWith(const std::string& clip, const std::vector<int>& spent, int item);
};

}  // namespace latchkey::g2
