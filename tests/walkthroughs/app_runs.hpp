// Running a script through the real app binary, headless and without ads, on a saves folder
// of its own, as the walkthrough tests do.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace latchkey::testing {

// The program the build tree made, which this test program is built after.
std::filesystem::path appBinary();

// A fresh folder (in the system's temporary folder unless a parent is given), removed with
// everything in it at the end.
class TempDir {
 public:
  explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string readAll(const std::filesystem::path& path);

struct AppRun {
  bool exited = false;  // false when it could not start or died of a signal
  int status = -1;
  std::string output;  // what it printed, both streams
};

// Runs the script in `work` (where its shots land), with saves in `work`/saves, without ads
// unless `houseAds`, and without the machine's locale.
AppRun runApp(const std::filesystem::path& script, const std::filesystem::path& work,
              const std::vector<std::string>& flags = {}, bool houseAds = false);

}  // namespace latchkey::testing
