/*
 * Chooses the one move that brings play nearer to the completion screen, reading the game's
 * variables and what a touch can reach on the stage, without touching anything itself. next()
 * clears covers and a held item first, then passes the title screens, then takes the first step
 * not yet done and either walks to its scene or acts on it. Each call starts from the live state,
 * so the caller makes the move, lets play settle and asks again. What the stage cannot tell, such
 * as ways found closed or a wait already spent, is kept in the caller's FinisherMemory.
 */
#include "engine/finisher/finisher_plan.hpp"

#include <algorithm>

#include "engine/core/game_container.hpp"
#include "engine/finisher/reachable_point.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::engine {
namespace {

using Kind = SolutionStep::Kind;
using Purpose = FinisherMove::Purpose;

constexpr const char* kCloseButton = "closeBtn";
constexpr const char* kLockButton = "lock1";

// What may cover play, the frame on which it does (0: whenever it shows) and what closes it.
struct Cover {
  const char* clip;
  int frame;
  const char* closer;
};
// The first entry that shows and whose closer can be touched is taken, so a panel lying under
// another waits its turn. Where clip and closer are the same, a touch on the open panel itself
// closes it.
constexpr Cover kCovers[] = {
    {"Fbmc", 0, "Fbmc.Cbtn"},      {"pauseMc", 2, "pauseMc.MC"},
    {"infrm_btn", 2, "infrm_btn"}, {"_soundmc", 0, "_soundmc._closeBtn"},
    {"hint_btn", 2, "hint_btn"},
};
// Kept out of kCovers because a Skip step needs this panel open: btn2 closes it here, while act()
// confirms with btn1.
constexpr Cover kSkipPanel{"mcSkip", 2, "mcSkip.btn2"};

bool covering(const GameContainer& game, const Cover& cover) {
  const Clip* clip = game.find(cover.clip);
  return clip && clip->visibleInTree() && (cover.frame == 0 || clip->currentFrame() == cover.frame);
}

// The first clip of that name under `root` that a touch reaches now.
const Clip* reachableNamed(const Stage& stage, const Clip& root, const std::string& name) {
  for (const Clip::Ptr& child : root.children()) {
    // A hidden clip hides all it holds, so its whole branch is passed over.
    if (!child->visible()) continue;
    // A clip of the right name that cannot be reached does not end the search; its children and
    // later siblings may hold another.
    if (child->name() == name && reachablePoint(stage, *child, true)) return child.get();
    if (const Clip* inner = reachableNamed(stage, *child, name)) return inner;
  }
  return nullptr;
}

// The dotted path from the timeline to the clip.
std::string pathFrom(const Clip& timeline, const Clip& clip) {
  std::string path;
  // Climbs from the clip and puts each parent's name in front: "c" becomes "b.c". The timeline's
  // own name is left out, since paths start below it.
  for (const Clip* at = &clip; at && at != &timeline; at = at->parent())
    path = path.empty() ? at->name() : at->name() + "." + path;
  return path;
}

bool reachable(GameContainer& game, const std::string& path, bool exact) {
  const Clip* clip = game.find(path);
  return clip && reachablePoint(game.services().stage, *clip, exact);
}

// The number is the frame the item's slot shows, not the slot's place in the bar.
std::string itemPath(int frame) {
  return "item:" + std::to_string(frame);
}

bool inBar(const GameContainer& game, int frame) {
  // Slots count from 1, and so does placed. The frame alone is not enough: it counts only while
  // placed says the slot is filled.
  for (int k = 1; k <= game.slotCount(); ++k)
    if (const Clip* slot = game.slot(k);
        slot && game.placed[std::size_t(k)] && slot->currentFrame() == frame)
      return true;
  return false;
}

}  // namespace

FinisherPlanner::FinisherPlanner(GameContainer& game) : game_(game), routes_(game.sceneRoutes()) {}

bool FinisherPlanner::finished() const {
  return game_.currentScene() == "cong";
}

// A level reached or passed counts: with level 2, a value of 3 is done. An End step is never done,
// so it stays current until the completion scene shows.
bool FinisherPlanner::done(const SolutionStep& step) const {
  return step.kind != Kind::End && game_.var(step.done.variable) >= step.done.level;
}

