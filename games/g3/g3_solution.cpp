// G3's solution: every step from the first room to the completion screen, in an order that
// works, each marked done by the progress it leaves. The mini-puzzles are skipped; the sets of
// toys, fans and candies fill in any order, so any item of a set will do for its next socket.
#include "games/g3/g3_config.hpp"

namespace latchkey::g3 {

engine::Solution g3Solution() {
  using namespace engine;
  return {
      // main1: a toy, a clue paper, a button, two clues and the two-button puzzle
      tap("zoom1", "obj1", {"puzzle1", 1}),
      tap("zoom11", "obj14", {"puzzle11", 1}),
      tap("zoom13", "obj15", {"puzzle13", 1}),
      visit("zoom21", {"puzzle21", 1}),
      visit("zoom24", {"puzzle24", 1}),
      presses("zoom25", "zm25", {1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2}, {"puzzle25", 1}),
      tap("zoom25", "zm25.obj24", {"puzzle25", 2}),
      tap("zoom34", "obj31", {"puzzle34", 1}),
      tap("iner1", "in1", {"puzzle45", 1}),
      // main2: the sliding lid, a toy, the five-dial lock with two objects
      tap("zoom2", "zm2", {"puzzle2", 1}),
      tap("zoom2", "zm2.obj5", {"puzzle2", 2}),
      tap("zoom3", "obj2", {"puzzle3", 1}),
      dials("zoom12", "zm12", {2, 4, 3, 6, 5}, {"puzzle12", 1}),
      tap("zoom12", "zm12.obj18", {"puzzle12", 2}),
      tap("zoom12", "zm12.obj11", {"puzzle55", 1}),
      tap("zoom14", "obj16", {"puzzle14", 1}),
      visit("zoom29", {"puzzle29", 1}),
      tap("zoom35", "obj36", {"puzzle35", 1}),
      // main3: a toy, a button, the sock, the bag, and the nine-button puzzle
      tap("zoom4", "obj3", {"puzzle4", 1}),
      tap("zoom15", "obj17", {"puzzle15", 1}),
      tap("zoom17", "obj37", {"puzzle17", 1}),
      tap("zoom18", "obj38", {"puzzle18", 1}),
      presses("zoom30", "zm30", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"puzzle30", 1}),
      tap("zoom30", "zm30.obj28", {"puzzle30", 2}),
      tap("zoom30", "zm30.obj29", {"puzzle60", 1}),
      visit("zoom37", {"puzzle37", 1}),
      // main4: a toy, the ball, the four-button puzzle and a toy from the drawer
      tap("zoom5", "obj4", {"puzzle5", 1}),
      tap("zoom9", "zm9", {"puzzle9", 1}),
      tap("zoom9", "zm9.obj13", {"puzzle9", 2}),
      visit("iner8", {"puzzle52", 1}),
      presses("zoom36", "zm36", {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
              {"puzzle36", 1}),
      tap("zoom36", "zm36.obj35", {"puzzle36", 2}),
      tap("zoom33", "zm33", {"puzzle33", 1}),
      tap("zoom33", "zm33.obj32", {"puzzle33", 2}),
      // main3: the five toys on the shelf give the screwdriver
      dragAny("zoom6", {1, 2, 3, 4, 5}, "zm6", {"i1_hit", 1}),
      dragAny("zoom6", {1, 2, 3, 4, 5}, "zm6", {"i2_hit", 1}),
      dragAny("zoom6", {1, 2, 3, 4, 5}, "zm6", {"i3_hit", 1}),
      dragAny("zoom6", {1, 2, 3, 4, 5}, "zm6", {"i4_hit", 1}),
      dragAny("zoom6", {1, 2, 3, 4, 5}, "zm6", {"i5_hit", 1}),
      tap("zoom6", "zm6.obj6", {"puzzle6", 1}),
      // the screwdriver, the key, the ball and the first mini-puzzle
      drag("zoom7", 6, "zm7", {"i6_hit", 1}),
      tap("zoom7", "zm7.obj7", {"puzzle7", 1}),
      drag("zoom8", 7, "zm8", {"i7_hit", 1}),
      tap("zoom8", "zm8.obj8", {"puzzle8", 1}),
      drag("zoom10", 13, "zm10", {"i13_hit", 1}),
      skip("zoom61", "zoom10", {"puzzle61", 1}),
      tap("zoom10", "zm10.obj12", {"puzzle10", 2}),
      dials("zoom38", "zm38", {9, 3}, {"puzzle38", 1}),
      tap("zoom38", "zm38.obj34", {"puzzle38", 2}),
      // main2: four buttons, then the nine-button order
      dragAny("zoom16", {15, 16, 17, 18}, "zm16", {"i15_hit", 1}),
      dragAny("zoom16", {15, 16, 17, 18}, "zm16", {"i16_hit", 1}),
      dragAny("zoom16", {15, 16, 17, 18}, "zm16", {"i17_hit", 1}),
      dragAny("zoom16", {15, 16, 17, 18}, "zm16", {"i18_hit", 1}),
      skip("zoom62", "zoom16", {"puzzle62", 1}),
      tap("zoom16", "zm16.obj19", {"puzzle16", 2}),
      // the knife opens the sock and the bag
      drag("iner2", 19, "in2", {"i19_hit", 1}),
      tap("iner2", "in2.obj9", {"puzzle46", 1}),
      drag("iner3", 19, "in3", {"i19_hit1", 1}),
      tap("iner3", "in3.obj10", {"puzzle47", 1}),
      // main3: five fans, the colour plate, and the lock it explains
      dragAny("zoom19", {8, 9, 10, 11, 12}, "zm19", {"i8_hit", 1}),
      dragAny("zoom19", {8, 9, 10, 11, 12}, "zm19", {"i9_hit", 1}),
      dragAny("zoom19", {8, 9, 10, 11, 12}, "zm19", {"i10_hit", 1}),
      dragAny("zoom19", {8, 9, 10, 11, 12}, "zm19", {"i11_hit", 1}),
      dragAny("zoom19", {8, 9, 10, 11, 12}, "zm19", {"i12_hit", 1}),
      tap("zoom19", "zm19.obj20", {"puzzle19", 1}),
      dials("zoom22", "zm22", {9, 3, 4, 6, 7}, {"puzzle22", 1}),
      tap("zoom22", "zm22.obj22", {"puzzle22", 2}),
      visit("iner4", {"puzzle48", 1}),
      tap("iner5", "in5", {"puzzle49", 1}),
      dials("zoom20", "zm20", {2, 4, 5, 3, 6}, {"puzzle20", 1}),
      tap("zoom20", "zm20.obj26", {"puzzle20", 2}),
      // main2: the long button puzzle and the torn clue
      presses("zoom23", "zm23",
              {1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5},
              {"puzzle23", 1}),
      tap("zoom23", "zm23.obj23", {"puzzle23", 2}),
      visit("iner6", {"puzzle50", 1}),
      // the torn clue's puzzle gives the duster, which opens the cabinet
      presses("zoom26", "zm26", {1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2}, {"puzzle26", 1}),
      tap("zoom26", "zm26.obj25", {"puzzle26", 2}),
      drag("zoom27", 25, "zm27", {"i25_hit", 1}),
      presses("zoom28", "zm28", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
              {"puzzle28", 1}),
      tap("zoom28", "zm28.obj27", {"puzzle28", 2}),
      // main3: four candies give the book
      dragAny("zoom31", {26, 27, 28, 29}, "zm31", {"i26_hit", 1}),
      dragAny("zoom31", {26, 27, 28, 29}, "zm31", {"i27_hit", 1}),
      dragAny("zoom31", {26, 27, 28, 29}, "zm31", {"i28_hit", 1}),
      dragAny("zoom31", {26, 27, 28, 29}, "zm31", {"i29_hit", 1}),
      tap("zoom31", "zm31.obj30", {"puzzle31", 1}),
      tap("iner7", "in7", {"puzzle51", 1}),
      dials("zoom32", "zm32", {5, 8, 6, 7, 3}, {"puzzle32", 1}),
      tap("zoom32", "zm32.obj33", {"puzzle32", 2}),
      // main4: five toys give the key, and the key opens the door
      dragAny("zoom39", {31, 32, 33, 34, 35}, "zm39", {"i31_hit", 1}),
      dragAny("zoom39", {31, 32, 33, 34, 35}, "zm39", {"i32_hit", 1}),
      dragAny("zoom39", {31, 32, 33, 34, 35}, "zm39", {"i33_hit", 1}),
      dragAny("zoom39", {31, 32, 33, 34, 35}, "zm39", {"i34_hit", 1}),
      dragAny("zoom39", {31, 32, 33, 34, 35}, "zm39", {"i35_hit", 1}),
      tap("zoom39", "zm39.obj39", {"puzzle39", 1}),
      drag("zoom40", 39, "zm40", {"i39_hit", 1}),
      endIn("main4"),
  };
}

}  // namespace latchkey::g3
