// What each close-up does on entry, after recording itself and its room.
#include "engine/puzzles/click_puzzle.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "games/g1/g1_game.hpp"

namespace latchkey::g1 {

void G1Game::zoom1Handler() {
  pickup(1);
}

void G1Game::zoom2Handler() {
  bindSceneClip("zm2_mc");
}

void G1Game::zoom3Handler() {
  bindSceneClip("zm3_mc");
}

// The variable must be the one in this clip's row of g1ClickPuzzles: "puzzle4" here, "puzzle19"
// for zm20_mc and "puzzle33" for zm34_mc.
void G1Game::zoom4Handler() {
  engine::showClickPuzzleMeter(*this, "puzzle4");
  bindSceneClip("zm4_mc");
}

void G1Game::zoom5Handler() {
  pickup(5);
}

void G1Game::zoom6Handler() {
  pickup(6);
}

void G1Game::zoom7Handler() {
  pickup(7);
}

void G1Game::zoom8Handler() {
  pickup(8);
}

void G1Game::zoom9Handler() {
  bindSceneClip("zm9_mc");
}

// The three dial lock close-ups, this one, "zoom16" and "zoom18", rest the lock button before
// binding their clip.
void G1Game::zoom10Handler() {
  engine::restLockButton(*this);
  bindSceneClip("zm10_mc");
}

void G1Game::zoom11Handler() {
  bindSceneClip("zm11_mc");
}

void G1Game::zoom12Handler() {
  bindSceneClip("zm12_mc");
}

void G1Game::zoom13Handler() {
  pickup(13);
}

void G1Game::zoom14Handler() {
  bindSceneClip("zm14_mc");
}

// setVar writes through to the store, so the clue still counts after progress is loaded again.
// Later visits just write the same 1.
void G1Game::zoom15Handler() {
  // Seeing this close-up is the clue of the lock in "zoom16".
  setVar("puzzle46", 1);
}

void G1Game::zoom16Handler() {
  engine::restLockButton(*this);
  bindSceneClip("zm16_mc");
}

// From here on the pickup number is one less than the close-up's: "zoom17" gives 16 and "zoom38"
// gives 37, while up to "zoom13" the two are equal. Do not derive one from the other.
void G1Game::zoom17Handler() {
  pickup(16);
}

void G1Game::zoom18Handler() {
  engine::restLockButton(*this);
  bindSceneClip("zm18_mc");
}

void G1Game::zoom19Handler() {
  pickup(18);
}

void G1Game::zoom20Handler() {
  engine::showClickPuzzleMeter(*this, "puzzle19");
  bindSceneClip("zm20_mc");
}

void G1Game::zoom21Handler() {
  bindSceneClip("zm21_mc");
}

void G1Game::zoom22Handler() {
  pickup(21);
}

void G1Game::zoom23Handler() {
  pickup(22);
}

void G1Game::zoom24Handler() {
  pickup(23);
}

// Binds only: item 24 is picked up in stopzm25_mc, once the clip has closed behind its
// mini-puzzle.
void G1Game::zoom25Handler() {
  bindSceneClip("zm25_mc");
}

void G1Game::zoom26Handler() {
  pickup(25);
}

void G1Game::zoom27Handler() {
  bindSceneClip("zm27_mc");
}

void G1Game::zoom28Handler() {
  pickup(27);
}

void G1Game::zoom29Handler() {
  bindSceneClip("zm29_mc");
}

void G1Game::zoom31Handler() {
  pickup(30);
}

void G1Game::zoom32Handler() {
  pickup(31);
}

void G1Game::zoom33Handler() {
  pickup(32);
}

void G1Game::zoom34Handler() {
  engine::showClickPuzzleMeter(*this, "puzzle33");
  bindSceneClip("zm34_mc");
}

void G1Game::zoom35Handler() {
  pickup(34);
}

void G1Game::zoom36Handler() {
  bindSceneClip("zm36_mc");
}

void G1Game::zoom37Handler() {
  pickup(36);
}

void G1Game::zoom38Handler() {
  pickup(37);
}

// The last finale gives no item; stopzm39_mc ends play instead.
void G1Game::zoom39Handler() {
  bindSceneClip("zm39_mc");
}

}  // namespace latchkey::g1
