// The three dial locks and the four click-moves. All open with the label "a1" and the sound
// "slide"; a lock opens only once the clue behind its combination has been seen.
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {

const std::vector<int> ansarrzzm10_mc{0, 9, 5, 8, 4, 6};
const std::vector<int> ansarrzzm16_mc{0, 5, 7, 6, 4, 2};
const std::vector<int> ansarrzzm18_mc{0, 2, 6, 3, 5, 4};

const std::vector<DialLockRule>& g1DialLocks() {
  static const std::vector<DialLockRule> locks{
      {"zm10_mc", &ansarrzzm10_mc, "puzzle50", "puzzle10"},
      {"zm16_mc", &ansarrzzm16_mc, "puzzle46", "puzzle15"},
      {"zm18_mc", &ansarrzzm18_mc, "puzzle51", "puzzle17"},
  };
  return locks;
}

const std::vector<ClickMoveRule>& g1ClickMoves() {
  static const std::vector<ClickMoveRule> moves{
      {"zm9_mc", "puzzle9"},
      {"zm11_mc", "puzzle11"},
      {"in5_mc", "puzzle51"},
      {"in6_mc", "puzzle52"},
  };
  return moves;
}

}  // namespace latchkey::g1
