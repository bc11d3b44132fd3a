/*
 * Returns the data folder, treating an empty LATCHKEY_DATA_DIR in the environment as unset.
 */
#include "app/data_dir.hpp"

#include <cstdlib>

namespace latchkey {

std::filesystem::path dataDir() {
  const char* fromEnvironment = std::getenv("LATCHKEY_DATA_DIR");
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return LATCHKEY_DATA_DIR;
}

}  // namespace latchkey
