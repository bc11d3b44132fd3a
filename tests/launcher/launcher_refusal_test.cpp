/*
 * Copies the shipped launcher folder to a temp folder, spoils one text in one file and starts the
 * launcher on the copy. The start has to throw, with a message that contains the name of the
 * spoiled setting or art part, and has to leave the stage empty. The stage and the other services
 * belong to the test fixture, so they outlive the failed launcher and can still be looked at.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "launcher/launcher.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/web/recording_browser.hpp"
#include "spy_mobile_ads.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

// A copy of the launcher's files in which one text is replaced, so each case shows the
// one thing that makes the launcher refuse to start.
struct BrokenCopy {
  const char* file;  // under launcher/
  // Only the first place where this text occurs is replaced, so it has to be long enough for the
  // first match to be the one meant.
  const char* from;
  const char* to;
  // A part of the exception's text, not the whole of it.
  const char* message;
};

class LauncherRefusalTest : public ::testing::TestWithParam<BrokenCopy> {
 protected:
  // The launcher is a local, so a start that does succeed is closed again on return.
  void startOn(const std::filesystem::path& assets) {
    launcher::Launcher launcher(launcher::LauncherServices{
        stage, scheduler, sound, browser, modules, assets,
        [](const AdSettings&, Clip::Ptr) { return std::make_unique<SpyMobileAds>(); }});
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  RecordingSoundService sound;
  RecordingBrowser browser;
  ModuleRegistry modules;
};

TEST_P(LauncherRefusalTest, RefusesToStartNamingTheProblem) {
  BrokenCopy broken = GetParam();
  TempFolder assets;
  std::filesystem::copy(std::filesystem::path(LATCHKEY_SOURCE_DIR) / "launcher",
                        assets.path() / "launcher", std::filesystem::copy_options::recursive);
  std::filesystem::path file = assets.path() / "launcher" / broken.file;
  std::stringstream text;
  // The input stream is a temporary that closes at the end of this statement, before the same file
  // is opened for writing.
  text << std::ifstream(file).rdbuf();
  std::string content = text.str();
  size_t at = content.find(broken.from);
  // Stops the case when the shipped file no longer holds the text; without this, replace() would
  // be given npos and throw before the launcher was tried.
  ASSERT_NE(at, std::string::npos) << broken.from;
  content.replace(at, std::string(broken.from).size(), broken.to);
  // The temporary stream flushes and closes here, so the launcher reads a complete file.
  std::ofstream(file) << content;

  try {
    startOn(assets.path());
    FAIL() << "started with " << broken.to;
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(broken.message), std::string::npos) << e.what();
  }
  // A constructor that throws gets no destructor call for its object, so this shows that a failed
  // start itself clears whatever it had put on the stage.
  EXPECT_TRUE(stage.root().children().empty());
}

// Three cases spoil the settings: a wrong address scheme, a negative delay and a renamed key.
// Three spoil the art: a renamed child, too few frames (150 where 152 are needed) and a renamed
// label.
INSTANTIATE_TEST_SUITE_P(
    Files, LauncherRefusalTest,
    ::testing::Values(BrokenCopy{"settings.json", "\"https://latchkey.games/\"",
                                 "\"ftp://latchkey.games/\"", "links.website"},
                      BrokenCopy{"settings.json", "\"readyDelayMs\": 1500", "\"readyDelayMs\": -1",
                                 "ads.house.readyDelayMs"},
                      BrokenCopy{"settings.json", "\"interstitialUnit\"", "\"interstitial\"",
                                 "ads.interstitialUnit"},
                      BrokenCopy{"art/library.json", "\"child\": \"back_btn\"",
                                 "\"child\": \"backButton\"", "has no \"back_btn\" on frame 2"},
                      BrokenCopy{"art/library.json", "\"frames\": 152", "\"frames\": 150",
                                 "\"Symbol1copy3_24\" needs 152 frames"},
                      BrokenCopy{"art/library.json", "\"s2\": 4", "\"t2\": 4",
                                 "has no label \"s2\""}));

}  // namespace
}  // namespace latchkey::testing
