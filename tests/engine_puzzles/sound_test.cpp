/*
 * Checks effect sounds, the background loop and the sound panel by comparing the events that a
 * recording sound service collects. The panel tests call startSound() first, which starts the loop
 * and hides the panel, and then openPanel(). Touching a switch changes a flag on the game, while
 * dragging the knob changes volumse, which both the loop and later effects use. Knob changes are
 * read after a frame has passed, so moves are followed by nextFrame().
 */
#include <ostream>

#include "puzzle_game.hpp"

namespace latchkey::engine::testing {
namespace {

using Kind = RecordingSoundService::Event::Kind;
// The largest 32-bit signed int, passed as the loop count of the background music.
constexpr int kLoopForever = 2147483647;
constexpr double kRangeStart = 20;  // the knob's place in the fixture slider

// The expected list is the complete record. An event holds its kind, playback id, sound name, loop
// count and volume, in that order.
struct EffectCase {
  const char* what;
  bool effectsOn;
  double volume;
  std::vector<RecordingSoundService::Event> expected;
};

void PrintTo(const EffectCase& c, std::ostream* out) {
  *out << c.what;
}

class Effects : public PuzzleGameTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(Effects, PlayOnceAtTheCurrentVolumeOnlyWhileSwitchedOn) {
  // Nothing starts the background loop in this test, so the click is the first playback and has id
  // 1.
  game->effctsound = GetParam().effectsOn;
  game->volumse = GetParam().volume;
  game->goToScene("zoom5");
  touch(game->find("zm5_mc.q1"));
  EXPECT_EQ(sound.events(), GetParam().expected);
}

// The "off" row expects no event at all, which differs from a Play event at volume 0.
INSTANTIATE_TEST_SUITE_P(
    Switches, Effects,
    ::testing::Values(EffectCase{"on", true, 1, {{Kind::Play, 1, "click", 1, 1}}},
                      EffectCase{"onAtHalf", true, 0.5, {{Kind::Play, 1, "click", 1, 0.5}}},
                      EffectCase{"off", false, 1, {}}),
    [](const auto& info) { return std::string(info.param.what); });

class SoundPanel : public PuzzleGameTest {
 protected:
  Clip* panel() { return game->_soundmc.get(); }
  Clip* part(const char* name) { return panel()->find(name); }
  Clip* knob() { return part("volumeslider.mc"); }
  void openPanel() {
    // Calls the action directly with an event that names no clip, so no HUD button has to be on
    // the display.
    Event opened{EventType::Touch, nullptr, nullptr, {}};
    game->soundActions(opened);
    nextFrame();
  }
  // A little over one frame period, so that a frame is surely due.
  void nextFrame() { scheduler.advanceBy(1.2 * 1000 / scheduler.framesPerSecond()); }
  // Presses the knob and moves the pointer to a stage point, without releasing.
  void grabKnobAndMoveTo(Point to) {
    // The knob's place depends on the volume, so the press is aimed at its present centre. The
    // closing frame lets the volume follow the knob before a test reads it.
    stage.pointerDown(knob()->visibleStageBounds().centre());
    stage.pointerMove(to);
    nextFrame();
  }
  Point panelPoint(double x, double y) { return panel()->localToStage({x, y}); }
  // The id changes when the music restarts, so keep a copy before touching the switch if the old
  // playback matters.
  PlaybackId loop() { return game->soundMc->background(); }
  const RecordingSoundService::Event& lastEvent() { return sound.events().back(); }
};

TEST_F(SoundPanel, SetUpStartsTheLoopAndHidesThePanel) {
  startSound();
  // An ASSERT, because the next check indexes the first event.
  ASSERT_EQ(sound.events().size(), 1u);
  EXPECT_EQ(sound.events()[0],
            (RecordingSoundService::Event{Kind::Play, loop(), "soundBg", kLoopForever, 1}));
  EXPECT_TRUE(sound.playing(loop()));
  EXPECT_FALSE(panel()->visible());
  EXPECT_EQ(part("bgsoundBtn")->currentFrame(), 1);
  EXPECT_EQ(part("effectsoundBtn")->currentFrame(), 1);
}

TEST_F(SoundPanel, TheMusicSwitchStopsTheLoopAndStartsItAgainFromTheBeginning) {
  startSound();
  openPanel();
  PlaybackId first = loop();

  touch(part("bgsoundBtn"));
  EXPECT_FALSE(game->bgsoundon);
  EXPECT_FALSE(sound.playing(first));
  EXPECT_EQ(lastEvent().kind, Kind::StopAll);
  EXPECT_EQ(part("bgsoundBtn")->currentFrame(), 2);

  touch(part("bgsoundBtn"));
  EXPECT_TRUE(game->bgsoundon);
  // A new id shows that the loop was started afresh and not resumed.
  EXPECT_NE(loop(), first);
  EXPECT_EQ(lastEvent(),
            (RecordingSoundService::Event{Kind::Play, loop(), "soundBg", kLoopForever, 1}));
  EXPECT_EQ(part("bgsoundBtn")->currentFrame(), 1);
}

TEST_F(SoundPanel, ResumingWithTheMusicOffStaysSilent) {
  startSound();
  game->bgsoundon = false;
  game->soundMc->Soundinit();
  game->soundMc->Soundinit();
  // The one Play allowed is the one from startSound(), the first event. A loop started by either
  // Soundinit() call would carry another id.
  for (const RecordingSoundService::Event& e : sound.events())
    EXPECT_TRUE(e.kind != Kind::Play || e.id == sound.events()[0].id);
  EXPECT_EQ(lastEvent().kind, Kind::StopAll);
}

TEST_F(SoundPanel, TheEffectsSwitchSilencesEffectsWhileTheLoopPlaysOn) {
  startSound();
  openPanel();
  touch(part("effectsoundBtn"));
  EXPECT_FALSE(game->effctsound);
  EXPECT_EQ(part("effectsoundBtn")->currentFrame(), 2);
  touch(part("_closeBtn"));
  EXPECT_FALSE(panel()->visible());

  game->goToScene("zoom5");
  touch(game->find("zm5_mc.q1"));
  // The loop's name is the only one in the list, so the click was dropped while the music went on.
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"soundBg"});
  EXPECT_TRUE(sound.playing(loop()));

