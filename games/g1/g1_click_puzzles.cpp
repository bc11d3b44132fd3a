// The three click puzzles: numbered buttons pressed in one fixed order, with the meter
// `loadMc1` of the close-up showing how far the current try has got. Their buttons only
// take presses once the clue in an inspect view has been looked at.
#include <algorithm>
#include <memory>

#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey::g1 {

const std::vector<int> zm4_mcfrmarr{0, 3, 2, 4, 5, 6, 1};
const std::vector<int> zm20_mcfrmarr{0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 4, 5, 5, 5, 5, 5};
const std::vector<int> zm34_mcfrmarr{0, 3, 5, 2, 1, 4};

const std::vector<ClickPuzzleRule>& g1ClickPuzzles() {
  static const std::vector<ClickPuzzleRule> puzzles{
      {"zm4_mc", 6, &zm4_mcfrmarr, "puzzle49", "puzzle4", 4},
      {"zm20_mc", 5, &zm20_mcfrmarr, "puzzle52", "puzzle19", 19},
      {"zm34_mc", 5, &zm34_mcfrmarr, "puzzle53", "puzzle33", 33},
  };
  return puzzles;
}

// A rule with the members that hold its try and handle its presses.
struct ClickPuzzle {
  const ClickPuzzleRule& rule;
  int G1Game::*count;
  int G1Game::*load;
  int G1Game::*num;
  void (G1Game::*listen)(Event&);
  void (G1Game::*check)();
};

namespace {

constexpr double kPressedLookMs = 100;
constexpr double kSolvedAnimationDelayMs = 300;
constexpr int kMeterStepFrames = 2;

const ClickPuzzle kZm4{g1ClickPuzzles()[0], &G1Game::zm4_mccount,      &G1Game::zm4_mcload,
                       &G1Game::zm4_mcnum,  &G1Game::zm4_mclistenfun1, &G1Game::zm4_mccheckans1};
const ClickPuzzle kZm20{g1ClickPuzzles()[1], &G1Game::zm20_mccount,      &G1Game::zm20_mcload,
                        &G1Game::zm20_mcnum, &G1Game::zm20_mclistenfun1, &G1Game::zm20_mccheckans1};
const ClickPuzzle kZm34{g1ClickPuzzles()[2], &G1Game::zm34_mccount,      &G1Game::zm34_mcload,
                        &G1Game::zm34_mcnum, &G1Game::zm34_mclistenfun1, &G1Game::zm34_mccheckans1};

Clip* button(Clip& clip, int n) {
  return clip.child("q" + std::to_string(n));
}

// The number in a button's name "q" n.
int buttonNumber(const Clip& button) {
  const std::string& name = button.name();
  return name.size() > 1 ? std::atoi(name.c_str() + 1) : 0;
}

}  // namespace

void G1Game::startClickPuzzle(const ClickPuzzle& puzzle) {
  Clip* clip = find(puzzle.rule.clip);
  if (!clip) return;
  this->*puzzle.count = 1;
  this->*puzzle.load = 0;
  bool enabled = var(puzzle.rule.enabledBy) >= 1;
  for (int n = 1; n <= puzzle.rule.buttons; ++n) {
    Clip* b = button(*clip, n);
    if (!b) continue;
    b->gotoAndStop(1);
    b->setHandCursor(true);
    if (enabled)
      b->on(EventType::Press, this, puzzle.listen);
    else
      b->off(EventType::Press, this, puzzle.listen);
  }
}

void G1Game::pressClickPuzzle(const ClickPuzzle& puzzle, Event& e) {
  Clip* pressed = e.currentTarget;
  int n = buttonNumber(*pressed);
  this->*puzzle.num = n;
  pressed->gotoAndStop(2);
  std::weak_ptr<Clip> weak = pressed->weak_from_this();
  services().scheduler.after(services().scope, kPressedLookMs, [weak] {
    if (Clip::Ptr b = weak.lock()) b->gotoAndStop(1);
  });
  Clip* meter = find("loadMc1");
  int& count = this->*puzzle.count;
  int& load = this->*puzzle.load;
  const std::vector<int>& answer = *puzzle.rule.answer;
  if (count < int(answer.size()) && n == answer[count]) {
    ++count;
    load += kMeterStepFrames;
    if (meter) meter->gotoAndStop(load);
    (this->*puzzle.check)();
  } else {
    count = 1;
    load = 0;
    if (meter) meter->gotoAndStop(1);
  }
}

void G1Game::checkClickPuzzle(const ClickPuzzle& puzzle) {
  if (this->*puzzle.count != int(puzzle.rule.answer->size())) return;
  Clip* clip = find(puzzle.rule.clip);
  if (!clip) return;
  for (int n = 1; n <= puzzle.rule.buttons; ++n)
    if (Clip* b = button(*clip, n)) b->off(EventType::Press, this, puzzle.listen);
  setVar(puzzle.rule.variable, 1);
  enablefalse();
  std::weak_ptr<Clip> weak = clip->weak_from_this();
  services().scheduler.after(services().scope, kSolvedAnimationDelayMs,
                             [weak, from = puzzle.rule.playFrom] {
                               if (Clip::Ptr c = weak.lock()) c->gotoAndPlay(from);
                             });
}

void G1Game::startzm4_mc() {
  if (!finishedOnStart("zm4_mc", "puzzle4")) startClickPuzzle(kZm4);
}

void G1Game::startzm20_mc() {
  if (!finishedOnStart("zm20_mc", "puzzle19")) startClickPuzzle(kZm20);
}

void G1Game::startzm34_mc() {
  if (!finishedOnStart("zm34_mc", "puzzle33")) startClickPuzzle(kZm34);
}

void G1Game::zm4_mclistenfun1(Event& e) {
  pressClickPuzzle(kZm4, e);
}

void G1Game::zm20_mclistenfun1(Event& e) {
  pressClickPuzzle(kZm20, e);
}

void G1Game::zm34_mclistenfun1(Event& e) {
  pressClickPuzzle(kZm34, e);
}

void G1Game::zm4_mccheckans1() {
  checkClickPuzzle(kZm4);
}

void G1Game::zm20_mccheckans1() {
  checkClickPuzzle(kZm20);
}

void G1Game::zm34_mccheckans1() {
  checkClickPuzzle(kZm34);
}

}  // namespace latchkey::g1
