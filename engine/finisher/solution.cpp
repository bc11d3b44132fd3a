/*
 * Builds the entries of a solution table and words them for messages. Every builder goes through
 * stepOf, which fills the fields the kinds share, and then sets just the extra ones its kind uses,
 * so the others keep the defaults of SolutionStep. Names, items and orders go in as given, without
 * a check.
 */
#include "engine/finisher/solution.hpp"

#include <utility>

namespace latchkey::engine {

using Kind = SolutionStep::Kind;

namespace {

SolutionStep stepOf(Kind kind, std::string scene, std::string clip, Progress done) {
  SolutionStep step;
  step.kind = kind;
  step.scene = std::move(scene);
  step.clip = std::move(clip);
  step.done = std::move(done);
  return step;
}

}  // namespace

SolutionStep visit(std::string scene, Progress done) {
  return stepOf(Kind::Visit, std::move(scene), {}, std::move(done));
}

SolutionStep tap(std::string scene, std::string clip, Progress done) {
  return stepOf(Kind::Tap, std::move(scene), std::move(clip), std::move(done));
}

SolutionStep drag(std::string scene, int item, std::string target, Progress done) {
  SolutionStep step = stepOf(Kind::Drag, std::move(scene), std::move(target), std::move(done));
  step.item = item;
  return step;
}

SolutionStep dragAny(std::string scene, std::vector<int> items, std::string target, Progress done) {
  // The first item is read here, before the list is moved into `sequence`: items 4 and 10 give
  // item 4 and sequence 4, 10. An empty list gives item 0.
  SolutionStep step =
      drag(std::move(scene), items.empty() ? 0 : items.front(), std::move(target), std::move(done));
  step.sequence = std::move(items);
  return step;
}

SolutionStep dials(std::string scene, std::string lock, std::vector<int> answer, Progress done) {
  SolutionStep step = stepOf(Kind::Dials, std::move(scene), std::move(lock), std::move(done));
  step.sequence = std::move(answer);
  return step;
}

SolutionStep presses(std::string scene, std::string clip, std::vector<int> order, Progress done) {
  SolutionStep step = stepOf(Kind::Presses, std::move(scene), std::move(clip), std::move(done));
  step.sequence = std::move(order);
  return step;
}

SolutionStep skip(std::string scene, std::string via, Progress done) {
  SolutionStep step = stepOf(Kind::Skip, std::move(scene), {}, std::move(done));
  step.via = std::move(via);
  return step;
}

SolutionStep endIn(std::string scene) {
  // The default Progress names no variable, so an end step has no progress of its own that could
  // show it done.
  return stepOf(Kind::End, std::move(scene), {}, {});
}

std::string describe(const SolutionStep& step) {
  const std::string in = " in " + step.scene;
  switch (step.kind) {
    case Kind::Visit:
      return "visit " + step.scene;
    case Kind::Tap:
      return "tap " + step.clip + in;
    case Kind::Drag: {
      std::string items;
      // Only dragAny fills the sequence of a drag: 4 and 10 read "4 or 10". A plain drag leaves it
      // empty and falls back to `item`.
      for (int item : step.sequence) items += (items.empty() ? "" : " or ") + std::to_string(item);
      return "drag item " + (items.empty() ? std::to_string(step.item) : items) + " onto " +
             step.clip + in;
    }
    case Kind::Dials:
      return "open the dial lock " + step.clip + in;
    case Kind::Presses:
      return "press the buttons of " + step.clip + in;
    case Kind::Skip:
      return "skip the mini-puzzle" + in;
    case Kind::End:
      return "end play" + in;
  }
  // Reached only if `kind` holds a value outside the enum, as each case returns.
  return step.scene;
}

}  // namespace latchkey::engine
