// The real app on a stage of its own, headless and without ads, with keyboard play and the
// script commands a player's scripts use; saves go to a folder under the build tree.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app.hpp"
#include "app/app_script_commands.hpp"
#include "app/games.hpp"
#include "app/key_play.hpp"
#include "app/key_play_commands.hpp"
#include "engine/core/game_container.hpp"
#include "platform/modules/module_registry.hpp"
#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {

inline AppOptions headlessWithoutAds(const TempFolder& saves) {
  AppOptions options;
  options.headless = true;
  options.noAds = true;
  options.dataDir = saves.path().string();
  return options;
}

class KeyPlayFixture {
 protected:
  KeyPlayFixture() {
    registerGames(modules, {app.sound(), app.savesDir(), false});
    app.start();
    keys = std::make_unique<KeyPlay>(app, stage, LATCHKEY_SOURCE_DIR);
    addAppCommands(runner, app);
    addKeyCommands(runner, *keys);
  }

  void run(const std::string& text) { runner.runText(text, "test"); }
  void key(const std::string& name) { run("key " + name); }
  // Opens the game from the menu's button ("b1") and clears the launcher's pause panel that
  // its ad clip raises a few seconds in, and the game's like-page card.
  engine::GameContainer& open(const std::string& menuButton) {
    run("tap gameMc." + menuButton + "\nwait 7000\n");
    clearPausePanel();
    engine::GameContainer* game = app.openGame();
    if (!game) throw std::runtime_error(menuButton + " opened no game");
    if (Clip* card = game->gameMc->child("Fbmc"); card && card->visible())
      run("tap Fbmc.Cbtn\nwait 100");
    return *game;
  }
  void clearPausePanel() {
    if (runner.resolve("/root.pauseMclip").currentFrame() == 2)
      run("tap /root.pauseMclip.back_btn\nwait 100");
  }

  TempFolder saves;
  AppOptions options = headlessWithoutAds(saves);
  ModuleRegistry modules;
  Scheduler scheduler;
  Stage stage{scheduler};
  App app{stage, scheduler, options, LATCHKEY_SOURCE_DIR, modules};
  Renderer renderer;
  ScriptRunner runner{stage, scheduler, renderer, [this]() -> Clip& { return app.scriptRoot(); }};
  std::unique_ptr<KeyPlay> keys;
};

}  // namespace latchkey::testing
