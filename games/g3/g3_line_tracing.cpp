// "zoom61": a marker walks along the lines of a nine-node figure and must draw every one of
// its eighteen lines exactly once. A click on the marker's node selects it; a click on a
// neighbour whose line is still undrawn draws the line and moves the marker there. The
// figure can only be finished from node 1 to node 9, the two nodes with an odd number of
// lines.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/puzzles/puzzle_board.hpp"
#include "games/g3/g3_game.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey::g3 {

const std::array<std::vector<int>, 10> G3Game::puzz61adjarr{{
    {},
    {2, 3, 4},
    {1, 3, 5, 6},
    {1, 2, 4, 5},
    {1, 3, 5, 8},
    {2, 3, 4, 6, 7, 8},
    {2, 5, 7, 9},
    {5, 6, 8, 9},
    {4, 5, 7, 9},
    {6, 7, 8},
}};

// Symmetric; 0 where two nodes are not neighbours.
const std::array<std::array<int, 10>, 10> G3Game::z62Larr{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 2, 3, 0, 0, 0, 0, 0},
    {0, 1, 0, 5, 0, 7, 6, 0, 0, 0},
    {0, 2, 5, 0, 4, 8, 0, 0, 0, 0},
    {0, 3, 0, 4, 0, 9, 0, 0, 10, 0},
    {0, 0, 7, 8, 9, 0, 13, 12, 11, 0},
    {0, 0, 6, 0, 0, 13, 0, 14, 0, 18},
    {0, 0, 0, 0, 0, 12, 14, 0, 15, 17},
    {0, 0, 0, 0, 10, 11, 0, 15, 0, 16},
    {0, 0, 0, 0, 0, 0, 18, 17, 16, 0},
}};

namespace {

constexpr int kNodes = 9;
constexpr int kLines = 18;
constexpr int kMarkerHere = 1;  // node frames
constexpr int kNoMarker = 2;
constexpr int kDrawn = 1;  // line frames
constexpr int kUndrawn = 2;
constexpr double kMoveMs = 200;
constexpr double kSettleMs = 500;
constexpr double kClearSelectionMs = 100;
constexpr double kSolvedDelayMs = 500;

Clip* node(G3Game& game, int k) {
  return engine::boardPart(game, "puzz61", "i", k);
}

Clip* line(G3Game& game, int k) {
  return engine::boardPart(game, "puzz61", "l", k);
}

int nodeNumber(const Clip& node) {
  return node.name().size() > 1 ? std::atoi(node.name().c_str() + 1) : 0;
}

void showFrame(Clip* clip, int frame) {
  if (clip) clip->gotoAndStop(frame);
}

void clearGlows(G3Game& game) {
  for (int k = 1; k <= kNodes; ++k)
    if (Clip* n = node(game, k)) n->setGlow(std::nullopt);
}

void clearSelection(G3Game& game) {
  game.puzz61mc1 = nullptr;
  game.puzz61mc2 = nullptr;
  game.puzz61str = 0;
  game.puzz61adj.clear();
  game.puzz61temparr.clear();
}

// While the marker moves, nothing in the game takes the pointer.
void containerTakesInput(G3Game& game, bool takes) {
  game.clip()->setTakesInput(takes);
  game.clip()->setChildrenTakeInput(takes);
}

void scaleBoth(G3Game& game, Clip& from, Clip& to, std::function<void()> onEach) {
  for (Clip* n : {&from, &to})
    game.tweens.start(game.services().scope, n->shared_from_this(), {.scaleX = 1, .scaleY = 1},
                      kSettleMs, onEach);
}

// Both nodes glide to each other's place and settle; then they go home with their frames
// exchanged, so that the marker now stands on `to`.
void moveMarker(G3Game& game, Clip& from, Clip& to) {
  game.puzz61selecte = true;
  game.puzz61count1 = 0;
  game.puzz61count2 = 0;
  Clip::Ptr a = from.shared_from_this();
  Clip::Ptr b = to.shared_from_this();
  auto settled = [&game, a, b] {
    if (++game.puzz61count2 < 2) return;
    clearGlows(game);
    for (const Clip::Ptr& n : {a, b}) {
      Point home = game.puzz61home[std::size_t(nodeNumber(*n))];
      n->setPosition(home.x, home.y);
    }
    int frameA = a->currentFrame();
    a->gotoAndStop(b->currentFrame());
    b->gotoAndStop(frameA);
    containerTakesInput(game, true);
    game.services().scheduler.after(game.services().scope, kClearSelectionMs, [&game] {
      clearSelection(game);
      game.puzz61selecte = false;
      game.checkfun();
    });
  };
  auto moved = [&game, a, b, settled] {
    if (++game.puzz61count1 == 2) scaleBoth(game, *a, *b, settled);
  };
  game.tweens.start(game.services().scope, a, {.x = b->x(), .y = b->y()}, kMoveMs, moved);
  game.tweens.start(game.services().scope, b, {.x = a->x(), .y = a->y()}, kMoveMs, moved);
}

// A move the figure does not allow: the selection clears and nothing else changes.
void refuseMove(G3Game& game, Clip& from, Clip& to) {
  clearGlows(game);
  game.puzz61selecte = true;
  scaleBoth(game, from, to, nullptr);
  game.services().scheduler.after(game.services().scope, kClearSelectionMs, [&game] {
    clearSelection(game);
    game.puzz61selecte = false;
    containerTakesInput(game, true);
  });
}

}  // namespace

