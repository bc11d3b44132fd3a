// Where items are dropped in G1: part drops fill a target's parts one item at a time, single
// drops open their target at once. Part drops are tried first.
#include "engine/inventory/drop_rule_tables.hpp"
#include "games/g1/g1_config.hpp"

namespace latchkey::g1 {
namespace {

using engine::DropRule;
using engine::PartGroup;
using engine::SingleDrop;

const std::vector<PartGroup> kPartGroups{
    {"zoom12", "zm12_mc", {"i4", "i10", "i11"}, "puzzle12"},
    {"zoom21", "zm21_mc", {"i14", "i15", "i19"}, "puzzle20"},
    {"zoom25", "zm25_mc", {"i20", "i21", "i22", "i23"}, "puzzle24"},
    {"zoom36", "zm36_mc", {"i24", "i33", "i34"}, "puzzle35"},
    {"zoom39", "zm39_mc", {"i35", "i36", "i37"}, "puzzle45"},
};

const std::vector<SingleDrop> kSingleDrops{
    {"zoom2", "zm2_mc", "i1"},    {"zoom3", "zm3_mc", "i2"},    {"zoom27", "zm27_mc", "i25"},
    {"zoom29", "zm29_mc", "i27"}, {"zoom14", "zm14_mc", "i38"}, {"iner3", "in3_mc", "i13"},
    {"iner4", "in4_mc", "i17"},
};

}  // namespace

std::vector<DropRule> g1DropRules() {
  std::vector<DropRule> rules;
  for (const PartGroup& group : kPartGroups) {
    std::vector<DropRule> parts = engine::partDrops(group);
    rules.insert(rules.end(), parts.begin(), parts.end());
  }
  for (const SingleDrop& drop : kSingleDrops) rules.push_back(engine::singleDrop(drop));
  return rules;
}

}  // namespace latchkey::g1
