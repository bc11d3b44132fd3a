#include "launcher/launcher.hpp"

#include "platform/stage/stage.hpp"

namespace latchkey::launcher {

Launcher::Launcher(Stage& stage, Scheduler&, const std::filesystem::path& dataDir)
    : library_(Library::load(dataDir / "launcher" / "art" / "library.json")),
      root_(library_->create("AdMobPushExample", "root")) {
  if (!root_) throw ArtError(library_->file().string() + ": no symbol \"AdMobPushExample\"");
  stage.root().addChild(root_);
}

Launcher::~Launcher() {
  root_->removeFromParent();
}

}  // namespace latchkey::launcher
