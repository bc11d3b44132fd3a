// The launcher: the app's root content. It puts the launcher's own art on the stage and
// will host the game modules.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/art/library.hpp"
#include "platform/stage/clip.hpp"

namespace latchkey {
class Stage;
class Scheduler;
}  // namespace latchkey

namespace latchkey::launcher {

class Launcher {
 public:
  // Loads the launcher's library from dataDir/launcher/art and shows its root on the stage.
  // Throws ArtError when the art does not load.
  Launcher(Stage& stage, Scheduler& scheduler, const std::filesystem::path& dataDir);
  ~Launcher();
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  Clip& root() { return *root_; }

 private:
  // Declared first so that it outlives the clips, which point into its symbols.
  std::unique_ptr<const Library> library_;
  Clip::Ptr root_;
};

}  // namespace latchkey::launcher
