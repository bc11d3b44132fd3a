/*
 * Taps the menu's buttons and follows a game module from the tap through its load and its game
 * scene to its destruction. A tap only changes the menu's frame; the module is made when the
 * scheduler next runs, so open() advances it by zero, while tests about the moment in between tap
 * and advance by themselves. The counts in the activity record belong to the fixture, so they can
 * still be read after a module, or the launcher, is gone.
 */
#include <gtest/gtest.h>

#include "launcher_fixture.hpp"

namespace latchkey::testing {
namespace {

using ModuleHostTest = LauncherTest;

// One row ties a button in the menu to the module it loads and to the frame label the menu then
// shows: b1 gives G1 and s1.
struct GameButton {
  const char* button;
  const char* module;
  const char* shownLabel;
};

// The parameter is mixed into LauncherTest, so these tests get the same started launcher as the
// plain ones.
class EachGameButton : public LauncherTest, public ::testing::WithParamInterface<GameButton> {};

TEST_P(EachGameButton, ShowsItsFrameAtOnceAndEntersTheGameSceneWhenLoaded) {
  GameButton game = GetParam();
  tap(std::string("gameMc.") + game.button);
  EXPECT_EQ(menu().labelOfCurrentFrame(), game.shownLabel) << "shown before the load completes";
  EXPECT_EQ(activity.made, 0);
  EXPECT_FALSE(launcher->menu().openModule());

  // No time passes, but the waiting load runs. The assertion after it stops the test if no game
  // was made, as the path looked up below would then not exist.
  scheduler.advanceBy(0);
  ASSERT_EQ(activity.made, 1);
  EXPECT_EQ(activity.lastMade, game.module);
  Clip& timeline = at("gameMc.m1.moduleHolder.root.gamecontainer.gameMc");
  EXPECT_EQ(timeline.labelOfCurrentFrame(), "game");
  EXPECT_FALSE(timeline.playing());
  EXPECT_EQ(activity.gameScenes, 1) << "the game scene's handler runs once, on entry";
  EXPECT_FALSE(timeline.child("Fbmc")->visible());
  EXPECT_TRUE(at("gameMc.home").visibleInTree());
  EXPECT_EQ(launcher->menu().openModule(), game.module);
}

INSTANTIATE_TEST_SUITE_P(Buttons, EachGameButton,
                         ::testing::Values(GameButton{"b1", "G1", "s1"},
                                           GameButton{"b2", "G2", "s2"}));

TEST_F(ModuleHostTest, HomeUnloadsTheGameAndEverythingItStarted) {
  open("b1");
  advanceSeconds(3);
  ASSERT_EQ(activity.timerTicks, 3);
  // The id is kept from before the tap on home, so the later check asks about the very sound this
  // game started.
  PlaybackId music = activity.music;
  ASSERT_TRUE(sound.playing(music));

  tap("gameMc.home");
  EXPECT_EQ(menu().labelOfCurrentFrame(), "start");
  EXPECT_EQ(activity.destroyed, 1);
  EXPECT_FALSE(sound.playing(music));
  EXPECT_FALSE(launcher->menu().openModule());
  // A timer that outlived the game would bring the count to 6 here.
  advanceSeconds(3);
  EXPECT_EQ(activity.timerTicks, 3) << "the game's timer ended with it";
  EXPECT_TRUE(at("gameMc.b1").visibleInTree());
}

TEST_F(ModuleHostTest, HomeBeforeTheLoadCompletesCancelsIt) {
  tap("gameMc.b1");
  tap("gameMc.home");
  // Gives a load that was still waiting the time to run, so a count of zero means it was cancelled
  // and not merely late.
  scheduler.advanceBy(100);
  EXPECT_EQ(activity.made, 0);
  EXPECT_EQ(menu().labelOfCurrentFrame(), "start");
}

TEST_F(ModuleHostTest, AGameThatCannotBeLoadedSaysWhyAndHomeLeavesForAMenuThatStillWorks) {
  // G3 is not registered, so the load fails: the menu stays on s3 with the reason in view, and no
  // module counts as open.
  open("b3");
  EXPECT_EQ(menu().labelOfCurrentFrame(), "s3");
  EXPECT_TRUE(at("gameMc.m1.moduleHolder").children().empty());
  EXPECT_FALSE(launcher->menu().openModule());
  EXPECT_TRUE(at("gameMc.m1.loadProblem").visibleInTree());
  EXPECT_EQ(at("gameMc.m1.loadProblem.reason").text(), "no such game is installed");
  EXPECT_EQ(at("gameMc.m1.loadProblem.title").text(), "This game could not be loaded");
  // The language changes while the problem is on show, so its title has to follow without being
  // opened again.
  root().setLanguage("german");
  EXPECT_EQ(at("gameMc.m1.loadProblem.title").text(), "Dieses Spiel konnte nicht geladen werden")
      << "in the player's language";

  tap("gameMc.home");
  EXPECT_EQ(menu().labelOfCurrentFrame(), "start");
  // find() gives null for a missing path, where at() would throw.
  EXPECT_EQ(menu().find("m1.loadProblem"), nullptr);
  open("b1");
  EXPECT_EQ(launcher->menu().openModule(), "G1");
  EXPECT_EQ(menu().find("m1.loadProblem"), nullptr);
}

TEST_F(ModuleHostTest, OpeningAGameAgainLoadsAFreshCopy) {
  open("b1");
  tap("gameMc.home");
  open("b1");
  // A second module was made after the first was destroyed: nothing carried over.
  EXPECT_EQ(activity.made, 2);
  // One less than the number made, because the second copy is still open.
  EXPECT_EQ(activity.destroyed, 1);
  EXPECT_EQ(activity.gameScenes, 2);
}

TEST_F(ModuleHostTest, HomeClosesTheGameShownAfterAnotherWasOpenedAndClosed) {
  open("b1");
  tap("gameMc.home");
  open("b2");
  ASSERT_EQ(launcher->menu().openModule(), "G2");
  tap("gameMc.home");
  EXPECT_EQ(menu().labelOfCurrentFrame(), "start");
  EXPECT_EQ(activity.destroyed, 2);
  EXPECT_FALSE(launcher->menu().openModule());
}

TEST_F(ModuleHostTest, AGameWhoseMenuButtonTheArtLacksIsRefusedByName) {
  // The fixture's own launcher is closed first, so the refused one is built on a stage that no
  // other launcher is using.
  launcher.reset();
  // Each case has one thing wrong: first a missing button with a frame that exists, then a button
  // that exists with a missing frame.
  for (const launcher::MenuGame& game :
       {launcher::MenuGame{"G4", "b4", "s1"}, launcher::MenuGame{"G4", "b1", "s4"}}) {
    try {
      launcher::Launcher refused(launcher::LauncherServices{
          stage,
          scheduler,
          sound,
          browser,
          modules,
          LATCHKEY_SOURCE_DIR,
          [](const AdSettings&, Clip::Ptr) { return std::make_unique<SpyMobileAds>(); },
          {},
          std::nullopt,
          "english",
          {game}});
      ADD_FAILURE() << "the menu took " << game.button << " and " << game.frame;
    } catch (const ArtError& e) {
      const std::string missing = game.button == "b4" ? "button b4" : "frame s4";
      EXPECT_EQ(e.what(), "the menu has no " + missing + " for G4");
    }
  }
}

TEST_F(ModuleHostTest, ClosingTheLauncherUnloadsTheOpenGame) {
  open("b2");
  launcher.reset();
  EXPECT_EQ(activity.destroyed, 1);
  EXPECT_TRUE(stage.root().children().empty());
  // This static pointer held the launcher's root clip; left set, it would point at a destroyed
  // clip.
  EXPECT_EQ(launcher::Data::stageIns, nullptr);
}

}  // namespace
}  // namespace latchkey::testing
