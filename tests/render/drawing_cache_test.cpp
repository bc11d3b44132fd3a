/*
 * Checks that loading a drawing shares one parsed document between files of equal content, and
 * that the renderer lets go of rasters once their drawing is gone. The first two tests write
 * fixture files into a temporary folder and compare the pointers that load() returns. The third
 * draws two frames and reads the renderer's byte count after each.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/render/render_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

std::filesystem::path writeCopy(const TempFolder& folder, const std::string& fixture,
                                const std::string& name) {
  const auto copy = folder.path() / name;
  // Overwriting lets the second test put new content under a name it has already loaded; without
  // the option copy_file would report an error there.
  std::filesystem::copy_file(std::string(LATCHKEY_TEST_FIXTURES) + "/render/" + fixture, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

TEST(DrawingCache, FilesOfTheSameContentShareOneParsedDrawing) {
  TempFolder folder;
  auto original = fixtureSvg("ring.svg");
  auto copy = SvgDocument::load(writeCopy(folder, "ring.svg", "ring_copy.svg").string());
  auto other = SvgDocument::load(writeCopy(folder, "blue.svg", "blue_copy.svg").string());
  EXPECT_EQ(copy.get(), original.get());
  EXPECT_NE(other.get(), original.get());
  EXPECT_NE(other->id(), original->id());
}

TEST(DrawingCache, AFileChangedUnderTheSameNameIsParsedAfresh) {
  TempFolder folder;
  const auto file = writeCopy(folder, "red.svg", "changing.svg");
  auto before = SvgDocument::load(file.string());
  writeCopy(folder, "blue.svg", "changing.svg");
  auto after = SvgDocument::load(file.string());
  // The old document is still held here, so the new one can't have been given its address.
  EXPECT_NE(after.get(), before.get());
}

TEST_F(RenderTest, RastersOfDrawingsNoLongerHeldAreReleasedAtTheNextFrame) {
  {
    Symbol ring = symbolOf("ring", {drawingLayer(fixtureSvg("ring.svg"), 300, 300)});
    Clip::Ptr clip = add(Clip::create(ring));
    render();
    EXPECT_GE(renderer.rasterBytes(), std::size_t(300 * 300 * 4));
    // With the clip off the stage and the block closing, the test's own hold on the ring drawing
    // ends.
    root().removeChild(clip.get());
  }
  add(Clip::create(redSquare));
  render();
  // Only the red square's raster is left.
  EXPECT_EQ(renderer.rasterBytes(), std::size_t(100 * 100 * 4));
}

}  // namespace
}  // namespace latchkey::testing
