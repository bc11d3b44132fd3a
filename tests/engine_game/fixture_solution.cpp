// The fixture's solution, as a game gives its own: the walk of full_walkthrough.txt as steps.
#include "tests/engine_game/fixture_game.hpp"

namespace latchkey::testing {

// The order matters: an item is won before the step that uses it, as with key 2 from zoom1 before
// its drag in zoom3. The last argument is the progress a step leaves behind, so puzzle2 appears
// twice, at 1 for the open lock and at 2 for the taken key.
engine::Solution FixtureGame::fixtureSolution() {
  using namespace engine;
  // The dial values must match the row given to openLock in startzm1_mc, without its leading 0.
  return {
      tap("zoom6", "obj5", {"puzzle5", 1}),
      tap("zoom6", "obj8", {"puzzle8", 1}),
      tap("zoom6", "obj7", {"puzzle7", 1}),
      tap("zoom6", "obj1", {"puzzle1", 1}),
      visit("iner1", {"puzzlein1", 1}),
      drag("iner1", 8, "in1_mc", {"i8_hit", 1}),
      dials("zoom1", "zm1_mc", {2, 3, 1}, {"puzzle2", 1}),
      tap("zoom1", "zm1_mc.obj2", {"puzzle2", 2}),
      tap("zoom2", "zm2_mc", {"puzzle3", 1}),
      tap("zoom2", "zm2_mc.obj3", {"puzzle3", 2}),
      drag("zoom3", 2, "zm3_mc", {"i2_hit", 1}),
      tap("zoom3", "zm3_mc.obj4", {"puzzle4", 1}),
      drag("zoom4", 4, "zm4_mc", {"i4_hit", 1}),
      drag("zoom4", 5, "zm4_mc", {"i5_hit", 1}),
      tap("zoom4", "zm4_mc.obj6", {"puzzle6", 2}),
      dragAny("zoom5", {3, 6, 7}, "zm5_mc", {"i3_hit", 1}),
      dragAny("zoom5", {3, 6, 7}, "zm5_mc", {"i6_hit", 1}),
      dragAny("zoom5", {3, 6, 7}, "zm5_mc", {"i7_hit", 1}),
      skip("zoom61", "zoom5", {"puzzle61", 1}),
      endIn("zoom5"),
  };
}

}  // namespace latchkey::testing
