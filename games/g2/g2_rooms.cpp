// The four rooms: each hides the hotspots of close-ups that hold nothing more (or whose clue
// is no longer needed) and the pictures of items already taken, and runs copies of its
// close-ups' scene clips. The hotspot `zoom33` is never hidden: the game ends there.
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {
namespace {

std::vector<Room> buildRooms() {
  return {
      {"main1",
       {
           {"puzzle3", 1, {"zoom3"}},
           {"puzzle24", 2, {"zoom29"}},
           {"puzzle6", 2, {"zoom8"}},
           {"puzzle16", 1, {"obj16", "zoom19"}},
           {"puzzle24", 1, {"zoom28"}},
           {"puzzle15", 2, {"zoom18"}},
           {"puzzle9", 1, {"obj9", "zoom11"}},
           {"puzzle4", 2, {"zoom6"}},
           {"puzzle1", 1, {"obj1", "zoom1"}},
       },
       {"zm29_mc", "zm8_mc", "zm18_mc", "zm6_mc"}},
      {"main2",
       {
           {"puzzle23", 2, {"zoom27"}},
           {"puzzle17", 1, {"obj17", "zoom20"}},
           {"puzzle14", 2, {"zoom16"}},
           {"puzzle22", 2, {"zoom26"}},
           {"puzzle7", 2, {"zoom9"}},
           {"puzzle5", 1, {"obj5", "zoom7"}},
           {"puzzle8", 1, {"obj8", "zoom10"}},
       },
       {"zm27_mc", "zm16_mc", "zm26_mc", "zm9_mc"}},
      {"main3",
       {
           {"puzzle26", 1, {"zoom31"}},
           {"puzzle21", 2, {"zoom24"}},
           {"puzzle2", 1, {"obj2", "zoom2"}},
           {"puzzle3", 2, {"zoom4"}},
           {"puzzle15", 1, {"zoom17"}},
           {"puzzle22", 1, {"zoom25"}},
           {"puzzle11", 1, {"zoom13"}},
           {"puzzle18", 1, {"obj18", "zoom21"}},
           {"puzzle25", 1, {"obj25", "zoom30"}},
       },
       {"zm24_mc", "zm4_mc", "zm33_mc", "zm13_mc"}},
      {"main4",
       {
           {"puzzle4", 1, {"zoom5"}},
           {"puzzle20", 1, {"obj20", "zoom23"}},
           {"puzzle12", 2, {"zoom14"}},
           {"puzzle26", 2, {"zoom32"}},
           {"puzzle10", 1, {"obj10", "zoom12"}},
           {"puzzle19", 1, {"obj19", "zoom22"}},
           {"puzzle13", 1, {"obj13", "zoom15"}},
       },
       {"zm14_mc", "zm32_mc"}},
  };
}

}  // namespace

const std::vector<Room>& g2Rooms() {
  static const std::vector<Room> rooms = buildRooms();
  return rooms;
}

}  // namespace latchkey::g2
