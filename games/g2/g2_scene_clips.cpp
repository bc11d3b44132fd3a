// The start (first frame) and end (last frame) actions of G2's fifteen scene clips. A
// close-up and the room that shows a copy of its clip bind the same actions; only the
// waiting frame 3 of the two receptacles before a mini-puzzle differs between them.
#include "engine/puzzles/lock_rules.hpp"
#include "engine/scenes/scene_clip_actions.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {
namespace {

using ClipActions = engine::ClipActions<G2Game>;

constexpr int kWaitingFrame = 3;

const std::vector<ClipActions> kClipActions{
    {"zm4_mc", &G2Game::startzm4_mc, &G2Game::stopzm4_mc},
    {"zm6_mc", &G2Game::startzm6_mc, &G2Game::stopzm6_mc},
    {"zm8_mc", &G2Game::startzm8_mc, &G2Game::stopzm8_mc},
    {"zm9_mc", &G2Game::startzm9_mc, &G2Game::stopzm9_mc},
    {"zm13_mc", &G2Game::startzm13_mc, &G2Game::stopzm13_mc},
    {"zm14_mc", &G2Game::startzm14_mc, &G2Game::stopzm14_mc},
    {"zm16_mc", &G2Game::startzm16_mc, &G2Game::stopzm16_mc, kWaitingFrame, &G2Game::startzm16_mc3,
     &G2Game::roomzm16_mc3},
    {"zm18_mc", &G2Game::startzm18_mc, &G2Game::stopzm18_mc},
    {"zm24_mc", &G2Game::startzm24_mc, &G2Game::stopzm24_mc},
    {"zm26_mc", &G2Game::startzm26_mc, &G2Game::stopzm26_mc},
    {"zm27_mc", &G2Game::startzm27_mc, &G2Game::stopzm27_mc},
    {"zm29_mc", &G2Game::startzm29_mc, &G2Game::stopzm29_mc},
    {"zm32_mc", &G2Game::startzm32_mc, &G2Game::stopzm32_mc},
    {"zm33_mc", &G2Game::startzm33_mc, &G2Game::stopzm33_mc, kWaitingFrame, &G2Game::startzm33_mc3,
     &G2Game::roomzm33_mc3},
    {"in1_mc", &G2Game::startin1_mc, &G2Game::stopin1_mc},
};

}  // namespace

void G2Game::bindSceneClip(const std::string& name) {
  engine::bindClipActions(*this, kClipActions, name, engine::ClipPlace::CloseUp);
}

void G2Game::bindRoomCopy(const std::string& name) {
  engine::bindClipActions(*this, kClipActions, name, engine::ClipPlace::Room);
}

// The usual end action: stop, give input back, take the spent items out of the bar, then
// offer the item inside.
void G2Game::openedWith(const std::string& clip, const std::vector<int>& spent, int item) {
  engine::finishClip(*this, clip);
  for (int frame : spent) visiblefalse(frame);
  pickup(item);
}

// ---- dial locks --------------------------------------------------------------------------

void G2Game::startzm6_mc() {
  engine::startDialLockClip(*this, g2DialLocks(), "zm6_mc");
}

void G2Game::stopzm6_mc() {
  openedWith("zm6_mc", {}, 4);
}

void G2Game::startzm9_mc() {
  engine::startDialLockClip(*this, g2DialLocks(), "zm9_mc");
}

void G2Game::stopzm9_mc() {
  openedWith("zm9_mc", {6}, 7);
}

void G2Game::startzm18_mc() {
  engine::startDialLockClip(*this, g2DialLocks(), "zm18_mc");
}

void G2Game::stopzm18_mc() {
  openedWith("zm18_mc", {}, 15);
}

void G2Game::startzm24_mc() {
  engine::startDialLockClip(*this, g2DialLocks(), "zm24_mc");
}

void G2Game::stopzm24_mc() {
  openedWith("zm24_mc", {16, 17, 18, 19, 20}, 21);
}

void G2Game::startzm26_mc() {
  engine::startDialLockClip(*this, g2DialLocks(), "zm26_mc");
}

void G2Game::stopzm26_mc() {
  openedWith("zm26_mc", {}, 22);
}

void G2Game::startzm32_mc() {
  engine::startDialLockClip(*this, g2DialLocks(), "zm32_mc");
}

void G2Game::stopzm32_mc() {
  openedWith("zm32_mc", {}, 26);
}

// ---- click puzzles (their start actions set the puzzle up) -------------------------------

void G2Game::stopzm4_mc() {
  openedWith("zm4_mc", {}, 3);
}

void G2Game::stopzm14_mc() {
  openedWith("zm14_mc", {9, 11}, 12);
}

void G2Game::stopzm29_mc() {
  openedWith("zm29_mc", {}, 24);
}

// ---- receptacles opened by their last part, and the key box ------------------------------

void G2Game::startzm8_mc() {
  engine::startDropTarget(*this, "zm8_mc");
}

void G2Game::stopzm8_mc() {
  openedWith("zm8_mc", {}, 6);
}

void G2Game::startzm27_mc() {
  engine::startDropTarget(*this, "zm27_mc");
}

void G2Game::stopzm27_mc() {
  openedWith("zm27_mc", {}, 23);
}

void G2Game::startzm13_mc() {
  engine::startDropTarget(*this, "zm13_mc");
}

void G2Game::stopzm13_mc() {
  openedWith("zm13_mc", {}, 11);
}

// ---- the scroll of "iner1" ---------------------------------------------------------------

void G2Game::startin1_mc() {
  engine::startClickMoveClip(*this, g2ClickMoves(), "in1_mc");
}

void G2Game::stopin1_mc() {
  engine::finishClip(*this, "in1_mc");
}

}  // namespace latchkey::g2
