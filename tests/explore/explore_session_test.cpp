// The rules the explorer checks after every event, on the real app with a real game open:
// each way memory and saves can part, a gap in the bar, a scene the game does not know, and
// input left locked, must each be caught with a message that says what differs.
#include "app/explore_session.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/game_container.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

namespace fs = std::filesystem;

using testing::TempFolder;

AppOptions headlessIn(const TempFolder& folder) {
  AppOptions options;
  options.headless = true;
  options.noAds = true;
  options.dataDir = (folder.path() / "saves").string();
  return options;
}

// G1 from the menu, in its first room with the crowbar taken.
class ExploreRules : public ::testing::Test {
 protected:
  ExploreRules() {
    for (const char* line :
         {"tap gameMc.b1", "wait 500", "tap zoom1", "wait 100", "tap obj1", "wait 900"})
      if (std::optional<ExploreFault> fault = session.step(line))
        ADD_FAILURE() << line << ": " << fault->message;
    game = session.app().openGame();
  }

  TempFolder folder;
  ExploreSession session{headlessIn(folder)};
  engine::GameContainer* game = nullptr;
};

TEST_F(ExploreRules, EveryWayTheGameCanGoWrongIsCaughtAndSaysWhat) {
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->var("puzzle1"), 1) << "the fixture took the crowbar";
  EXPECT_EQ(session.step("wait 10"), std::nullopt) << "the game as played is sound";

  struct Case {
    const char* what;
    std::function<void(engine::GameContainer&)> breakIt;
    const char* message;
  };
  const Case cases[] = {
      {"a variable saved but not in memory",
       [](engine::GameContainer& g) { g.sharedobj->setInteger("puzzle7", 2); },
       "progress variable puzzle7 is 0 in memory but 2 in the saves"},
      {"a slot saved differently",
       [](engine::GameContainer& g) { g.sharedobj->setList("inven1", {}); },
       "bar slot 1 holds [true,true,1,\"i1\"] in memory but [] in the saves"},
      {"the scene to resume saved differently",
       [](engine::GameContainer& g) { g.sharedobj->setText("labelname", "zoom9"); },
       "the scene to resume is \"zoom1\" in memory but \"zoom9\" in the saves"},
      {"a gap in the bar", [](engine::GameContainer& g) { g.placed[3] = true; },
       "the bar has a gap: slot 2 is empty, slot 3 holds an item"},
      {"a labelled frame without a scene",
       [](engine::GameContainer& g) { g.gameMc->gotoAndStop("iner16"); },
       "the game shows scene \"iner16\", which the game does not know"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder other;
    ExploreSession fresh(headlessIn(other));
    for (const char* line :
         {"tap gameMc.b1", "wait 500", "tap zoom1", "wait 100", "tap obj1", "wait 900"})
      ASSERT_EQ(fresh.step(line), std::nullopt) << line;
    c.breakIt(*fresh.app().openGame());
    std::optional<ExploreFault> fault = fresh.step("wait 10");
    ASSERT_NE(fault, std::nullopt);
    EXPECT_EQ(fault->invariant, "consistent");
    EXPECT_EQ(fault->message, c.message);
    EXPECT_EQ(fault->check, "expect consistent") << "a replay ends by showing it";
  }
}

TEST_F(ExploreRules, InputLockedPastAFewQuietSecondsIsCaughtButATouchStartsTheCountAgain) {
  ASSERT_NE(game, nullptr);
  game->enablefalse();
  EXPECT_EQ(session.step("wait 3000"), std::nullopt);
  EXPECT_EQ(session.step("tap / 400 240"), std::nullopt);
  EXPECT_EQ(session.step("wait 3000"), std::nullopt) << "the tap started the count again";
  std::optional<ExploreFault> fault = session.step("wait 2500");
  ASSERT_NE(fault, std::nullopt);
  EXPECT_EQ(fault->invariant, "unlocked");
  EXPECT_EQ(fault->check, "expect unlocked");
}

TEST_F(ExploreRules, AStepThatFailsIsAFaultOfItsOwnAndSoIsAGameThatCannotBeFinished) {
  std::optional<ExploreFault> fault = session.step("tap nothingHere 1 1");
  ASSERT_NE(fault, std::nullopt);
  EXPECT_EQ(fault->invariant, "step");
  EXPECT_NE(fault->message.find("no clip at nothingHere"), std::string::npos) << fault->message;

  // The crowbar lost from the bar, memory and saves alike: the crate can never be opened.
  ASSERT_NE(game, nullptr);
  game->placed[1] = false;
  game->restore();
  ASSERT_EQ(session.step("wait 10"), std::nullopt);
  fault = session.step("finish");
  ASSERT_NE(fault, std::nullopt);
  EXPECT_EQ(fault->invariant, "finish");
}

}  // namespace
}  // namespace latchkey
