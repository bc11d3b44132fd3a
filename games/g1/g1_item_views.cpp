// The two inspect views that show which of a set of items have been taken, and count as seen
// once all of them have.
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

}  // namespace latchkey::g1
