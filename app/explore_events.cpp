#include "app/explore_events.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/explore_session.hpp"
#include "engine/core/game_container.hpp"
#include "platform/stage/scroll_bar.hpp"
#include "platform/stage/touch_targets.hpp"

namespace latchkey {
namespace {

// How much less often than another target the home button is touched: often enough to
// visit every game, seldom enough to get far into each.
constexpr double kHomeWeight = 0.1;
constexpr double kNewTargetWeight = 4;
constexpr double kLongestWaitMs = 3000;

const Rect kStageRect{0, 0, Stage::kWidth, Stage::kHeight};

std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

std::string at(Point p) {
  return number(p.x) + " " + number(p.y);
}

// The point as written, when written that way it still lands on the target.
std::string atTarget(ExploreSession& session, const TouchTarget& target) {
  std::string written = at(target.point);
  Point back{std::strtod(number(target.point.x).c_str(), nullptr),
             std::strtod(number(target.point.y).c_str(), nullptr)};
  if (touchTargetAt(session.stage(), back) == target.clip.get()) return written;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g %.17g", target.point.x, target.point.y);
  return buffer;
}

// The script path of the clip, from the script root when the clip lies under it, else from
// the stage root; nothing when names do not lead back to this very clip.
std::optional<std::string> pathOf(ExploreSession& session, const Clip& clip) {
  const Clip* scriptRoot = &session.app().scriptRoot();
  const Clip* stageRoot = &session.stage().root();
  std::vector<const Clip*> chain;
  const Clip* top = &clip;
  for (; top && top != scriptRoot && top != stageRoot; top = top->parent()) chain.push_back(top);
  if (!top || chain.empty()) return std::nullopt;
  std::string path = top == stageRoot ? "/" : "";
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const std::string& name = (*it)->name();
    if (name.empty() || name.find_first_of(". \"#:/") != std::string::npos) return std::nullopt;
    path += (it == chain.rbegin() ? "" : ".") + name;
  }
  try {
    if (&session.runner().resolve(path) == &clip) return path;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string pathOrStage(ExploreSession& session, const Clip& clip) {
  return pathOf(session, clip).value_or("/");
}

std::string sceneOf(ExploreSession& session) {
  engine::GameContainer* game = session.app().openGame();
  if (!game) return "menu";
  return session.app().openModuleName().value_or("") + " " + game->gameMc->currentLabel();
}

// The thumb of the open game's scroll bar, when a player's touch would reach it now.
Clip* reachableThumb(ExploreSession& session) {
  engine::GameContainer* game = session.app().openGame();
  if (!game || !game->scrollBar || game->inputLocked() || !session.app().active()) return nullptr;
  Clip* thumb = game->scrollBar->art().child("thumb");
  if (!thumb || !thumb->visibleInTree()) return nullptr;
  Rect seen = thumb->visibleStageBounds();
  if (seen.empty() || !kStageRect.contains(seen.centre())) return nullptr;
  return touchTargetAt(session.stage(), seen.centre()) == thumb ? thumb : nullptr;
}

void collectShown(const Clip& clip, std::vector<const Clip*>& out) {
  if (!clip.visible() || clip.name() == "mcContent") return;
  Rect r = clip.visibleStageBounds();
  if (!r.empty() && kStageRect.contains(r.centre()) && !clip.name().empty()) out.push_back(&clip);
  for (const Clip::Ptr& c : clip.children()) collectShown(*c, out);
}

}  // namespace

double ExploreEvents::uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

std::string ExploreEvents::next(ExploreSession& session) {
  App& app = session.app();
  engine::GameContainer* game = app.openGame();
  double roll = uniform(0, 100);
  if (!app.active()) return roll < 40 ? "activate" : roll < 80 ? tap(session) : wait();
  // Opening the app again loads all its art anew, a thousand times the cost of a tap: once
  // in a few thousand events still opens it dozens of times in a long run.
  if (roll < 0.05) return "restart";
  if (roll < 1.05) return "deactivate";
  if (roll < 1.35) return "leave";
  if (!game) return roll < 75 ? tap(session) : wait();
  // Locked input takes no touch: mostly the player waits for the game.
  if (game->inputLocked() && roll < 60) return wait();
  if (roll < 55) return tap(session);
  if (roll < 75) return wait();
  if (roll < 85) return dragItem(session);
  if (roll < 95) return dragPiece(session);
  return scroll(session);
}

std::string ExploreEvents::tap(ExploreSession& session) {
  std::vector<TouchTarget> targets = touchTargets(session.stage());
  if (targets.empty()) return wait();
  // Targets not touched yet in this scene draw the player, as they would a person.
  std::string scene = sceneOf(session);
  std::vector<std::string> keys;
  std::vector<double> weights;
  for (const TouchTarget& t : targets) {
    std::optional<std::string> path = pathOf(session, *t.clip);
    keys.push_back(scene + " " + path.value_or(at(t.point)));
    double weight = touched_.count(keys.back()) ? 1 : kNewTargetWeight;
    weights.push_back(t.clip->name() == "home" ? kHomeWeight : weight);
  }
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  std::size_t chosen = pick(random_);
  const TouchTarget& target = targets[chosen];
  std::string path = pathOrStage(session, *target.clip);
  std::string point = atTarget(session, target);
  touched_.insert(keys[chosen]);
  return "tap " + path + " " + point;
}

std::string ExploreEvents::dragItem(ExploreSession& session) {
  engine::GameContainer* game = session.app().openGame();
  // From an item where the bar shows it now: scrolling the bar is an event of its own.
  std::vector<TouchTarget> items;
  for (TouchTarget& t : touchTargets(session.stage()))
    for (int k = 1; k <= game->slotCount(); ++k)
      if (t.clip.get() == game->slot(k) && game->placed[std::size_t(k)]) items.push_back(t);
  if (items.empty()) return tap(session);
  const TouchTarget& item = items[std::size_t(uniform(0, double(items.size())))];
  std::optional<std::string> from = pathOf(session, *item.clip);
  if (!from) return tap(session);

  // Half the time onto a target the scene's drop rules name, else onto anything that shows.
  std::vector<const Clip*> targets;
  std::string scene = game->currentScene();
  if (chance(0.5))
    for (const engine::DropRule& rule : game->config().dropRules)
      if (rule.scene == scene)
        if (Clip* target = game->find(rule.target); target && target->visibleInTree())
          targets.push_back(target);
  if (targets.empty()) collectShown(*game->gameMc, targets);
  if (targets.empty()) return tap(session);
  const Clip* target = targets[std::size_t(uniform(0, double(targets.size())))];
  Rect bounds = target->visibleStageBounds();
  if (bounds.empty() || !kStageRect.contains(bounds.centre())) return tap(session);
  return "drag " + *from + " " + atTarget(session, item) + " " + at(bounds.centre());
}

std::string ExploreEvents::dragPiece(ExploreSession& session) {
  std::vector<TouchTarget> targets = touchTargets(session.stage());
  std::vector<const TouchTarget*> pressable;
  for (const TouchTarget& t : targets)
    if (t.clip->hasListener(EventType::Press)) pressable.push_back(&t);
  if (pressable.empty()) return tap(session);
  const TouchTarget& from = *pressable[std::size_t(uniform(0, double(pressable.size())))];
  Point to = chance(0.5) ? targets[std::size_t(uniform(0, double(targets.size())))].point
                         : Point{uniform(0, Stage::kWidth - 1), uniform(0, Stage::kHeight - 1)};
  return "drag " + pathOrStage(session, *from.clip) + " " + atTarget(session, from) + " " + at(to);
}

std::string ExploreEvents::wait() {
  double roll = uniform(0, 1);
  double ms = roll < 0.4   ? uniform(0, 200)
              : roll < 0.8 ? uniform(200, 1000)
                           : uniform(1000, kLongestWaitMs);
  return "wait " + std::to_string(int(ms));
}

std::string ExploreEvents::scroll(ExploreSession& session) {
  if (!reachableThumb(session)) return tap(session);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.2f", uniform(0, 1));
  return std::string("scroll ") + buffer;
}

}  // namespace latchkey
