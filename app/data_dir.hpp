// Where the app reads its art, settings and translations.
#pragma once

#include <filesystem>

namespace latchkey {

// LATCHKEY_DATA_DIR from the environment when set, else the folder the build was made for.
std::filesystem::path dataDir();

}  // namespace latchkey
