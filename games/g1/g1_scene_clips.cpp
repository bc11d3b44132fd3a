// The start (first frame) and end (last frame) actions of G1's twenty-two scene clips.
// A close-up and the room that shows a copy of its clip bind the same actions; only the
// waiting frame 3 of the two finales differs between them.
#include "engine/puzzles/lock_rules.hpp"
#include "engine/scenes/scene_clip_actions.hpp"
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {
namespace {

using ClipActions = engine::ClipActions<G1Game>;

const std::vector<ClipActions> kClipActions{
    {"zm2_mc", &G1Game::startzm2_mc, &G1Game::stopzm2_mc},
    {"zm3_mc", &G1Game::startzm3_mc, &G1Game::stopzm3_mc},
    {"zm4_mc", &G1Game::startzm4_mc, &G1Game::stopzm4_mc},
    {"zm9_mc", &G1Game::startzm9_mc, &G1Game::stopzm9_mc},
    {"zm10_mc", &G1Game::startzm10_mc, &G1Game::stopzm10_mc},
    {"zm11_mc", &G1Game::startzm11_mc, &G1Game::stopzm11_mc},
    {"zm12_mc", &G1Game::startzm12_mc, &G1Game::stopzm12_mc},
    {"zm14_mc", &G1Game::startzm14_mc, &G1Game::stopzm14_mc},
    {"zm16_mc", &G1Game::startzm16_mc, &G1Game::stopzm16_mc},
    {"zm18_mc", &G1Game::startzm18_mc, &G1Game::stopzm18_mc},
    {"zm20_mc", &G1Game::startzm20_mc, &G1Game::stopzm20_mc},
    {"zm21_mc", &G1Game::startzm21_mc, &G1Game::stopzm21_mc},
    {"zm25_mc", &G1Game::startzm25_mc, &G1Game::stopzm25_mc, 3, &G1Game::startzm25_mc3,
     &G1Game::roomzm25_mc3},
    {"zm27_mc", &G1Game::startzm27_mc, &G1Game::stopzm27_mc},
    {"zm29_mc", &G1Game::startzm29_mc, &G1Game::stopzm29_mc},
    {"zm34_mc", &G1Game::startzm34_mc, &G1Game::stopzm34_mc},
    {"zm36_mc", &G1Game::startzm36_mc, &G1Game::stopzm36_mc},
    {"zm39_mc", &G1Game::startzm39_mc, &G1Game::stopzm39_mc, 3, &G1Game::startzm39_mc3,
     &G1Game::roomzm39_mc3},
    {"in3_mc", &G1Game::startin3_mc, &G1Game::stopin3_mc},
    {"in4_mc", &G1Game::startin4_mc, &G1Game::stopin4_mc},
    {"in5_mc", &G1Game::startin5_mc, &G1Game::stopin5_mc},
    {"in6_mc", &G1Game::startin6_mc, &G1Game::stopin6_mc},
};

}  // namespace

void G1Game::bindSceneClip(const std::string& name) {
  engine::bindClipActions(*this, kClipActions, name, engine::ClipPlace::CloseUp);
}

void G1Game::bindRoomCopy(const std::string& name) {
  engine::bindClipActions(*this, kClipActions, name, engine::ClipPlace::Room);
}

void G1Game::removeItems(const std::vector<int>& frames) {
  for (int frame : frames) visiblefalse(frame);
}

// ---- single targets: opened by a drop ----------------------------------------------------

void G1Game::startzm2_mc() {
  engine::startDropTarget(*this, "zm2_mc");
}

void G1Game::stopzm2_mc() {
  engine::finishClip(*this, "zm2_mc");
  pickup(2);
}

void G1Game::startzm3_mc() {
  engine::startDropTarget(*this, "zm3_mc");
}

void G1Game::stopzm3_mc() {
  engine::finishClip(*this, "zm3_mc");
  pickup(3);
}

void G1Game::startzm14_mc() {
  engine::startDropTarget(*this, "zm14_mc");
}

void G1Game::stopzm14_mc() {
  engine::finishClip(*this, "zm14_mc");
  pickup(14);
}

void G1Game::startzm27_mc() {
  engine::startDropTarget(*this, "zm27_mc");
}

void G1Game::stopzm27_mc() {
  engine::finishClip(*this, "zm27_mc");
  pickup(26);
}

void G1Game::startzm29_mc() {
  engine::startDropTarget(*this, "zm29_mc");
}

void G1Game::stopzm29_mc() {
  engine::finishClip(*this, "zm29_mc");
  pickup(28);
}

void G1Game::startin3_mc() {
  engine::startDropTarget(*this, "in3_mc");
}

void G1Game::stopin3_mc() {
  engine::finishClip(*this, "in3_mc");
  pickup(38);
}

void G1Game::startin4_mc() {
  engine::startDropTarget(*this, "in4_mc");
}

void G1Game::stopin4_mc() {
  engine::finishClip(*this, "in4_mc");
  pickup(39);
}

// ---- click puzzles -----------------------------------------------------------------------

void G1Game::stopzm4_mc() {
  engine::finishClip(*this, "zm4_mc");
  removeItems({3});
  pickup(4);
}

void G1Game::stopzm20_mc() {
  engine::finishClip(*this, "zm20_mc");
  removeItems({39});
  pickup(19);
}

void G1Game::stopzm34_mc() {
  engine::finishClip(*this, "zm34_mc");
  removeItems({26, 28, 30, 31, 32});
  pickup(33);
}

// ---- click-moves -------------------------------------------------------------------------

void G1Game::startzm9_mc() {
  engine::startClickMoveClip(*this, g1ClickMoves(), "zm9_mc");
}

void G1Game::stopzm9_mc() {
  engine::finishClip(*this, "zm9_mc");
  pickup(9);
}

void G1Game::startzm11_mc() {
  engine::startClickMoveClip(*this, g1ClickMoves(), "zm11_mc");
}

void G1Game::stopzm11_mc() {
  engine::finishClip(*this, "zm11_mc");
  pickup(11);
}

void G1Game::startin5_mc() {
  engine::startClickMoveClip(*this, g1ClickMoves(), "in5_mc");
}

void G1Game::stopin5_mc() {
  engine::finishClip(*this, "in5_mc");
}

void G1Game::startin6_mc() {
  engine::startClickMoveClip(*this, g1ClickMoves(), "in6_mc");
}

void G1Game::stopin6_mc() {
  engine::finishClip(*this, "in6_mc");
}

// ---- dial locks: the spent clues leave the bar before input comes back --------------------

void G1Game::startzm10_mc() {
  engine::startDialLockClip(*this, g1DialLocks(), "zm10_mc");
}

void G1Game::stopzm10_mc() {
  if (Clip* clip = find("zm10_mc")) clip->stop();
  removeItems({5, 6, 7, 8, 9});
  enabletrue();
  pickup(10);
}

void G1Game::startzm16_mc() {
  engine::startDialLockClip(*this, g1DialLocks(), "zm16_mc");
}

void G1Game::stopzm16_mc() {
  engine::finishClip(*this, "zm16_mc");
  pickup(15);
}

void G1Game::startzm18_mc() {
  engine::startDialLockClip(*this, g1DialLocks(), "zm18_mc");
}

void G1Game::stopzm18_mc() {
  if (Clip* clip = find("zm18_mc")) clip->stop();
  removeItems({16});
  enabletrue();
  pickup(17);
}

// ---- part-drop targets -------------------------------------------------------------------

void G1Game::startzm12_mc() {
  engine::startDropTarget(*this, "zm12_mc");
}

void G1Game::stopzm12_mc() {
  engine::finishClip(*this, "zm12_mc");
  pickup(12);
}

void G1Game::startzm21_mc() {
  engine::startDropTarget(*this, "zm21_mc");
}

void G1Game::stopzm21_mc() {
  engine::finishClip(*this, "zm21_mc");
  pickup(20);
}

void G1Game::startzm36_mc() {
  engine::startDropTarget(*this, "zm36_mc");
}

void G1Game::stopzm36_mc() {
  engine::finishClip(*this, "zm36_mc");
  pickup(35);
}

}  // namespace latchkey::g1
