/*
 * Binds actions to a clip's frames and supplies their common steps. Most start actions go through
 * finishedOnStart, which reads a saved variable and either jumps to the last frame, where the
 * bound end action takes over, or leaves the clip stopped for the caller to set up.
 */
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
  // A missing clip counts as finished, so callers skip their setup without a null check of their
  // own.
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
  // Each part rule covers one part, its first, so a target with three parts takes three rules and
  // the loop must visit them all.
  for (const DropRule& rule : game.config().dropRules)
    if (rule.shape == DropRule::Shape::Part && rule.target == target)
      if (Clip* part = clip->child(rule.parts.front()))
        part->setVisible(game.var(rule.hitFlags.front()) >= 1);
}

void startDropTarget(GameContainer& game, const std::string& target) {
  const std::vector<DropRule>& rules = game.config().dropRules;
  // Only the first rule for the target is read, so the shape and completion variable of a part
  // group come from its first row.
  auto rule = std::find_if(rules.begin(), rules.end(),
                           [&](const DropRule& r) { return r.target == target; });
  if (rule == rules.end()) return;
  switch (rule->shape) {
    case DropRule::Shape::Single:
      // The result is ignored because a single drop has no placed parts to show.
      finishedOnStart(game, target, rule->hitFlags.front());
      return;
    case DropRule::Shape::Part:
      if (!finishedOnStart(game, target, rule->completionVariable)) showPlacedParts(game, target);
      return;
    case DropRule::Shape::Set:
      // A set fills its flags in order: the last one set means the target is full.
      if (finishedOnStart(game, target, rule->hitFlags.back())) return;
      if (Clip* clip = game.find(target))
        for (std::size_t k = 0; k < rule->hitFlags.size() && k < rule->parts.size(); ++k)
          if (Clip* part = clip->child(rule->parts[k]))
            part->setVisible(game.var(rule->hitFlags[k]) >= 1);
      return;
  }
}

}  // namespace latchkey::engine
