// What the player sees where a game should be when it could not be loaded: that it could
// not, and what is wrong, in words that can be passed on to the maker. The home button
// beside it leads back to the menu as from any game.
#pragma once

#include <filesystem>
#include <string>

#include "platform/stage/clip.hpp"

namespace latchkey {
class Translations;
}

namespace latchkey::launcher {

// The title is in the language of the clip's tree, from the launcher's translation table;
// without a table it is English. The reason stays as the loader gave it.
Clip::Ptr makeLoadProblem(const std::string& why, const Translations* texts);

// The launcher's translation table in the data directory, for a game played alone; null
// when it cannot be read.
std::unique_ptr<const Translations> launcherTexts(const std::filesystem::path& dataDir);

}  // namespace latchkey::launcher
