// Where tests write: a folder of one test's own under the build folder's test-output area,
// removed with everything in it when the test is done, and the kept folders there for output a
// person looks at afterwards (rendered scenes, sounds). Tests write nowhere else: not in the
// source tree, not in the current folder, not in the system's temporary folder, so a run
// leaves the checkout as it found it and two build folders never share a file.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace latchkey::testing {

// <build>/test-output, named by CMake, so the place does not hang on where a test is run from.
inline std::filesystem::path testOutputDir() {
  return LATCHKEY_TEST_OUTPUT_DIR;
}

// A folder under the test-output area that outlives the test, for output kept to be looked at;
// each test writes its own file names in it.
inline std::filesystem::path keptOutputDir(std::string_view name) {
  std::filesystem::path dir = testOutputDir() / name;
  std::filesystem::create_directories(dir);
  return dir;
}

class TempFolder {
 public:
  // `purpose` begins the folder's name, so a folder left behind by a killed run says whose it is.
  explicit TempFolder(std::string_view purpose = "test") {
    std::filesystem::create_directories(testOutputDir());
    std::string pattern = (testOutputDir() / (std::string(purpose) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a folder in " + testOutputDir().string());
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `content` to the file `name` in the folder, as it stands, and returns its path.
  std::filesystem::path write(const std::string& name, std::string_view content) const {
    std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace latchkey::testing
