// G3, "Lighthouse Keeper": four rooms, their close-ups, eight inspect views, thirty-nine
// items, five dial locks, six click-moves, five set targets, six click puzzles, two
// mini-puzzles and the door that ends the game, on the shared engine. The handlers and
// actions keep the names the scenes and clips are known by.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_container.hpp"

namespace latchkey::g3 {

struct Room;

class G3Game final : public engine::GameContainer {
 public:
  explicit G3Game(engine::EngineServices services);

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
  void zoom30Handler();
  void zoom31Handler();
  void zoom32Handler();
  void zoom33Handler();
  void zoom34Handler();
  void zoom35Handler();
  void zoom36Handler();
  void zoom37Handler();
  void zoom38Handler();
  void zoom39Handler();
  void zoom40Handler();

  // ---- inspect views ---------------------------------------------------------------------
  void iner1Handler();
  void iner2Handler();
  void iner3Handler();
  void iner4Handler();
  void iner5Handler();
  void iner6Handler();
  void iner7Handler();
  void iner8Handler();

  // ---- start (first frame) and end (last frame) actions of the scene clips ----------------
  // The click puzzles' start actions (startzm23 and the like) are declared with the puzzles.
  void startzm2();
  void stopzm2();
  void startzm6();
  void stopzm6();
  void startzm7();
  void stopzm7();
  void startzm8();
  void stopzm8();
  void startzm9();
  void stopzm9();
  void startzm10();
  void stopzm10();
  void startzm12();
  void stopzm12();
  void startzm16();
  void stopzm16();
  void startzm19();
  void stopzm19();
  void startzm20();
  void stopzm20();
  void startzm22();
  void stopzm22();
  void stopzm23();
  void stopzm25();
  void stopzm26();
  void startzm27();
  void stopzm27();
  void stopzm28();
  void stopzm30();
  void startzm31();
  void stopzm31();
  void startzm32();
  void stopzm32();
  void startzm33();
  void stopzm33();
  void stopzm36();
  void startzm38();
  void stopzm38();
  void startzm39();
  void stopzm39();
  void startzm40();
  void stopzm40();
  void startdoor();
  void stopdoor();
  void startin1();
  void stopin1();
  void startin2();
  void stopin2();
  void startin3();
  void stopin3();
  void startin5();
  void stopin5();
  void startin7();
  void stopin7();
  // Frame 2, where the two finales wait for their mini-puzzle.
  void startzm103();
  void startzm163();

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
  void enterRoom(const Room& room);
  void bindSceneClip(const std::string& name);
  void bindRoomCopy(const std::string& name);
  void pickup(int item);
  void lockScene(const std::string& clip);
  void clickPuzzleScene(const std::string& variable, const std::string& clip);
  void clueView(const std::string& variable);

  void removeItems(const std::vector<int>& frames);
  void setStart(const std::string& clip);
  void waitForMiniPuzzle(const std::string& clip);
  void lendKnife();
  void showTornClue();
};

}  // namespace latchkey::g3
