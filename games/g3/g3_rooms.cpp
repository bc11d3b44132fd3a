// The four rooms: each hides the hotspots of close-ups that hold nothing more and the copies
// of objects already taken, and runs copies of its close-ups' scene clips ("main4" also the
// door that ends the game).
#include <algorithm>

#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

// Builds the common rule with a single condition. Rules that depend on two variables are written
// out in full below, since this helper takes only one.
HideRule at(const std::string& variable, int level, std::vector<std::string> hidden) {
  return {{{variable, level}}, std::move(hidden)};
}

// The level in a rule says what must have happened before a hotspot goes. A free object is gone at
// level 1, so its rule hides both the copy in the room and the close-up. A clip that has to be
// opened first reaches 1 on opening and 2 when its object is taken, so its close-up stays
// reachable until 2. "zoom12" and "zoom30" hold two objects each and need both variables, so
// taking one leaves the other within reach.
std::vector<Room> buildRooms() {
  return {
      {"main1",
       {
           at("puzzle28", 1, {"zoom27"}),
           at("puzzle22", 1, {"zoom21"}),
           at("puzzle25", 1, {"zoom24"}),
           at("puzzle10", 2, {"zoom10"}),
           at("puzzle25", 2, {"zoom25"}),
           at("puzzle38", 2, {"zoom38"}),
           at("puzzle8", 1, {"zoom8"}),
           at("puzzle1", 1, {"obj1", "zoom1"}),
           at("puzzle34", 1, {"obj31", "zoom34"}),
           at("puzzle13", 1, {"obj15", "zoom13"}),
           at("puzzle11", 1, {"obj14", "zoom11"}),
       },
       {"zm10", "zm25", "zm38", "zm27", "zm8"}},
      {"main2",
       {
           at("puzzle30", 1, {"zoom29"}),
           at("puzzle16", 2, {"zoom16"}),
           at("puzzle28", 2, {"zoom28"}),
           at("puzzle23", 2, {"zoom23"}),
           {{{"puzzle12", 2}, {"puzzle55", 1}}, {"zoom12"}},
           at("puzzle2", 2, {"zoom2"}),
           at("puzzle3", 1, {"obj2", "zoom3"}),
           at("puzzle35", 1, {"obj36", "zoom35"}),
           at("puzzle14", 1, {"obj16", "zoom14"}),
           at("puzzle32", 2, {"zoom32"}),
       },
       {"zm16", "zm28", "zm23", "zm12", "zm2", "zm32"}},
      {"main3",
       {
           at("puzzle38", 1, {"zoom37"}),
           {{{"puzzle30", 2}, {"puzzle60", 1}}, {"zoom30"}},
           at("puzzle22", 2, {"zoom22"}),
           at("puzzle31", 1, {"zoom31"}),
           at("puzzle19", 1, {"zoom19"}),
           at("puzzle6", 1, {"zoom6"}),
           at("puzzle4", 1, {"obj3", "zoom4"}),
           at("puzzle17", 1, {"obj37", "zoom17"}),
           at("puzzle15", 1, {"obj17", "zoom15"}),
           at("puzzle18", 1, {"obj38", "zoom18"}),
       },
       {"zm30", "zm22", "zm31", "zm19", "zm6"}},
      {"main4",
       {
           at("puzzle36", 2, {"zoom36"}),
           at("puzzle26", 2, {"zoom26"}),
           at("puzzle39", 1, {"zoom39"}),
           at("puzzle20", 2, {"zoom20"}),
           at("puzzle7", 1, {"zoom7"}),
           at("puzzle33", 2, {"zoom33"}),
           at("puzzle9", 2, {"zoom9"}),
           at("puzzle5", 1, {"obj4", "zoom5"}),
       },
       {"zm36", "zm26", "zm39", "zm20", "zm7", "zm33", "zm9", "door"}},
  };
}

}  // namespace

// Every condition must hold, and a level counts as reached at or above its value, so a rule keeps
// holding as progress goes on. With "puzzle25" at 1 only "zoom24" is hidden; at 2 that rule still
// holds and "zoom25" goes too. A rule with no conditions would always hold.
bool hideRuleHolds(const engine::GameContainer& game, const HideRule& rule) {
  return std::all_of(rule.when.begin(), rule.when.end(),
                     [&game](const Level& l) { return game.var(l.variable) >= l.level; });
}

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<Room>& g3Rooms() {
  static const std::vector<Room> rooms = buildRooms();
  return rooms;
}

}  // namespace latchkey::g3
