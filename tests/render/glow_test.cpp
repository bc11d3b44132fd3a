/*
 * Checks glows in two ways: through the renderer, by sampling pixels either side of a glowing
 * square's edge, and directly, by blurring a small alpha image. The square is pure red and the
 * glow pure green, so in the rendered tests the green channel measures the glow alone.
 */
#include <gtest/gtest.h>

#include "platform/render/glow_filter.hpp"
#include "tests/render/render_fixture.hpp"

namespace latchkey::testing {
namespace {

class GlowTest : public RenderTest {
 protected:
  // The square covers x 300..400 and y 200..300, so 297 lies just outside its left edge and 301
  // just inside.
  Clip::Ptr glowingSquare(bool inner) {
    Clip::Ptr clip = add(Clip::create(redSquare));
    clip->setPosition(300, 200);
    clip->setGlow(Glow{inner, 0x00ff00, 1, 8, 8, 2});
    return clip;
  }
};

TEST_F(GlowTest, OuterGlowColoursJustOutsideTheShapeAndLeavesItsInsideAlone) {
  glowingSquare(false);
  auto image = render();
  Pixel outside = image->at(297, 250);
  EXPECT_GT(outside.g(), 40);
  EXPECT_EQ(outside.r(), 0);
  EXPECT_TRUE(isRed(image->at(301, 250)));
  EXPECT_TRUE(isRed(image->at(350, 250)));
  EXPECT_TRUE(isClear(image->at(260, 250)));
}

TEST_F(GlowTest, InnerGlowColoursJustInsideTheEdgeAndNothingOutside) {
  glowingSquare(true);
  auto image = render();
  Pixel edge = image->at(301, 250);
  EXPECT_GT(edge.g(), 40);
  EXPECT_EQ(edge.a(), 255);
  EXPECT_TRUE(isRed(image->at(350, 250)));
  EXPECT_TRUE(isClear(image->at(298, 250)));
}

TEST_F(GlowTest, GlowFollowsChangesInsideTheGlowingSubtree) {
  Clip::Ptr holder = add(Clip::createEmpty());
  // The glow belongs to the holder while only its child moves, so a glow picture kept from the
  // first frame would leave ink at the old place.
  holder->setGlow(Glow{false, 0x00ff00, 1, 8, 8, 2});
  Clip::Ptr square = add(Clip::create(redSquare), holder.get());
  square->setPosition(100, 100);
  EXPECT_TRUE(isRed(render()->at(150, 150)));
  square->setPosition(400, 100);
  auto moved = render();
  EXPECT_FALSE(moved->inkIn(90, 90, 210, 210));
  EXPECT_TRUE(isRed(moved->at(450, 150)));
  EXPECT_GT(moved->at(397, 150).g(), 40);
}

TEST_F(GlowTest, GlowingClipFadesWithItsAlpha) {
  glowingSquare(false)->setAlpha(0.5);
  EXPECT_NEAR(render()->at(350, 250).a(), 128, 1);
}

TEST(BoxBlur, SpreadsADotEvenlyAndKeepsItsWeight) {
  SurfacePtr a8 = makeImage(CAIRO_FORMAT_A8, 41, 41);
  unsigned char* data = cairo_image_surface_get_data(a8.get());
  int stride = cairo_image_surface_get_stride(a8.get());
  // A 7 by 7 block centred on (20, 20), with a total weight of 49 * 255 = 12495. The sum after
  // blurring may differ by a twentieth, for rounding.
  for (int y = 17; y < 24; ++y)
    for (int x = 17; x < 24; ++x) data[y * stride + x] = 255;
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(a8.get());
  blurAlpha(a8.get(), 6, 6);
  auto at = [&](int x, int y) { return int(data[y * stride + x]); };
  long total = 0;
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x) total += at(x, y);
  EXPECT_NEAR(total, 49 * 255, 49 * 255 / 20);
  EXPECT_LT(at(20, 20), 255);
  // Column 14 is three pixels outside the block, and 14 and 26 are equally far from its centre.
  EXPECT_GT(at(14, 20), 0);
  EXPECT_EQ(at(14, 20), at(26, 20));
  EXPECT_EQ(at(20, 14), at(20, 26));
  EXPECT_EQ(at(0, 20), 0);
}

}  // namespace
}  // namespace latchkey::testing
