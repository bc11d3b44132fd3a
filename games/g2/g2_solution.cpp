// G2's solution: every step from the first room to the completion screen, in an order that
// works, each marked done by the progress it leaves. The mini-puzzles are skipped.
#include "games/g2/g2_config.hpp"

namespace latchkey::g2 {

engine::Solution g2Solution() {
  using namespace engine;
  return {
      // main1: the free pieces and the clue views
      tap("zoom1", "obj1", {"puzzle1", 1}),
      visit("zoom3", {"puzzle32", 1}),
      tap("zoom11", "obj9", {"puzzle9", 1}),
      tap("zoom19", "obj16", {"puzzle16", 1}),
      visit("zoom28", {"puzzle37", 1}),
      presses("zoom29", "zm29_mc", {1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}, {"puzzle24", 1}),
      tap("zoom29", "zm29_mc.obj24", {"puzzle24", 2}),
      // main2
      tap("zoom7", "obj5", {"puzzle5", 1}),
      tap("zoom10", "obj8", {"puzzle8", 1}),
      tap("zoom20", "obj17", {"puzzle17", 1}),
      // main3: an egg, the buttons of the clock case, and three clues
      tap("zoom2", "obj2", {"puzzle2", 1}),
      presses("zoom4", "zm4_mc", {5, 4, 2, 3, 1}, {"puzzle3", 1}),
      tap("zoom4", "zm4_mc.obj3", {"puzzle3", 2}),
      visit("zoom17", {"puzzle35", 1}),
      tap("zoom21", "obj18", {"puzzle18", 1}),
      visit("zoom25", {"puzzle36", 1}),
      tap("zoom30", "obj25", {"puzzle25", 1}),
      visit("zoom31", {"puzzle39", 1}),
      // main4: the key, the last clue pieces and the button
      visit("zoom5", {"puzzle33", 1}),
      tap("zoom12", "obj10", {"puzzle10", 1}),
      tap("zoom15", "obj13", {"puzzle13", 1}),
      tap("zoom22", "obj19", {"puzzle19", 1}),
      tap("zoom23", "obj20", {"puzzle20", 1}),
      visit("iner3", {"puzzle43", 1}),
      dials("zoom32", "zm32_mc", {3, 6, 2, 4, 5}, {"puzzle26", 1}),
      tap("zoom32", "zm32_mc.obj26", {"puzzle26", 2}),
      // main1: the egg lock, the egg stand and the scroll
      dials("zoom6", "zm6_mc", {4, 10, 2, 5, 3}, {"puzzle4", 1}),
      tap("zoom6", "zm6_mc.obj4", {"puzzle4", 2}),
      drag("zoom8", 1, "zm8_mc", {"i1_hit", 1}),
      drag("zoom8", 2, "zm8_mc", {"i2_hit", 1}),
      drag("zoom8", 3, "zm8_mc", {"i3_hit", 1}),
      drag("zoom8", 4, "zm8_mc", {"i4_hit", 1}),
      drag("zoom8", 5, "zm8_mc", {"i5_hit", 1}),
      tap("zoom8", "zm8_mc.obj6", {"puzzle6", 2}),
      tap("iner1", "in1_mc", {"puzzle41", 1}),
      dials("zoom18", "zm18_mc", {3, 6, 9, 4, 5}, {"puzzle15", 1}),
      tap("zoom18", "zm18_mc.obj15", {"puzzle15", 2}),
      // main2: the scroll's lock and the twelve dials
      dials("zoom9", "zm9_mc", {2, 9, 12, 13, 8}, {"puzzle7", 1}),
      tap("zoom9", "zm9_mc.obj7", {"puzzle7", 2}),
      dials("zoom26", "zm26_mc", {2, 4, 5, 3, 2, 4, 2, 4, 3, 4, 3, 2}, {"puzzle22", 1}),
      tap("zoom26", "zm26_mc.obj22", {"puzzle22", 2}),
      // main3: the key opens the box
      drag("zoom13", 10, "zm13_mc", {"i10_hit", 1}),
      tap("zoom13", "zm13_mc.obj11", {"puzzle11", 1}),
      dials("zoom24", "zm24_mc", {7, 5, 2, 4, 6}, {"puzzle21", 1}),
      tap("zoom24", "zm24_mc.obj21", {"puzzle21", 2}),
      // main4: the two clue pieces arm the switches
      visit("iner2", {"puzzle42", 1}),
      presses("zoom14", "zm14_mc", {2, 2, 1, 1, 1, 2, 2, 1, 1}, {"puzzle12", 1}),
      tap("zoom14", "zm14_mc.obj12", {"puzzle12", 2}),
      // main2: four puzzle pieces on the gear frame, then the turning tiles
      drag("zoom16", 7, "zm16_mc", {"i7_hit", 1}),
      drag("zoom16", 8, "zm16_mc", {"i8_hit", 1}),
      drag("zoom16", 12, "zm16_mc", {"i12_hit", 1}),
      drag("zoom16", 13, "zm16_mc", {"i13_hit", 1}),
      skip("zoom61", "zoom16", {"puzzle61", 1}),
      tap("zoom16", "zm16_mc.obj14", {"puzzle14", 2}),
      drag("zoom27", 14, "zm27_mc", {"i14_hit", 1}),
      drag("zoom27", 15, "zm27_mc", {"i15_hit", 1}),
      drag("zoom27", 21, "zm27_mc", {"i21_hit", 1}),
      drag("zoom27", 22, "zm27_mc", {"i22_hit", 1}),
      tap("zoom27", "zm27_mc.obj23", {"puzzle23", 2}),
      // main3: the last four pieces, the sliding puzzle, and the way out
      drag("zoom33", 23, "zm33_mc", {"i23_hit", 1}),
      drag("zoom33", 24, "zm33_mc", {"i24_hit", 1}),
      drag("zoom33", 25, "zm33_mc", {"i25_hit", 1}),
      drag("zoom33", 26, "zm33_mc", {"i26_hit", 1}),
      skip("zoom62", "zoom33", {"puzzle62", 1}),
      endIn("zoom33"),
  };
}

}  // namespace latchkey::g2
