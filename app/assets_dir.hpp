// Where the app reads its art, settings and translations (not where saves go).
#pragma once

#include <filesystem>

namespace latchkey {

// LATCHKEY_ASSETS_DIR from the environment when set, else the folder the build was made for.
std::filesystem::path assetsDir();

}  // namespace latchkey
