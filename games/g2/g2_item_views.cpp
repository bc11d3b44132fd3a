// The inspect views opened by pressing an item in the bar. They neither record the scene nor
// change the back target: play resumes where the view was opened from.
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {

const std::vector<CollectionView>& g2CollectionViews() {
  static const std::vector<CollectionView> views{
      {"iner2", {{"puzzle9", 1}, {"puzzle11", 1}}, "puzzle42"},
      {"iner3",
       {{"puzzle16", 1}, {"puzzle17", 1}, {"puzzle18", 1}, {"puzzle19", 1}, {"puzzle20", 1}},
       "puzzle43"},
  };
  return views;
}

void G2Game::iner1Handler() {
  bindSceneClip("in1_mc");
}

void G2Game::iner2Handler() {
  engine::showCollection(*this, g2CollectionViews(), "iner2");
}

void G2Game::iner3Handler() {
  engine::showCollection(*this, g2CollectionViews(), "iner3");
}

}  // namespace latchkey::g2
