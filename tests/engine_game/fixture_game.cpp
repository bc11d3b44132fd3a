// The fixture's rooms, close-ups and inspect view, written the way the games write theirs:
// once the engine has recorded the scene, hide what is spent and bind the scene clips' start
// and end actions.
#include "tests/engine_game/fixture_game.hpp"

#include "platform/time/scheduler.hpp"

namespace latchkey::testing {
namespace {

// The start action goes on frame 1 and the end action on the clip's last frame. A null clip is
// skipped, so callers can hand over the result of find() unchecked.
void bindEnds(Clip* clip, std::function<void()> start, std::function<void()> stop) {
  if (!clip) return;
  clip->setFrameAction(1, std::move(start));
  clip->setFrameAction(clip->totalFrames(), std::move(stop));
}

// This only ever hides: a false condition leaves the clips as they are instead of showing them
// again. Names the scene lacks are skipped.
void hideWhen(engine::GameContainer& game, bool condition,
              std::initializer_list<const char*> names) {
  if (!condition) return;
  for (const char* name : names)
    if (Clip* clip = game.find(name)) clip->setVisible(false);
}

// A finished scene clip shows its last frame, which runs its end action.
void showFinished(Clip* clip) {
  clip->gotoAndStop(clip->totalFrames());
}

// Unlike hideWhen, this sets visibility both ways, so a part whose flag is still 0 is hidden even
// if the artwork shows it.
void showPartsByFlags(engine::GameContainer& game, Clip* target,
                      std::initializer_list<std::pair<const char*, const char*>> parts) {
  for (const auto& [part, flag] : parts)
    if (Clip* clip = target->child(part)) clip->setVisible(game.var(flag) >= 1);
}

}  // namespace

// fixtureConfig() has to be static: it runs before the base class, and so before any member of the
// game exists.
FixtureGame::FixtureGame(engine::EngineServices services)
    : GameContainer(std::move(services), fixtureConfig()) {}

std::map<std::string, FixtureGame::ContentScene> FixtureGame::contentScenes() {
  using engine::SceneKind;
  // The returned handler keeps `this`, so the table's entries must not be called after the game is
  // gone.
  auto scene = [this](SceneKind kind, const char* room, void (FixtureGame::*wire)()) {
    return ContentScene{kind, room, [this, wire] { (this->*wire)(); }};
  };
  // The second argument is the room a close-up belongs to; rooms and the inspect view leave it
  // empty.
  return {{"main1", scene(SceneKind::Room, "", &FixtureGame::main1Handler)},
          {"main2", scene(SceneKind::Room, "", &FixtureGame::main2Handler)},
          {"zoom1", scene(SceneKind::CloseUp, "main1", &FixtureGame::zoom1Handler)},
          {"zoom2", scene(SceneKind::CloseUp, "main1", &FixtureGame::zoom2Handler)},
          {"zoom3", scene(SceneKind::CloseUp, "main1", &FixtureGame::zoom3Handler)},
          {"zoom4", scene(SceneKind::CloseUp, "main2", &FixtureGame::zoom4Handler)},
          {"zoom5", scene(SceneKind::CloseUp, "main2", &FixtureGame::zoom5Handler)},
          {"zoom6", scene(SceneKind::CloseUp, "main1", &FixtureGame::zoom6Handler)},
          {"iner1", scene(SceneKind::InspectView, "", &FixtureGame::iner1Handler)}};
}

// ---- rooms -------------------------------------------------------------------------------

void FixtureGame::main1Handler() {
  // Variables tested against 2 have two stages: puzzle2 is 1 once the lock is open and 2 once the
  // key is taken. At 1 the hotspot must stay, or the key could not be reached.
  hideWhen(*this, var("puzzle2") >= 2, {"zoom1"});
  hideWhen(*this, var("puzzle3") >= 2, {"zoom2"});
  hideWhen(*this, var("puzzle4") >= 1, {"zoom3"});
  // Each object in zoom6 has its own variable, so the hotspot stays until the last of the four is
  // taken.
  hideWhen(*this,
           var("puzzle1") >= 1 && var("puzzle5") >= 1 && var("puzzle7") >= 1 && var("puzzle8") >= 1,
           {"zoom6"});
  bindzm2_mc();
}

void FixtureGame::main2Handler() {
  hideWhen(*this, var("puzzle6") >= 2, {"zoom4"});
}

// ---- close-ups ---------------------------------------------------------------------------

void FixtureGame::zoom1Handler() {
  if (Clip* button = find("lock1")) button->gotoAndStop(1);
  bindzm1_mc();
}

void FixtureGame::zoom2Handler() {
  bindzm2_mc();
}

void FixtureGame::zoom3Handler() {
  bindEnds(
      find("zm3_mc"), [this] { startzm3_mc(); }, [this] { stopzm3_mc(); });
}

void FixtureGame::zoom4Handler() {
  bindEnds(
      find("zm4_mc"), [this] { startzm4_mc(); }, [this] { stopzm4_mc(); });
}

void FixtureGame::zoom5Handler() {
  Clip* clip = find("zm5_mc");
  bindEnds(
      clip, [this] { startzm5_mc(); }, [this] { stopzm5_mc(); });
  // Frame 3 needs an action of its own besides the two ends, because the full chest stops there on
  // the way to its last frame.
  if (clip) clip->setFrameAction(3, [this] { startzm5_mc3(); });
}

void FixtureGame::zoom6Handler() {
  // All four objects are on offer at once, so each has its own channel; the scene clips offer one
  // object apiece and use channel 1.
  offerObject(1, find("obj1"), 1, "puzzle1", 1);
  offerObject(2, find("obj5"), 5, "puzzle5", 1);
  offerObject(3, find("obj7"), 7, "puzzle7", 1);
  offerObject(4, find("obj8"), 8, "puzzle8", 1);
}

// ---- inspect view ------------------------------------------------------------------------

void FixtureGame::iner1Handler() {
  // Opening the view is what counts as seeing the clue; the dial lock in zoom1 is given this
  // variable by name.
  setVar("puzzlein1", 1);
  bindEnds(
      find("in1_mc"), [this] { startin1_mc(); }, [this] { stopin1_mc(); });
}

// ---- scene clips -------------------------------------------------------------------------

void FixtureGame::bindzm1_mc() {
  bindEnds(
      find("zm1_mc"), [this] { startzm1_mc(); }, [this] { stopzm1_mc(); });
}

void FixtureGame::bindzm2_mc() {
  bindEnds(
      find("zm2_mc"), [this] { startzm2_mc(); }, [this] { stopzm2_mc(); });
}

void FixtureGame::startzm1_mc() {
  Clip* clip = find("zm1_mc");
  clip->stop();
  // From 1 on the lock is already open. Going to the last frame runs stopzm1_mc, which offers the
  // key without asking for the dials again.
  if (var("puzzle2") >= 1) return showFinished(clip);
  // Three dials but four entries: the leading 0 fills index 0, so that q1 is to show 2, q2 3 and
  // q3 1, as in the solution's {2, 3, 1}.
  openLock(clip, 3, "puzzle2", {0, 2, 3, 1}, "puzzlein1", "a1", "q", "slide", find("lock1"),
           var("puzzle2"));
}

void FixtureGame::stopzm1_mc() {
  Clip* clip = find("zm1_mc");
  clip->stop();
  enabletrue();
  // Level 2, since opening the lock has already used level 1.
  offerObject(1, clip->child("obj2"), 2, "puzzle2", 2);
}

void FixtureGame::startzm2_mc() {
  Clip* clip = find("zm2_mc");
  clip->stop();
  if (var("puzzle3") >= 1) return showFinished(clip);
  Click_Movefun(clip, "puzzle3", "a1", "slide", var("puzzle3"));
}

void FixtureGame::stopzm2_mc() {
  Clip* clip = find("zm2_mc");
  clip->stop();
  enabletrue();
  offerObject(1, clip->child("obj3"), 3, "puzzle3", 2);
}

void FixtureGame::startzm3_mc() {
  Clip* clip = find("zm3_mc");
  clip->stop();
  // The drop has its own flag, i2_hit, so puzzle4 is left to record the taking of the left half
  // and needs only level 1.
  if (var("i2_hit") >= 1) showFinished(clip);
}

void FixtureGame::stopzm3_mc() {
  Clip* clip = find("zm3_mc");
  clip->stop();
  enabletrue();
  offerObject(1, clip->child("obj4"), 4, "puzzle4", 1);
}

void FixtureGame::startzm4_mc() {
  Clip* clip = find("zm4_mc");
  clip->stop();
  if (var("puzzle6") >= 1) return showFinished(clip);
  // Brings back a half-done picture on return: with i4_hit at 1 and i5_hit at 0, i1 shows and i2
  // is hidden. Both halves together raise puzzle6 to 1, which the line above catches.
  showPartsByFlags(*this, clip, {{"i1", "i4_hit"}, {"i2", "i5_hit"}});
}

void FixtureGame::stopzm4_mc() {
  Clip* clip = find("zm4_mc");
  clip->stop();
  enabletrue();
  offerObject(1, clip->child("obj6"), 6, "puzzle6", 2);
}

void FixtureGame::startzm5_mc() {
  Clip* clip = find("zm5_mc");
  clip->stop();
  // Frame 3's action, startzm5_mc3, decides what a full chest does next, so a return visit takes
  // the same path as before.
  if (var("i3_hit") >= 1 && var("i6_hit") >= 1 && var("i7_hit") >= 1) {
    clip->gotoAndStop(3);
    return;
  }
  showPartsByFlags(*this, clip, {{"i1", "i3_hit"}, {"i2", "i6_hit"}, {"i3", "i7_hit"}});
}

// The full chest waits here until its mini-puzzle is solved, then closes once.
void FixtureGame::startzm5_mc3() {
  Clip* clip = find("zm5_mc");
  clip->stop();
  // This test must come before the one on puzzle61, which is still set after the chest has closed;
  // the other way round, the closing would play again on each visit.
  if (var("puzzle9") >= 1) return showFinished(clip);
  if (var("puzzle61") >= 1) {
    // Recorded before the clip plays on, so a player who leaves during the closing finds the chest
    // closed.
    setVar("puzzle9", 1);
    clip->gotoAndPlay(4);
    return;
  }
  // Only zoom5 leads on to the mini-puzzle; if this frame runs while another scene is current, the
  // player is not pulled out of it.
  if (currentScene() == "zoom5") goToScene("zoom61");
}

// End of play: the closed chest is the last step of the game.
void FixtureGame::stopzm5_mc() {
  find("zm5_mc")->stop();
  endOfPlay();
}

void FixtureGame::startin1_mc() {
  Clip* clip = find("in1_mc");
  clip->stop();
  if (var("i8_hit") >= 1) showFinished(clip);
}

void FixtureGame::stopin1_mc() {
  find("in1_mc")->stop();
  enabletrue();
}

}  // namespace latchkey::testing
