// The start (first frame) and end (last frame) actions of G3's scene clips. A close-up and
// the room that shows a copy of its clip bind the same actions, the two finales' waiting
// frame 2 included: there only the close-up sends the player into the mini-puzzle.
#include "engine/puzzles/lock_rules.hpp"
#include "engine/scenes/scene_clip_actions.hpp"
#include "games/g3/g3_game.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

using Actions = engine::ClipActions<G3Game>;

const std::vector<Actions> kClipActions{
    {"zm2", &G3Game::startzm2, &G3Game::stopzm2},
    {"zm6", &G3Game::startzm6, &G3Game::stopzm6},
    {"zm7", &G3Game::startzm7, &G3Game::stopzm7},
    {"zm8", &G3Game::startzm8, &G3Game::stopzm8},
    {"zm9", &G3Game::startzm9, &G3Game::stopzm9},
    {"zm10", &G3Game::startzm10, &G3Game::stopzm10, kFinaleWaitFrame, &G3Game::startzm103,
     &G3Game::startzm103},
    {"zm12", &G3Game::startzm12, &G3Game::stopzm12},
    {"zm16", &G3Game::startzm16, &G3Game::stopzm16, kFinaleWaitFrame, &G3Game::startzm163,
     &G3Game::startzm163},
    {"zm19", &G3Game::startzm19, &G3Game::stopzm19},
    {"zm20", &G3Game::startzm20, &G3Game::stopzm20},
    {"zm22", &G3Game::startzm22, &G3Game::stopzm22},
    {"zm23", &G3Game::startzm23, &G3Game::stopzm23},
    {"zm25", &G3Game::startzm25, &G3Game::stopzm25},
    {"zm26", &G3Game::startzm26, &G3Game::stopzm26},
    {"zm27", &G3Game::startzm27, &G3Game::stopzm27},
    {"zm28", &G3Game::startzm28, &G3Game::stopzm28},
    {"zm30", &G3Game::startzm30, &G3Game::stopzm30},
    {"zm31", &G3Game::startzm31, &G3Game::stopzm31},
    {"zm32", &G3Game::startzm32, &G3Game::stopzm32},
    {"zm33", &G3Game::startzm33, &G3Game::stopzm33},
    {"zm36", &G3Game::startzm36, &G3Game::stopzm36},
    {"zm38", &G3Game::startzm38, &G3Game::stopzm38},
    {"zm39", &G3Game::startzm39, &G3Game::stopzm39},
    {"zm40", &G3Game::startzm40, &G3Game::stopzm40},
    {"door", &G3Game::startdoor, &G3Game::stopdoor},
    {"in1", &G3Game::startin1, &G3Game::stopin1},
    {"in2", &G3Game::startin2, &G3Game::stopin2},
    {"in3", &G3Game::startin3, &G3Game::stopin3},
    {"in5", &G3Game::startin5, &G3Game::stopin5},
    {"in7", &G3Game::startin7, &G3Game::stopin7},
};

