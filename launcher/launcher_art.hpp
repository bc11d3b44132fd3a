// The launcher's art library. Code finds the root's clips, the menu's buttons and the
// panels' controls by instance name and binds actions to fixed frames, so a library that
// lacks one of them is refused when it loads rather than when a player first reaches it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/art/library.hpp"

namespace latchkey::launcher {

// Throws ArtError naming the file and what is missing.
std::unique_ptr<const Library> loadLauncherArt(const std::filesystem::path& file);

}  // namespace latchkey::launcher
