// What a game module is given when it is made: the app's services, shared by every module,
// and the module's own scope. Everything the module schedules or registers for clean-up in
// that scope stops when the module is unloaded. New app-wide services go in ModuleServices.
#pragma once

#include <filesystem>
#include <string>

#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/web/browser.hpp"

namespace latchkey {

struct ModuleServices {
  Stage& stage;
  Scheduler& scheduler;
  Browser& browser;
  // Where the modules' art and settings files are read from.
  std::filesystem::path dataDir;
  // The player's display language ("english", "japanese"), which a module starts in.
  std::string language = "english";
};

struct ModuleContext : ModuleServices {
  Scope& scope;
};

}  // namespace latchkey
