// Where saved progress lives when the app is not told otherwise (--data-dir).
#pragma once

#include <filesystem>

namespace latchkey {

// $XDG_DATA_HOME/latchkey when that is an absolute path, else ~/.local/share/latchkey.
// Throws StoreError when there is no home directory to fall back to.
std::filesystem::path defaultDataDir();

}  // namespace latchkey