// Searches from the top of the table each time, so a variable that falls back makes its earlier
// step current again. Null means that all steps are done and the table has no End step.
const SolutionStep* FinisherPlanner::currentStep() const {
  for (const SolutionStep& step : game_.config().solution)
    if (!done(step)) return &step;
  return nullptr;
}

std::string FinisherPlanner::whereItStands() const {
  std::string text = "in scene \"" + game_.currentScene() + "\" with";
  bool any = false;
  // Variables still at 0 are left out, which keeps the failure message to what has been achieved,
  // as in "with a=2; items in the bar: 3 7".
  for (const std::string& name : game_.config().progressVariables)
    if (int value = game_.var(name); value != 0) {
      text += " " + name + "=" + std::to_string(value);
      any = true;
    }
  if (!any) text += " no progress";
  text += "; items in the bar:";
  bool items = false;
  for (int k = 1; k <= game_.slotCount(); ++k)
    if (const Clip* slot = game_.slot(k); slot && game_.placed[std::size_t(k)]) {
      text += " " + std::to_string(slot->currentFrame());
      items = true;
    }
  if (!items) text += " none";
  return text;
}

// The control stays empty here; walk() fills it in so that a way that led nowhere can be marked
// closed. The step is null on title screens, which serve no step.
FinisherMove FinisherPlanner::tapMove(const std::string& path, Purpose purpose,
                                      const SolutionStep* step) const {
  FinisherMove move;
  move.action = {FinisherAction::Kind::Tap, path, "", step ? describe(*step) : "", ""};
  move.purpose = purpose;
  move.step = step;
  return move;
}

FinisherMove FinisherPlanner::stuck(const SolutionStep& step, std::string reason) const {
  FinisherMove move;
  move.action = {FinisherAction::Kind::Stuck, "", "", describe(step), std::move(reason)};
  move.step = &step;
  return move;
}

bool FinisherPlanner::clearsSomething(FinisherMove& move, const SolutionStep* step) const {
  std::vector<Cover> covers(std::begin(kCovers), std::end(kCovers));
  // A skip panel the step means to confirm stays open.
  if (!step || step->kind != Kind::Skip) covers.push_back(kSkipPanel);
  // Closes one cover per call; the next call finds whatever still lies open.
  for (const Cover& cover : covers)
    if (covering(game_, cover) && reachable(game_, cover.closer, false)) {
      move = tapMove(cover.closer, Purpose::Clear, step);
      return true;
    }
  if (game_.clicked) {
    move = {};
    move.action = {FinisherAction::Kind::Release, "", "", step ? describe(*step) : "", ""};
    move.step = step;
    return true;
  }
  return false;
}

bool FinisherPlanner::passesTitleScreens(FinisherMove& move) const {
  const std::string scene = game_.currentScene();
  if (scene == "add" || scene == "game") {
    // With no awaited scene named, any change of scene ends the wait.
    move = {};
    move.purpose = Purpose::Await;
    return true;
  }
  if (scene == "start") {
    // The new-game prompt first, answered by going on with the saved game.
    for (const char* button :
         {"mc_Indication.btnContinue", "Titlecontinue", "btnContinue", "btnPlay"})
      if (reachable(game_, button, true)) {
        move = tapMove(button, Purpose::Clear, nullptr);
        return true;
      }
  }
  if (scene == "inst" && reachable(game_, "backbtn", true)) {
    move = tapMove("backbtn", Purpose::Clear, nullptr);
    return true;
  }
  return false;
}

