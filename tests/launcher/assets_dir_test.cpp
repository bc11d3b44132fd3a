#include "app/assets_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

namespace fs = std::filesystem;

// A folder with an installed copy, a build tree and its source tree side by side.
class AssetsDirTest : public ::testing::Test {
 protected:
  static void holdData(const fs::path& dir) {
    fs::create_directories(dir / "launcher");
    std::ofstream(dir / "launcher" / "settings.json") << "{}";
  }

  AssetsSearch search(const fs::path& program, std::string fromEnvironment = "") const {
    return {std::move(fromEnvironment), program, "../share/games/latchkey", root() / "build",
            root() / "source"};
  }

  const fs::path& root() const { return temp.path(); }

  TempFolder temp;
};

TEST_F(AssetsDirTest, AProgramFindsTheDataInstalledBesideItUnderAnyPrefix) {
  holdData(root() / "source");
  for (const char* prefix : {"usr", "opt/latchkey", "build/staged"}) {
    holdData(root() / prefix / "share/games/latchkey");
    EXPECT_EQ(findAssetsDir(search(root() / prefix / "games/latchkey")),
              root() / prefix / "share/games/latchkey")
        << prefix;
  }
}

TEST_F(AssetsDirTest, AProgramInItsBuildTreeReadsTheSourceTree) {
  holdData(root() / "source");
  EXPECT_EQ(findAssetsDir(search(root() / "build/app/latchkey")), root() / "source");
  EXPECT_EQ(findAssetsDir(search(root() / "build/app/../app/latchkey")), root() / "source");
}

TEST_F(AssetsDirTest, TheEnvironmentOverridesEveryOtherPlaceAsGiven) {
  holdData(root() / "source");
  holdData(root() / "usr/share/games/latchkey");
  EXPECT_EQ(findAssetsDir(search(root() / "usr/games/latchkey", "/elsewhere")), "/elsewhere");
  EXPECT_EQ(findAssetsDir(search(root() / "build/app/latchkey", "/elsewhere")), "/elsewhere");
}

// A copy moved out of its build tree must not quietly read a source tree it no longer
// belongs to, and a folder merely named like the build tree is not inside it.
TEST_F(AssetsDirTest, AProgramWithNoDataBesideItOutsideItsBuildTreeIsRefusedSayingWhere) {
  holdData(root() / "source");
  for (const char* program : {"moved/latchkey", "build-other/app/latchkey", "usr/games/latchkey"}) {
    try {
      findAssetsDir(search(root() / program));
      ADD_FAILURE() << program << " found data";
    } catch (const AssetsDirError& e) {
      const fs::path expected = (root() / program).parent_path() / "../share/games/latchkey";
      EXPECT_NE(std::string(e.what()).find(expected.lexically_normal().string()), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find("LATCHKEY_ASSETS_DIR"), std::string::npos);
    }
  }
}

TEST_F(AssetsDirTest, AnUnknownProgramPathAsksForTheEnvironment) {
  EXPECT_THROW(findAssetsDir(search("")), AssetsDirError);
}

}  // namespace
}  // namespace latchkey::testing
