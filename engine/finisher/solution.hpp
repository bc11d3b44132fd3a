// A game's solution written as data: the steps that take play from its first room to the
// completion screen, in order, each with the progress that shows it done. Play is finished
// from wherever it stands by doing, again and again, the first step not yet done; a step
// done already (or made unnecessary by later progress) is passed over.
//
// A step names the scene it is done in and what a player does there; finding the way to
// that scene is the finisher's business, not the table's.
#pragma once

#include <string>
#include <vector>

namespace latchkey::engine {

// Reached once the progress variable holds the level or more.
struct Progress {
  std::string variable;
  int level = 1;
};

struct SolutionStep {
  enum class Kind {
    Visit,    // being in the scene is the step (a clue seen, a view counted as seen)
    Tap,      // touch `clip` once: an object, a click-move, a clip that opens when touched
    Drag,     // drag `item` (or the first of `sequence` in the bar) onto `clip`
    Dials,    // turn dial k of `clip` ("q" k) to frame `sequence`[k - 1], then touch "lock1"
    Presses,  // from a fresh try, press the buttons "q" n of `clip` in the order `sequence`
    Skip,     // skip the mini-puzzle the scene shows, confirming in its skip panel
    End,      // play ends in this scene: wait there for the completion screen
  };
  Kind kind = Kind::Visit;
  std::string scene;
  std::string clip;  // a dotted path from the game timeline
  int item = 0;
  std::vector<int> sequence;
  Progress done;
  // For a scene that no hotspot opens (a mini-puzzle): the scene that leads into it by itself.
  std::string via;
};

using Solution = std::vector<SolutionStep>;

SolutionStep visit(std::string scene, Progress done);
SolutionStep tap(std::string scene, std::string clip, Progress done);
SolutionStep drag(std::string scene, int item, std::string target, Progress done);
// Any one of the items will do: a target whose sockets take the items of a set in any order.
SolutionStep dragAny(std::string scene, std::vector<int> items, std::string target, Progress done);
SolutionStep dials(std::string scene, std::string lock, std::vector<int> answer, Progress done);
SolutionStep presses(std::string scene, std::string clip, std::vector<int> order, Progress done);
SolutionStep skip(std::string scene, std::string via, Progress done);
SolutionStep endIn(std::string scene);

// How the step reads in a message: "drag item 13 onto in3_mc in iner3".
std::string describe(const SolutionStep& step);

}  // namespace latchkey::engine
