// Where items are dropped in G1: part drops fill a target's parts one item at a time, single
// drops open their target at once. Part drops are tried first.
#include "games/g1/g1_config.hpp"

namespace latchkey::g1 {
namespace {

using engine::DropRule;

struct PartGroup {
  std::string scene;
  std::string target;
  std::vector<std::string> items;  // item k fills part "i" k
  std::string completionVariable;
};

const std::vector<PartGroup> kPartGroups{
    {"zoom12", "zm12_mc", {"i4", "i10", "i11"}, "puzzle12"},
    {"zoom21", "zm21_mc", {"i14", "i15", "i19"}, "puzzle20"},
    {"zoom25", "zm25_mc", {"i20", "i21", "i22", "i23"}, "puzzle24"},
    {"zoom36", "zm36_mc", {"i24", "i33", "i34"}, "puzzle35"},
    {"zoom39", "zm39_mc", {"i35", "i36", "i37"}, "puzzle45"},
};

struct SingleDrop {
  std::string scene;
  std::string target;
  std::string item;
};

const std::vector<SingleDrop> kSingleDrops{
    {"zoom2", "zm2_mc", "i1"},    {"zoom3", "zm3_mc", "i2"},    {"zoom27", "zm27_mc", "i25"},
    {"zoom29", "zm29_mc", "i27"}, {"zoom14", "zm14_mc", "i38"}, {"iner3", "in3_mc", "i13"},
    {"iner4", "in4_mc", "i17"},
};

std::string hitFlag(const std::string& item) {
  return item + "_hit";
}

}  // namespace

std::vector<DropRule> g1DropRules() {
  std::vector<DropRule> rules;
  for (const PartGroup& group : kPartGroups) {
    std::vector<std::string> flags;
    for (const std::string& item : group.items) flags.push_back(hitFlag(item));
    for (std::size_t k = 0; k < group.items.size(); ++k) {
      DropRule rule;
      rule.shape = DropRule::Shape::Part;
      rule.scene = group.scene;
      rule.items = {group.items[k]};
      rule.hitFlags = {flags[k]};
      rule.target = group.target;
      rule.parts = {"i" + std::to_string(k + 1)};
      rule.group = flags;
      rule.completionVariable = group.completionVariable;
      rules.push_back(rule);
    }
  }
  for (const SingleDrop& drop : kSingleDrops) {
    DropRule rule;
    rule.scene = drop.scene;
    rule.items = {drop.item};
    rule.hitFlags = {hitFlag(drop.item)};
    rule.target = drop.target;
    rules.push_back(rule);
  }
  return rules;
}

}  // namespace latchkey::g1
