// A small game for the inventory bar and navigation: three rooms, close-ups with drop
// targets, an inspect view and the 34 slots, on the fixture library.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_container.hpp"
#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/sound/recording_sound_service.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/recording_browser.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::engine::testing {

// Items 1..8 by frame. Item 6 and item 8 open the inspect view "iner1".
GameConfig inventoryConfig();

class InventoryGame : public GameContainer {
 public:
  using GameContainer::GameContainer;

 protected:
  std::map<std::string, ContentScene> contentScenes() override;
  void strt61() override {}
  void strt62() override {}
};

class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest();
  ~InventoryTest() override;

  // A game on the stage, its registry built, on the blank first frame.
  void load(GameConfig config = inventoryConfig());
  // The engine's play start, piece by piece: bar from the store, sweep, navigation.
  void startPlay();
  // Ends the module and loads it again over the same store, as a later visit does.
  void reload();
  // One whole pickup flight of an item from the touch point into the bar.
  void collect(int frame, const std::string& variable = "door1");
  void collectAll(const std::vector<int>& frames);

  void touch(Clip* clip);
  void press(Clip* clip);
  void releaseAt(Point p);
  // Presses a slot, moves the pointer over the target's centre and releases it there.
  void dragOnto(Clip* slotClip, Clip* target);

  Clip* slot(int k) const { return game->slot(k); }
  Clip* scene(const std::string& path) const { return game->find(path); }
  Clip* hud(const std::string& name) const { return game->mcGamePlayUI->child(name); }
  // The frames of the occupied slots, from slot 1, stopping at the first free one.
  std::vector<int> barFrames() const;
  std::optional<StoreList> storedSlot(int k) const;
  std::string tooltip() const { return hud("txtObject")->text(); }
  int arrowSounds() const;
  bool roomPiecesVisible() const;

  Scheduler scheduler;
  Stage stage{scheduler};
  Scope scope{scheduler};
  RecordingSoundService sound{{"arrowsnd", "itemcollect"}};
  RecordingBrowser browser;
  std::unique_ptr<const Library> library;
  std::optional<Settings> settings;
  latchkey::testing::TempFolder saves{"engine-inventory"};
  std::unique_ptr<InventoryGame> game;
};

StoreList slotList(int frame);

}  // namespace latchkey::engine::testing
