// The three click puzzles: numbered buttons pressed in one fixed order, with the meter
// `loadMc1` of the close-up showing how far the current try has got. Their buttons only
// take presses once the clue in an inspect view has been looked at.
#include "engine/puzzles/click_puzzle.hpp"
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {

// Entry k is the button due at press k, counted from 1; entry 0 is filler. Here the order is 3, 2,
// 4, 5, 6, 1. A button may repeat: the next table asks for sixteen presses on five buttons,
// starting with button 1 five times.
const std::vector<int> zm4_mcfrmarr{0, 3, 2, 4, 5, 6, 1};
const std::vector<int> zm20_mcfrmarr{0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 4, 5, 5, 5, 5, 5};
const std::vector<int> zm34_mcfrmarr{0, 3, 5, 2, 1, 4};

// Row order matters, because the bindings below pick rows 0, 1 and 2 by index. Each row keeps the
// address of its order table, not a copy.
const std::vector<ClickPuzzleRule>& g1ClickPuzzles() {
  // A function-local static is built on first use, so the namespace-level constants below can read
  // it while they are being initialised themselves.
  static const std::vector<ClickPuzzleRule> puzzles{
      {"zm4_mc", 6, &zm4_mcfrmarr, "puzzle49", "puzzle4", 4},
      {"zm20_mc", 5, &zm20_mcfrmarr, "puzzle52", "puzzle19", 19},
      {"zm34_mc", 5, &zm34_mcfrmarr, "puzzle53", "puzzle33", 33},
  };
  return puzzles;
}

namespace {

using Members = engine::ClickPuzzleMembers<G1Game>;

const engine::ClickPuzzleStyle kStyle{
    .pressedLookMs = 100, .solvedDelayMs = 300, .handCursor = true};

// Ties row 0 to this puzzle's own counters and handlers. Naming another puzzle's member here would
// mix the progress of the two.
const Members kZm4{g1ClickPuzzles()[0], &G1Game::zm4_mccount,      &G1Game::zm4_mcload,
                   &G1Game::zm4_mcnum,  &G1Game::zm4_mclistenfun1, &G1Game::zm4_mccheckans1};
const Members kZm20{g1ClickPuzzles()[1], &G1Game::zm20_mccount,      &G1Game::zm20_mcload,
                    &G1Game::zm20_mcnum, &G1Game::zm20_mclistenfun1, &G1Game::zm20_mccheckans1};
const Members kZm34{g1ClickPuzzles()[2], &G1Game::zm34_mccount,      &G1Game::zm34_mcload,
                    &G1Game::zm34_mcnum, &G1Game::zm34_mclistenfun1, &G1Game::zm34_mccheckans1};

}  // namespace

// The binding holds only member pointers; in() joins them to this game object on each call.
void G1Game::startzm4_mc() {
  engine::startClickPuzzleClip(*this, kZm4.in(*this, kStyle));
}

void G1Game::startzm20_mc() {
  engine::startClickPuzzleClip(*this, kZm20.in(*this, kStyle));
}

void G1Game::startzm34_mc() {
  engine::startClickPuzzleClip(*this, kZm34.in(*this, kStyle));
}

void G1Game::zm4_mclistenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm4.in(*this, kStyle), e);
}

void G1Game::zm20_mclistenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm20.in(*this, kStyle), e);
}

void G1Game::zm34_mclistenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm34.in(*this, kStyle), e);
}

// A named member because kZm4 needs a pointer to it; the rules of the check are the engine's,
// shared by all three puzzles.
void G1Game::zm4_mccheckans1() {
  engine::checkClickPuzzle(*this, kZm4.in(*this, kStyle));
}

void G1Game::zm20_mccheckans1() {
  engine::checkClickPuzzle(*this, kZm20.in(*this, kStyle));
}

void G1Game::zm34_mccheckans1() {
  engine::checkClickPuzzle(*this, kZm34.in(*this, kStyle));
}

}  // namespace latchkey::g1
