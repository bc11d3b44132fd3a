// The two inspect views that show which clue pieces have been taken, and count as seen once
// all of them have.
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

}  // namespace latchkey::g2
