// The five dial locks and the six click-moves. All open with the label "a1" and the sound
// "slide"; a lock opens only once the clue behind its combination has been seen. Each is
// armed by its clip's start action while its variable is 0.
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {

const std::vector<int> ansarrzzm12{0, 2, 4, 3, 6, 5};
const std::vector<int> ansarrzzm20{0, 2, 4, 5, 3, 6};
const std::vector<int> ansarrzzm22{0, 9, 3, 4, 6, 7};
const std::vector<int> ansarrzzm32{0, 5, 8, 6, 7, 3};
const std::vector<int> ansarrzzm38{0, 9, 3};

const std::vector<engine::DialLockRule>& g3DialLocks() {
  static const std::vector<engine::DialLockRule> locks{
      {"zm12", &ansarrzzm12, "puzzle45", "puzzle12"},
      {"zm20", &ansarrzzm20, "puzzle48", "puzzle20"},
      {"zm22", &ansarrzzm22, "puzzle21", "puzzle22"},
      {"zm32", &ansarrzzm32, "puzzle51", "puzzle32"},
      {"zm38", &ansarrzzm38, "puzzle37", "puzzle38"},
  };
  return locks;
}

const std::vector<engine::ClickMoveRule>& g3ClickMoves() {
  static const std::vector<engine::ClickMoveRule> moves{
      {"zm2", "puzzle2"},  {"zm9", "puzzle9"},  {"zm33", "puzzle33"},
      {"in1", "puzzle45"}, {"in5", "puzzle49"}, {"in7", "puzzle51"},
  };
  return moves;
}

}  // namespace latchkey::g3
