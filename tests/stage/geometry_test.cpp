/*
 * Checks how positions and boxes inside nested clips turn into stage coordinates, and how dragging
 * turns pointer positions back into a clip's own x and y. Clips are built from small box symbols
 * and put under the stage's root. The drag tests add a holder away from the origin, so mixing up
 * stage and parent coordinates would show in the numbers.
 */
#include <gtest/gtest.h>

#include "platform/stage/stage.hpp"
#include "tests/support/symbols_in_code.hpp"

namespace latchkey {
namespace {

using testing::boxSymbol;
using testing::childLayer;

class Geometry : public ::testing::Test {
 protected:
  Scheduler scheduler;
  // Declared after the scheduler it is built on, and therefore destroyed before it.
  Stage stage{scheduler};
};

TEST_F(Geometry, ChildPositionConvertsToStageCoordinatesThroughScaledParents) {
  Symbol slot = boxSymbol("Slot", 20, 20);
  Symbol bar = boxSymbol("Bar", 100, 400);
  bar.layers.push_back(childLayer("i3", slot, 1, 1, 10, 50));
  Clip::Ptr clip = Clip::create(bar);
  clip->setPosition(700, -100);
  clip->setScale(0.5);
  stage.root().addChild(clip);
  Clip* i3 = clip->child("i3");
  // A clip's x and y are in its parent's coordinates, so the parent converts them: 700 + 0.5 * 10
  // is 705, and -100 + 0.5 * 50 is -75.
  Point p = i3->parent()->localToStage({i3->x(), i3->y()});
  EXPECT_DOUBLE_EQ(p.x, 705);
  EXPECT_DOUBLE_EQ(p.y, -75);
  EXPECT_EQ(i3->stageBounds(), (Rect{705, -75, 10, 10}));
}

TEST_F(Geometry, BoundsIncludeHiddenChildrenButVisibleBoundsDoNot) {
  Symbol part = boxSymbol("Part", 10, 10);
  Symbol target = boxSymbol("Target", 20, 20);
  target.layers.push_back(childLayer("i1", part, 1, 1, 50, 0));
  Clip::Ptr clip = Clip::create(target);
  stage.root().addChild(clip);
  clip->child("i1")->setVisible(false);
  EXPECT_EQ(clip->stageBounds(), (Rect{0, 0, 60, 20}));
  EXPECT_EQ(clip->visibleStageBounds(), (Rect{0, 0, 20, 20}));
}

TEST_F(Geometry, OverlapIsAHitTestOfBoundingBoxes) {
  Symbol box = boxSymbol("Box", 10, 10);
  Clip::Ptr a = Clip::create(box), b = Clip::create(box);
  stage.root().addChild(a);
  stage.root().addChild(b);
  struct Case {
    double x, y;
    bool overlaps;
  };
  // Boxes that merely share an edge count as overlapping, as at x 10; a gap of half a unit does
  // not.
  for (Case c : {Case{5, 5, true}, Case{10, 0, true}, Case{10.5, 0, false}, Case{0, -11, false}}) {
    b->setPosition(c.x, c.y);
    EXPECT_EQ(a->overlaps(*b), c.overlaps) << c.x << "," << c.y;
  }
}

TEST_F(Geometry, RotationGivesTheBoundingBoxOfTheTurnedShape) {
  Symbol box = boxSymbol("Box", 10, 10);
  Clip::Ptr clip = Clip::create(box);
  clip->setRotation(90);
  stage.root().addChild(clip);
  Rect r = clip->stageBounds();
  // The turn is about the clip's origin, the box's top left corner, so the box swings over to x
  // -10 to 0. The tolerance absorbs rounding in the sine and cosine.
  EXPECT_NEAR(r.x, -10, 1e-9);
  EXPECT_NEAR(r.width, 10, 1e-9);
}

class Dragging : public Geometry {
 protected:
  Dragging() {
    box = boxSymbol("Box", 20, 20);
    holder = Clip::createEmpty("holder");
    holder->setPosition(100, 100);
    stage.root().addChild(holder);
    item = Clip::create(box, "item");
    item->setPosition(10, 10);
    holder->addChild(item);
  }
  Symbol box;
  Clip::Ptr holder, item;
};

TEST_F(Dragging, ClipFollowsThePointerKeepingTheGrabOffset) {
  stage.pointerDown({115, 115});  // 5,5 inside the item
  stage.startDrag(*item);
  stage.pointerMove({300, 200});
  // The item's origin was at 110,110 on the stage, 5 short of the pointer both ways. Taking off
  // that offset and the holder's 100 gives 300 - 5 - 100 = 195 and 200 - 5 - 100 = 95.
  EXPECT_DOUBLE_EQ(item->x(), 195);
  EXPECT_DOUBLE_EQ(item->y(), 95);
  stage.stopDrag();
  stage.pointerMove({0, 0});
  EXPECT_DOUBLE_EQ(item->x(), 195);
}

TEST_F(Dragging, BoundsLimitWhereTheClipGoes) {
  stage.pointerDown({110, 110});
  // The limits are in the holder's coordinates and apply to the item's origin. A height of 0 pins
  // y, so the item even moves up from its starting y of 10.
  stage.startDrag(*item, false, Rect{0, 0, 50, 0});
  stage.pointerMove({400, 400});
  EXPECT_DOUBLE_EQ(item->x(), 50);
  EXPECT_DOUBLE_EQ(item->y(), 0);
}

TEST_F(Dragging, LockCentrePutsTheOriginUnderThePointer) {
  stage.pointerMove({150, 160});
  stage.startDrag(*item, true);
  // The item jumps as the drag starts, without waiting for the next move: 150 - 100 and 160 - 100.
  EXPECT_DOUBLE_EQ(item->x(), 50);
  EXPECT_DOUBLE_EQ(item->y(), 60);
}

}  // namespace
}  // namespace latchkey
