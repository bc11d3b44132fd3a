// What each close-up does on entry, after recording itself and its room.
#include "engine/puzzles/click_puzzle.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "games/g3/g3_game.hpp"

namespace latchkey::g3 {

// Serves the close-ups 12, 20, 22, 32 and 38. The lock button is put to rest on each entry, before
// the clip is bound.
void G3Game::lockScene(const std::string& clip) {
  engine::restLockButton(*this);
  bindSceneClip(clip);
}

// Both arguments must belong to the same row of g3ClickPuzzles, as puzzle25 and zm25 do; otherwise
// the meter would follow another puzzle's variable.
void G3Game::clickPuzzleScene(const std::string& variable, const std::string& clip) {
  engine::showClickPuzzleMeter(*this, variable);
  bindSceneClip(clip);
}

void G3Game::clueView(const std::string& variable) {
  // Seeing the close-up is what its puzzle's clue waits for.
  setVar(variable, 1);
}

void G3Game::zoom1Handler() {
  pickup(1);
}

void G3Game::zoom2Handler() {
  bindSceneClip("zm2");
}

// The argument is the item's number, not the close-up's: this third close-up holds item 2.
void G3Game::zoom3Handler() {
  pickup(2);
}

void G3Game::zoom4Handler() {
  pickup(3);
}

void G3Game::zoom5Handler() {
  pickup(4);
}

void G3Game::zoom6Handler() {
  bindSceneClip("zm6");
}

void G3Game::zoom7Handler() {
  bindSceneClip("zm7");
}

void G3Game::zoom8Handler() {
  bindSceneClip("zm8");
}

void G3Game::zoom9Handler() {
  bindSceneClip("zm9");
}

// Once item 13 has been dropped here, zm10 waits on its frame for mini-puzzle zoom61, which is
// tied back to this close-up.
void G3Game::zoom10Handler() {
  bindSceneClip("zm10");
}

void G3Game::zoom11Handler() {
  pickup(14);
}

void G3Game::zoom12Handler() {
  lockScene("zm12");
}

void G3Game::zoom13Handler() {
  pickup(15);
}

void G3Game::zoom14Handler() {
  pickup(16);
}

void G3Game::zoom15Handler() {
  pickup(17);
}

void G3Game::zoom16Handler() {
  bindSceneClip("zm16");
}

// Item 37 is the sock, which is swept from the inventory once puzzle46 is set.
void G3Game::zoom17Handler() {
  pickup(37);
}

void G3Game::zoom18Handler() {
  pickup(38);
}

void G3Game::zoom19Handler() {
  bindSceneClip("zm19");
}

void G3Game::zoom20Handler() {
  lockScene("zm20");
}

void G3Game::zoom21Handler() {
  clueView("puzzle21");
}

void G3Game::zoom22Handler() {
  lockScene("zm22");
}

void G3Game::zoom23Handler() {
  clickPuzzleScene("puzzle23", "zm23");
}

// This one visit serves two puzzles: puzzle24 enables zm25 and also counts as the second half of
// the torn clue in iner6Handler.
void G3Game::zoom24Handler() {
  clueView("puzzle24");
}

void G3Game::zoom25Handler() {
  clickPuzzleScene("puzzle25", "zm25");
}

void G3Game::zoom26Handler() {
  clickPuzzleScene("puzzle26", "zm26");
}

// Dropping item 25 on this clip sets i25_hit, the flag that enables the click puzzle zm28.
void G3Game::zoom27Handler() {
  bindSceneClip("zm27");
}

void G3Game::zoom28Handler() {
  clickPuzzleScene("puzzle28", "zm28");
}

void G3Game::zoom29Handler() {
  clueView("puzzle29");
}

void G3Game::zoom30Handler() {
  clickPuzzleScene("puzzle30", "zm30");
}

void G3Game::zoom31Handler() {
  bindSceneClip("zm31");
}

void G3Game::zoom32Handler() {
  lockScene("zm32");
}

void G3Game::zoom33Handler() {
  bindSceneClip("zm33");
}

void G3Game::zoom34Handler() {
  pickup(31);
}

void G3Game::zoom35Handler() {
  pickup(36);
}

void G3Game::zoom36Handler() {
  clickPuzzleScene("puzzle36", "zm36");
}

void G3Game::zoom37Handler() {
  clueView("puzzle37");
}

void G3Game::zoom38Handler() {
  lockScene("zm38");
}

void G3Game::zoom39Handler() {
  bindSceneClip("zm39");
}

// Leads to the end of play: item 39 dropped here sets i39_hit, stopzm40 goes back to main4, and
// startdoor plays the door only when that flag is at least 1.
void G3Game::zoom40Handler() {
  bindSceneClip("zm40");
}

}  // namespace latchkey::g3
