// The six click puzzles: numbered buttons pressed in one fixed order once their clue has
// been found, with the close-up's meter `loadMc1` showing how far the current try has got.
// Solved, a clip plays on from frame 3 to the end action that offers its item.
#include "engine/puzzles/click_puzzle.hpp"
#include "games/g3/g3_game.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {

// Indexed by the try's count, which starts at 1. The order is 23 presses: button 1 once, 2 three
// times, 3 six times, 4 nine times and 5 four times, so the fifth press is button 3.
const std::vector<int> G3Game::zm23frmarr{0, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4,
                                          4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5};
// Eleven presses on two buttons. A value above the rule's button count, here 2, would ask for a
// button the puzzle does not have.
const std::vector<int> G3Game::zm25frmarr{0, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2};
const std::vector<int> G3Game::zm26frmarr{0, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2};
const std::vector<int> G3Game::zm28frmarr{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const std::vector<int> G3Game::zm30frmarr{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Twenty-two presses: six of button 1, four of 2, seven of 3 and five of 4.
const std::vector<int> G3Game::zm36frmarr{0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3,
                                          3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};

namespace {

using Rule = engine::ClickPuzzleRule;
using Members = engine::ClickPuzzleMembers<G3Game>;

constexpr int kPlayFrom = 3;

// Shared by all six puzzles, so changing either time changes every one of them.
const engine::ClickPuzzleStyle kStyle{.pressedLookMs = 320, .solvedDelayMs = 200};

}  // namespace

// The row order matters: the bindings below pick their rule by index, 0 for zm23 up to 5 for zm36,
// so a row inserted between them would pair a clip with another puzzle's counters. Some clues are
// set by other handlers: puzzle24 and puzzle29 by entering their close-ups, puzzle50 by
// iner6Handler once both halves are in hand.
const std::vector<engine::ClickPuzzleRule>& g3ClickPuzzles() {
  // Built on the first call, so the bindings below can read it while this file's globals are still
  // being initialised. Each rule holds the address of its answer vector, not a copy.
  static const std::vector<Rule> puzzles{
      Rule{"zm23", 5, &G3Game::zm23frmarr, "puzzle49", "puzzle23", kPlayFrom},
      Rule{"zm25", 2, &G3Game::zm25frmarr, "puzzle24", "puzzle25", kPlayFrom},
      Rule{"zm26", 2, &G3Game::zm26frmarr, "puzzle50", "puzzle26", kPlayFrom},
      // Button 16 belongs to no press of the order, so pressing it always starts the try over.
      Rule{.clip = "zm28",
           .buttons = 16,
           .answer = &G3Game::zm28frmarr,
           .enabledBy = "i25_hit",
           .variable = "puzzle28",
           .playFrom = kPlayFrom,
           .restButtonsOnStart = false,
           .lightPressedButton = false},
      Rule{.clip = "zm30",
           .buttons = 9,
           .answer = &G3Game::zm30frmarr,
           .enabledBy = "puzzle29",
           .variable = "puzzle30",
           .playFrom = kPlayFrom,
           .wrongPressRestsButtons = true},
      Rule{"zm36", 4, &G3Game::zm36frmarr, "puzzle52", "puzzle36", kPlayFrom},
  };
  return puzzles;
}

namespace {

// Ties rule 0 to the members that hold zm23's try and to its press and check functions. All five
// pointers must belong to one puzzle; a count shared with another row would let two tries
// overwrite each other.
const Members kZm23{g3ClickPuzzles()[0], &G3Game::zm23count,      &G3Game::zm23load,
                    &G3Game::zm23num,    &G3Game::zm23listenfun1, &G3Game::zm23checkans1};
const Members kZm25{g3ClickPuzzles()[1], &G3Game::zm25count,      &G3Game::zm25load,
                    &G3Game::zm25num,    &G3Game::zm25listenfun1, &G3Game::zm25checkans1};
const Members kZm26{g3ClickPuzzles()[2], &G3Game::zm26count,      &G3Game::zm26load,
                    &G3Game::zm26num,    &G3Game::zm26listenfun1, &G3Game::zm26checkans1};
const Members kZm28{g3ClickPuzzles()[3], &G3Game::zm28count,      &G3Game::zm28load,
                    &G3Game::zm28num,    &G3Game::zm28listenfun1, &G3Game::zm28checkans1};
const Members kZm30{g3ClickPuzzles()[4], &G3Game::zm30count,      &G3Game::zm30load,
                    &G3Game::zm30num,    &G3Game::zm30listenfun1, &G3Game::zm30checkans1};
const Members kZm36{g3ClickPuzzles()[5], &G3Game::zm36count,      &G3Game::zm36load,
                    &G3Game::zm36num,    &G3Game::zm36listenfun1, &G3Game::zm36checkans1};

}  // namespace

// Start, press and check each make their view of the puzzle from the same binding, so all three
// work on one set of count, load and num.
void G3Game::startzm23() {
  engine::startClickPuzzleClip(*this, kZm23.in(*this, kStyle));
}

void G3Game::startzm25() {
  engine::startClickPuzzleClip(*this, kZm25.in(*this, kStyle));
}

void G3Game::startzm26() {
  engine::startClickPuzzleClip(*this, kZm26.in(*this, kStyle));
}

// The call is the same as for the other puzzles; what sets zm28 apart is in its rule, which turns
// off resting the buttons on start and lighting the pressed one.
void G3Game::startzm28() {
  engine::startClickPuzzleClip(*this, kZm28.in(*this, kStyle));
}

void G3Game::startzm30() {
  engine::startClickPuzzleClip(*this, kZm30.in(*this, kStyle));
}

void G3Game::startzm36() {
  engine::startClickPuzzleClip(*this, kZm36.in(*this, kStyle));
}

// Must stay a member with this signature, because kZm23 stores its address as the puzzle's press
// handler.
void G3Game::zm23listenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm23.in(*this, kStyle), e);
}

void G3Game::zm25listenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm25.in(*this, kStyle), e);
}

void G3Game::zm26listenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm26.in(*this, kStyle), e);
}

void G3Game::zm28listenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm28.in(*this, kStyle), e);
}

void G3Game::zm30listenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm30.in(*this, kStyle), e);
}

void G3Game::zm36listenfun1(Event& e) {
  engine::pressClickPuzzle(*this, kZm36.in(*this, kStyle), e);
}

// Receives no event, so the rule and the try's stored members are all it has to judge a press by.
void G3Game::zm23checkans1() {
  engine::checkClickPuzzle(*this, kZm23.in(*this, kStyle));
}

void G3Game::zm25checkans1() {
  engine::checkClickPuzzle(*this, kZm25.in(*this, kStyle));
}

void G3Game::zm26checkans1() {
  engine::checkClickPuzzle(*this, kZm26.in(*this, kStyle));
}

void G3Game::zm28checkans1() {
  engine::checkClickPuzzle(*this, kZm28.in(*this, kStyle));
}

void G3Game::zm30checkans1() {
  engine::checkClickPuzzle(*this, kZm30.in(*this, kStyle));
}

void G3Game::zm36checkans1() {
  engine::checkClickPuzzle(*this, kZm36.in(*this, kStyle));
}

}  // namespace latchkey::g3
