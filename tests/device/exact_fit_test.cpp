/*
 * Checks how window points, touch positions and drawing sizes relate to an 800 by 480 stage
 * stretched over the whole window. Each axis scales on its own, so the stage's proportions are not
 * kept.
 */
#include "platform/device/exact_fit.hpp"

#include <gtest/gtest.h>

namespace latchkey {
namespace {

struct MappingCase {
  const char* what;
  PixelSize window;
  Point windowPoint;
  Point stagePoint;
};

class WindowToStage : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowToStage, StretchesTheStageOverTheWholeWindow) {
  const MappingCase& c = GetParam();
  Point p = ExactFit(c.window, c.window).windowToStage(c.windowPoint);
  EXPECT_DOUBLE_EQ(p.x, c.stagePoint.x) << c.what;
  EXPECT_DOUBLE_EQ(p.y, c.stagePoint.y) << c.what;
}

// In the 1600 by 480 window, x 400 becomes 400 * 800 / 1600 = 200, while y 240 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowToStage,
    ::testing::Values(
        MappingCase{"top left of a stage-sized window", {800, 480}, {0, 0}, {0, 0}},
        MappingCase{"bottom right", {800, 480}, {800, 480}, {800, 480}},
        MappingCase{"centre of a doubled window", {1600, 960}, {800, 480}, {400, 240}},
        MappingCase{"wide window stretches x only", {1600, 480}, {400, 240}, {200, 240}},
        MappingCase{"tall window stretches y only", {800, 960}, {400, 240}, {400, 120}},
        MappingCase{"odd size, far corner", {1024, 768}, {1024, 768}, {800, 480}},
        MappingCase{"odd size, a quarter in", {1024, 768}, {256, 192}, {200, 120}}));

TEST(ExactFit, UsesWindowCoordinatesForPointersAndPixelsForDrawingOnHighDensityScreens) {
  // The first size is in pointer coordinates, the second in pixels. Pointers scale by the first:
  // 200 * 800 / 400 = 400.
  ExactFit retina({400, 240}, {800, 480});
  Point p = retina.windowToStage({200, 120});
  EXPECT_DOUBLE_EQ(p.x, 400);
  EXPECT_DOUBLE_EQ(p.y, 240);
  EXPECT_EQ(retina.drawSize(), (PixelSize{800, 480}));
}

TEST(ExactFit, MapsNormalisedTouchPositionsToStageUnits) {
  Point p = ExactFit::normalisedToStage({0.25, 0.5});
  EXPECT_DOUBLE_EQ(p.x, 200);
  EXPECT_DOUBLE_EQ(p.y, 240);
}

TEST(ExactFit, MapsNothingWhileTheWindowHasNoSize) {
  // A window of no size leaves nothing to divide by, so the expected point is the origin.
  Point p = ExactFit({0, 0}, {0, 0}).windowToStage({10, 10});
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 0);
}

}  // namespace
}  // namespace latchkey
