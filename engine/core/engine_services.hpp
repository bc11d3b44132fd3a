// What the engine of one loaded game is given: the app's services, the module's own scope,
// its library (the engine's art merged with the game's), its settings and its saves folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/portal_ads.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {
class Stage;
class Scheduler;
class Scope;
class SoundService;
class Browser;
class Library;
class Settings;
}  // namespace latchkey

namespace latchkey::engine {

struct EngineServices {
  Stage& stage;
  Scheduler& scheduler;
  Scope& scope;  // everything the game starts ends with it
  SoundService& sound;
  Browser& browser;
  const Library& library;
  const Settings& settings;
  std::filesystem::path savesDir;
  // Makes the portal ad SDK for the module root (house or absent, as the app chose).
  std::function<std::unique_ptr<PortalAds>(Clip::Ptr moduleRoot, PortalAds::Listener)>
      makePortalAds;
  // The player's display language, which the game starts in and its language panel opens on.
  std::string language = "english";
};

}  // namespace latchkey::engine
