// The finisher's choice of its next move, from the game's state and what the finisher
// remembers of its own run (ways found closed, whether it entered the scene itself). Choosing
// does nothing to the game; the runner (finisher.cpp) makes the move and says what followed.
#pragma once

#include <string>
#include <vector>

#include "engine/finisher/finisher.hpp"
#include "engine/finisher/solution.hpp"
#include "engine/navigation/scene_routes.hpp"

namespace latchkey::engine {

class GameContainer;

struct FinisherMove {
  // What the move is for, beyond its action.
  enum class Purpose {
    Clear,     // closes a panel, lets go of an item, passes a title screen
    Walk,      // a step towards the step's scene
    Leave,     // out of the step's scene, to come back to it afresh
    Part,      // part of the step that does not finish it (one turn of a dial)
    Try,       // the step's action: afterwards the step should be done
    Await,     // the step's scene leads on by itself: wait for `awaited`
    AwaitEnd,  // play ends by itself here: wait for the completion screen
  };
  FinisherAction action;
  Purpose purpose = Purpose::Clear;
  const SolutionStep* step = nullptr;
  std::vector<std::string> more;  // Try: further taps of the same gesture (a press order)
  std::string awaited;            // Await: the scene
  std::string control;            // Walk: the name of the control touched
};

// What the planner remembers between moves of one run.
struct FinisherMemory {
  SceneRoutes::Closed closed;
  bool enteredAfresh = false;  // the finisher itself entered the scene shown
  bool awaited = false;        // it has waited in this scene for what comes by itself
};

class FinisherPlanner {
 public:
  explicit FinisherPlanner(GameContainer& game);

  // The next move; a null step with a Wait action and no purpose beyond Clear means the
  // completion screen shows and nothing is left.
  FinisherMove next(FinisherMemory& memory) const;
  bool finished() const;
  // The first step of the table not yet done (the end step once all are), or null.
  const SolutionStep* currentStep() const;
  bool done(const SolutionStep& step) const;

  // "in scene "main2" with puzzle1=1 puzzle5=1; items in the bar: 4 10"
  std::string whereItStands() const;

 private:
  bool clearsSomething(FinisherMove& move, const SolutionStep* step) const;
  bool passesTitleScreens(FinisherMove& move) const;
  FinisherMove walk(const SolutionStep& step, const std::string& target,
                    FinisherMemory& memory) const;
  FinisherMove act(const SolutionStep& step, FinisherMemory& memory) const;
  FinisherMove tapMove(const std::string& path, FinisherMove::Purpose purpose,
                       const SolutionStep* step) const;
  FinisherMove stuck(const SolutionStep& step, std::string reason) const;

  GameContainer& game_;
  const SceneRoutes& routes_;
};

}  // namespace latchkey::engine
