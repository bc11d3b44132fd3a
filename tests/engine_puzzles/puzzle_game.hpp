// A small game on the engine for the puzzle kit and sound: a lock close-up "zoom5" (five dials,
// answer 9 5 8 4 6, clue `clue5`, the item obj4 inside) and the room "main1" that shows a copy
// of the lock without a lock button; a close-up "zoom6" with a sliding door (a click-move
// holding obj7) and two loose objects on channels 1 and 2; and both mini-puzzle scenes.
// Three inventory slots take what is picked up.
// Its scene clips follow the start and end action convention as a real game's content does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_container.hpp"
#include "engine/sound/sound_panel_controller.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::engine::testing {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(LATCHKEY_TEST_FIXTURES) / "engine_puzzles";

class PuzzleGame : public GameContainer {
 public:
  using GameContainer::GameContainer;

  // What the boards were asked to do, in order.
  std::vector<std::string> boardCalls;

 protected:
  std::map<std::string, ContentScene> contentScenes() override {
    return {
        {"zoom5",
         {SceneKind::CloseUp, "main1",
          [this] {
            find("lock1")->gotoAndStop(1);
            bindLockActions();
          }}},
        {"main1", {SceneKind::Room, "", [this] { bindLockActions(); }}},
        {"zoom6",
         {SceneKind::CloseUp, "main1",
          [this] {
            Clip* door = find("zm6_mc");
            door->setFrameAction(1, [this] { startzm6_mc(); });
            door->setFrameAction(door->totalFrames(), [this] { stopzm6_mc(); });
            offerObject(1, find("obj1"), 1, "key1", 1);
            offerObject(2, find("obj2"), 2, "key2", 1);
          }}},
    };
  }
  void strt61() override { boardCalls.push_back("strt61"); }
  void strt62() override { boardCalls.push_back("strt62"); }
  void resetBoard62() override { boardCalls.push_back("resetBoard62"); }

 private:
  void bindLockActions() {
    Clip* lock = find("zm5_mc");
    lock->setFrameAction(1, [this] { startzm5_mc(); });
    lock->setFrameAction(lock->totalFrames(), [this] { stopzm5_mc(); });
  }
  void startzm5_mc() {
    Clip* lock = find("zm5_mc");
    lock->stop();
    if (var("puzzle5") >= 1)
      lock->gotoAndStop(lock->totalFrames());
    else
      openLock(lock, 5, "puzzle5", {0, 9, 5, 8, 4, 6}, "clue5", "a1", "q", "slide", find("lock1"),
               var("puzzle5"));
  }
  void stopzm5_mc() {
    Clip* lock = find("zm5_mc");
    lock->stop();
    enabletrue();
    offerObject(1, lock->child("obj4"), 4, "puzzle5", 2);
  }
  void startzm6_mc() {
    Clip* door = find("zm6_mc");
    door->stop();
    if (var("door6") >= 1)
      door->gotoAndStop(door->totalFrames());
    else
      Click_Movefun(door, "door6", "a1", "slide", var("door6"));
  }
  void stopzm6_mc() {
    Clip* door = find("zm6_mc");
    door->stop();
    enabletrue();
    offerObject(3, door->child("obj7"), 7, "door6", 2);
  }
};

class RecordingPortalAds : public PortalAds {
 public:
  explicit RecordingPortalAds(int& banners) : banners_(banners) {}
  void showBanner() override { ++banners_; }

 private:
  int& banners_;
};

GameConfig puzzleGameConfig();

// The game on a stage, its timeline on frame 1 with the scene handlers bound.
class PuzzleGameTest : public ::testing::Test {
 protected:
  PuzzleGameTest();
  ~PuzzleGameTest() override;

  void touch(Clip* clip);
  void touchTimes(Clip* clip, int times);
  // Long enough for any fixture clip to play to its last frame.
  void letAnimationsFinish() { scheduler.advanceBy(500); }
  // A picked-up item takes 0.8 s to land in the bar.
  void letPickupLand() { scheduler.advanceBy(850); }
  std::vector<std::string> soundsPlayed() const;
  // Starts sound as play start does: both switches on, the panel in the timeline.
  void startSound();

  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound{{"soundBg", "click", "slide", "itemcollect", "arrowsnd"}};
  RecordingBrowser browser;
  std::unique_ptr<const Library> library = Library::load(kFixtures / "library.json");
  Settings settings = Settings::load(kFixtures / "settings.json");
  latchkey::testing::TempFolder saves;
  int banners = 0;
  std::unique_ptr<PuzzleGame> game;
};

}  // namespace latchkey::engine::testing
