// G1, "The Locked Study": four rooms, their close-ups, seven inspect views, three dial locks,
// four click-moves, three click puzzles, a number grid and a jigsaw, on the shared engine.
// The handlers and actions keep the names the scenes and clips are known by.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_container.hpp"
#include "engine/scenes/scene_tables.hpp"

namespace latchkey::g1 {

class G1Game final : public engine::GameContainer {
 public:
  explicit G1Game(engine::EngineServices services);

  // ---- rooms -----------------------------------------------------------------------------
  void main1Handler();
  void main2Handler();
  void main3Handler();
  void main4Handler();

  // ---- close-ups (what each does after recording the scene and its room) ------------------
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
  void zoom31Handler();
  void zoom32Handler();
  void zoom33Handler();
  void zoom34Handler();
  void zoom35Handler();
  void zoom36Handler();
  void zoom37Handler();
  void zoom38Handler();
  void zoom39Handler();

  // ---- inspect views ---------------------------------------------------------------------
  void iner1Handler();
  void iner2Handler();
  void iner3Handler();
  void iner4Handler();
  void iner5Handler();
  void iner6Handler();
  void iner7Handler();

  // ---- start (first frame) and end (last frame) actions of the scene clips ----------------
  void startzm2_mc();
  void stopzm2_mc();
  void startzm3_mc();
  void stopzm3_mc();
  void startzm4_mc();
  void stopzm4_mc();
  void startzm9_mc();
  void stopzm9_mc();
  void startzm10_mc();
  void stopzm10_mc();
  void startzm11_mc();
  void stopzm11_mc();
  void startzm12_mc();
  void stopzm12_mc();
  void startzm14_mc();
  void stopzm14_mc();
  void startzm16_mc();
  void stopzm16_mc();
  void startzm18_mc();
  void stopzm18_mc();
  void startzm20_mc();
  void stopzm20_mc();
  void startzm21_mc();
  void stopzm21_mc();
  void startzm25_mc();
  void stopzm25_mc();
  void startzm27_mc();
  void stopzm27_mc();
  void startzm29_mc();
  void stopzm29_mc();
  void startzm34_mc();
  void stopzm34_mc();
  void startzm36_mc();
  void stopzm36_mc();
  void startzm39_mc();
  void stopzm39_mc();
  void startin3_mc();
  void stopin3_mc();
  void startin4_mc();
  void stopin4_mc();
  void startin5_mc();
  void stopin5_mc();
  void startin6_mc();
  void stopin6_mc();
  // Frame 3, where the two finales wait for their mini-puzzle: gated in the close-up, and
  // in the room only showing the finished clip once the closing animation has begun.
  void startzm25_mc3();
  void startzm39_mc3();
  void roomzm25_mc3();
  void roomzm39_mc3();

  // ---- click puzzles ---------------------------------------------------------------------
  int zm4_mccount = 1, zm4_mcload = 0, zm4_mcnum = 0;
  int zm20_mccount = 1, zm20_mcload = 0, zm20_mcnum = 0;
  int zm34_mccount = 1, zm34_mcload = 0, zm34_mcnum = 0;
  void zm4_mclistenfun1(Event& e);
  void zm20_mclistenfun1(Event& e);
  void zm34_mclistenfun1(Event& e);
  void zm4_mccheckans1();
  void zm20_mccheckans1();
  void zm34_mccheckans1();

  // ---- grid puzzle "zoom61" --------------------------------------------------------------
  Clip* z61mc = nullptr;  // the cell the carried tile came from
  int z61num = 0;
  int z61frm = 0;  // the carried tile, as a cell frame
  void z61Listen(std::string_view mode);
  void z61Downfun(Event& e);
  void z62Enter(Event& e);
  void z61upfun(Event& e);
  void z61checkans();

  // ---- jigsaw "zoom62" -------------------------------------------------------------------
  Clip* z62mc = nullptr;
  int z62num = 0;
  std::vector<double> z62posx{0};  // home of piece k at index k
  std::vector<double> z62posy{0};
  void z62listen(std::string_view mode);
  void z62downfun(Event& e);
  void z62upfun(Event& e);
  void z62checkans();

 protected:
  std::map<std::string, ContentScene> contentScenes() override;
  void strt61() override;
  void strt62() override;
  void resetBoard62() override;

 private:
  void enterRoom(const engine::Room& room);
  void pickup(int item);

  void bindSceneClip(const std::string& name);
  void bindRoomCopy(const std::string& name);
  void removeItems(const std::vector<int>& frames);
};

}  // namespace latchkey::g1
