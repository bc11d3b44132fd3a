/*
 * Looks up a clip's row and hands its values to the container, which runs the lock or click-move.
 * The start functions first let finishedOnStart settle a clip that is already done, and arm it
 * only if work remains.
 */
#include "engine/puzzles/lock_rules.hpp"

#include <algorithm>

#include "engine/scenes/scene_clip_actions.hpp"

namespace latchkey::engine {
namespace {

template <class Rule>
const Rule* ruleFor(const std::vector<Rule>& rules, const std::string& clip) {
  // The first row wins if two name the same clip.
  auto it = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) { return r.clip == clip; });
  return it == rules.end() ? nullptr : &*it;
}

}  // namespace

void armDialLock(GameContainer& game, const std::vector<DialLockRule>& rules,
                 const std::string& clip) {
  const DialLockRule* rule = ruleFor(rules, clip);
  Clip* lock = game.find(clip);
  if (!rule || !lock || rule->answer->empty()) return;
  // Entry 0 is no dial: {0, 4, 2, 7} makes three dials.
  int dials = static_cast<int>(rule->answer->size()) - 1;
  // The variable is read now, at arming; openLock stores this base plus one, so a 0 becomes 1 when
  // the lock opens.
  game.openLock(lock, dials, rule->variable, *rule->answer, rule->clueVariable, rule->label,
                rule->prefix, rule->sound, game.find("lock1"), game.var(rule->variable));
}

void armClickMove(GameContainer& game, const std::vector<ClickMoveRule>& rules,
                  const std::string& clip) {
  const ClickMoveRule* rule = ruleFor(rules, clip);
  Clip* target = game.find(clip);
  if (!rule || !target) return;
  game.Click_Movefun(target, rule->variable, rule->label, rule->sound, game.var(rule->variable));
}

void restLockButton(GameContainer& game) {
  // checkfun_open ignores touches unless this button is on frame 1.
  if (Clip* button = game.find("lock1")) button->gotoAndStop(1);
}

void startDialLockClip(GameContainer& game, const std::vector<DialLockRule>& rules,
                       const std::string& clip) {
  const DialLockRule* rule = ruleFor(rules, clip);
  if (rule && !finishedOnStart(game, clip, rule->variable)) armDialLock(game, rules, clip);
}

void startClickMoveClip(GameContainer& game, const std::vector<ClickMoveRule>& rules,
                        const std::string& clip) {
  const ClickMoveRule* rule = ruleFor(rules, clip);
  if (rule && !finishedOnStart(game, clip, rule->variable)) armClickMove(game, rules, clip);
}

}  // namespace latchkey::engine
