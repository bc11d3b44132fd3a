// The three click puzzles: numbered buttons pressed in one fixed order, with the meter
// `loadMc1` of the close-up showing how far the current try has got. Their buttons only
// take presses once the scene holding the clue has been seen.
#include "engine/click_puzzle.hpp"
#include "engine/scene_clip_actions.hpp"
#include "games/g2/g2_game.hpp"

namespace latchkey::g2 {

const std::vector<int> G2Game::zm4_mcfrmarr{0, 5, 4, 2, 3, 1};
const std::vector<int> G2Game::zm14_mcfrmarr{0, 2, 2, 1, 1, 1, 2, 2, 1, 1};
const std::vector<int> G2Game::zm29_mcfrmarr{0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4};

namespace {

const engine::ClickPuzzleRule kZm4Rule{.clip = "zm4_mc",
                                       .buttons = 5,
                                       .answer = &G2Game::zm4_mcfrmarr,
                                       .enabledBy = "puzzle32",
                                       .variable = "puzzle3",
                                       .playFrom = 3};
const engine::ClickPuzzleRule kZm14Rule{.clip = "zm14_mc",
                                        .buttons = 2,
                                        .answer = &G2Game::zm14_mcfrmarr,
                                        .enabledBy = "puzzle42",
                                        .variable = "puzzle12",
                                        .playFrom = 2};
const engine::ClickPuzzleRule kZm29Rule{.clip = "zm29_mc",
                                        .buttons = 4,
                                        .answer = &G2Game::zm29_mcfrmarr,
                                        .enabledBy = "puzzle37",
                                        .variable = "puzzle24",
                                        .playFrom = 2};

const engine::ClickPuzzleStyle kStyle{
    .pressedLookMs = 100, .solvedDelayMs = 300, .handCursor = true};

using Members = engine::ClickPuzzleMembers<G2Game>;

const Members kZm4{kZm4Rule,           &G2Game::zm4_mccount,      &G2Game::zm4_mcload,
                   &G2Game::zm4_mcnum, &G2Game::zm4_mclistenfun1, &G2Game::zm4_mccheckans1};
const Members kZm14{kZm14Rule,           &G2Game::zm14_mccount,      &G2Game::zm14_mcload,
                    &G2Game::zm14_mcnum, &G2Game::zm14_mclistenfun1, &G2Game::zm14_mccheckans1};
const Members kZm29{kZm29Rule,           &G2Game::zm29_mccount,      &G2Game::zm29_mcload,
                    &G2Game::zm29_mcnum, &G2Game::zm29_mclistenfun1, &G2Game::zm29_mccheckans1};

void start(G2Game& game, const Members& puzzle) {
  if (!engine::finishedOnStart(game, puzzle.rule.clip, puzzle.rule.variable))
    engine::startClickPuzzle(game, puzzle.in(game, kStyle));
}

}  // namespace

void G2Game::startzm4_mc() {
  start(*this, kZm4);
}

void G2Game::startzm14_mc() {
  start(*this, kZm14);
}

void G2Game::startzm29_mc() {
  start(*this, kZm29);
}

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
