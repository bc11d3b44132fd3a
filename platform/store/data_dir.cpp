#include "platform/store/data_dir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/store_value.hpp"

namespace latchkey {
namespace {

std::filesystem::path homeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  throw StoreError("no home directory to keep saves in: set HOME or pass --data-dir");
}

}  // namespace

std::filesystem::path defaultDataDir() {
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
    std::filesystem::path dir(xdg);
    if (dir.is_absolute()) return dir / "latchkey";
  }
  return homeDir() / ".local" / "share" / "latchkey";
}

}  // namespace latchkey
