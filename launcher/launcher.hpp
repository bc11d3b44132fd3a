// The launcher: the app's root content. It puts the launcher's own art on the stage and
// will host the game modules.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/art/library.hpp"
#include "platform/settings/settings.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {
class Stage;
class Scheduler;
class SoundService;
}  // namespace latchkey

namespace latchkey::launcher {

class Launcher {
 public:
  // Loads the launcher's settings and library from assetsDir/launcher and shows its root on
  // the stage. Throws SettingsError or ArtError when either is bad.
  Launcher(Stage& stage, Scheduler& scheduler, SoundService& sound,
           const std::filesystem::path& assetsDir);
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  Clip& root() { return *root_; }
  const Settings& settings() const { return settings_; }

  // The app went to the background: nothing may keep sounding.
  void deactivate();

 private:
  SoundService& sound_;
  Settings settings_;
  // Declared before the root so that it outlives the clips, which point into its symbols.
  std::unique_ptr<const Library> library_;
  Clip::Ptr root_;
};

}  // namespace latchkey::launcher
