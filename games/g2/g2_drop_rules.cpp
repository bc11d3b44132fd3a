// Where items are dropped in G2: the four receptacles fill part by part and open with their
// last part; the key opens its box at once.
#include "engine/inventory/drop_rule_tables.hpp"
#include "games/g2/g2_config.hpp"

namespace latchkey::g2 {
namespace {

const std::vector<engine::PartGroup> kPartGroups{
    {"zoom8", "zm8_mc", {"i1", "i2", "i3", "i4", "i5"}, "puzzle6"},
    {"zoom16", "zm16_mc", {"i7", "i8", "i12", "i13"}, "puzzle14"},
    {"zoom27", "zm27_mc", {"i14", "i15", "i21", "i22"}, "puzzle23"},
    {"zoom33", "zm33_mc", {"i23", "i24", "i25", "i26"}, "puzzle31"},
};

const std::vector<engine::SingleDrop> kSingleDrops{
    {"zoom13", "zm13_mc", "i10"},
};

}  // namespace

std::vector<engine::DropRule> g2DropRules() {
  std::vector<engine::DropRule> rules;
  for (const engine::PartGroup& group : kPartGroups) {
    std::vector<engine::DropRule> parts = engine::partDrops(group);
    rules.insert(rules.end(), parts.begin(), parts.end());
  }
  for (const engine::SingleDrop& drop : kSingleDrops) rules.push_back(engine::singleDrop(drop));
  return rules;
}

}  // namespace latchkey::g2
