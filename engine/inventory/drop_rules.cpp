/*
 * Carries out the drop of a bar item on a target. A rule applies when its scene is showing, it
 * names the item, it still has a free flag, and its target is on frame 1 and overlaps the slot
 * clip. The item then leaves the bar and its flag is set, and the target opens at once, after its
 * whole group, or after the last of a set, depending on the rule's shape.
 */
#include "engine/inventory/drop_rules.hpp"

#include <algorithm>
#include <memory>

namespace latchkey::engine {
namespace {

constexpr double kPartDropOpensAfterMs = 10;
constexpr double kSetDropOpensAfterMs = 300;

bool names(const DropRule& rule, const std::string& identity) {
  return std::find(rule.items.begin(), rule.items.end(), identity) != rule.items.end();
}

// The flag a drop would set: the rule's own, or for a set the first still free.
int freeFlagIndex(const GameContainer& game, const DropRule& rule) {
  std::size_t count = rule.shape == DropRule::Shape::Set
                          ? rule.hitFlags.size()
                          : std::min<std::size_t>(1, rule.hitFlags.size());
  for (std::size_t i = 0; i < count; ++i)
    if (game.var(rule.hitFlags[i]) == 0) return int(i);
  // No free flag means the rule is spent, or has no flags at all. The caller skips it, which is
  // why the apply functions can index hitFlags without a check.
  return -1;
}

void takeFromBar(GameContainer& game, Clip& slotClip, int slotNumber) {
  slotClip.setVisible(false);
  game.placed[slotNumber] = false;
}

void showPart(Clip& target, const std::vector<std::string>& parts, std::size_t index) {
  if (index >= parts.size()) return;
  if (Clip* part = target.find(parts[index])) part->setVisible(true);
}

void openLater(GameContainer& game, Clip& target, double ms) {
  // The timer holds the target weakly: a clip destroyed before the delay ends is neither kept
  // alive nor touched.
  std::weak_ptr<Clip> opening = target.shared_from_this();
  game.services().scheduler.after(game.services().scope, ms, [opening] {
    if (Clip::Ptr clip = opening.lock()) clip->gotoAndPlay(2);
  });
}

void applySingle(GameContainer& game, const DropRule& rule, Clip& target, Clip& slotClip,
                 int slotNumber) {
  takeFromBar(game, slotClip, slotNumber);
  game.setVar(rule.hitFlags[0], 1);
  game.enablefalse();
  target.gotoAndPlay(2);
  if (rule.compacts) game.rearrange();
}

void applyPart(GameContainer& game, const DropRule& rule, Clip& target, Clip& slotClip,
               int slotNumber) {
  takeFromBar(game, slotClip, slotNumber);
  game.setVar(rule.hitFlags[0], 1);
  showPart(target, rule.parts, 0);
  game.rearrange();
  // This drop's own flag was set above, so it counts here. An empty group never completes, though
  // all_of alone would call it complete.
  bool complete = !rule.group.empty() &&
                  std::all_of(rule.group.begin(), rule.group.end(),
                              [&](const std::string& flag) { return game.var(flag) >= 1; });
  if (!complete) return;
  game.setVar(rule.completionVariable, 1);
  game.enablefalse();
  openLater(game, target, kPartDropOpensAfterMs);
}

void applySet(GameContainer& game, const DropRule& rule, Clip& target, Clip& slotClip,
              int slotNumber, std::size_t flagIndex) {
  takeFromBar(game, slotClip, slotNumber);
  game.setVar(rule.hitFlags[flagIndex], 1);
  showPart(target, rule.parts, flagIndex);
  game.rearrange();
  // Flags fill from the lowest index, so taking the last one means the earlier ones are set: with
  // three flags, the third drop has index 2 and opens the target.
  if (flagIndex + 1 == rule.hitFlags.size()) openLater(game, target, kSetDropOpensAfterMs);
}

}  // namespace

void applyDropRules(GameContainer& game, Clip& slotClip, const std::string& identity,
                    int slotNumber) {
  // The loop goes on after a rule applies, so later rules are tested against the flags and frames
  // the earlier ones left.
  for (const DropRule& rule : game.config().dropRules) {
    if (game.currentScene() != rule.scene || !names(rule, identity)) continue;
    int flagIndex = freeFlagIndex(game, rule);
    if (flagIndex < 0) continue;
    Clip* target = game.find(rule.target);
    // Opening plays the target from frame 2, so a target that has left frame 1 takes no more
    // drops.
    if (!target || target->currentFrame() != 1 || !target->overlaps(slotClip)) continue;
    switch (rule.shape) {
      case DropRule::Shape::Single:
        applySingle(game, rule, *target, slotClip, slotNumber);
        break;
      case DropRule::Shape::Part:
        applyPart(game, rule, *target, slotClip, slotNumber);
        break;
      case DropRule::Shape::Set:
        applySet(game, rule, *target, slotClip, slotNumber, std::size_t(flagIndex));
        break;
    }
  }
}

}  // namespace latchkey::engine
