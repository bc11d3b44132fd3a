/*
 * Finds the folder the app reads its data from, trying the environment, then the place beside the
 * program, then the source tree. The two guessed folders must hold the launcher's settings file;
 * the environment's folder is not checked. findAssetsDir works only from the search it is given,
 * and assetsDir fills that in for the real process.
 */
#include "app/assets_dir.hpp"

#include <cstdlib>
#include <system_error>

namespace latchkey {
namespace {

// Every module's data sits under one folder; the launcher's settings stand for all of it.
bool holdsData(const std::filesystem::path& dir) {
  // With an error code, a folder that cannot be read counts as holding no data instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(dir / "launcher" / "settings.json", error);
}

// For the folder /b/build, /b/build/app/x becomes app/x and is inside, while /b/other/x becomes
// ../other/x and is not.
bool isInside(const std::filesystem::path& file, const std::filesystem::path& dir) {
  std::error_code error;
  const std::filesystem::path canonicalDir = std::filesystem::weakly_canonical(dir, error);
  if (error || canonicalDir.empty()) return false;
  const std::filesystem::path relative =
      std::filesystem::weakly_canonical(file, error).lexically_relative(canonicalDir);
  return !error && !relative.empty() && *relative.begin() != "..";
}

// Where /proc/self/exe cannot be read the path is empty, and only the environment can then name
// the folder.
std::filesystem::path runningProgram() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

}  // namespace

std::filesystem::path findAssetsDir(const AssetsSearch& search) {
  if (!search.fromEnvironment.empty()) return search.fromEnvironment;
  if (search.executable.empty()) {
    throw AssetsDirError(
        "cannot tell where the program is, so cannot find its data: set "
        "LATCHKEY_ASSETS_DIR");
  }
  const std::filesystem::path beside =
      (search.executable.parent_path() / search.besideProgram).lexically_normal();
  if (holdsData(beside)) return beside;
  if (isInside(search.executable, search.buildDir) && holdsData(search.sourceDir)) {
    return search.sourceDir;
  }
  throw AssetsDirError("no game data in " + beside.string() +
                       " (installed beside the program): reinstall, or set LATCHKEY_ASSETS_DIR");
}

std::filesystem::path assetsDir() {
  const char* fromEnvironment = std::getenv("LATCHKEY_ASSETS_DIR");
  // The quoted name above is the environment variable; the bare one here is the build's own path.
  return findAssetsDir({fromEnvironment ? fromEnvironment : "", runningProgram(),
                        LATCHKEY_DATA_BESIDE_PROGRAM, LATCHKEY_BUILD_DIR, LATCHKEY_ASSETS_DIR});
}

}  // namespace latchkey
