// G3's tables hold together: the progress variables are G3's own set, every variable a rule
// names is in it, and the objects give every item once, item 21 excepted.
#include "games/g3/g3_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/g3/g3_config.hpp"

namespace latchkey::g3 {
namespace {

TEST(G3Tables, TheProgressVariablesAreG3sOwnSetOf158) {
  std::vector<std::string> names = g3ProgressVariables();
  // The set drops repeats, which the count alone cannot show: a list with one name twice and
  // another forgotten still has 158 entries, but its set has 157.
  std::set<std::string> set(names.begin(), names.end());
  EXPECT_EQ(names.size(), 158u);
  EXPECT_EQ(set.size(), names.size()) << "no name twice";
  for (const char* kept : {"puzzle71", "puzzle131", "puzzle201", "puzzlein10", "i48_hit",
                           "i19_hit1", "i29_hit1", "door10"})
    EXPECT_TRUE(set.count(kept)) << kept;
  for (const char* absent :
       {"puzzle72", "puzzle211", "puzzlein11", "i16_hit1", "i18_hit1", "i20_hit1", "i21_hit1",
        "i23_hit1", "i25_hit1", "i26_hit1", "i30_hit1"})
    EXPECT_FALSE(set.count(absent)) << absent;
}

TEST(G3Tables, EveryVariableTheRulesNameIsAProgressVariable) {
  // The names are gathered from all the rule tables first and checked in one pass, so a new table
  // of rules has to be added to this gathering or its variables go unchecked.
  std::vector<std::string> named;
  for (const Room& room : g3Rooms())
    for (const HideRule& rule : room.hides)
      for (const Level& level : rule.when) named.push_back(level.variable);
  for (const engine::Pickup& pickup : g3Pickups()) named.push_back(pickup.variable);
  // A lock brings two variables, its own and that of its clue, and both must be known.
  for (const engine::DialLockRule& lock : g3DialLocks()) {
    named.push_back(lock.variable);
    named.push_back(lock.clueVariable);
  }
  for (const engine::ClickMoveRule& move : g3ClickMoves()) named.push_back(move.variable);
  for (const engine::DropRule& rule : g3DropRules())
    named.insert(named.end(), rule.hitFlags.begin(), rule.hitFlags.end());
  for (const engine::MiniPuzzleGate& finale : g3Finales())
    for (const std::string& v : {finale.completion, finale.miniPuzzle, finale.finale})
      named.push_back(v);

  std::vector<std::string> names = g3ProgressVariables();
  std::set<std::string> set(names.begin(), names.end());
  for (const std::string& variable : named) EXPECT_TRUE(set.count(variable)) << variable;
}

TEST(G3Tables, ObjectsGiveEveryItemOnceExceptItem21) {
  // Reading a missing key gives 0, so an item without a pickup shows up as 0 and one given twice
  // as 2.
  std::map<int, int> given;
  for (const engine::Pickup& pickup : g3Pickups()) ++given[pickup.item];
  const std::vector<std::string> items = g3ItemNames();
  // Entry 0 is why the loop below starts at 1. For item 21 the expected count is 0, so a pickup
  // that gave it would fail too.
  ASSERT_EQ(items.size(), 40u) << "39 items and the empty entry 0";
  for (int item = 1; item < int(items.size()); ++item)
    EXPECT_EQ(given[item], item == 21 ? 0 : 1) << "item " << item;
}

}  // namespace
}  // namespace latchkey::g3