void G3Game::strt61() {
  puzz61glow2 = Glow{.inner = false, .colour = 16777215, .alpha = 1, .blurX = 10, .blurY = 10};
  // A selection left from before the reset would let the next click draw a line away from
  // the marker.
  clearGlows(*this);
  clearSelection(*this);
  for (int k = 1; k <= kLines; ++k) showFrame(line(*this, k), kUndrawn);
  for (int k = 1; k <= kNodes; ++k) showFrame(node(*this, k), kNoMarker);
  showFrame(node(*this, 1), kMarkerHere);
  for (int k = 1; k <= kNodes; ++k) {
    Clip* n = node(*this, k);
    if (!n) continue;
    n->on(EventType::Touch, this, &G3Game::puzz61m_fun);
    puzz61home[std::size_t(k)] = {n->x(), n->y()};
  }
}

void G3Game::puzz61m_fun(Event& e) {
  if (puzz61selecte) return;
  Clip* clicked = e.currentTarget;
  int n = nodeNumber(*clicked);
  if (n < 1 || n > kNodes) return;
  if (!puzz61mc1) {
    if (clicked->currentFrame() != kMarkerHere) return;
    puzz61mc1 = clicked;
    puzz61str = n;
    puzz61adj = puzz61adjarr[std::size_t(n)];
    puzz61temparr = {clicked};
    clicked->setGlow(puzz61glow2);
    return;
  }
  if (clicked == puzz61mc1 || clicked->currentFrame() == kMarkerHere) {
    clearGlows(*this);
    clearSelection(*this);
    return;
  }
  puzz61mc2 = clicked;
  puzz61temparr.push_back(clicked);
  clicked->setGlow(puzz61glow2);
  containerTakesInput(*this, false);
  bool neighbour = std::find(puzz61adj.begin(), puzz61adj.end(), n) != puzz61adj.end();
  Clip* between =
      neighbour ? line(*this, z62Larr[std::size_t(puzz61str)][std::size_t(n)]) : nullptr;
  if (between && between->currentFrame() == kUndrawn) {
    between->gotoAndStop(kDrawn);
    moveMarker(*this, *puzz61mc1, *clicked);
  } else {
    refuseMove(*this, *puzz61mc1, *clicked);
  }
}

void G3Game::checkfun() {
  for (int k = 1; k <= kLines; ++k) {
    Clip* l = line(*this, k);
    if (!l || l->currentFrame() != kDrawn) return;
  }
  Clip* last = node(*this, kNodes);
  if (!last || last->currentFrame() != kMarkerHere) return;
  for (int k = 1; k <= kNodes; ++k)
    if (Clip* n = node(*this, k)) n->off(EventType::Touch, this, &G3Game::puzz61m_fun);
  services().scheduler.after(services().scope, kSolvedDelayMs, [this] { puzzle1Solved61(); });
}

}  // namespace latchkey::g3
