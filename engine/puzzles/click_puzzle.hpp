// Click puzzles: numbered buttons "q"1.."q"N inside a scene clip, to be pressed in one fixed
// order once a clue has been seen, while the scene's meter `loadMc1` shows how far the
// current try has got. A solved puzzle sets its variable, locks input and, after a short
// wait, plays its clip on to the end action that offers what it held.
//
// A game states its puzzles as rules and keeps each try in members named after the clip
// (`zm4_mccount`, `zm4_mcload`, `zm4_mcnum`); its own press handler and completion test,
// also named after the clip, call the steps here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/stage/events.hpp"

namespace latchkey::engine {

class GameContainer;

// One puzzle: buttons "q"1.."q"`buttons` of `clip`, taking presses once `enabledBy` is 1 or
// more; matching every entry of `answer` sets `variable` to 1 and plays the clip from
// `playFrom`.
struct ClickPuzzleRule {
  std::string clip;
  int buttons = 0;
  const std::vector<int>* answer = nullptr;  // button numbers by press; entry 0 is unused
  std::string enabledBy;
  std::string variable;
  int playFrom = 0;
  bool restButtonsOnStart = true;       // the start shows every button on frame 1
  bool lightPressedButton = true;       // a press shows its button on frame 2 for a while
  bool wrongPressRestsButtons = false;  // a wrong press shows every button on frame 1
};

// What one game's click puzzles share.
struct ClickPuzzleStyle {
  double pressedLookMs = 100;  // how long a pressed button shows frame 2
  double solvedDelayMs = 300;  // from the last right press to the clip's play
  bool handCursor = false;     // buttons show the pointing hand
};

// A puzzle bound to the game that plays it: its rule, the game's members that hold the try
// and the game's own press handler (its key keeps re-wiring idempotent) and completion test.
struct ClickPuzzle {
  const ClickPuzzleRule& rule;
  const ClickPuzzleStyle& style;
  int& count;  // position in the answer the next press must match; 1 at the start
  int& load;   // meter frame: 2 per right press
  int& num;    // the button pressed last
  HandlerKey listenKey;
  Handler listen;
  std::function<void()> check;
};

// The members of a game class `Game` that serve one rule, as a constant table entry.
template <class Game>
struct ClickPuzzleMembers {
  const ClickPuzzleRule& rule;
  int Game::*count;
  int Game::*load;
  int Game::*num;
  void (Game::*listen)(Event&);
  void (Game::*check)();

  ClickPuzzle in(Game& game, const ClickPuzzleStyle& style) const {
    return {rule,
            style,
            game.*count,
            game.*load,
            game.*num,
            HandlerKey::member(&game, listen),
            [&game, f = listen](Event& e) { (game.*f)(e); },
            [&game, f = check] { (game.*f)(); }};
  }
};

// On entering a puzzle's close-up its meter `loadMc1` shows full once `variable` is 1 or
// more, and empty before.
void showClickPuzzleMeter(GameContainer& game, const std::string& variable);
// Starts a try: position 1, meter 0, and the buttons take presses only with the clue seen.
void startClickPuzzle(GameContainer& game, const ClickPuzzle& puzzle);
// The start action of the puzzle's clip: a solved puzzle shows its last frame (its end
// action follows), an unsolved one starts a fresh try.
void startClickPuzzleClip(GameContainer& game, const ClickPuzzle& puzzle);
// A press on one of the buttons: a right one moves the meter on and runs the completion
// test, a wrong one sends the try back to its start (it is not the first press of a new try).
void pressClickPuzzle(GameContainer& game, const ClickPuzzle& puzzle, Event& e);
// Once every entry has been matched: the buttons go quiet, the variable becomes 1, input
// locks and the clip plays from its frame after the style's delay.
void checkClickPuzzle(GameContainer& game, const ClickPuzzle& puzzle);

}  // namespace latchkey::engine
