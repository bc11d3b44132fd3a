// G1, "The Locked Study": four rooms, their close-ups, seven inspect views, three dial locks,
// four click-moves, three click puzzles, a number grid and a jigsaw, on the shared engine.
// Its scenes and scene clips are rows of two tables (g1_scenes.cpp, g1_scene_clips.cpp); the
// members here are what the rows cannot say, named as the clips they serve are known.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_container.hpp"
#include "engine/scenes/scene_rows.hpp"

namespace latchkey::g1 {

class G1Game final : public engine::GameContainer {
 public:
  explicit G1Game(engine::EngineServices services);

  // ---- click puzzles ---------------------------------------------------------------------
  // The start actions of their clips, which set the puzzle up.
  void startzm4_mc();
  void startzm20_mc();
  void startzm34_mc();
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
};

// The rows of G1's scene clips, read by the scene table.
const std::vector<engine::ClipRow<G1Game>>& g1ClipRows();
extern const engine::MiniPuzzleGate kZm25Gate;
extern const engine::MiniPuzzleGate kZm39Gate;

}  // namespace latchkey::g1
