#include "engine/finisher/finisher.hpp"

#include <functional>

#include "engine/core/game_container.hpp"
#include "engine/finisher/finisher_plan.hpp"
#include "engine/finisher/reachable_point.hpp"
#include "platform/script/pointer_gestures.hpp"
#include "platform/script/script_line.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::engine {
namespace {

using Purpose = FinisherMove::Purpose;
using ActionKind = FinisherAction::Kind;

// How long a player looks after each move before the next, as the walkthroughs do.
constexpr double kLookMs = 100;
// The longest any animation of the games keeps input locked.
constexpr double kLockedLimitMs = 15000;
// An object shows, or a target comes to rest, once its clip's animation has played.
constexpr double kAppearLimitMs = 6000;
// A scene that leads on by itself: the intro, a close-up that opens its mini-puzzle.
constexpr double kSceneLimitMs = 8000;
// From the last step to the completion screen.
constexpr double kEndLimitMs = 15000;
// Far more moves than any game needs from its start; reaching it means going round in circles.
constexpr int kMoveLimit = 6000;
// A step's action tried this often (leaving and coming back between tries) is not going to work.
constexpr int kTries = 3;

std::string valueText(const GameContainer& game, const Progress& progress) {
  return progress.variable + " is " + std::to_string(game.var(progress.variable)) + ", not " +
         std::to_string(progress.level);
}

class FinishRun {
 public:
  FinishRun(ScriptRunner& runner, GameContainer& game, const FinishHooks& hooks)
      : runner_(runner), game_(game), hooks_(hooks), planner_(game) {}

  void run() {
    checkTable();
    for (int moves = 0; moves < kMoveLimit; ++moves) {
      settle();
      if (planner_.finished()) return;
      const SolutionStep* step = planner_.currentStep();
      if (step != step_) {
        step_ = step;
        tries_ = 0;
        memory_.closed.clear();
      }
      FinisherMove move = planner_.next(memory_);
      if (move.action.kind == ActionKind::Stuck) {
        // Something from outside may have covered the way just now: look once more.
        if (lookedAgain_) fail(move.action.reason);
        lookedAgain_ = true;
        memory_.closed.clear();
        continue;
      }
      lookedAgain_ = false;
      make(move);
    }
    fail("no end after " + std::to_string(kMoveLimit) + " moves");
  }

 private:
  void checkTable() const {
    if (game_.config().solution.empty()) throw ScriptFailure("the game has no solution table");
    for (const SolutionStep& step : game_.config().solution)
      if (step.kind != SolutionStep::Kind::End && !game_.hasVar(step.done.variable))
        throw ScriptFailure("the game's solution marks \"" + describe(step) + "\" done by \"" +
                            step.done.variable + "\", which is no progress variable of the game");
  }

  [[noreturn]] void fail(const std::string& reason) const {
    std::string what = step_ ? "cannot " + describe(*step_) : "cannot go on";
    throw ScriptFailure(what + ": " + reason + "; " + planner_.whereItStands());
  }

  void clearOutside() {
    for (int i = 0; i < 3 && hooks_.clearOutside && hooks_.clearOutside(runner_); ++i) {
    }
  }

  // Runs the clock frame by frame for up to `ms`, until `until` holds; says whether it did.
  bool runFor(double ms, const std::function<bool()>& until) {
    Scheduler& clock = runner_.scheduler();
    const Micros end = clock.now() + Micros(ms * 1000);
    while (!until()) {
      if (clock.now() >= end) return false;
      runOneFrame(clock);
    }
    return true;
  }

  void settle() {
    clearOutside();
    runFor(kLookMs, [] { return false; });
    if (!runFor(kLockedLimitMs, [this] { return !game_.inputLocked(); }))
      fail("input stays locked for " + std::to_string(int(kLockedLimitMs / 1000)) + " s");
    // What came up meanwhile (an ad, the pause panel) goes before the next look at the stage.
    clearOutside();
  }

  Clip* resolve(const std::string& path) const {
    if (path.rfind("item:", 0) == 0) {
      try {
        return &runner_.resolve(path);
      } catch (const ScriptFailure&) {
        return nullptr;
      }
    }
    return game_.find(path);
  }

