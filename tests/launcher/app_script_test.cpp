/*
 * Runs script text against the whole app and checks what the app's commands accept and what they
 * report. Tapping b1 opens G1, whose factory writes four known values to a store in the saves
 * folder before it makes the game, so `expect store` has something to read. failureOf() turns a
 * ScriptError into its message, which makes an empty string mean success. The app lives as long as
 * the test, so a game opened by one script is still open for the next.
 */
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "app/app_script_commands.hpp"
#include "fixture_game.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/store/sqlite_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

AppOptions headlessOn(const TempFolder& saves) {
  AppOptions options;
  options.headless = true;
  options.dataDir = saves.path().string();
  return options;
}

// The whole app, headless, on its own saves folder, with G1 a fixture game that saves a
// value of each kind when it is made, as a game saves its progress.
class AppScriptTest : public ::testing::Test {
 protected:
  AppScriptTest() {
    modules.add("G1", [this](ModuleContext& context) {
      // This store is gone once the factory returns, so a later read depends on what was written
      // to the folder.
      SqliteStore store(saves.path(), "G1", "EPISODE1");
      store.setText("currentlabel", "main1");
      store.setInteger("puzzle12", 2);
      store.setFlag("soundOn", true);
      store.setList("slots", {true, std::int64_t{7}, std::string("i7")});
      return std::make_unique<FixtureGame>("G1", context, gameArt, app.sound(), activity);
    });
    app.start();
    addAppCommands(runner, app);
  }

  // The message the run stopped with, or "" when it ran clean.
  std::string failureOf(std::string_view script) {
    try {
      runner.runText(script, "walk.txt");
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "";
  }

  TempFolder saves;
  AppOptions options = headlessOn(saves);
  ModuleRegistry modules;
  FixtureGameArt gameArt;
  // Declared before the app so that it outlives it: a game still open at the end adds to
  // `destroyed` from its destructor.
  GameActivity activity;
  Scheduler scheduler;
  Stage stage{scheduler};
  Renderer renderer;
  App app{stage, scheduler, options, LATCHKEY_SOURCE_DIR, modules};
  ScriptRunner runner{stage, scheduler, renderer, [this]() -> Clip& { return app.scriptRoot(); }};
};

TEST_F(AppScriptTest, StoreValuesAreComparedAsTheirStoredType) {
  // Escaped once for C++ and once for the script's quotes, the last value reaches the comparison
  // as [true,7,"i7"]; the flag matches both as 1 and as true.
  EXPECT_EQ(failureOf("tap gameMc.b1\n"
                      "wait 0\n"
                      "expect store currentlabel main1\n"
                      "expect store puzzle12 2\n"
                      "expect store soundOn 1\n"
                      "expect store soundOn true\n"
                      "expect store slots \"[true,7,\\\"i7\\\"]\"\n"),
            "");
}

struct StoreMismatch {
  const char* expectation;
  const char* message;
};

TEST_F(AppScriptTest, AStoreMismatchSaysWhatWasFound) {
  ASSERT_EQ(failureOf("tap gameMc.b1\nwait 0\n"), "");
  // 02x begins with digits worth 2, so a parse that stopped at the x would wrongly match.
  for (StoreMismatch wrong : {
           StoreMismatch{"expect store currentlabel main2",
                         "store key \"currentlabel\" holds text \"main1\", not \"main2\""},
           StoreMismatch{"expect store puzzle12 02x", "holds integer 2, not 02x"},
           StoreMismatch{"expect store puzzle12 3", "holds integer 2, not 3"},
           StoreMismatch{"expect store soundOn 0", "holds flag 1, not 0"},
           StoreMismatch{"expect store slots []", "holds list [true,7,\"i7\"], not []"},
           StoreMismatch{"expect store door3 1", "store has no key \"door3\""},
       })
    EXPECT_NE(failureOf(wrong.expectation).find(wrong.message), std::string::npos)
        << wrong.expectation << " -> " << failureOf(wrong.expectation);
}

TEST_F(AppScriptTest, WithNoGameOpenThereIsNoStoreToRead) {
  EXPECT_NE(failureOf("expect store currentlabel main1").find("no game is open"),
            std::string::npos);
  // Opens the game and goes home again, so the refusal is checked after a game has closed as well
  // as before one has opened.
  EXPECT_EQ(failureOf("tap gameMc.b1\nwait 0\ntap gameMc.home"), "");
  EXPECT_NE(failureOf("expect store currentlabel main1").find("no game is open"),
            std::string::npos);
}

TEST_F(AppScriptTest, DeactivatingRaisesThePauseAndActivatingLeavesItUp) {
  EXPECT_EQ(failureOf("tap gameMc.b1\n"
                      "wait 0\n"
                      "deactivate\n"
                      "activate\n"
                      "expect frame pauseMclip 2\n"
                      "tap pauseMclip.back_btn\n"
                      "expect frame pauseMclip 1\n"),
            "");
  // playMusic() overwrites activity.music each time, so this asks about the playback begun on
  // resuming, not the one from when the game was made.
  auto& recording = dynamic_cast<RecordingSoundService&>(app.sound());
  EXPECT_TRUE(recording.playing(activity.music)) << "the game's music came back with the game";
}

TEST_F(AppScriptTest, RestartClosesTheOpenGameAndOpensTheMenuAgain) {
  EXPECT_EQ(failureOf("tap gameMc.b1\nwait 0\nrestart\nexpect frame gameMc start\n"), "");
  EXPECT_EQ(activity.destroyed, 1);
}

}  // namespace
}  // namespace latchkey::testing