FinisherMove FinisherPlanner::next(FinisherMemory& memory) const {
  if (finished()) return {};
  const SolutionStep* step = currentStep();
  FinisherMove move;
  // Covers come before all else, because a walk or an action would aim at clips lying beneath
  // them.
  if (clearsSomething(move, step) || passesTitleScreens(move)) return move;
  if (!step) {
    // A table without an end step: all is done, and play ends by itself.
    move.purpose = Purpose::AwaitEnd;
    return move;
  }
  const std::string scene = game_.currentScene();
  // The step's scene opens by itself from the via scene. With via "A" and scene "B", play walks to
  // A, then waits for B. If the wait passes and A still shows, awaited stays set, and the next
  // move leaves A so that entering it again can start the change.
  if (!step->via.empty() && scene != step->scene) {
    if (scene != step->via) return walk(*step, step->via, memory);
    if (memory.awaited) return walk(*step, "", memory);
    move.purpose = Purpose::Await;
    move.step = step;
    move.awaited = step->scene;
    move.action.step = describe(*step);
    return move;
  }
  if (scene != step->scene) return walk(*step, step->scene, memory);
  return act(*step, memory);
}

// A step towards `target`; an empty target means out of the scene shown, to come back afresh.
FinisherMove FinisherPlanner::walk(const SolutionStep& step, const std::string& target,
                                   FinisherMemory& memory) const {
  const std::string scene = game_.currentScene();
  const Purpose purpose = target.empty() ? Purpose::Leave : Purpose::Walk;
  FinisherMove move;
  // From an inspect view the close button is taken whatever the target; the next call plans on
  // from the scene it returns to.
  if (game_.isInspectView(scene)) {
    if (!reachable(game_, kCloseButton, true))
      return stuck(step, "the inspect view's closeBtn cannot be touched");
    move = tapMove(kCloseButton, purpose, &step);
    move.control = kCloseButton;
    return move;
  }
  // Inspect views open from items in the bar, not from hotspots, so the slot whose strName maps to
  // the target is tapped.
  if (game_.isInspectView(target)) {
    for (int k = 1; k <= game_.slotCount(); ++k) {
      const Clip* slot = game_.slot(k);
      if (!slot || !game_.placed[std::size_t(k)] || !slot->visible()) continue;
      auto view = game_.config().inspectItems.find(game_.strName[std::size_t(k)]);
      if (view == game_.config().inspectItems.end() || view->second != target) continue;
      move = tapMove(itemPath(slot->currentFrame()), purpose, &step);
      move.control = game_.strName[std::size_t(k)];
      return move;
    }
    return stuck(step, "no item in the bar opens " + target);
  }

  // The ways out that the stage offers now; the map's others are closed here.
  const Stage& stage = game_.services().stage;
  std::vector<SceneLink> usable;
  // Links carry only a clip's bare name; this keeps the full path a tap needs for each control
  // found on the stage.
  std::map<std::string, std::string> paths;
  for (const SceneLink& link : routes_.linksFrom(scene)) {
    // Where the back button leads depends on the play so far, so it is added below from backFrame
    // instead of from the map.
    if (link.control == SceneRoutes::kBackButton) continue;
    if (const Clip* clip = reachableNamed(stage, *game_.gameMc, link.control)) {
      usable.push_back(link);
      paths[link.control] = pathFrom(*game_.gameMc, *clip);
    } else {
      // The mark outlasts this call, so a later search is told of it too, until the finisher
      // clears the set for a new step or a second look.
      memory.closed.insert({scene, link.control});
    }
  }
  if (routes_.knows(game_.backFrame) && game_.backFrame != scene &&
      reachable(game_, SceneRoutes::kBackButton, true)) {
    usable.push_back({SceneRoutes::kBackButton, game_.backFrame});
    paths[SceneRoutes::kBackButton] = SceneRoutes::kBackButton;
  }
  std::optional<SceneLink> first;
  if (target.empty()) {
    // Out by the back button if there is one, else by the first way the stage offers.
    for (const SceneLink& link : usable)
      if (!first || link.control == SceneRoutes::kBackButton) first = link;
  } else {
    first = routes_.firstStep(scene, target, usable, memory.closed);
  }
  if (!first) {
    if (target.empty()) return stuck(step, "no way leads out of " + scene);
    std::string reason = "no way leads from " + scene + " to " + target;
    // Tells a missing route from a direct hotspot that exists but cannot be touched now: the
    // latter has a link but no entry in paths.
    for (const SceneLink& link : routes_.linksFrom(scene))
      if (link.scene == target && !paths.count(link.control))
        reason += " (its hotspot " + link.control + " is hidden or covered here)";
    return stuck(step, reason);
  }
  move = tapMove(paths[first->control], purpose, &step);
  move.control = first->control;
  return move;
}

