/*
 * Tests a scroll bar wired to a clip with children named track and thumb, by sending pointer
 * events to a stage. Dragging the thumb or pressing the track moves the thumb and reports its
 * place as a fraction from 0 to 1, while setFraction moves it silently. With a track of 200 and a
 * thumb of 40, a fraction is the thumb's distance from the top divided by 160. Tests that vary the
 * art or the bar's lifetime build their own stage.
 */
#include "platform/stage/scroll_bar.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace latchkey {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets a hit area and no picture, which is enough for touches and bounds.
Symbol box(Rect area) {
  Symbol s;
  s.hitArea = area;
  return s;
}

// A track 20 by 200 with a thumb 20 by 40 on it: the thumb travels 160 units.
const Symbol kTrack = box({0, 0, 20, 200});
const Symbol kThumb = box({0, 0, 20, 40});
// The same thumb drawn around its origin, as art often is.
const Symbol kCentredThumb = box({-10, -20, 20, 40});

// Away from the stage's origin, so that confusing stage units with the art's own would change the
// results.
constexpr Point kArtAt{100, 50};

Clip::Ptr makeArt(const Symbol& thumb = kThumb) {
  Clip::Ptr art = Clip::createEmpty("scroller");
  art->addChild(Clip::create(kTrack, "track"));
  art->addChild(Clip::create(thumb, "thumb"));
  art->setPosition(kArtAt.x, kArtAt.y);
  return art;
}

// A point on the bar, in stage units, from a point in the art's units.
Point onBar(double x, double y) {
  return {kArtAt.x + x, kArtAt.y + y};
}

class ScrollBarTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the bar is wired while the art is not yet on the
  // stage.
  ScrollBarTest() { stage.root().addChild(art); }

  Clip& thumb() { return *art->child("thumb"); }

  Scheduler scheduler;
  Stage stage{scheduler};
  Clip::Ptr art = makeArt();
  std::vector<double> reported;
  // Declared last, so it is destroyed first, while the stage, the art and the list its callback
  // writes to still exist.
  ScrollBar bar{stage, art, [this](double f) { reported.push_back(f); }};
};

TEST_F(ScrollBarTest, DraggingTheThumbReportsItsPlaceAlongTheTrackOnEveryMove) {
  stage.pointerDown(onBar(10, 10));  // grabbed 10 below the thumb's top
  // The grip stays 10 below the thumb's top, so the pointer at 90 puts the top at 80, and 80 / 160
  // is 0.5. The press itself reports nothing.
  stage.pointerMove(onBar(10, 10 + 80));
  stage.pointerMove(onBar(10, 10 + 160));
  stage.pointerMove(onBar(10, 10));

  EXPECT_THAT(reported, ElementsAre(0.5, 1.0, 0.0));
}

TEST_F(ScrollBarTest, DraggedThumbStaysOnTheTrack) {
  stage.pointerDown(onBar(10, 10));

  // Without a limit the top would go to 400 - 10 = 390; it stops at 160. The sideways distance is
  // ignored.
  stage.pointerMove(onBar(300, 400));
  EXPECT_EQ(thumb().y(), 160);
  EXPECT_EQ(thumb().x(), 0);
  stage.pointerMove(onBar(-50, -300));
  EXPECT_EQ(thumb().y(), 0);

  EXPECT_THAT(reported, ElementsAre(1.0, 0.0));
}

