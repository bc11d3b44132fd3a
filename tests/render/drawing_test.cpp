/*
 * Draws small clip trees on an 800 by 480 stage and reads single pixels back to check placement,
 * stretching, alpha, layer order, frames, rotation and scale. Each test builds on the red and blue
 * fixture drawings, sets up its clips and then calls render(), whose image shows the tree as it
 * was at that call. Where an edge matters, points are sampled on both sides of it.
 */
#include <gtest/gtest.h>

#include "tests/render/render_fixture.hpp"

namespace latchkey::testing {
namespace {

using DrawingTest = RenderTest;

TEST_F(DrawingTest, DrawingLandsWhereClipAndLayerPlacementPutIt) {
  // The layer's offset adds to the clip's position: 50 + 150 gives the left edge at 200, and 20 +
  // 80 gives the top edge at 100.
  Symbol offset = symbolOf("offset", {drawingLayer(red, 100, 50, 150, 80)});
  add(Clip::create(offset))->setPosition(50, 20);
  auto image = render();
  // The square spans x 200..300 and y 100..150 on the stage.
  EXPECT_TRUE(isRed(image->at(200, 100)));
  EXPECT_TRUE(isRed(image->at(299, 149)));
  EXPECT_TRUE(isClear(image->at(199, 120)));
  EXPECT_TRUE(isClear(image->at(300, 120)));
  EXPECT_TRUE(isClear(image->at(250, 99)));
  EXPECT_TRUE(isClear(image->at(250, 150)));
}

// The size of the target image in pixels; the stage itself stays 800 by 480.
struct FitCase {
  int width, height;
};

class ExactFitTest : public RenderTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ExactFitTest, StageStretchesToEachAxisOnItsOwn) {
  auto [w, h] = GetParam();
  add(Clip::create(redSquare))->setPosition(400, 240);
  auto image = render(w, h);
  double sx = w / 800.0, sy = h / 480.0;
  // Takes a stage point and reads the target pixel it falls on. At 400 by 240 the points x 399 and
  // x 401 become pixels 199 and 200, the two sides of the square's left edge.
  auto px = [&](double x, double y) { return image->at(int(x * sx), int(y * sy)); };
  EXPECT_TRUE(isRed(px(401, 241)));
  EXPECT_TRUE(isRed(px(499, 339)));
  EXPECT_TRUE(isClear(px(399, 300)));
  EXPECT_TRUE(isClear(px(501, 300)));
  EXPECT_TRUE(isClear(px(450, 239)));
  EXPECT_TRUE(isClear(px(450, 341)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExactFitTest,
                         ::testing::Values(FitCase{800, 480}, FitCase{1600, 480}, FitCase{800, 960},
                                           FitCase{400, 240}, FitCase{1920, 1080}));

TEST_F(DrawingTest, InvisibleClipHidesItsWholeSubtree) {
  Clip::Ptr hidden = add(Clip::create(redSquare));
  // The child lies at x 200..300, clear of its parent's own square, so the pixel at (250, 50)
  // tells whether it was hidden too.
  add(Clip::create(blueSquare), hidden.get())->setPosition(200, 0);
  add(Clip::create(blueSquare))->setPosition(500, 0);
  hidden->setVisible(false);
  auto image = render();
  EXPECT_TRUE(isClear(image->at(50, 50)));
  EXPECT_TRUE(isClear(image->at(250, 50)));
  EXPECT_TRUE(isBlue(image->at(550, 50)));
}

TEST_F(DrawingTest, HalfAlphaHalvesCoverage) {
  add(Clip::create(redSquare))->setAlpha(0.5);
  auto image = render();
  // Half of 255 is 127.5, so rounding either way passes. Red drops along with alpha because the
  // pixels are premultiplied.
  EXPECT_NEAR(image->at(50, 50).a(), 128, 1);
  EXPECT_NEAR(image->at(50, 50).r(), 128, 1);
}

TEST_F(DrawingTest, AlphaOfNestedClipsMultiplies) {
  Clip::Ptr outer = add(Clip::createEmpty());
  outer->setAlpha(0.5);
  add(Clip::create(redSquare), outer.get())->setAlpha(0.5);
  auto image = render();
  // 0.5 * 0.5 * 255 is 63.75.
  EXPECT_NEAR(image->at(50, 50).a(), 64, 1);
}

TEST_F(DrawingTest, TranslucentClipFadesAsOneGroupSoOverlapsDoNotShowThrough) {
  Clip::Ptr group = add(Clip::createEmpty());
  add(Clip::create(blueSquare), group.get());
  // The squares overlap at x 50..100. If each were faded on its own, blue would show through there
  // and alpha would be about 191; fading the finished group once gives 128 and no blue.
  add(Clip::create(redSquare), group.get())->setPosition(50, 0);
  group->setAlpha(0.5);
  auto image = render();
  Pixel overlap = image->at(75, 50);
  EXPECT_NEAR(overlap.a(), 128, 1);
  EXPECT_NEAR(overlap.r(), 128, 1);
  EXPECT_EQ(overlap.b(), 0);
  EXPECT_NEAR(image->at(25, 50).b(), 128, 1);
}

TEST_F(DrawingTest, TranslucentParentFadesAnOpaqueChildsOverlapsTogether) {
  Clip::Ptr parent = add(Clip::createEmpty());
  parent->setAlpha(0.5);
  // The alpha sits one level above the clip whose children overlap, and that clip is itself
  // opaque, so the fade has to reach its squares as one picture.
  Clip::Ptr child = add(Clip::createEmpty(), parent.get());
  add(Clip::create(blueSquare), child.get());
  add(Clip::create(redSquare), child.get())->setPosition(50, 0);
  Pixel overlap = render()->at(75, 50);
  EXPECT_NEAR(overlap.a(), 128, 1);
  EXPECT_EQ(overlap.b(), 0);
}

TEST_F(DrawingTest, LayerPlacementAlphaFadesTheDrawing) {
  Layer faded = drawingLayer(red, 100, 100);
  // Set before the layer is copied into the symbol; a later change to this variable would not
  // reach it. 0.25 * 255 is 63.75.
  faded.keys[0].placement.alpha = 0.25;
  Symbol s = symbolOf("faded", {faded});
  add(Clip::create(s));
  EXPECT_NEAR(render()->at(50, 50).a(), 64, 1);
}

TEST_F(DrawingTest, LayersDrawInOrderAndChildrenOnTop) {
  Symbol stacked = symbolOf("stacked", {drawingLayer(blue, 100, 100), drawingLayer(red, 50, 50)});
  Clip::Ptr clip = add(Clip::create(stacked));
  add(Clip::create(blueSquare), clip.get())->setPosition(25, 25);
  auto image = render();
  // At (10, 10) the red second layer covers the blue first one, at (30, 30) the child covers both,
  // and at (90, 10) only the blue layer reaches.
  EXPECT_TRUE(isRed(image->at(10, 10)));
  EXPECT_TRUE(isBlue(image->at(30, 30)));
  EXPECT_TRUE(isBlue(image->at(90, 10)));
}

TEST_F(DrawingTest, FrameChangeShowsTheOtherFramesDrawing) {
  // The last two numbers of each layer are its first and last frame. Red shows on frame 1 alone
  // and blue, 200 further right, on frame 2 alone, so each image must also lack the other layer.
  Symbol twoFrames = symbolOf(
      "twoFrames",
      {drawingLayer(red, 100, 100, 0, 0, 1, 1), drawingLayer(blue, 100, 100, 200, 0, 2, 2)}, 2);
  Clip::Ptr clip = add(Clip::create(twoFrames));
  auto first = render();
  EXPECT_TRUE(isRed(first->at(50, 50)));
  EXPECT_TRUE(isClear(first->at(250, 50)));
  clip->gotoAndStop(2);
  auto second = render();
  EXPECT_TRUE(isClear(second->at(50, 50)));
  EXPECT_TRUE(isBlue(second->at(250, 50)));
}

// An angle with one stage point that the turned square must cover and one that it must leave
// clear.
struct TurnCase {
  double degrees;
  Point inside;
  Point outside;
};

class TurnedDrawingTest : public RenderTest, public ::testing::WithParamInterface<TurnCase> {};

// The square turns clockwise about its origin, which sits at (400, 100).
TEST_P(TurnedDrawingTest, TurnedDrawingCoversItsTurnedBox) {
  const TurnCase& c = GetParam();
  Clip::Ptr clip = add(Clip::create(redSquare));
  clip->setPosition(400, 100);
  // Draws the clip unturned first, so that the second frame has to cope with an angle set after a
  // drawing was already made.
  render();
  clip->setRotation(c.degrees);
  auto image = render();
  EXPECT_TRUE(isRed(image->at(int(c.inside.x), int(c.inside.y))));
  EXPECT_TRUE(isClear(image->at(int(c.outside.x), int(c.outside.y))));
}

// At 90 degrees the square's x axis points down and its y axis left, so it covers x 300..400 and y
// 100..200: (350, 150) is inside and (350, 250) is below it.
INSTANTIATE_TEST_SUITE_P(Angles, TurnedDrawingTest,
                         ::testing::Values(TurnCase{0, {450, 150}, {350, 150}},
                                           TurnCase{90, {350, 150}, {350, 250}},
                                           TurnCase{180, {350, 50}, {350, 150}},
                                           TurnCase{45, {400, 170}, {450, 120}},
                                           TurnCase{-45, {470, 100}, {390, 100}}));

TEST_F(DrawingTest, DrawingTooLargeForARasterStillDraws) {
  Clip::Ptr clip = add(Clip::create(redSquare));
  clip->setPosition(-5000, -5000);
  // At scale 100 the square is 10000 pixels a side and spans -5000..5000 on both axes, so the
  // whole stage lies inside it.
  clip->setScale(100);
  auto image = render();
  EXPECT_TRUE(isRed(image->at(10, 10)));
  EXPECT_TRUE(isRed(image->at(790, 470)));
}

TEST_F(DrawingTest, ScaledClipRedrawsItsDrawingAtTheNewSize) {
  Clip::Ptr clip = add(Clip::create(redSquare));
  // This first frame is drawn at scale 1, where the square ends at 100. At scale 2 the edge has to
  // move to 200, so 198 is red and 202 clear.
  EXPECT_TRUE(isClear(render()->at(150, 150)));
  clip->setScale(2);
  auto image = render();
  EXPECT_TRUE(isRed(image->at(150, 150)));
  EXPECT_TRUE(isRed(image->at(198, 198)));
  EXPECT_TRUE(isClear(image->at(202, 100)));
}

TEST_F(DrawingTest, DrawingLeavesTheAreaOutsideTheTargetUntouched) {
  add(Clip::create(redSquare))->setPosition(750, 0);
  // The surface is 200 pixels wider than the width given to draw(). The square spans x 750..850,
  // so its right half would show from 800 on if it were not cut off.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1000, 480);
  cairo_t* cr = cairo_create(surface);
  renderer.draw(root(), cr, 800, 480);
  cairo_destroy(cr);
  Image image(surface);
  EXPECT_TRUE(isRed(image.at(799, 50)));
  EXPECT_TRUE(isClear(image.at(800, 50)));
}

}  // namespace
}  // namespace latchkey::testing
