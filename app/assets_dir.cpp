#include "app/assets_dir.hpp"

#include <cstdlib>

namespace latchkey {

std::filesystem::path assetsDir() {
  const char* fromEnvironment = std::getenv("LATCHKEY_ASSETS_DIR");
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return LATCHKEY_ASSETS_DIR;
}

}  // namespace latchkey
