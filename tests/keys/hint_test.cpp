// The hint in states of play the explorer reached (hint_states/, written by
// make_hint_states): pressing ? rings what the game's finisher would touch next, the clip to
// tap or the item and where it goes, and touches nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/finisher/finisher.hpp"
#include "play_fixture.hpp"

namespace latchkey::testing {
namespace {

std::string describe(const std::vector<Clip*>& clips) {
  std::string out;
  for (const Clip* c : clips) out += " " + c->name();
  return out.empty() ? " nothing" : out;
}

const std::filesystem::path kStates =
    std::filesystem::path(LATCHKEY_SOURCE_DIR) / "tests" / "keys" / "hint_states";

std::vector<std::string> stateNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kStates))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class HintInExploredStates : public KeyPlayFixture, public ::testing::TestWithParam<std::string> {};

TEST_P(HintInExploredStates, TheHintRingsTheFinishersNextStepAndTouchesNothing) {
  std::ifstream file(kStates / (GetParam() + ".txt"));
  std::stringstream text;
  text << file.rdbuf();
  runner.runText(text.str(), GetParam() + ".txt");
  engine::GameContainer* game = app.openGame();
  ASSERT_NE(game, nullptr);

  std::optional<engine::FinisherAction> next = engine::nextFinisherAction(*game);
  std::vector<Clip*> expected;
  using Kind = engine::FinisherAction::Kind;
  if (next && (next->kind == Kind::Tap || next->kind == Kind::Drag)) {
    expected.push_back(&runner.resolve(next->path));
    if (next->kind == Kind::Drag) expected.push_back(&runner.resolve(next->to));
  }
  std::string scene = game->currentScene();
  int presses = 0;
  stage.root().on(EventType::Press, HandlerKey::named(this, "count"), [&](Event&) { ++presses; });

  key("?");
  std::vector<Clip*> ringed = keys->focus().ringed(RingLook::Hint);
  std::vector<Clip*> shown;
  for (Clip* c : expected)
    if (c->visibleInTree()) shown.push_back(c);
  EXPECT_EQ(ringed, shown) << "rings" << describe(ringed) << ", the finisher's step "
                           << (next ? next->step : "none");
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(game->currentScene(), scene);
  // The mark goes with the next key.
  key("Tab");
  EXPECT_TRUE(keys->focus().ringed(RingLook::Hint).empty());
}

INSTANTIATE_TEST_SUITE_P(States, HintInExploredStates, ::testing::ValuesIn(stateNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

class HintOnTheWay : public KeyPlayFixture, public ::testing::Test {};

// Part way through G1's walkthrough, in the garden's crate close-up with the crowbar in the
// bar: the hint rings the crowbar and the crate it opens.
TEST_F(HintOnTheWay, AnItemsStepRingsTheItemAndWhereItGoes) {
  std::ifstream file(std::filesystem::path(LATCHKEY_SOURCE_DIR) / "tests" / "walkthroughs" / "g1" /
                     "full_walkthrough.txt");
  std::string script, line;
  while (std::getline(file, line) && line.rfind("drag item:1 zm2_mc", 0) != 0)
    script += line + "\n";
  runner.runText(script, "full_walkthrough.txt");
  key("?");
  std::vector<Clip*> expected{&runner.resolve("item:1"), &runner.resolve("zm2_mc")};
  EXPECT_EQ(keys->focus().ringed(RingLook::Hint), expected)
      << "rings" << describe(keys->focus().ringed(RingLook::Hint));
}

}  // namespace
}  // namespace latchkey::testing
