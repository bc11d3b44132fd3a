/*
 * Runs the shot command and reads the written PNG back through cairo to compare its size. Pictures
 * go to a temporary folder, either by a full path or by making that folder the current one for a
 * moment.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "script_stage.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

class Shot : public testing::ScriptStage {
 protected:
  std::pair<int, int> pngSize(const std::filesystem::path& file) {
    // Cairo returns a surface in an error state, not null, when the file is missing or is no PNG.
    // The status tells them apart, the size then stays at -1 by -1, and the surface is destroyed
    // either way.
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    std::pair<int, int> size{-1, -1};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
      size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return size;
  }

  testing::TempFolder temp{"shot"};
  // Initialised from temp, so it must stay declared after it.
  const std::filesystem::path folder = temp.path();
};

TEST_F(Shot, WritesTheStageAsAPngAtTheStageSizeOrTheSizeAsked) {
  std::string small = (folder / "small.png").string(), big = (folder / "big.png").string();
  // The quotes keep a path with spaces together as one word.
  ASSERT_EQ(failureOf("shot \"" + small + "\"\nshot \"" + big + "\" 1600 960"), "");
  EXPECT_EQ(pngSize(small), (std::pair{800, 480}));
  EXPECT_EQ(pngSize(big), (std::pair{1600, 960}));
}

TEST_F(Shot, ARelativeFileIsWrittenInTheCurrentFolder) {
  auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::string failure = failureOf("shot here.png");
  // The current folder belongs to the whole process, so it is put back before the assertion, which
  // would leave the test early on a failure.
  std::filesystem::current_path(before);
  ASSERT_EQ(failure, "");
  EXPECT_EQ(pngSize(folder / "here.png"), (std::pair{800, 480}));
}

TEST_F(Shot, RefusesBadSizesAndUnwritableFiles) {
  std::string file = (folder / "x.png").string();
  EXPECT_EQ(failureOf("shot x.png 800"),
            "walk.txt:1: shot x.png 800: usage: shot FILE.png [WIDTH HEIGHT]");
  EXPECT_EQ(failureOf("shot x.png 0 480"),
            "walk.txt:1: shot x.png 0 480: the width must be between 1 and 16384");
  EXPECT_EQ(failureOf("shot x.png 800 tall"),
            "walk.txt:1: shot x.png 800 tall: the height must be a whole number, not \"tall\"");
  // The folder "missing" is not there, so the file cannot be created.
  std::string unwritable = (folder / "missing" / "x.png").string();
  EXPECT_NE(failureOf("shot " + unwritable), "");
  EXPECT_FALSE(std::filesystem::exists(unwritable));
}

}  // namespace
}  // namespace latchkey
