// G3, "Lighthouse Keeper": four rooms, their close-ups, eight inspect views, thirty-nine
// items, five dial locks, six click-moves, five set targets, six click puzzles, two
// mini-puzzles and the door that ends the game, on the shared engine. Its scenes and scene
// clips are rows of two tables (g3_scenes.cpp, g3_scene_clips.cpp); the members here are what
// the rows cannot say, named as the scenes and clips they serve are known.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_container.hpp"
#include "engine/scenes/scene_rows.hpp"

namespace latchkey::g3 {

class G3Game final : public engine::GameContainer {
 public:
  explicit G3Game(engine::EngineServices services);

  // ---- what the scene and clip rows cannot say -------------------------------------------
  // The torn clue of "iner6": read once both halves are in hand, else showing those that are.
  void iner6Handler();
  // The two finales: their start actions and the actions on their waiting frame 2.
  void startzm10();
  void startzm103();
  void startzm16();
  void startzm163();
  // After `zm40`'s row has finished it: back to "main4", whose door ends play.
  void stopzm40();
  void startdoor();
  // After the clips of "iner2" and "iner3": the knife comes back, or leaves after both.
  void lendKnife();

  // ---- click puzzles and mini-puzzles
  // Click puzzles: the press orders (button numbers by press; entry 0 is unused), and each
  // try's position in its order, meter frame and last pressed button.
  static const std::vector<int> zm23frmarr;
  static const std::vector<int> zm25frmarr;
  static const std::vector<int> zm26frmarr;
  static const std::vector<int> zm28frmarr;
  static const std::vector<int> zm30frmarr;
  static const std::vector<int> zm36frmarr;
  int zm23count = 1, zm23load = 0, zm23num = 0;
  int zm25count = 1, zm25load = 0, zm25num = 0;
  int zm26count = 1, zm26load = 0, zm26num = 0;
  int zm28count = 1, zm28load = 0, zm28num = 0;
  int zm30count = 1, zm30load = 0, zm30num = 0;
  int zm36count = 1, zm36load = 0, zm36num = 0;
  void startzm23();
  void startzm25();
  void startzm26();
  void startzm28();
  void startzm30();
  void startzm36();
  void zm23listenfun1(Event& e);
  void zm25listenfun1(Event& e);
  void zm26listenfun1(Event& e);
  void zm28listenfun1(Event& e);
  void zm30listenfun1(Event& e);
  void zm36listenfun1(Event& e);
  void zm23checkans1();
  void zm25checkans1();
  void zm26checkans1();
  void zm28checkans1();
  void zm30checkans1();
  void zm36checkans1();

  // Line tracing "zoom61": nodes `i`1..9 (frame 1: the marker stands there) joined by lines
  // `l`1..18 (frame 1: drawn). The tables are indexed by node number.
  static const std::array<std::vector<int>, 10> puzz61adjarr;
  static const std::array<std::array<int, 10>, 10> z62Larr;  // the line joining two neighbours
  Clip* puzz61mc1 = nullptr;         // the first selected node: the marker's
  int puzz61str = 0;                 // its number
  std::vector<int> puzz61adj;        // its neighbours
  Clip* puzz61mc2 = nullptr;         // the node the marker is to move to
  std::vector<Clip*> puzz61temparr;  // the selected nodes
  bool puzz61selecte = false;        // a move is in progress
  int puzz61count1 = 0;              // node moves ended
  int puzz61count2 = 0;              // scale tweens ended
  Glow puzz61glow2;
  std::array<Point, 10> puzz61home{};  // each node's home position (dx, dy)
  void puzz61m_fun(Event& e);
  void checkfun();

  // Order puzzle "zoom62": buttons `q`1..9 of `puzz62`, pressed in `puzz62frmarr` order.
  static const std::vector<int> puzz62frmarr;
  int puzz62count = 1;
  void startpuzz621();
  void puzz62listenfun1(Event& e);
  void puzz62checkans();

 protected:
  void strt61() override;
  void strt62() override;

 public:
  // ---- end of click puzzles and mini-puzzles

 protected:
  std::map<std::string, ContentScene> contentScenes() override;

 private:
  void setStart(const std::string& clip);
  void waitForMiniPuzzle(const std::string& clip);
};

// The rows of G3's scene clips, read by the scene table.
const std::vector<engine::ClipRow<G3Game>>& g3ClipRows();

}  // namespace latchkey::g3
