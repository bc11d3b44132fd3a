#include "engine/scenes/scene_clip_actions.hpp"

#include <algorithm>

namespace latchkey::engine {

void bindClipFrames(GameContainer& game, const std::string& name, std::function<void()> start,
                    std::function<void()> end, int waitFrame, std::function<void()> wait) {
  Clip* clip = game.find(name);
  if (!clip) return;
  if (start) clip->setFrameAction(1, std::move(start));
  if (wait && waitFrame > 0) clip->setFrameAction(waitFrame, std::move(wait));
  if (end) clip->setFrameAction(clip->totalFrames(), std::move(end));
}

bool finishedOnStart(GameContainer& game, const std::string& name, const std::string& variable) {
  Clip* clip = game.find(name);
  if (!clip) return true;
  clip->stop();
  if (game.var(variable) < 1) return false;
  clip->gotoAndStop(clip->totalFrames());
  return true;
}

void finishClip(GameContainer& game, const std::string& name) {
  if (Clip* clip = game.find(name)) clip->stop();
  game.enabletrue();
}

void showPlacedParts(GameContainer& game, const std::string& target) {
  Clip* clip = game.find(target);
  if (!clip) return;
  for (const DropRule& rule : game.config().dropRules)
    if (rule.shape == DropRule::Shape::Part && rule.target == target)
      if (Clip* part = clip->child(rule.parts.front()))
        part->setVisible(game.var(rule.hitFlags.front()) >= 1);
}

void startDropTarget(GameContainer& game, const std::string& target) {
  const std::vector<DropRule>& rules = game.config().dropRules;
  auto rule = std::find_if(rules.begin(), rules.end(), [&](const DropRule& r) {
    return r.target == target && r.shape != DropRule::Shape::Set;
  });
  if (rule == rules.end()) return;
  if (rule->shape == DropRule::Shape::Single) {
    finishedOnStart(game, target, rule->hitFlags.front());
    return;
  }
  if (!finishedOnStart(game, target, rule->completionVariable)) showPlacedParts(game, target);
}

}  // namespace latchkey::engine
