// The three click puzzles: numbered buttons pressed in one fixed order, with the meter
// `loadMc1` of the close-up showing how far the current try has got. Their buttons only
// take presses once the scene holding the clue has been seen.
#include "engine/puzzles/click_puzzle.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {

// Entry n is the button due at press n, so counting starts at 1: here button 5 first, then 4, 2, 3
// and 1.
const std::vector<int> G2Game::zm4_mcfrmarr{0, 5, 4, 2, 3, 1};
// Nine presses on two buttons. Since buttons repeat, the place in the order depends on the press
// count, not on which button was hit.
const std::vector<int> G2Game::zm14_mcfrmarr{0, 2, 2, 1, 1, 1, 2, 2, 1, 1};
const std::vector<int> G2Game::zm29_mcfrmarr{0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4};

// Each row gives the clip, its number of buttons, the press order, the clue variable and the
// solved variable. For `zm4_mc`, "puzzle32" is set on entering "zoom3", and "puzzle3" is also what
// zoom4Handler passes for the meter, so the two must agree.
const std::vector<engine::ClickPuzzleRule>& g2ClickPuzzles() {
  static const std::vector<engine::ClickPuzzleRule> puzzles{
      {"zm4_mc", 5, &G2Game::zm4_mcfrmarr, "puzzle32", "puzzle3", 3},
      {"zm14_mc", 2, &G2Game::zm14_mcfrmarr, "puzzle42", "puzzle12", 2},
      {"zm29_mc", 4, &G2Game::zm29_mcfrmarr, "puzzle37", "puzzle24", 2},
  };
  return puzzles;
}

namespace {

const engine::ClickPuzzleStyle kStyle{
    .pressedLookMs = 100, .solvedDelayMs = 300, .handCursor = true};

using Members = engine::ClickPuzzleMembers<G2Game>;

// Joins a rule to the G2Game members that hold its progress and handle its events. They are member
// pointers, so these constants belong to no game until `in(*this, kStyle)` supplies one. Rules are
// picked by position: reordering the rows of g2ClickPuzzles means changing these indexes too.
const Members kZm4{g2ClickPuzzles()[0], &G2Game::zm4_mccount,      &G2Game::zm4_mcload,
                   &G2Game::zm4_mcnum,  &G2Game::zm4_mclistenfun1, &G2Game::zm4_mccheckans1};
const Members kZm14{g2ClickPuzzles()[1], &G2Game::zm14_mccount,      &G2Game::zm14_mcload,
                    &G2Game::zm14_mcnum, &G2Game::zm14_mclistenfun1, &G2Game::zm14_mccheckans1};
const Members kZm29{g2ClickPuzzles()[2], &G2Game::zm29_mccount,      &G2Game::zm29_mcload,
                    &G2Game::zm29_mcnum, &G2Game::zm29_mclistenfun1, &G2Game::zm29_mccheckans1};

}  // namespace

void G2Game::startzm4_mc() {
  engine::startClickPuzzleClip(*this, kZm4.in(*this, kStyle));
}

void G2Game::startzm14_mc() {
  engine::startClickPuzzleClip(*this, kZm14.in(*this, kStyle));
}

void G2Game::startzm29_mc() {
  engine::startClickPuzzleClip(*this, kZm29.in(*this, kStyle));
}

// The start, press and check functions of one puzzle must all use the same constant, or they would
// work on another puzzle's counters.
void G2Game::zm4_mclistenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm4.in(*this, kStyle), e);
}

void G2Game::zm14_mclistenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm14.in(*this, kStyle), e);
}

void G2Game::zm29_mclistenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm29.in(*this, kStyle), e);
}

void G2Game::zm4_mccheckans1() {
  engine::checkClickPuzzle(*this, kZm4.in(*this, kStyle));
}

void G2Game::zm14_mccheckans1() {
  engine::checkClickPuzzle(*this, kZm14.in(*this, kStyle));
}

void G2Game::zm29_mccheckans1() {
  engine::checkClickPuzzle(*this, kZm29.in(*this, kStyle));
}

}  // namespace latchkey::g2
