// The drops made inside inspect views, on G1's art with play started: an item dragged from
// the bar onto the view's clip opens it when the view is the one of its rule, while the
// inspected item waits hidden in the bar; the same drop anywhere else only puts the item back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/g1/g1_config.hpp"
#include "tests/g1/g1_real_art.hpp"

namespace latchkey::testing {
namespace {

struct ViewDrop {
  std::string view;    // the inspect view of the rule
  int inspected;       // the item that opens it
  int dropped;         // the item the rule takes
  std::string target;  // the clip it is dropped on
};

// The inspect-view rules of G1's drop table, with the item whose view each lies in.
std::vector<ViewDrop> viewDrops() {
  const std::map<std::string, int> opener{{"iner3", 12}, {"iner4", 18}};
  std::vector<ViewDrop> drops;
  for (const engine::DropRule& rule : g1::g1DropRules())
    if (rule.scene.rfind("iner", 0) == 0)
      drops.push_back(
          {rule.scene, opener.at(rule.scene), std::stoi(rule.items.at(0).substr(1)), rule.target});
  return drops;
}

// Presses item `frame` in the bar, which opens its view, and lets go.
void inspect(G1OnRealArt& art, int frame) {
  Clip* s = art.slotOf(frame);
  ASSERT_NE(s, nullptr) << "item " << frame << " in the bar";
  art.tapAt(G1OnRealArt::centre(*s));
}

TEST(G1InspectDropTable, TheViewRulesAreItem13InTheShovelViewAndItem17InTheBottleView) {
  std::vector<std::string> found;
  for (const ViewDrop& d : viewDrops())
    found.push_back(d.view + " " + d.target + " i" + std::to_string(d.dropped));
  EXPECT_EQ(found, (std::vector<std::string>{"iner3 in3_mc i13", "iner4 in4_mc i17"}));
}

TEST(G1InspectDrop, ItemDroppedOnTheViewsClipOpensItWhileTheInspectedItemWaitsHidden) {
  for (const ViewDrop& d : viewDrops()) {
    SCOPED_TRACE(d.view);
    G1OnRealArt art;
    art.startPlay();
    // The dropped item takes slot 1, so the drop shifts the hidden inspected item down.
    art.give(d.dropped);
    art.give(d.inspected);
    inspect(art, d.inspected);
    ASSERT_EQ(art.game().currentScene(), d.view);
    Clip* target = art.find(d.target);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->currentFrame(), 1);

    Clip* from = art.slotOf(d.dropped);
    ASSERT_NE(from, nullptr);
    art.drag(*from, G1OnRealArt::centre(*target));
    EXPECT_EQ(art.game().var("i" + std::to_string(d.dropped) + "_hit"), 1);
    EXPECT_EQ(art.slotOf(d.dropped), nullptr) << "the dropped item left the bar";
    EXPECT_EQ(target->currentFrame(), 2);
    EXPECT_TRUE(target->playing());
    EXPECT_TRUE(art.game().inputLocked());
    Clip* inspected = art.slotOf(d.inspected);
    ASSERT_NE(inspected, nullptr) << "the inspected item stays in the bar";
    EXPECT_EQ(inspected->name(), "i1");
    EXPECT_FALSE(inspected->visible()) << "and stays hidden while its view shows";
    EXPECT_EQ(art.game().lastobj, "i1");

    for (int n = 0; n < 200 && target->playing(); ++n) art.stage.tick();
    EXPECT_EQ(target->currentFrame(), target->totalFrames());
    EXPECT_FALSE(art.game().inputLocked()) << "the end action unlocks input";
    EXPECT_EQ(art.game().currentScene(), d.view);
  }
}

TEST(G1InspectDrop, TheSameItemsDroppedAnywhereElseOnlyGoBack) {
  struct Case {
    std::string what;
    int opener;         // item pressed to open a view first, or 0 to stay in the scene
    std::string scene;  // scene shown when no view is opened
    int dropped;
    std::string target;  // where it is let go ("" for the middle of the play area)
  };
  const std::vector<Case> cases{
      {"item 13 on the bottle view's clip", 18, "", 13, "in4_mc"},
      {"item 17 on the shovel view's clip", 12, "", 17, "in3_mc"},
      {"item 13 in the basket view", 3, "", 13, ""},
      {"item 17 in the clue view", 5, "", 17, ""},
      {"item 13 in the room", 0, "main2", 13, ""},
      {"item 13 in its own close-up", 0, "zoom13", 13, ""},
      {"item 17 in the close-up it came from", 0, "zoom18", 17, ""},
      {"item 13 on the shovel view's clip but beside it", 12, "", 13, "beside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G1OnRealArt fresh;
    fresh.startPlay();
    fresh.give(c.dropped);
    if (c.opener) {
      fresh.give(c.opener);
      inspect(fresh, c.opener);
      ASSERT_EQ(fresh.game().currentScene().rfind("iner", 0), 0u);
    } else {
      fresh.game().goToScene(c.scene);
      ASSERT_EQ(fresh.game().currentScene(), c.scene);
    }
    Point to{360, 250};
    if (c.target == "beside") {
      Clip* t = fresh.find("in3_mc");
      ASSERT_NE(t, nullptr);
      Rect b = t->stageBounds();
      Clip* s = fresh.slotOf(c.dropped);
      // Far enough left that the item's box misses the clip.
      to = {b.x - s->stageBounds().width - 5, b.y + b.height / 2};
    } else if (!c.target.empty()) {
      Clip* t = fresh.find(c.target);
      ASSERT_NE(t, nullptr);
      to = G1OnRealArt::centre(*t);
    }
    Clip* s = fresh.slotOf(c.dropped);
    ASSERT_NE(s, nullptr);
    fresh.drag(*s, to);
    EXPECT_EQ(fresh.game().var("i" + std::to_string(c.dropped) + "_hit"), 0);
    Clip* back = fresh.slotOf(c.dropped);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->visible());
    int k = std::stoi(back->name().substr(1));
    EXPECT_EQ(back->x(), fresh.game().posXarray.at(std::size_t(k - 1)));
    EXPECT_EQ(back->y(), fresh.game().posYarray.at(std::size_t(k - 1)));
    EXPECT_FALSE(fresh.game().inputLocked());
    for (const char* view : {"in3_mc", "in4_mc"}) {
      if (Clip* t = fresh.find(view)) {
        EXPECT_EQ(t->currentFrame(), 1) << view;
      }
    }
  }
}

}  // namespace
}  // namespace latchkey::testing
