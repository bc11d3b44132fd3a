/*
 * Checks writePng() by reading the written file back, and checks that it throws std::runtime_error
 * for a path it can't write and for a width of zero.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/render/render_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

using PngOutput = RenderTest;

TEST_F(PngOutput, WritesTheSceneAtTheAskedSize) {
  add(Clip::create(redSquare))->setPosition(400, 240);
  TempFolder folder;
  std::string path = (folder.path() / "png_output.png").string();
  renderer.writePng(root(), path, 400, 960);
  Image image(cairo_image_surface_create_from_png(path.c_str()));
  // These must stop the test on failure, since at() does not check its bounds.
  ASSERT_EQ(image.width(), 400);
  ASSERT_EQ(image.height(), 960);
  // A 400 by 960 image halves x and doubles y, so the square's corner at stage (400, 240) lands on
  // pixel (200, 480).
  EXPECT_TRUE(isRed(image.at(210, 490)));
  EXPECT_TRUE(isClear(image.at(190, 490)));
  EXPECT_TRUE(isClear(image.at(210, 470)));
}

TEST_F(PngOutput, UnwritablePathIsAnErrorNamingIt) {
  const std::string path = "/nonexistent-folder/scene.png";
  try {
    renderer.writePng(root(), path, 80, 48);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
}

TEST_F(PngOutput, EmptySizeIsRefused) {
  TempFolder folder;
  EXPECT_THROW(renderer.writePng(root(), (folder.path() / "empty.png").string(), 0, 480),
               std::runtime_error);
}

}  // namespace
}  // namespace latchkey::testing
