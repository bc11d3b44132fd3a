// The start (first frame) and end (last frame) actions of G1's twenty-two scene clips.
// A close-up and the room that shows a copy of its clip bind the same actions; only the
// waiting frame 3 of the two finales differs between them.
#include <algorithm>

#include "games/g1/g1_game.hpp"

namespace latchkey::g1 {
namespace {

struct ClipActions {
  std::string name;
  void (G1Game::*start)();
  void (G1Game::*end)();
  void (G1Game::*closeUpFrame3)() = nullptr;
  void (G1Game::*roomFrame3)() = nullptr;
};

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
    {"zm25_mc", &G1Game::startzm25_mc, &G1Game::stopzm25_mc, &G1Game::startzm25_mc3,
     &G1Game::roomzm25_mc3},
    {"zm27_mc", &G1Game::startzm27_mc, &G1Game::stopzm27_mc},
    {"zm29_mc", &G1Game::startzm29_mc, &G1Game::stopzm29_mc},
    {"zm34_mc", &G1Game::startzm34_mc, &G1Game::stopzm34_mc},
    {"zm36_mc", &G1Game::startzm36_mc, &G1Game::stopzm36_mc},
    {"zm39_mc", &G1Game::startzm39_mc, &G1Game::stopzm39_mc, &G1Game::startzm39_mc3,
     &G1Game::roomzm39_mc3},
    {"in3_mc", &G1Game::startin3_mc, &G1Game::stopin3_mc},
    {"in4_mc", &G1Game::startin4_mc, &G1Game::stopin4_mc},
    {"in5_mc", &G1Game::startin5_mc, &G1Game::stopin5_mc},
    {"in6_mc", &G1Game::startin6_mc, &G1Game::stopin6_mc},
};

const ClipActions* actionsOf(const std::string& name) {
  auto it = std::find_if(kClipActions.begin(), kClipActions.end(),
                         [&](const ClipActions& a) { return a.name == name; });
  return it == kClipActions.end() ? nullptr : &*it;
}

void showLastFrame(Clip& clip) {
  clip.gotoAndStop(clip.totalFrames());
}

}  // namespace

void G1Game::bindClip(const std::string& name, Action start, Action end, Action frame3) {
  Clip* clip = find(name);
  if (!clip) return;
  clip->setFrameAction(1, [this, start] { (this->*start)(); });
  if (frame3) clip->setFrameAction(3, [this, frame3] { (this->*frame3)(); });
  clip->setFrameAction(clip->totalFrames(), [this, end] { (this->*end)(); });
}

void G1Game::bindSceneClip(const std::string& name) {
  if (const ClipActions* a = actionsOf(name)) bindClip(name, a->start, a->end, a->closeUpFrame3);
}

void G1Game::bindRoomCopy(const std::string& name) {
  if (const ClipActions* a = actionsOf(name)) bindClip(name, a->start, a->end, a->roomFrame3);
}

bool G1Game::finishedOnStart(const std::string& name, const std::string& variable) {
  Clip* clip = find(name);
  if (!clip) return true;
  clip->stop();
  if (var(variable) < 1) return false;
  showLastFrame(*clip);
  return true;
}

void G1Game::finishClip(const std::string& name) {
  if (Clip* clip = find(name)) clip->stop();
  enabletrue();
}

void G1Game::removeItems(const std::vector<int>& frames) {
  for (int frame : frames) visiblefalse(frame);
}

void G1Game::showPlacedParts(const std::string& target) {
  Clip* clip = find(target);
  if (!clip) return;
  for (const engine::DropRule& rule : config().dropRules)
    if (rule.shape == engine::DropRule::Shape::Part && rule.target == target)
      if (Clip* part = clip->child(rule.parts.front()))
        part->setVisible(var(rule.hitFlags.front()) >= 1);
}

// ---- single targets: opened by a drop ----------------------------------------------------

void G1Game::startzm2_mc() {
  finishedOnStart("zm2_mc", "i1_hit");
}

void G1Game::stopzm2_mc() {
  finishClip("zm2_mc");
  pickup(2);
}

void G1Game::startzm3_mc() {
  finishedOnStart("zm3_mc", "i2_hit");
}

void G1Game::stopzm3_mc() {
  finishClip("zm3_mc");
  pickup(3);
}