FinisherMove FinisherPlanner::act(const SolutionStep& step, FinisherMemory& memory) const {
  FinisherMove move;
  switch (step.kind) {
    case Kind::Visit:
      // Entering the scene is itself the action, so a spent entry means going out and in again.
      // The move returned keeps its default Wait: the finisher just lets play settle, then checks
      // the progress.
      if (!memory.enteredAfresh) return walk(step, "", memory);
      move.purpose = Purpose::Try;
      move.step = &step;
      move.action.step = describe(step);
      return move;
    case Kind::Tap:
      return tapMove(step.clip, Purpose::Try, &step);
    case Kind::Drag: {
      // Of a sequence, the first item still in the bar is dragged: with 4, 5, 6 and 4 already
      // gone, that is 5.
      std::vector<int> items = step.sequence.empty() ? std::vector<int>{step.item} : step.sequence;
      auto held = std::find_if(items.begin(), items.end(), [&](int k) { return inBar(game_, k); });
      if (held == items.end())
        return stuck(step, (items.size() == 1 ? "item " + std::to_string(step.item) + " is not"
                                              : std::string("none of the items is")) +
                               " in the inventory bar");
      move.action = {FinisherAction::Kind::Drag, itemPath(*held), step.clip, describe(step), ""};
      move.purpose = Purpose::Try;
      move.step = &step;
      return move;
    }
    case Kind::Dials: {
      const Clip* lock = game_.find(step.clip);
      if (!lock) return stuck(step, "the scene shows no " + step.clip);
      // Taps the first dial not yet on its number, one tap per call. For 3, 1 with q1 on 2 and q2
      // on 1, q1 is tapped until it shows 3, then the lock. Dial taps are Part moves, so only the
      // lock's tap counts as a try.
      for (std::size_t k = 1; k <= step.sequence.size(); ++k) {
        const std::string name = "q" + std::to_string(k);
        const Clip* dial = lock->child(name);
        if (!dial) return stuck(step, step.clip + " has no dial " + name);
        if (dial->currentFrame() != step.sequence[k - 1])
          return tapMove(step.clip + "." + name, Purpose::Part, &step);
      }
      return tapMove(kLockButton, Purpose::Try, &step);
    }
    case Kind::Presses: {
      // A try half made cannot be read from the stage: a fresh entry starts a fresh try.
      if (!memory.enteredAfresh) return walk(step, "", memory);
      if (step.sequence.empty()) return stuck(step, "the table gives no press order");
      auto button = [&](int n) { return step.clip + ".q" + std::to_string(n); };
      // The whole order goes into one move, so no planning comes between presses: 2, 3, 1 taps q2
      // and puts q3 and q1 in more.
      move = tapMove(button(step.sequence.front()), Purpose::Try, &step);
      for (std::size_t i = 1; i < step.sequence.size(); ++i)
        move.more.push_back(button(step.sequence[i]));
      return move;
    }
    case Kind::Skip:
      // Takes two calls: skip_btn opens the panel, then btn1 confirms it.
      if (covering(game_, kSkipPanel)) return tapMove("mcSkip.btn1", Purpose::Try, &step);
      return tapMove("skip_btn", Purpose::Part, &step);
    case Kind::End:
      // A wait that passed without the end showing is followed by leaving the scene, to come back
      // and wait again.
      if (memory.awaited) return walk(step, "", memory);
      move.purpose = Purpose::AwaitEnd;
      move.step = &step;
      move.action.step = describe(step);
      return move;
  }
  return stuck(step, "the step has no known kind");
}

std::optional<FinisherAction> nextFinisherAction(GameContainer& game) {
  FinisherPlanner planner(game);
  if (planner.finished()) return std::nullopt;
  FinisherMemory memory;
  // With no history to go by, the entry is taken as fresh; otherwise a Visit or Presses step in
  // its own scene would answer with a way out. Only the first tap of a press order is returned.
  memory.enteredAfresh = true;
  return planner.next(memory).action;
}

}  // namespace latchkey::engine
