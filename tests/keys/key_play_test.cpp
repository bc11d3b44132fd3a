// Keyboard play in the three real games, opened from the real menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/stage/touch_targets.hpp"
#include "play_fixture.hpp"

namespace latchkey::testing {
namespace {

class KeyPlayInGames : public KeyPlayFixture, public ::testing::TestWithParam<const char*> {};

bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

std::set<Clip*> targetsOf(Stage& stage) {
  std::set<Clip*> out;
  for (const TouchTarget& t : touchTargets(stage)) out.insert(t.clip.get());
  return out;
}

bool isBarSlot(const Clip* clip) {
  return clip && clip->parent() && clip->parent()->name() == "mcContainer";
}

// Escape is the way back from every close-up, mini-puzzle and inspect view.
TEST_P(KeyPlayInGames, EscapeLeavesEveryCloseUpAndInspectView) {
  engine::GameContainer& game = open(GetParam());
  key("Tab");
  std::vector<std::string> stuck;
  int tried = 0;
  for (const std::string& label : game.knownScenes()) {
    bool inspect = startsWith(label, "iner");
    if (!startsWith(label, "zoom") && !inspect) continue;
    clearPausePanel();
    run("wait 100");
    game.goToScene("main1");
    if (inspect) {
      game.lastFrame = "main1";
      game.lastobj.clear();
    }
    game.goToScene(label);
    if (game.currentScene() != label) continue;  // the scene sent play on elsewhere
    ++tried;
    std::string expected = inspect ? "main1" : game.backFrame;
    key("Escape");
    run("wait 200");
    if (game.currentScene() != expected) {
      stuck.push_back(label + " (now " + game.currentScene() + ", not " + expected + ")");
    }
  }
  EXPECT_GT(tried, 20);
  EXPECT_TRUE(stuck.empty()) << ::testing::PrintToString(stuck);
}

// Where no back control shows, Escape pauses, and Escape again resumes; on the menu it does
// nothing at all.
TEST_P(KeyPlayInGames, EscapePausesARoomAndDoesNothingOnTheMenu) {
  Clip& menu = runner.resolve("/root.gameMc");
  int shown = menu.currentFrame();
  key("Escape");
  run("wait 100");
  EXPECT_EQ(menu.currentFrame(), shown);
  EXPECT_EQ(app.openGame(), nullptr);
  EXPECT_EQ(runner.resolve("/root.pauseMclip").currentFrame(), 1);

  engine::GameContainer& game = open(GetParam());
  key("Escape");
  run("wait 100");
  EXPECT_EQ(game.gameMc->child("pauseMc")->currentFrame(), 2);
  key("Escape");
  run("wait 100");
  EXPECT_EQ(game.gameMc->child("pauseMc")->currentFrame(), 1);
  EXPECT_EQ(game.currentScene(), "main1");
}

// A seeded run of keys all over the game: wherever the focus goes, it is on something a touch
// reaches (or an item of the bar it is scrolling into view), and the ring is drawn on it.
TEST_P(KeyPlayInGames, TheFocusOnlyLandsWhereATouchReaches) {
  open(GetParam());
  const char* keysPressed[] = {"Tab",  "Tab",  "Tab",   "Shift+Tab", "Up",
                               "Down", "Left", "Right", "Return",    "Escape"};
  std::mt19937 random(std::hash<std::string>()(GetParam()));
  std::vector<std::string> wrong;
  for (int i = 0; i < 400 && wrong.size() < 5; ++i) {
    std::string name = keysPressed[random() % std::size(keysPressed)];
    key(name);
    run("wait " + std::to_string(50 + random() % 400));
    keys->focus().refresh();
    Clip* focused = keys->focus().focused();
    if (keys->focus().carried() || !focused) continue;
    if (!targetsOf(stage).count(focused) && !isBarSlot(focused))
      wrong.push_back(focused->name() + " after " + name);
    std::vector<Clip*> ring = keys->focus().ringed(RingLook::Focus);
    if (ring != std::vector<Clip*>{focused} && !isBarSlot(focused))
      wrong.push_back("no ring on " + focused->name());
  }
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// Holding H in every room rings exactly what a touch would reach there, and touches nothing.
TEST_P(KeyPlayInGames, RevealRingsExactlyTheTouchTargetsOfEveryRoomAndTouchesNothing) {
  engine::GameContainer& game = open(GetParam());
  int presses = 0;
  stage.root().on(EventType::Press, HandlerKey::named(this, "count"), [&](Event&) { ++presses; });
  for (const char* room : {"main1", "main2", "main3", "main4"}) {
    SCOPED_TRACE(room);
    game.goToScene(room);
    run("wait 100");
    std::string store = game.currentlabel;
    std::set<Clip*> expected = targetsOf(stage);
    run("key H down");
    std::vector<Clip*> ringed = keys->focus().ringed(RingLook::Reveal);
    EXPECT_EQ(std::set<Clip*>(ringed.begin(), ringed.end()), expected);
    EXPECT_EQ(ringed.size(), expected.size());
    run("wait 500\nkey H up");
    EXPECT_TRUE(keys->focus().ringed(RingLook::Reveal).empty());
    EXPECT_EQ(game.currentScene(), room);
    EXPECT_EQ(presses, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, KeyPlayInGames, ::testing::Values("b1", "b2", "b3"));

}  // namespace
}  // namespace latchkey::testing