void G1Game::startzm14_mc() {
  finishedOnStart("zm14_mc", "i38_hit");
}

void G1Game::stopzm14_mc() {
  finishClip("zm14_mc");
  pickup(14);
}

void G1Game::startzm27_mc() {
  finishedOnStart("zm27_mc", "i25_hit");
}

void G1Game::stopzm27_mc() {
  finishClip("zm27_mc");
  pickup(26);
}

void G1Game::startzm29_mc() {
  finishedOnStart("zm29_mc", "i27_hit");
}

void G1Game::stopzm29_mc() {
  finishClip("zm29_mc");
  pickup(28);
}

void G1Game::startin3_mc() {
  finishedOnStart("in3_mc", "i13_hit");
}

void G1Game::stopin3_mc() {
  finishClip("in3_mc");
  pickup(38);
}

void G1Game::startin4_mc() {
  finishedOnStart("in4_mc", "i17_hit");
}

void G1Game::stopin4_mc() {
  finishClip("in4_mc");
  pickup(39);
}

// ---- click puzzles -----------------------------------------------------------------------

void G1Game::stopzm4_mc() {
  finishClip("zm4_mc");
  removeItems({3});
  pickup(4);
}

void G1Game::stopzm20_mc() {
  finishClip("zm20_mc");
  removeItems({39});
  pickup(19);
}

void G1Game::stopzm34_mc() {
  finishClip("zm34_mc");
  removeItems({26, 28, 30, 31, 32});
  pickup(33);
}

// ---- click-moves -------------------------------------------------------------------------

void G1Game::startzm9_mc() {
  if (!finishedOnStart("zm9_mc", "puzzle9")) armClickMove("zm9_mc");
}

void G1Game::stopzm9_mc() {
  finishClip("zm9_mc");
  pickup(9);
}

void G1Game::startzm11_mc() {
  if (!finishedOnStart("zm11_mc", "puzzle11")) armClickMove("zm11_mc");
}

void G1Game::stopzm11_mc() {
  finishClip("zm11_mc");
  pickup(11);
}

void G1Game::startin5_mc() {
  if (!finishedOnStart("in5_mc", "puzzle51")) armClickMove("in5_mc");
}

void G1Game::stopin5_mc() {
  finishClip("in5_mc");
}

void G1Game::startin6_mc() {
  if (!finishedOnStart("in6_mc", "puzzle52")) armClickMove("in6_mc");
}

void G1Game::stopin6_mc() {
  finishClip("in6_mc");
}

// ---- dial locks: the spent clues leave the bar before input comes back --------------------

void G1Game::startzm10_mc() {
  if (!finishedOnStart("zm10_mc", "puzzle10")) armDialLock("zm10_mc");
}

void G1Game::stopzm10_mc() {
  if (Clip* clip = find("zm10_mc")) clip->stop();
  removeItems({5, 6, 7, 8, 9});
  enabletrue();
  pickup(10);
}

void G1Game::startzm16_mc() {
  if (!finishedOnStart("zm16_mc", "puzzle15")) armDialLock("zm16_mc");
}

void G1Game::stopzm16_mc() {
  finishClip("zm16_mc");
  pickup(15);
}

void G1Game::startzm18_mc() {
  if (!finishedOnStart("zm18_mc", "puzzle17")) armDialLock("zm18_mc");
}

void G1Game::stopzm18_mc() {
  if (Clip* clip = find("zm18_mc")) clip->stop();
  removeItems({16});
  enabletrue();
  pickup(17);
}

// ---- part-drop targets -------------------------------------------------------------------

void G1Game::startzm12_mc() {
  if (!finishedOnStart("zm12_mc", "puzzle12")) showPlacedParts("zm12_mc");
}

void G1Game::stopzm12_mc() {
  finishClip("zm12_mc");
  pickup(12);
}

void G1Game::startzm21_mc() {
  if (!finishedOnStart("zm21_mc", "puzzle20")) showPlacedParts("zm21_mc");
}

void G1Game::stopzm21_mc() {
  finishClip("zm21_mc");
  pickup(20);
}

void G1Game::startzm36_mc() {
  if (!finishedOnStart("zm36_mc", "puzzle35")) showPlacedParts("zm36_mc");
}

void G1Game::stopzm36_mc() {
  finishClip("zm36_mc");
  pickup(35);
}

}  // namespace latchkey::g1
