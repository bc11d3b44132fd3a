// The four rooms: each hides the hotspots of close-ups that hold nothing more and the copies
// of objects already taken, and runs copies of its close-ups' scene clips. "main5" has no row:
// it holds nothing that changes.
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {
namespace {

std::vector<Room> buildRooms() {
  return {
      {"main1",
       {
           {"puzzle1", 1, {"obj1", "zoom1"}},
           {"puzzle20", 2, {"zoom21"}},
           {"puzzle18", 1, {"obj18", "zoom19"}},
           {"puzzle36", 1, {"obj36", "zoom37"}},
           {"puzzle17", 2, {"zoom18"}},
           {"puzzle15", 2, {"zoom16"}},
           {"puzzle9", 2, {"zoom9"}},
           {"puzzle34", 1, {"obj34", "zoom35"}},
           {"puzzle5", 1, {"obj5", "zoom5"}},
           {"puzzle19", 2, {"zoom20"}},
           {"puzzle31", 1, {"obj31", "zoom32"}},
       },
       {"zm9_mc", "zm16_mc", "zm18_mc", "zm20_mc", "zm21_mc"}},
      {"main2",
       {
           {"puzzle24", 2, {"zoom25"}},
           {"puzzle10", 2, {"zoom10"}},
           {"puzzle13", 1, {"obj13", "zoom13"}},
           {"puzzle26", 1, {"zoom27"}},
           {"puzzle6", 1, {"obj6", "zoom6"}},
           {"puzzle16", 1, {"obj16", "zoom17"}},
           {"puzzle3", 1, {"zoom3"}},
           {"puzzle14", 1, {"zoom14"}},
           {"puzzle21", 1, {"obj21", "zoom22"}},
       },
       {"zm3_mc", "zm10_mc", "zm14_mc", "zm25_mc", "zm27_mc"}},
      {"main3",
       {
           {"puzzle7", 1, {"obj7"}},  // the empty close-up stays reachable
           {"puzzle33", 2, {"zoom34"}},
           {"puzzle4", 2, {"zoom4"}},
           {"puzzle11", 2, {"zoom11"}},
           {"puzzle22", 1, {"obj22", "zoom23"}},
           {"puzzle35", 2, {"zoom36"}},
           {"puzzle27", 1, {"obj27", "zoom28"}},
       },
       {"zm4_mc", "zm11_mc", "zm34_mc", "zm36_mc"}},
      {"main4",
       {
           {"puzzle25", 1, {"obj25", "zoom26"}},
           {"puzzle2", 1, {"zoom2"}},
           {"puzzle30", 1, {"obj30", "zoom31"}},
           {"puzzle28", 1, {"zoom29"}},
           {"puzzle15", 1, {"zoom15"}},
           {"puzzle37", 1, {"obj37", "zoom38"}},
           {"puzzle23", 1, {"obj23", "zoom24"}},
           {"puzzle12", 2, {"zoom12"}},
           {"puzzle32", 1, {"obj32", "zoom33"}},
           {"puzzle8", 1, {"obj8", "zoom8"}},
       },
       {"zm2_mc", "zm12_mc", "zm29_mc", "zm39_mc"}},
  };
}

}  // namespace

const std::vector<Room>& g1Rooms() {
  static const std::vector<Room> rooms = buildRooms();
  return rooms;
}

}  // namespace latchkey::g1
