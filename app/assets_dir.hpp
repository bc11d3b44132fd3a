// Where the app reads its art, settings and translations (not where saves go). An installed
// or moved copy finds them beside itself; a copy run from its build tree reads the source
// tree it was built from.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace latchkey {

// No folder holding the app's data was found.
class AssetsDirError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the search looks at; the app fills it from its environment and its build.
struct AssetsSearch {
  std::string fromEnvironment;          // LATCHKEY_ASSETS_DIR; empty when unset
  std::filesystem::path executable;     // the running program; empty when unknown
  std::filesystem::path besideProgram;  // the installed data, relative to the program's folder
  std::filesystem::path buildDir;       // the build tree the program was made in
  std::filesystem::path sourceDir;      // where that build reads its data
};

// The environment's folder when set (taken as given), else the data installed beside the
// program, else the source folder when the program lies inside its build tree. Throws
// AssetsDirError naming where it looked.
std::filesystem::path findAssetsDir(const AssetsSearch& search);

// findAssetsDir for this program, as built and as started.
std::filesystem::path assetsDir();

}  // namespace latchkey