  // A point where a touch reaches the clip, waiting while an animation covers or hides it.
  Point pointFor(const std::string& path, bool exact) {
    if (path.rfind("item:", 0) == 0) {
      try {
        runner_.prepareTouch(path);
      } catch (const ScriptFailure& e) {
        fail(e.what());
      }
    }
    std::optional<Point> point;
    runFor(kAppearLimitMs, [&] {
      Clip* clip = resolve(path);
      point = clip ? reachablePoint(runner_.stage(), *clip, exact) : std::nullopt;
      if (!point) clearOutside();
      return point.has_value();
    });
    if (point) return *point;
    const Clip* clip = resolve(path);
    if (!clip) fail("the scene shows no " + path);
    if (!clip->visibleInTree()) fail(path + " stays hidden");
    fail(path + " cannot be touched: something covers it");
  }

  // Where a dragged item is let go over a target, which need not take touches itself.
  Point dropPoint(const std::string& path) {
    Clip* clip = nullptr;
    runFor(kAppearLimitMs, [&] {
      clip = game_.find(path);
      return clip && clip->visibleInTree();
    });
    if (!clip) fail("the scene shows no " + path);
    if (!clip->visibleInTree()) fail(path + " stays hidden");
    Rect seen = clip->visibleStageBounds();
    if (seen.empty()) seen = clip->stageBounds();
    Point p = seen.centre();
    return {std::clamp(p.x, 0.0, Stage::kWidth - 1), std::clamp(p.y, 0.0, Stage::kHeight - 1)};
  }

  void tapAt(Point p) {
    Stage& stage = runner_.stage();
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }

  void act(const FinisherMove& move) {
    const bool exact = move.purpose == Purpose::Walk || move.purpose == Purpose::Leave;
    switch (move.action.kind) {
      case ActionKind::Tap:
        tapAt(pointFor(move.action.path, exact));
        for (const std::string& path : move.more) {
          runOneFrame(runner_.scheduler());
          tapAt(pointFor(path, exact));
        }
        break;
      case ActionKind::Drag: {
        Point from = pointFor(move.action.path, true);
        dragPointer(runner_, from, dropPoint(move.action.to));
        break;
      }
      case ActionKind::Release:
        runner_.stage().pointerUp(runner_.stage().pointer());
        break;
      case ActionKind::Wait:
      case ActionKind::Stuck:
        break;
    }
  }

  void make(const FinisherMove& move) {
    const std::string before = game_.currentScene();
    act(move);
    switch (move.purpose) {
      case Purpose::Await:
        runFor(kSceneLimitMs, [&] {
          std::string now = game_.currentScene();
          return move.awaited.empty() ? now != before : now == move.awaited;
        });
        memory_.awaited = true;
        break;
      case Purpose::AwaitEnd:
        runFor(kEndLimitMs, [this] { return planner_.finished(); });
        memory_.awaited = true;
        if (!planner_.finished() && ++tries_ >= kTries) fail("play does not end there");
        break;
      default:
        settle();
        break;
    }
    const std::string after = game_.currentScene();
    if (after != before) {
      memory_.awaited = false;
      memory_.enteredAfresh = move.purpose == Purpose::Walk;
    } else if (move.purpose == Purpose::Walk || move.purpose == Purpose::Leave) {
      memory_.closed.insert({before, move.control});
    }
    if (move.purpose == Purpose::Try && move.step && !planner_.done(*move.step)) {
      memory_.enteredAfresh = false;
      if (++tries_ >= kTries) fail("it does not take: " + valueText(game_, move.step->done));
    }
  }

  ScriptRunner& runner_;
  GameContainer& game_;
  const FinishHooks& hooks_;
  FinisherPlanner planner_;
  FinisherMemory memory_;
  const SolutionStep* step_ = nullptr;
  int tries_ = 0;
  bool lookedAgain_ = false;
};

}  // namespace

void finishGame(ScriptRunner& runner, GameContainer& game, const FinishHooks& hooks) {
  FinishRun(runner, game, hooks).run();
}

}  // namespace latchkey::engine
