/*
 * Lays clips out on a stage, asks touchTargets(stage) which of them a touch can reach and at what
 * point, and proves the answer by tapping those points. The fixture's touch listeners append the
 * name of the clip they run for to one shared list, so a test can see both who heard a tap and in
 * what order. Overlap, visibility, input switches, nesting and the stage's edges each get a layout
 * of their own.
 */
#include "platform/stage/touch_targets.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stage/stage.hpp"
#include "tests/support/symbols_in_code.hpp"

namespace latchkey {
namespace {

using testing::boxSymbol;
using testing::childLayer;

class TouchTargets : public ::testing::Test {
 protected:
  // A clip of the symbol at (x, y) on the stage, listening for touches.
  Clip::Ptr place(const Symbol& symbol, const std::string& name, double x, double y,
                  bool listening = true) {
    Clip::Ptr clip = Clip::create(symbol, name);
    clip->setPosition(x, y);
    if (listening) listen(*clip);
    stage.root().addChild(clip);
    return clip;
  }
  void listen(Clip& clip) {
    clip.on(EventType::Touch, HandlerKey::named(this, "touch"),
            [this](Event& e) { heard.push_back(e.currentTarget->name()); });
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const TouchTarget& t : touchTargets(stage)) out.push_back(t.clip->name());
    return out;
  }
  void tap(Point p) {
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }

  // Declared before the stage, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  Scheduler scheduler;
  Stage stage{scheduler};
  std::vector<std::string> heard;
};

// A 100 x 40 button at (100, 100) under a cover that takes input: wherever the cover lies,
// the point given must be one where a touch really reaches the button.
TEST_F(TouchTargets, APartlyCoveredClipGetsAPointOnItsUncoveredPart) {
  struct Case {
    const char* what;
    double x, y, w, h;
  };
  // The button spans x 100 to 200 and y 100 to 140, so its centre is (150, 120), which all four
  // covers hide. The third cover spans x 90 to 190 and y 90 to 132, leaving only a strip 10 wide
  // on the right and one 8 high at the bottom.
  const Case cases[] = {
      {"over the middle", 130, 90, 40, 60},
      {"over the left and the middle", 90, 90, 80, 60},
      {"over all but the bottom right corner", 90, 90, 100, 42},
      {"over the middle, as a band from top to bottom", 110, 90, 80, 60},
  };
  Symbol button = boxSymbol("Button", 100, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the clips of the case before; on the first pass neither name is on the stage yet.
    stage.root().removeChild(stage.root().child("button"));
    stage.root().removeChild(stage.root().child("cover"));
    heard.clear();
    place(button, "button", 100, 100);
    Symbol cover = boxSymbol("Cover", c.w, c.h);
    // The cover handles Press and not Touch, so it takes input and counts as a target but never
    // adds its name to what was heard.
    place(cover, "cover", c.x, c.y, false)
        ->on(EventType::Press, HandlerKey::named(this, "p"), [](Event&) {});

    std::vector<TouchTarget> targets = touchTargets(stage);
    ASSERT_EQ(targets.size(), 2u);
    ASSERT_EQ(targets[0].clip->name(), "button");
    tap(targets[0].point);
    EXPECT_EQ(heard, std::vector<std::string>{"button"});
  }
}

TEST_F(TouchTargets, AWhollyCoveredHiddenOrSilencedClipIsNoTarget) {
  Symbol box = boxSymbol("Box", 50, 50);
  Symbol big = boxSymbol("Big", 200, 200);
  place(box, "covered", 10, 10);
  // The cover has no handler and is no target itself, yet it still keeps touches from the clip
  // below it, which spans 10 to 60 both ways.
  place(big, "cover", 0, 0, false);
  place(box, "hidden", 300, 10)->setVisible(false);
  Clip::Ptr silenced = place(box, "silenced", 400, 10);
  silenced->setTakesInput(false);
  place(box, "offStage", 900, 10);
  Clip::Ptr holder = place(big, "holder", 500, 200, false);
  holder->setChildrenTakeInput(false);
  // Added to the holder by hand, since place() would put it on the root, where the holder's switch
  // does not apply.
  Clip::Ptr inside = Clip::create(box, "insideSilencedHolder");
  listen(*inside);
  holder->addChild(inside);
  place(box, "reached", 300, 300);

  EXPECT_EQ(names(), std::vector<std::string>{"reached"});
}

// A button drawn from parts is one target however its parts are hit; a listener inside it
// is a target of its own, and the button keeps a point outside that inner one.
TEST_F(TouchTargets, ATargetIsTheInnermostClipThatAnswersAndParentsComeFirst) {
  Symbol part = boxSymbol("Part", 30, 30);
  Symbol button;
  button.name = "Button";
  button.layers.push_back(childLayer("left", part, 1, 1, 0, 0));
  // The parts lie side by side, so a button is 60 wide. Button "c" starts at x 100 in the panel,
  // and its right part takes x 130 to 160, which leaves x 100 to 130 for "c" itself.
  button.layers.push_back(childLayer("right", part, 1, 1, 30, 0));
  Symbol panel = boxSymbol("Panel", 300, 100);
  panel.layers.push_back(childLayer("b", button, 1, 1, 10, 10));
  panel.layers.push_back(childLayer("c", button, 1, 1, 100, 10));

  Clip::Ptr p = place(panel, "panel", 0, 0);
  listen(*p->child("b"));
  listen(*p->child("c"));
  // Only this right part listens. The one in "b" does not, so a touch there belongs to "b".
  listen(*p->child("c")->child("right"));

  std::vector<TouchTarget> targets = touchTargets(stage);
  std::vector<std::string> order;
  for (const TouchTarget& t : targets) order.push_back(t.clip->name());
  EXPECT_EQ(order, (std::vector<std::string>{"panel", "b", "c", "right"}));
  for (const TouchTarget& t : targets) {
    SCOPED_TRACE(t.clip->name());
    EXPECT_EQ(touchTargetAt(stage, t.point), t.clip.get());
    heard.clear();
    tap(t.point);
    ASSERT_FALSE(heard.empty());
    // A listening parent may hear the same tap later, so just the first name is compared.
    EXPECT_EQ(heard.front(), t.clip->name());
  }
}

TEST_F(TouchTargets, AClipPartlyOffTheStageGetsAPointOnIt) {
  Symbol box = boxSymbol("Box", 100, 100);
  // The box reaches from (760, 420) to (860, 520), so the point has to come from the part near its
  // top left corner.
  place(box, "edge", 760, 420);
  std::vector<TouchTarget> targets = touchTargets(stage);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_LT(targets[0].point.x, Stage::kWidth);
  EXPECT_LT(targets[0].point.y, Stage::kHeight);
  EXPECT_EQ(touchTargetAt(stage, targets[0].point), targets[0].clip.get());
}

}  // namespace
}  // namespace latchkey
