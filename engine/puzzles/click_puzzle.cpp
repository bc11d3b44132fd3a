/*
 * Runs a press-in-order puzzle on the buttons of one clip. A start resets the try and wires the
 * buttons; each press is compared with the next answer entry, and a right one calls the game's
 * completion test, which is meant to lead back to checkClickPuzzle. The try lives in the game's
 * own members, reached through the references in ClickPuzzle, so it outlasts any single call here.
 */
#include "engine/puzzles/click_puzzle.hpp"

#include <cstdlib>
#include <memory>

#include "engine/core/game_container.hpp"
#include "engine/scenes/scene_clip_actions.hpp"

namespace latchkey::engine {
namespace {

constexpr int kMeterStepFrames = 2;

Clip* button(Clip& clip, int n) {
  return clip.child("q" + std::to_string(n));
}

// The number in a button's name "q" n.
int buttonNumber(const Clip& button) {
  const std::string& name = button.name();
  // "q12" gives 12; a lone "q" gives 0, which is no button's number.
  return name.size() > 1 ? std::atoi(name.c_str() + 1) : 0;
}

void restButtons(Clip& clip, int buttons) {
  for (int n = 1; n <= buttons; ++n)
    if (Clip* b = button(clip, n)) b->gotoAndStop(1);
}

}  // namespace

void showClickPuzzleMeter(GameContainer& game, const std::string& variable) {
  if (Clip* meter = game.find("loadMc1"))
    meter->gotoAndStop(game.var(variable) >= 1 ? meter->totalFrames() : 1);
}

void startClickPuzzle(GameContainer& game, const ClickPuzzle& puzzle) {
  Clip* clip = game.find(puzzle.rule.clip);
  if (!clip) return;
  puzzle.count = 1;
  puzzle.load = 0;
  bool enabled = game.var(puzzle.rule.enabledBy) >= 1;
  for (int n = 1; n <= puzzle.rule.buttons; ++n) {
    Clip* b = button(*clip, n);
    if (!b) continue;
    if (puzzle.rule.restButtonsOnStart) b->gotoAndStop(1);
    if (puzzle.style.handCursor) b->setHandCursor(true);
    // The buttons may still be wired from an earlier start, so the other branch removes the
    // handler under the same key.
    if (enabled)
      b->on(EventType::Press, puzzle.listenKey, puzzle.listen);
    else
      b->off(EventType::Press, puzzle.listenKey);
  }
}

void startClickPuzzleClip(GameContainer& game, const ClickPuzzle& puzzle) {
  if (!finishedOnStart(game, puzzle.rule.clip, puzzle.rule.variable))
    startClickPuzzle(game, puzzle);
}

void pressClickPuzzle(GameContainer& game, const ClickPuzzle& puzzle, Event& e) {
  Clip* pressed = e.currentTarget;
  int n = buttonNumber(*pressed);
  puzzle.num = n;
  if (puzzle.rule.lightPressedButton) {
    pressed->gotoAndStop(2);
    // The player may leave the scene before the button comes back up; then nothing is left to do.
    std::weak_ptr<Clip> weak = pressed->weak_from_this();
    game.services().scheduler.after(game.services().scope, puzzle.style.pressedLookMs, [weak] {
      if (Clip::Ptr b = weak.lock()) b->gotoAndStop(1);
    });
  }
  Clip* meter = game.find("loadMc1");
  const std::vector<int>& answer = *puzzle.rule.answer;
  // Entry 0 is skipped because count starts at 1. With the answer {0, 3, 1, 2}, presses 3, 1, 2
  // take count from 1 to 4 and the meter to frames 2, 4 and 6; the size test stops a further press
  // from reading past the end.
  if (puzzle.count < int(answer.size()) && n == answer[puzzle.count]) {
    ++puzzle.count;
    puzzle.load += kMeterStepFrames;
    if (meter) meter->gotoAndStop(puzzle.load);
    puzzle.check();
    return;
  }
  puzzle.count = 1;
  puzzle.load = 0;
  if (meter) meter->gotoAndStop(1);
  if (puzzle.rule.wrongPressRestsButtons)
    if (Clip* clip = game.find(puzzle.rule.clip)) restButtons(*clip, puzzle.rule.buttons);
}

void checkClickPuzzle(GameContainer& game, const ClickPuzzle& puzzle) {
  // Count equals the size, entry 0 included, only after the last entry has matched.
  if (puzzle.count != int(puzzle.rule.answer->size())) return;
  Clip* clip = game.find(puzzle.rule.clip);
  if (!clip) return;
  for (int n = 1; n <= puzzle.rule.buttons; ++n)
    if (Clip* b = button(*clip, n)) b->off(EventType::Press, puzzle.listenKey);
  // Set before the delay, so a player who leaves during it finds the clip finished on return.
  game.setVar(puzzle.rule.variable, 1);
  game.enablefalse();
  std::weak_ptr<Clip> weak = clip->weak_from_this();
  game.services().scheduler.after(game.services().scope, puzzle.style.solvedDelayMs,
                                  [weak, from = puzzle.rule.playFrom] {
                                    if (Clip::Ptr c = weak.lock()) c->gotoAndPlay(from);
                                  });
}

}  // namespace latchkey::engine
