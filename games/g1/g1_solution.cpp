// G1's solution: every step from the first room to the completion screen, in an order that
// works, each marked done by the progress it leaves. The mini-puzzles are skipped.
#include "games/g1/g1_config.hpp"

namespace latchkey::g1 {

engine::Solution g1Solution() {
  using namespace engine;
  return {
      // main1, the study: the free objects
      tap("zoom1", "obj1", {"puzzle1", 1}),
      tap("zoom5", "obj5", {"puzzle5", 1}),
      tap("zoom9", "zm9_mc", {"puzzle9", 1}),
      tap("zoom9", "zm9_mc.obj9", {"puzzle9", 2}),
      tap("zoom19", "obj18", {"puzzle18", 1}),
      tap("zoom32", "obj31", {"puzzle31", 1}),
      tap("zoom35", "obj34", {"puzzle34", 1}),
      tap("zoom37", "obj36", {"puzzle36", 1}),
      tap("zoom22", "obj21", {"puzzle21", 1}),
      // main2, the parlour
      tap("zoom6", "obj6", {"puzzle6", 1}),
      tap("zoom13", "obj13", {"puzzle13", 1}),
      tap("zoom17", "obj16", {"puzzle16", 1}),
      // main3, the kitchen
      tap("zoom7", "obj7", {"puzzle7", 1}),
      tap("zoom11", "zm11_mc", {"puzzle11", 1}),
      tap("zoom11", "zm11_mc.obj11", {"puzzle11", 2}),
      tap("zoom23", "obj22", {"puzzle22", 1}),
      tap("zoom28", "obj27", {"puzzle27", 1}),
      // main4, the garden
      drag("zoom2", 1, "zm2_mc", {"i1_hit", 1}),
      tap("zoom2", "zm2_mc.obj2", {"puzzle2", 1}),
      tap("zoom8", "obj8", {"puzzle8", 1}),
      visit("zoom15", {"puzzle46", 1}),
      tap("zoom24", "obj23", {"puzzle23", 1}),
      tap("zoom26", "obj25", {"puzzle25", 1}),
      tap("zoom31", "obj30", {"puzzle30", 1}),
      tap("zoom33", "obj32", {"puzzle32", 1}),
      tap("zoom38", "obj37", {"puzzle37", 1}),
      drag("zoom29", 27, "zm29_mc", {"i27_hit", 1}),
      tap("zoom29", "zm29_mc.obj28", {"puzzle28", 1}),
      // the cupboard, the log box, the clues and the brass dial box
      drag("zoom3", 2, "zm3_mc", {"i2_hit", 1}),
      tap("zoom3", "zm3_mc.obj3", {"puzzle3", 1}),
      drag("zoom27", 25, "zm27_mc", {"i25_hit", 1}),
      tap("zoom27", "zm27_mc.obj26", {"puzzle26", 1}),
      visit("iner1", {"puzzle49", 1}),
      visit("iner2", {"puzzle50", 1}),
      dials("zoom10", "zm10_mc", {9, 5, 8, 4, 6}, {"puzzle10", 1}),
      tap("zoom10", "zm10_mc.obj10", {"puzzle10", 2}),
      // the kitchen cabinet's buttons
      presses("zoom4", "zm4_mc", {3, 2, 4, 5, 6, 1}, {"puzzle4", 1}),
      tap("zoom4", "zm4_mc.obj4", {"puzzle4", 2}),
      // the bunnies on the plinth, and the shovel
      drag("zoom12", 4, "zm12_mc", {"i4_hit", 1}),
      drag("zoom12", 10, "zm12_mc", {"i10_hit", 1}),
      drag("zoom12", 11, "zm12_mc", {"i11_hit", 1}),
      tap("zoom12", "zm12_mc.obj12", {"puzzle12", 2}),
      drag("iner3", 13, "in3_mc", {"i13_hit", 1}),
      tap("iner3", "in3_mc.obj38", {"puzzle38", 1}),
      drag("zoom14", 38, "zm14_mc", {"i38_hit", 1}),
      tap("zoom14", "zm14_mc.obj14", {"puzzle14", 1}),
      // the two dial boxes, the bottle and the study panel
      dials("zoom16", "zm16_mc", {5, 7, 6, 4, 2}, {"puzzle15", 1}),
      tap("zoom16", "zm16_mc.obj15", {"puzzle15", 2}),
      tap("iner5", "in5_mc", {"puzzle51", 1}),
      dials("zoom18", "zm18_mc", {2, 6, 3, 5, 4}, {"puzzle17", 1}),
      tap("zoom18", "zm18_mc.obj17", {"puzzle17", 2}),
      drag("iner4", 17, "in4_mc", {"i17_hit", 1}),
      tap("iner4", "in4_mc.obj39", {"puzzle39", 1}),
      tap("iner6", "in6_mc", {"puzzle52", 1}),
      presses("zoom20", "zm20_mc", {1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 4, 5, 5, 5, 5, 5},
              {"puzzle19", 1}),
      tap("zoom20", "zm20_mc.obj19", {"puzzle19", 2}),
      drag("zoom21", 14, "zm21_mc", {"i14_hit", 1}),
      drag("zoom21", 15, "zm21_mc", {"i15_hit", 1}),
      drag("zoom21", 19, "zm21_mc", {"i19_hit", 1}),
      tap("zoom21", "zm21_mc.obj20", {"puzzle20", 2}),
      // the button panel and the number grid
      drag("zoom25", 20, "zm25_mc", {"i20_hit", 1}),
      drag("zoom25", 21, "zm25_mc", {"i21_hit", 1}),
      drag("zoom25", 22, "zm25_mc", {"i22_hit", 1}),
      drag("zoom25", 23, "zm25_mc", {"i23_hit", 1}),
      skip("zoom61", "zoom25", {"puzzle61", 1}),
      tap("zoom25", "zm25_mc.obj24", {"puzzle24", 2}),
      // the shells and the shell cabinet
      visit("iner7", {"puzzle53", 1}),
      presses("zoom34", "zm34_mc", {3, 5, 2, 1, 4}, {"puzzle33", 1}),
      tap("zoom34", "zm34_mc.obj33", {"puzzle33", 2}),
      drag("zoom36", 24, "zm36_mc", {"i24_hit", 1}),
      drag("zoom36", 33, "zm36_mc", {"i33_hit", 1}),
      drag("zoom36", 34, "zm36_mc", {"i34_hit", 1}),
      tap("zoom36", "zm36_mc.obj35", {"puzzle35", 2}),
      // the garden gate and the jigsaw
      drag("zoom39", 35, "zm39_mc", {"i35_hit", 1}),
      drag("zoom39", 36, "zm39_mc", {"i36_hit", 1}),
      drag("zoom39", 37, "zm39_mc", {"i37_hit", 1}),
      skip("zoom62", "zoom39", {"puzzle62", 1}),
      endIn("zoom39"),
  };
}

}  // namespace latchkey::g1
