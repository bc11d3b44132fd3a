// The six dial locks and the scroll's click-move. All open from the label "a1" with the
// sound "slide"; a lock opens only once the clue behind its combination has been seen.
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {

const std::vector<int> ansarrzzm6_mc{0, 4, 10, 2, 5, 3};
const std::vector<int> ansarrzzm9_mc{0, 2, 9, 12, 13, 8};
const std::vector<int> ansarrzzm18_mc{0, 3, 6, 9, 4, 5};
const std::vector<int> ansarrzzm24_mc{0, 7, 5, 2, 4, 6};
const std::vector<int> ansarrzzm26_mc{0, 2, 4, 5, 3, 2, 4, 2, 4, 3, 4, 3, 2};
const std::vector<int> ansarrzzm32_mc{0, 3, 6, 2, 4, 5};

const std::vector<DialLockRule>& g2DialLocks() {
  static const std::vector<DialLockRule> locks{
      {"zm6_mc", &ansarrzzm6_mc, "puzzle33", "puzzle4"},
      {"zm9_mc", &ansarrzzm9_mc, "puzzle41", "puzzle7"},
      {"zm18_mc", &ansarrzzm18_mc, "puzzle35", "puzzle15"},
      {"zm24_mc", &ansarrzzm24_mc, "puzzle43", "puzzle21"},
      {"zm26_mc", &ansarrzzm26_mc, "puzzle36", "puzzle22"},
      {"zm32_mc", &ansarrzzm32_mc, "puzzle39", "puzzle26"},
  };
  return locks;
}

const std::vector<engine::ClickMoveRule>& g2ClickMoves() {
  static const std::vector<engine::ClickMoveRule> moves{
      {"in1_mc", "puzzle41"},
  };
  return moves;
}

}  // namespace latchkey::g2