TEST_F(ScrollBarTest, ReleaseAnywhereOnTheStageEndsTheDrag) {
  stage.pointerDown(onBar(10, 10));
  stage.pointerMove(onBar(10, 50));
  stage.pointerUp({700, 50});  // far from the bar; the thumb follows until the release
  ASSERT_FALSE(bar.dragging());
  EXPECT_EQ(stage.dragged(), nullptr);
  // The drag's own reports are dropped, so anything in the list later came after the release.
  reported.clear();
  double where = thumb().y();

  stage.pointerMove(onBar(10, 150));

  EXPECT_EQ(thumb().y(), where);
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(ScrollBarTest, PressOnTheTrackCentresTheThumbThereWithinTheTrack) {
  struct Case {
    double pressY;
    double thumbY;
  };
  // The thumb's top goes to the press less half its height, held between 0 and 160: 150 gives 130,
  // while 185 would give 165 and stops at 160.
  for (Case c : {Case{150, 130}, Case{100, 80}, Case{195, 160}, Case{185, 160}}) {
    // Back at the top the thumb covers only 0 to 40, so each press below lands on the track and
    // not on the thumb.
    bar.setFraction(0);
    reported.clear();
    stage.pointerDown(onBar(5, c.pressY));
    stage.pointerUp(onBar(5, c.pressY));
    EXPECT_EQ(thumb().y(), c.thumbY) << "press at " << c.pressY;
    EXPECT_THAT(reported, ElementsAre(c.thumbY / 160)) << "press at " << c.pressY;
  }
  // With the thumb at the bottom, a press at 2 hits the track; 2 - 20 is below zero, so the thumb
  // stops at 0.
  bar.setFraction(1);
  stage.pointerDown(onBar(5, 2));
  EXPECT_EQ(thumb().y(), 0);
}

TEST_F(ScrollBarTest, PressOnTheTrackDoesNotStartADrag) {
  stage.pointerDown(onBar(5, 150));
  // The press has already moved the thumb to 130 and reported it; only a report from the move
  // would remain after this.
  reported.clear();
  stage.pointerMove(onBar(5, 30));
  EXPECT_EQ(thumb().y(), 130);
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(ScrollBarTest, SetFractionPlacesTheThumbWithoutReporting) {
  bar.setFraction(0.25);
  EXPECT_EQ(thumb().y(), 40);
  EXPECT_EQ(bar.fraction(), 0.25);
  // Values outside 0 to 1 are held at the nearer end.
  bar.setFraction(3);
  EXPECT_EQ(bar.fraction(), 1);
  bar.setFraction(-1);
  EXPECT_EQ(bar.fraction(), 0);
  EXPECT_THAT(reported, IsEmpty());
}

TEST_F(ScrollBarTest, DestroyedScrollBarLeavesNoListenersBehind) {
  {
    // Its destructor must remove its own listeners and leave those of the fixture's bar on the
    // same clips.
    ScrollBar second{stage, art, [](double) {}};  // the same art wired twice keeps working
  }
  stage.pointerDown(onBar(10, 10));
  stage.pointerMove(onBar(10, 90));
  EXPECT_THAT(reported, ElementsAre(0.5));
}

TEST(ScrollBarWiring, DestructorRemovesItsListenersAndEndsItsDrag) {
  Scheduler scheduler;
  Stage stage(scheduler);
  Clip::Ptr art = makeArt();
  stage.root().addChild(art);
  int reports = 0;
  {
    ScrollBar bar(stage, art, [&](double) { ++reports; });
    // No release follows, so the bar is destroyed in the middle of a drag and has to end it
    // itself.
    stage.pointerDown(onBar(10, 10));
  }
  EXPECT_EQ(stage.dragged(), nullptr);
  EXPECT_FALSE(stage.root().hasListener(EventType::Release));
  EXPECT_FALSE(stage.root().hasListener(EventType::PointerMove));
  EXPECT_FALSE(art->child("thumb")->hasListener(EventType::Press));
  EXPECT_FALSE(art->child("track")->hasListener(EventType::Press));
  stage.pointerDown(onBar(5, 150));
  EXPECT_EQ(reports, 0);
}

TEST(ScrollBarGeometry, ThumbDrawnAroundItsOriginTravelsBetweenTheTrackEnds) {
  Scheduler scheduler;
  Stage stage(scheduler);
  Clip::Ptr art = makeArt(kCentredThumb);
  stage.root().addChild(art);
  std::vector<double> reported;
  ScrollBar bar(stage, art, [&](double f) { reported.push_back(f); });
  Clip& thumb = *art->child("thumb");

  bar.setFraction(0);
  // The bounds are compared, not the position, because this thumb's origin is at its middle: its y
  // is 20 at the top of the track and 180 at the bottom.
  EXPECT_EQ(thumb.boundsInParent().y, 0);
  bar.setFraction(1);
  EXPECT_EQ(thumb.boundsInParent().bottom(), 200);

  // The thumb is at the bottom, so this press hits the track. Centred on 60, its top edge is at
  // 40.
  stage.pointerDown(onBar(5, 60));
  EXPECT_EQ(thumb.boundsInParent().centre().y, 60);
  EXPECT_THAT(reported, ElementsAre(40.0 / 160));
}

TEST(ScrollBarGeometry, ScaledArtMapsStagePointsIntoTheTrack) {
  Scheduler scheduler;
  Stage stage(scheduler);
  Clip::Ptr art = makeArt();
  art->setPosition(0, 0);
  art->setScale(2);
  stage.root().addChild(art);
  std::vector<double> reported;
  ScrollBar bar(stage, art, [&](double f) { reported.push_back(f); });

  // At scale 2, stage height 200 is 100 on the track, which puts the thumb at 80 to 120 and
  // reports 80 / 160. The press at 90 then grips it 10 below its top, and moving to 130 gives 120
  // / 160.
  stage.pointerDown({10, 2 * 100});
  stage.pointerUp({10, 2 * 100});
  stage.pointerDown({10, 2 * 90});
  stage.pointerMove({10, 2 * 130});

  EXPECT_THAT(reported, ElementsAre(0.5, 0.75));
}

TEST(ScrollBarWiring, ArtWithoutTrackOrThumbIsRefused) {
  Scheduler scheduler;
  Stage stage(scheduler);
  Clip::Ptr noThumb = Clip::createEmpty("art");
  noThumb->addChild(Clip::create(kTrack, "track"));
  Clip::Ptr noTrack = Clip::createEmpty("art");
  noTrack->addChild(Clip::create(kThumb, "thumb"));

  // The constructor throws, so no bar exists without both parts, and the empty callback is not
  // called.
  EXPECT_THROW(ScrollBar(stage, noThumb, {}), std::invalid_argument);
  EXPECT_THROW(ScrollBar(stage, noTrack, {}), std::invalid_argument);
  EXPECT_THROW(ScrollBar(stage, nullptr, {}), std::invalid_argument);
}

}  // namespace
}  // namespace latchkey
