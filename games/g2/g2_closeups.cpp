// What each close-up does on entry, after recording itself and its back target.
#include <algorithm>

#include "engine/puzzles/click_puzzle.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {

// Pairs a close-up with the variable that records its clue as seen. "puzzle32" and "puzzle37" are
// also the clue variables of `zm4_mc` and `zm29_mc` in g2ClickPuzzles, so a change to either name
// has to be made in both tables.
const std::vector<ClueView>& g2ClueViews() {
  static const std::vector<ClueView> views{
      {"zoom3", "puzzle32"},  {"zoom5", "puzzle33"},  {"zoom17", "puzzle35"},
      {"zoom25", "puzzle36"}, {"zoom28", "puzzle37"}, {"zoom31", "puzzle39"},
  };
  return views;
}

// Looks the close-up up by its exact label; one that isn't listed changes nothing. Repeat visits
// write the same 1 again, so nothing counts up.
void G2Game::seeClue(const std::string& closeUp) {
  const auto& views = g2ClueViews();
  auto it = std::find_if(views.begin(), views.end(),
                         [&](const ClueView& v) { return v.closeUp == closeUp; });
  if (it != views.end()) setVar(it->variable, 1);
}

// Rests the lock button on every entry, before the clip is bound.
void G2Game::enterDialLock(const std::string& clip) {
  engine::restLockButton(*this);
  bindSceneClip(clip);
}

// `solved` must be the solved variable of this clip's row in g2ClickPuzzles, since the meter is
// shown from it before the clip is bound.
void G2Game::enterClickPuzzle(const std::string& clip, const std::string& solved) {
  engine::showClickPuzzleMeter(*this, solved);
  bindSceneClip(clip);
}

// ---- items lying free --------------------------------------------------------------------

void G2Game::zoom1Handler() {
  pickup(1);
}

void G2Game::zoom2Handler() {
  pickup(2);
}

void G2Game::zoom7Handler() {
  // Item numbers fall behind scene numbers from here on, because close-ups without a free item
  // take scene numbers too: "zoom7" holds item 5, "zoom30" item 25.
  pickup(5);
}

void G2Game::zoom10Handler() {
  pickup(8);
}

void G2Game::zoom11Handler() {
  pickup(9);
}

void G2Game::zoom12Handler() {
  pickup(10);
}

void G2Game::zoom15Handler() {
  pickup(13);
}

void G2Game::zoom19Handler() {
  pickup(16);
}

void G2Game::zoom20Handler() {
  pickup(17);
}

void G2Game::zoom21Handler() {
  pickup(18);
}

void G2Game::zoom22Handler() {
  pickup(19);
}

void G2Game::zoom23Handler() {
  pickup(20);
}

void G2Game::zoom30Handler() {
  pickup(25);
}

// ---- clue views: seen on every entry -----------------------------------------------------

void G2Game::zoom3Handler() {
  // Sets "puzzle32", which the buttons of `zm4_mc` in "zoom4" wait for.
  seeClue("zoom3");
}

void G2Game::zoom5Handler() {
  seeClue("zoom5");
}

void G2Game::zoom17Handler() {
  seeClue("zoom17");
}

void G2Game::zoom25Handler() {
  seeClue("zoom25");
}

void G2Game::zoom28Handler() {
  // Sets "puzzle37", the clue that `zm29_mc` in "zoom29" waits for.
  seeClue("zoom28");
}

void G2Game::zoom31Handler() {
  seeClue("zoom31");
}

// ---- dial locks --------------------------------------------------------------------------

void G2Game::zoom6Handler() {
  enterDialLock("zm6_mc");
}

void G2Game::zoom9Handler() {
  enterDialLock("zm9_mc");
}

void G2Game::zoom18Handler() {
  enterDialLock("zm18_mc");
}

void G2Game::zoom24Handler() {
  enterDialLock("zm24_mc");
}

void G2Game::zoom26Handler() {
  enterDialLock("zm26_mc");
}

void G2Game::zoom32Handler() {
  enterDialLock("zm32_mc");
}

// ---- click puzzles -----------------------------------------------------------------------

void G2Game::zoom4Handler() {
  enterClickPuzzle("zm4_mc", "puzzle3");
}

void G2Game::zoom14Handler() {
  // The clue for this one is "puzzle42", which no row of g2ClueViews sets.
  enterClickPuzzle("zm14_mc", "puzzle12");
}

void G2Game::zoom29Handler() {
  enterClickPuzzle("zm29_mc", "puzzle24");
}

// ---- receptacles and the key box ---------------------------------------------------------

void G2Game::zoom8Handler() {
  // These clips have neither a lock button to rest nor a meter to show, so binding is the whole
  // entry step.
  bindSceneClip("zm8_mc");
}

void G2Game::zoom13Handler() {
  bindSceneClip("zm13_mc");
}

void G2Game::zoom16Handler() {
  bindSceneClip("zm16_mc");
}

void G2Game::zoom27Handler() {
  bindSceneClip("zm27_mc");
}

void G2Game::zoom33Handler() {
  bindSceneClip("zm33_mc");
}

}  // namespace latchkey::g2
