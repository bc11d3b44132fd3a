// G2's tables against each other: every variable a table names is one the game stores (an
// unknown name throws in play), and every scene a table leads to is one the game binds.
#include "games/g2/g2_tables.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/g2/g2_config.hpp"

namespace latchkey::g2 {
namespace {

// Both tests flatten every name out of the config and the tables into one list, then look each up
// in a set of the names that exist. The lookups use EXPECT and print the name, so one run reports
// every missing entry. A table is covered only by its own loop here, so a new table needs a new
// loop.
TEST(G2Tables, EveryVariableTheTablesNameIsAStoredOne) {
  std::vector<std::string> names = g2ProgressVariables();
  std::set<std::string> known(names.begin(), names.end());
  // The set drops duplicates, so comparing its size with the list's catches a variable listed
  // twice. The fixed count has to change together with the variable list.
  EXPECT_EQ(known.size(), 168u);
  EXPECT_EQ(names.size(), known.size());

  std::vector<std::string> used;
  engine::GameConfig config = g2Config();
  for (const engine::DropRule& rule : config.dropRules) {
    used.insert(used.end(), rule.hitFlags.begin(), rule.hitFlags.end());
    used.insert(used.end(), rule.group.begin(), rule.group.end());
    // A drop rule may have no completion variable; its empty string is not a name to look up.
    if (!rule.completionVariable.empty()) used.push_back(rule.completionVariable);
  }
  for (const engine::SweepRule& rule : config.sweepRules) used.push_back(rule.variable);
  for (const Pickup& p : g2Pickups()) used.push_back(engine::pickupVariable(p));
  for (const Room& room : g2Rooms())
    for (const HideRule& rule : room.hides) used.push_back(rule.variable);
  for (const DialLockRule& lock : g2DialLocks()) {
    used.push_back(lock.variable);
    used.push_back(lock.clueVariable);
  }
  for (const engine::ClickMoveRule& move : g2ClickMoves()) used.push_back(move.variable);
  for (const ClueView& clue : g2ClueViews()) used.push_back(clue.variable);
  for (const CollectionView& view : g2CollectionViews()) {
    used.push_back(view.seenVariable);
    // Only the part's name matters here; its level is not checked.
    for (const auto& [variable, level] : view.parts) used.push_back(variable);
  }
  for (const engine::MiniPuzzleGate* gate : {&kZm16Gate, &kZm33Gate})
    for (const std::string& v : {gate->completion, gate->miniPuzzle, gate->finale})
      used.push_back(v);
  for (const std::string& name : used) EXPECT_TRUE(known.count(name)) << name;
}

TEST(G2Tables, EverySceneTheTablesLeadToIsBound) {
  // These two labels are added by hand, and their rooms and follow-up scenes are checked from the
  // config further down.
  std::set<std::string> bound{"zoom61", "zoom62"};
  for (const SceneEntry& scene : g2Scenes()) bound.insert(scene.label);
  engine::GameConfig config = g2Config();
  std::vector<std::string> targets;
  for (const auto& [item, view] : config.inspectItems) targets.push_back(view);
  for (const engine::DropRule& rule : config.dropRules) targets.push_back(rule.scene);
  // Only a close-up's room counts as a target; other kinds of scene are passed over.
  for (const SceneEntry& scene : g2Scenes())
    if (scene.kind == SceneEntry::Kind::CloseUp) targets.push_back(scene.room);
  for (const ClueView& clue : g2ClueViews()) targets.push_back(clue.closeUp);
  for (const engine::MiniPuzzleGate* gate : {&kZm16Gate, &kZm33Gate}) {
    targets.push_back(gate->closeUp);
    targets.push_back(gate->miniScene);
  }
  targets.push_back(config.zoom61.room);
  targets.push_back(config.zoom61.followUp);
  targets.push_back(config.zoom62.room);
  targets.push_back(config.zoom62.followUp);
  for (const std::string& scene : targets) EXPECT_TRUE(bound.count(scene)) << scene;
  EXPECT_EQ(config.itemNames.size(), 27u) << "26 items after the empty entry";
}

}  // namespace
}  // namespace latchkey::g2
