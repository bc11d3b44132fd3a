// G1's tables against the rules of play, where one slip would break a game.
#include "games/g1/g1_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "games/g1/g1_config.hpp"

namespace latchkey::g1 {
namespace {

// Guards the set from both sides: its exact size, and sample names just inside and just outside
// its number ranges.
TEST(G1Variables, AreTheSharedSetOf168) {
  std::vector<std::string> names = g1ProgressVariables();
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(names.size(), 168u);
  // A set drops repeats, so equal sizes mean that no name is listed twice. The count of 168 would
  // not show that alone, as a repeated name could hide a missing one.
  EXPECT_EQ(unique.size(), names.size());
  // Samples from each family of names. The numbers are not one unbroken run: puzzle71 and
  // puzzle131 are in, yet puzzle72 is not.
  for (const char* present :
       {"puzzle1", "puzzle71", "puzzle131", "puzzle201", "puzzle211", "puzzlein1", "puzzlein11",
        "i1_hit", "i48_hit", "i1_hit1", "i5_hit2", "i15_hit4", "i30_hit1", "door1", "door10"})
    EXPECT_TRUE(unique.count(present)) << present;
  // Names one step past a range, or with a suffix that belongs to another item: i1_hit1 exists but
  // i2_hit1 does not, and i15 has a _hit4 but no _hit1.
  for (const char* absent :
       {"puzzle0", "puzzle72", "puzzlein12", "i49_hit", "i2_hit1", "i15_hit1", "door11"})
    EXPECT_FALSE(unique.count(absent)) << absent;
}

// var() and setVar() throw for a name outside the set, so every name a table hands to the
// engine must be one of them.
TEST(G1Variables, EveryNameTheTablesUseIsInTheSet) {
  std::vector<std::string> names = g1ProgressVariables();
  std::set<std::string> known(names.begin(), names.end());
  // Repeats are welcome here, since each name is only looked up. A new table or a new variable
  // field has to be added to this collection by hand, or its names go unchecked.
  std::vector<std::string> used;
  engine::GameConfig config = g1Config();
  for (const engine::DropRule& rule : config.dropRules) {
    used.insert(used.end(), rule.hitFlags.begin(), rule.hitFlags.end());
    used.insert(used.end(), rule.group.begin(), rule.group.end());
    // A rule may leave this empty, as the ones for i13, i17 and i38 do, and then there is no name
    // to look up.
    if (!rule.completionVariable.empty()) used.push_back(rule.completionVariable);
  }
  for (const engine::SweepRule& rule : config.sweepRules) used.push_back(rule.variable);
  // The table holds only the item number, and the variable is built from it: item 5 uses puzzle5.
  for (const Pickup& p : g1Pickups()) used.push_back("puzzle" + std::to_string(p.item));
  for (const Room& room : g1Rooms())
    for (const HideRule& rule : room.hides) used.push_back(rule.variable);
  for (const DialLockRule& lock : g1DialLocks()) {
    used.push_back(lock.variable);
    used.push_back(lock.clueVariable);
  }
  for (const ClickMoveRule& move : g1ClickMoves()) used.push_back(move.variable);
  for (const ClickPuzzleRule& puzzle : g1ClickPuzzles()) {
    used.push_back(puzzle.variable);
    // No empty name is skipped here, so each click puzzle has to name the variable that enables
    // it.
    used.push_back(puzzle.enabledBy);
  }
  for (const CollectionView& view : g1CollectionViews()) {
    used.push_back(view.seenVariable);
    for (const auto& part : view.parts) used.push_back(part.first);
  }
  // Expecting instead of asserting lets one run report all the unknown names.
  for (const std::string& name : used) EXPECT_TRUE(known.count(name)) << name;
}

TEST(G1Items, NamesByFrame) {
  std::vector<std::string> names = g1ItemNames();
  // Has to stop the test on failure, because the loop below indexes up to 39. There are 39 items
  // and a blank entry at 0, so an item's frame number is its index with no shift.
  ASSERT_EQ(names.size(), 40u);
  EXPECT_EQ(names[0], "");
  // A sample, not the full list: frames such as 6 to 8 and 11 are left out, so a changed name
  // there does not fail this test.
  const std::vector<std::pair<int, std::string>> expected{
      {1, "Crowbar"},       {2, "Key"},           {3, "Basket"},  {4, "Bunny"},
      {5, "CluePiece"},     {9, "CluePiece"},     {10, "Bunny"},  {12, "Shovel Piece"},
      {13, "Shovel Piece"}, {15, "Egg"},          {16, "Scroll"}, {17, "Hammer"},
      {18, "Bottle"},       {19, "Egg"},          {20, "Button"}, {23, "Button"},
      {24, "Bell"},         {25, "Axe"},          {26, "Shell"},  {27, "Stick"},
      {28, "Shell"},        {29, "Scissor"},      {32, "Shell"},  {34, "Bell"},
      {35, "Puzzle Piece"}, {37, "Puzzle Piece"}, {38, "Shovel"}, {39, "Scroll"},
  };
  for (const auto& [frame, name] : expected) EXPECT_EQ(names[frame], name) << frame;
}

TEST(G1Items, InspectViews) {
  const std::map<std::string, std::string> expected{
      {"i3", "iner1"},  {"i5", "iner2"},  {"i6", "iner2"},  {"i7", "iner2"},  {"i8", "iner2"},
      {"i9", "iner2"},  {"i12", "iner3"}, {"i18", "iner4"}, {"i16", "iner5"}, {"i39", "iner6"},
      {"i26", "iner7"}, {"i28", "iner7"}, {"i30", "iner7"}, {"i31", "iner7"}, {"i32", "iner7"},
  };
  // Whole maps are compared, so an extra entry fails just as a missing or wrong one does. Several
  // items may share a view: i5 to i9 all open iner2.
  EXPECT_EQ(g1Config().inspectItems, expected);
}

TEST(G1Items, EveryItemButTheScissorIsPickedUpOnce) {
  std::vector<int> items;
  for (const Pickup& p : g1Pickups()) items.push_back(p.item);
  // The order of the pickup table does not matter, but repeats do: sorting keeps them, so an item
  // listed twice makes the lists differ.
  std::sort(items.begin(), items.end());
  std::vector<int> expected(39);
  std::iota(expected.begin(), expected.end(), 1);
  // The values start at 1 and the index at 0, so index 28 holds item 29, the Scissor.
  expected.erase(expected.begin() + 28);  // item 29
  EXPECT_EQ(items, expected);
}

TEST(G1Sweep, RulesInOrder) {
  std::vector<std::pair<std::string, std::vector<int>>> rules;
  // The loop binds straight to a data member, which keeps a config returned by value alive until
  // the loop ends. Going through a function that returns a reference would not.
  for (const engine::SweepRule& r : g1Config().sweepRules) rules.emplace_back(r.variable, r.frames);
  const std::vector<std::pair<std::string, std::vector<int>>> expected{
      {"puzzle4", {3}},
      {"puzzle10", {5, 6, 7, 8, 9}},
      {"puzzle38", {12}},
      {"puzzle39", {18}},
      {"puzzle17", {16}},
      {"puzzle19", {39}},
      {"puzzle33", {26, 28, 30, 31, 32}},
  };
  // Compared as a list, so swapping two rules fails even when their contents are unchanged.
  EXPECT_EQ(rules, expected);
}

// The answers have six entries for five dials, with a leading 0 at index 0.
TEST(G1Locks, DialAnswersAndClues) {
  EXPECT_EQ(ansarrzzm10_mc, (std::vector<int>{0, 9, 5, 8, 4, 6}));
  EXPECT_EQ(ansarrzzm16_mc, (std::vector<int>{0, 5, 7, 6, 4, 2}));
  EXPECT_EQ(ansarrzzm18_mc, (std::vector<int>{0, 2, 6, 3, 5, 4}));
  std::vector<std::vector<std::string>> locks;
  // The clue variable comes before the lock's own. Both are known names, so a table with the two
  // swapped would pass the check of names above and be caught only here.
  for (const DialLockRule& l : g1DialLocks()) locks.push_back({l.clip, l.clueVariable, l.variable});
  EXPECT_EQ(locks, (std::vector<std::vector<std::string>>{{"zm10_mc", "puzzle50", "puzzle10"},
                                                          {"zm16_mc", "puzzle46", "puzzle15"},
                                                          {"zm18_mc", "puzzle51", "puzzle17"}}));
}

// Entry 0 is a filler, so press k is entry k. For zm20_mc that makes 16 presses: button 1 five
// times, 2 three times, 3 once, 4 twice and 5 five times. The loop then checks that no answer asks
// for a button number above the puzzle's count, which would leave it impossible to solve.
TEST(G1ClickPuzzles, PressOrders) {
  EXPECT_EQ(zm4_mcfrmarr, (std::vector<int>{0, 3, 2, 4, 5, 6, 1}));
  EXPECT_EQ(zm20_mcfrmarr, (std::vector<int>{0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 4, 5, 5, 5, 5, 5}));
  EXPECT_EQ(zm34_mcfrmarr, (std::vector<int>{0, 3, 5, 2, 1, 4}));
  for (const ClickPuzzleRule& p : g1ClickPuzzles())
    for (std::size_t k = 1; k < p.answer->size(); ++k)
      EXPECT_LE((*p.answer)[k], p.buttons) << p.clip << " press " << k;
}

TEST(G1Drops, PartDropsComeFirstAndFillTheirOwnPart) {
  std::vector<engine::DropRule> rules = g1DropRules();
  // The 16 equals the parts the art test expects on its five part-drop targets: 3 + 3 + 4 + 3 + 3.
  // Adding a part to one of them means changing both tests.
  ASSERT_EQ(rules.size(), 16u + 7u);
  // True only when no part rule follows a rule of another shape. It does not check where the split
  // falls.
  EXPECT_TRUE(std::is_partitioned(rules.begin(), rules.end(), [](const engine::DropRule& r) {
    return r.shape == engine::DropRule::Shape::Part;
  }));
  // An empty part and completion stand for a rule that names no part to fill and no variable to
  // set at the end.
  struct Case {
    std::string item, scene, target, part, completion;
  };
  for (const Case& c :
       {Case{"i24", "zoom36", "zm36_mc", "i1", "puzzle35"},
        Case{"i33", "zoom36", "zm36_mc", "i2", "puzzle35"},
        Case{"i34", "zoom36", "zm36_mc", "i3", "puzzle35"},
        Case{"i23", "zoom25", "zm25_mc", "i4", "puzzle24"},
        Case{"i19", "zoom21", "zm21_mc", "i3", "puzzle20"},
        Case{"i37", "zoom39", "zm39_mc", "i3", "puzzle45"}, Case{"i13", "iner3", "in3_mc", "", ""},
        Case{"i17", "iner4", "in4_mc", "", ""}, Case{"i38", "zoom14", "zm14_mc", "", ""}}) {
    // Finds the first rule whose first item matches, so a rule must have at least one item. The
    // size check further down then makes sure that the item is alone in its rule.
    auto it = std::find_if(rules.begin(), rules.end(),
                           [&](const engine::DropRule& r) { return r.items.front() == c.item; });
    ASSERT_NE(it, rules.end()) << c.item;
    EXPECT_EQ(it->items.size(), 1u);
    EXPECT_EQ(it->scene, c.scene) << c.item;
    EXPECT_EQ(it->target, c.target) << c.item;
    EXPECT_EQ(it->hitFlags, std::vector<std::string>{c.item + "_hit"});
    // Guards against reading the front of an empty list: a rule without parts compares as an empty
    // string.
    EXPECT_EQ(it->parts.empty() ? "" : it->parts.front(), c.part) << c.item;
    EXPECT_EQ(it->completionVariable, c.completion) << c.item;
  }
}

// With tile k on cell k, a cell number also picks the tile's value from z61Qarr. That is why one
// index serves for both, and why adding up a quarter's cells gives the sum the player must reach.
TEST(G1Grid, TileKOnCellKIsASolutionAndTheSumsUseEveryTile) {
  for (std::size_t q = 0; q < z61Quarters.size(); ++q) {
    int sum = 0;
    for (int cell : z61Quarters[q]) sum += z61Qarr[cell];
    EXPECT_EQ(sum, z61Sums[q]) << "quarter " << q + 1;
  }
  // The quarter sums together must equal the total of all tile values. A cell left out of the
  // quarters, or counted in two of them, would normally upset this balance.
  EXPECT_EQ(std::accumulate(z61Sums.begin(), z61Sums.end(), 0),
            std::accumulate(z61Qarr.begin(), z61Qarr.end(), 0));
  // The empty cell has to count as nothing, or it would add to the sum of whichever quarter it
  // lies in.
  EXPECT_EQ(z61Qarr[kEmptyCell], 0);
}

}  // namespace
}  // namespace latchkey::g1