void stopClip(G3Game& game, const std::string& name) {
  if (Clip* clip = game.find(name)) clip->stop();
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& g3ClipScenes() {
  static const std::vector<std::pair<std::string, std::string>> scenes{
      {"zm2", "zoom2"},   {"zm6", "zoom6"},   {"zm7", "zoom7"},   {"zm8", "zoom8"},
      {"zm9", "zoom9"},   {"zm10", "zoom10"}, {"zm12", "zoom12"}, {"zm16", "zoom16"},
      {"zm19", "zoom19"}, {"zm20", "zoom20"}, {"zm22", "zoom22"}, {"zm23", "zoom23"},
      {"zm25", "zoom25"}, {"zm26", "zoom26"}, {"zm27", "zoom27"}, {"zm28", "zoom28"},
      {"zm30", "zoom30"}, {"zm31", "zoom31"}, {"zm32", "zoom32"}, {"zm33", "zoom33"},
      {"zm36", "zoom36"}, {"zm38", "zoom38"}, {"zm39", "zoom39"}, {"zm40", "zoom40"},
      {"in1", "iner1"},   {"in2", "iner2"},   {"in3", "iner3"},   {"in5", "iner5"},
      {"in7", "iner7"},
  };
  return scenes;
}

void G3Game::bindSceneClip(const std::string& name) {
  engine::bindClipActions(*this, kClipActions, name, engine::ClipPlace::CloseUp);
}

void G3Game::bindRoomCopy(const std::string& name) {
  engine::bindClipActions(*this, kClipActions, name, engine::ClipPlace::Room);
}

void G3Game::removeItems(const std::vector<int>& frames) {
  for (int frame : frames) visiblefalse(frame);
}

// ---- click-moves -------------------------------------------------------------------------

void G3Game::startzm2() {
  engine::startClickMoveClip(*this, g3ClickMoves(), "zm2");
}

void G3Game::stopzm2() {
  engine::finishClip(*this, "zm2");
  pickup(5);
}

void G3Game::startzm9() {
  engine::startClickMoveClip(*this, g3ClickMoves(), "zm9");
}

void G3Game::stopzm9() {
  engine::finishClip(*this, "zm9");
  pickup(13);
}

void G3Game::startzm33() {
  engine::startClickMoveClip(*this, g3ClickMoves(), "zm33");
}

void G3Game::stopzm33() {
  engine::finishClip(*this, "zm33");
  pickup(32);
}

// ---- single targets: opened by one drop ---------------------------------------------------

void G3Game::startzm7() {
  engine::startDropTarget(*this, "zm7");
}

void G3Game::stopzm7() {
  engine::finishClip(*this, "zm7");
  pickup(7);
}

void G3Game::startzm8() {
  engine::startDropTarget(*this, "zm8");
}

void G3Game::stopzm8() {
  engine::finishClip(*this, "zm8");
  pickup(8);
}

void G3Game::startzm27() {
  engine::startDropTarget(*this, "zm27");
}

void G3Game::stopzm27() {
  engine::finishClip(*this, "zm27");
}

// ---- set targets -------------------------------------------------------------------------

void G3Game::startzm6() {
  setStart("zm6");
}

void G3Game::stopzm6() {
  engine::finishClip(*this, "zm6");
  pickup(6);
}

void G3Game::startzm19() {
  setStart("zm19");
}

void G3Game::stopzm19() {
  engine::finishClip(*this, "zm19");
  pickup(20);
}

void G3Game::startzm31() {
  setStart("zm31");
}

void G3Game::stopzm31() {
  engine::finishClip(*this, "zm31");
  pickup(30);
}

void G3Game::startzm39() {
  setStart("zm39");
}

void G3Game::stopzm39() {
  engine::finishClip(*this, "zm39");
  pickup(39);
}

// ---- dial locks: spent clues leave the bar before input comes back ------------------------

void G3Game::startzm12() {
  engine::startDialLockClip(*this, g3DialLocks(), "zm12");
}

void G3Game::stopzm12() {
  stopClip(*this, "zm12");
  removeItems({14});
  enabletrue();
  pickup(18);
  pickup(11);
}

void G3Game::startzm20() {
  engine::startDialLockClip(*this, g3DialLocks(), "zm20");
}

void G3Game::stopzm20() {
  stopClip(*this, "zm20");
  removeItems({20});
  enabletrue();
  pickup(26);
}

void G3Game::startzm22() {
  engine::startDialLockClip(*this, g3DialLocks(), "zm22");
}

void G3Game::stopzm22() {
  engine::finishClip(*this, "zm22");
  pickup(22);
}

void G3Game::startzm32() {
  engine::startDialLockClip(*this, g3DialLocks(), "zm32");
}

void G3Game::stopzm32() {
  stopClip(*this, "zm32");
  removeItems({30});
  enabletrue();
  pickup(33);
}

void G3Game::startzm38() {
  engine::startDialLockClip(*this, g3DialLocks(), "zm38");
}

void G3Game::stopzm38() {
  engine::finishClip(*this, "zm38");
  pickup(34);
}

// ---- click puzzles (their start actions belong to the puzzles) -----------------------------

void G3Game::stopzm23() {
  engine::finishClip(*this, "zm23");
  removeItems({22});
  pickup(23);
}

void G3Game::stopzm25() {
  engine::finishClip(*this, "zm25");
  pickup(24);
}

void G3Game::stopzm26() {
  engine::finishClip(*this, "zm26");
  removeItems({23, 24});
  pickup(25);
}

void G3Game::stopzm28() {
  engine::finishClip(*this, "zm28");
  pickup(27);
}

void G3Game::stopzm30() {
  engine::finishClip(*this, "zm30");
  pickup(28);
  pickup(29);
}

void G3Game::stopzm36() {
  engine::finishClip(*this, "zm36");
  removeItems({36});
  pickup(35);
}

// ---- inspect views -----------------------------------------------------------------------

void G3Game::startin1() {
  engine::startClickMoveClip(*this, g3ClickMoves(), "in1");
}

void G3Game::stopin1() {
  engine::finishClip(*this, "in1");
}

void G3Game::startin2() {
  engine::startDropTarget(*this, "in2");
}

void G3Game::stopin2() {
  engine::finishClip(*this, "in2");
  pickup(9);
  lendKnife();
}

void G3Game::startin3() {
  engine::startDropTarget(*this, "in3");
}

void G3Game::stopin3() {
  engine::finishClip(*this, "in3");
  lendKnife();
  pickup(10);
}

void G3Game::startin5() {
  engine::startClickMoveClip(*this, g3ClickMoves(), "in5");
}

void G3Game::stopin5() {
  engine::finishClip(*this, "in5");
}

void G3Game::startin7() {
  engine::startClickMoveClip(*this, g3ClickMoves(), "in7");
}

void G3Game::stopin7() {
  engine::finishClip(*this, "in7");
}

}  // namespace latchkey::g3
