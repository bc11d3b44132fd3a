// The inspect views opened by pressing an item in the bar. They neither record the scene nor
// change the back target: play resumes where the view was opened from.
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {

const std::vector<CollectionView>& g1CollectionViews() {
  static const std::vector<CollectionView> views{
      {"iner2",
       {{"puzzle5", 1}, {"puzzle6", 1}, {"puzzle7", 1}, {"puzzle8", 1}, {"puzzle9", 2}},
       "puzzle50"},
      {"iner7",
       {{"puzzle26", 1}, {"puzzle28", 1}, {"puzzle30", 1}, {"puzzle31", 1}, {"puzzle32", 1}},
       "puzzle53"},
  };
  return views;
}

void G1Game::iner1Handler() {
  // Looking at the basket is what makes the buttons of `zm4_mc` work.
  setVar("puzzle49", 1);
}

void G1Game::iner2Handler() {
  engine::showCollection(*this, g1CollectionViews(), "iner2");
}

void G1Game::iner3Handler() {
  bindSceneClip("in3_mc");
}

void G1Game::iner4Handler() {
  bindSceneClip("in4_mc");
}

void G1Game::iner5Handler() {
  bindSceneClip("in5_mc");
}

void G1Game::iner6Handler() {
  bindSceneClip("in6_mc");
}

void G1Game::iner7Handler() {
  engine::showCollection(*this, g1CollectionViews(), "iner7");
}

}  // namespace latchkey::g1
