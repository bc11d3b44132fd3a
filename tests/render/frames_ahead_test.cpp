// A clip's likely next frames are rasterised before they show, and what was made for a clip
// that left the stage without showing it goes.
#include <gtest/gtest.h>

#include "tests/render/render_fixture.hpp"

namespace latchkey::testing {
namespace {

class FramesAhead : public RenderTest {
 protected:
  std::size_t squareBytes = 100 * 100 * 4;
  std::size_t ringBytes = 300 * 300 * 4;
  Symbol ring = symbolOf("ring", {drawingLayer(fixtureSvg("ring.svg"), 300, 300)});
  // Frame 1 the red square; frame 2 the ring, inside a child as a scene's objects are.
  Symbol scenes = symbolOf(
      "scenes", {drawingLayer(red, 100, 100, 0, 0, 1, 1), childLayer("box", ring, 2, 2, 200)}, 2);
  Clip::Ptr clip = add(Clip::create(scenes));
};

TEST_F(FramesAhead, TheFramesAClipMayGoToNextAreRasterisedBeforeItGoesThere) {
  clip->setFramesAhead({2});
  render();
  renderer.finishPrefetch();
  EXPECT_EQ(renderer.rasterBytes(), squareBytes + ringBytes);
  clip->gotoAndStop(2);
  render();
  EXPECT_EQ(renderer.rasterBytes(), squareBytes + ringBytes) << "frame 2 needed a new raster";
}

TEST_F(FramesAhead, WhatWasMadeAheadGoesWithTheClipUnlessAFrameShowedIt) {
  struct Case {
    bool frameTwoShown;
    std::size_t bytesLeft;
  };
  for (Case c : {Case{false, squareBytes}, Case{true, squareBytes + ringBytes}}) {
    SCOPED_TRACE(c.frameTwoShown ? "frame 2 shown" : "frame 2 never shown");
    renderer.clearCache();
    clip->gotoAndStop(1);
    add(clip);
    clip->setFramesAhead({2});
    render();
    renderer.finishPrefetch();
    if (c.frameTwoShown) {
      clip->gotoAndStop(2);
      render();
      clip->gotoAndStop(1);
    }
    // Its drawings are still held (by this test's symbols): only leaving the stage counts.
    root().removeChild(clip.get());
    add(Clip::create(redSquare));
    render();
    EXPECT_EQ(renderer.rasterBytes(), c.bytesLeft);
    root().removeChild(root().children().back().get());
  }
}

}  // namespace
}  // namespace latchkey::testing