  openPanel();
  touch(part("effectsoundBtn"));
  EXPECT_TRUE(game->effctsound);
  EXPECT_EQ(part("effectsoundBtn")->currentFrame(), 1);
}

class KnobPlacement : public SoundPanel, public ::testing::WithParamInterface<double> {};

TEST_P(KnobPlacement, OpeningThePanelLeavesTheVolumeAsItWas) {
  // Set before startSound(), which places the knob from it: 0.25 gives x = 20 + 0.25 * 200 = 70.
  // If the knob were left elsewhere, the frames below would write its position back into the
  // volume.
  game->volumse = GetParam();
  startSound();
  EXPECT_DOUBLE_EQ(knob()->x(), kRangeStart + GetParam() * 200);

  openPanel();
  nextFrame();
  EXPECT_DOUBLE_EQ(game->volumse, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Volumes, KnobPlacement, ::testing::Values(1.0, 0.25, 0.0));

TEST_F(SoundPanel, DraggingTheKnobToItsEndsGivesVolumeZeroAndOne) {
  startSound();
  openPanel();

  // The stage corner lies beyond the slider's left end, so the knob stops at 20 and the volume is
  // (20 - 20) / 200 = 0.
  grabKnobAndMoveTo({0, 0});
  EXPECT_DOUBLE_EQ(knob()->x(), kRangeStart);
  EXPECT_DOUBLE_EQ(game->volumse, 0);
  EXPECT_EQ(lastEvent(), (RecordingSoundService::Event{Kind::Volume, loop(), "soundBg", 0, 0}));

  // The pointer is still down from the first grab, so a move is enough. The knob stops at 220,
  // which gives (220 - 20) / 200 = 1.
  stage.pointerMove({Stage::kWidth, 0});
  nextFrame();
  EXPECT_DOUBLE_EQ(knob()->x(), kRangeStart + 200);
  EXPECT_DOUBLE_EQ(game->volumse, 1);
  EXPECT_EQ(lastEvent(), (RecordingSoundService::Event{Kind::Volume, loop(), "soundBg", 0, 1}));
}

TEST_F(SoundPanel, ASilencedKnobSilencesLaterEffects) {
  startSound();
  openPanel();
  grabKnobAndMoveTo({0, 0});
  // Released over the panel, since a release outside it would leave the knob dragging.
  stage.pointerUp(panelPoint(200, 100));
  touch(part("_closeBtn"));

  game->goToScene("zoom5");
  touch(game->find("zm5_mc.q1"));
  // The id is copied from the event itself because it does not matter here. The click is still
  // played, but at volume 0.
  EXPECT_EQ(lastEvent(), (RecordingSoundService::Event{Kind::Play, lastEvent().id, "click", 1, 0}));
}

TEST_F(SoundPanel, ReleasingOutsideThePanelKeepsTheKnobDragging) {
  startSound();
  openPanel();
  grabKnobAndMoveTo(panelPoint(100, 160));

  // This point is off the panel, so the release does not reach it and the drag goes on until the
  // pointer is released over the panel.
  stage.pointerUp({700, 400});
  EXPECT_TRUE(game->soundMc->dragging());
  stage.pointerMove(panelPoint(170, 160));
  EXPECT_EQ(stage.dragged(), knob());

  stage.pointerUp(panelPoint(170, 160));
  EXPECT_FALSE(game->soundMc->dragging());
  EXPECT_EQ(stage.dragged(), nullptr);
  double resting = knob()->x();
  stage.pointerMove(panelPoint(60, 160));
  EXPECT_DOUBLE_EQ(knob()->x(), resting);
}

TEST_F(SoundPanel, APanelLeavingTheDisplayNoLongerAnswers) {
  startSound();
  // Holds the clip while it is off the display, so that the very same panel can be put back.
  Clip::Ptr held = game->_soundmc;
  held->removeFromParent();
  game->gameMc->addChild(held);
  openPanel();
  double volumeBefore = game->volumse;

  touch(part("bgsoundBtn"));
  touch(part("effectsoundBtn"));
  grabKnobAndMoveTo({0, 0});
  touch(part("_closeBtn"));

  EXPECT_TRUE(game->bgsoundon);
  EXPECT_TRUE(game->effctsound);
  EXPECT_EQ(stage.dragged(), nullptr);
  EXPECT_DOUBLE_EQ(game->volumse, volumeBefore);
  // Still visible because the close button no longer answers either. The single event below is the
  // loop's start.
  EXPECT_TRUE(panel()->visible());
  EXPECT_EQ(sound.events().size(), 1u);
}

}  // namespace
}  // namespace latchkey::engine::testing
