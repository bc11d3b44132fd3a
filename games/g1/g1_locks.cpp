// The three dial locks and the four click-moves. All open with the label "a1" and the sound
// "slide"; a lock opens only once the clue behind its combination has been seen.
#include <algorithm>

#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {

const std::vector<int> ansarrzzm10_mc{0, 9, 5, 8, 4, 6};
const std::vector<int> ansarrzzm16_mc{0, 5, 7, 6, 4, 2};
const std::vector<int> ansarrzzm18_mc{0, 2, 6, 3, 5, 4};

namespace {

constexpr int kDials = 5;
const std::string kOpeningLabel = "a1";
const std::string kOpeningSound = "slide";

template <class Rule>
const Rule* ruleFor(const std::vector<Rule>& rules, const std::string& clip) {
  auto it = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) { return r.clip == clip; });
  return it == rules.end() ? nullptr : &*it;
}

}  // namespace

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

void G1Game::armDialLock(const std::string& clip) {
  const DialLockRule* rule = ruleFor(g1DialLocks(), clip);
  Clip* lock = find(clip);
  if (!rule || !lock) return;
  // Rooms show copies of the lock clips without a lock button; those never open.
  openLock(lock, kDials, rule->variable, *rule->answer, rule->clueVariable, kOpeningLabel, "q",
           kOpeningSound, find("lock1"), var(rule->variable));
}

void G1Game::armClickMove(const std::string& clip) {
  const ClickMoveRule* rule = ruleFor(g1ClickMoves(), clip);
  Clip* target = find(clip);
  if (!rule || !target) return;
  Click_Movefun(target, rule->variable, kOpeningLabel, kOpeningSound, var(rule->variable));
}

}  // namespace latchkey::g1
