#include "engine/script/script_commands.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_container.hpp"
#include "platform/script/pointer_gestures.hpp"
#include "platform/script/script_line.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/scroll_bar.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::engine {
namespace {

using OpenGame = std::function<GameContainer*()>;

// Halving the scroll range this often finds any slot of the bar several times over.
constexpr int kScrollAttempts = 12;
// How long a player looks at the bar before deciding it has stopped moving.
constexpr int kSettleFramesLimit = 96;
constexpr const char* kItemPrefix = "item:";
constexpr double kOvershootUnits = 40;
constexpr double kSlotSlack = 0.1;

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

GameContainer& gameOf(const OpenGame& openGame) {
  GameContainer* game = openGame();
  if (!game) throw ScriptFailure("no game is open");
  return *game;
}

ScrollBar& scrollBarOf(GameContainer& game) {
  if (!game.scrollBar)
    throw ScriptFailure("the inventory bar has no scroll bar before play starts");
  return *game.scrollBar;
}

// Runs frames until the bar's content stops moving, as its scroll ease runs out.
void waitForBarToSettle(ScriptRunner& runner, GameContainer& game) {
  Clip* content = game.find("mcContent.mcContainer");
  if (!content) return;
  int still = 0;
  for (int frame = 0; frame < kSettleFramesLimit && still < 2; ++frame) {
    double before = content->y();
    runOneFrame(runner.scheduler());
    still = content->y() == before ? still + 1 : 0;
  }
}

// Drags the scroll bar's thumb to where it stands at `fraction` and lets the bar settle.
void scrollTo(ScriptRunner& runner, GameContainer& game, double fraction) {
  ScrollBar& bar = scrollBarOf(game);
  Clip* thumb = bar.art().child("thumb");
  Clip* track = bar.art().child("track");
  if (!thumb->visibleInTree()) throw ScriptFailure("the scroll bar's thumb is hidden");
  // The thumb's travel in its parent's units, measured as the scroll bar measures it.
  Rect trackBounds = track->boundsInParent();
  Rect thumbBounds = thumb->boundsInParent();
  double originToTop = thumbBounds.y - thumb->y();
  double top = trackBounds.y - originToTop;
  double bottom = std::max(top, trackBounds.bottom() - thumbBounds.height - originToTop);
  double targetY = top + (bottom - top) * fraction;
  // To an end of the bar a player drags past it, and the thumb stops there: a short drag
  // from near the end would not move it at all.
  if (fraction == 0) targetY -= kOvershootUnits;
  if (fraction == 1) targetY += kOvershootUnits;

  Rect seen = thumb->visibleStageBounds();
  if (seen.empty()) throw ScriptFailure("the scroll bar's thumb shows nothing to press");
  Point from = seen.centre();
  const Clip* parent = thumb->parent();
  Point now = parent->localToStage({thumb->x(), thumb->y()});
  Point then = parent->localToStage({thumb->x(), targetY});
  dragPointer(runner, from, {from.x + then.x - now.x, from.y + then.y - now.y});
  waitForBarToSettle(runner, game);
  if (std::abs(bar.fraction() - fraction) > 0.01)
    throw ScriptFailure("the scroll bar stays at " + std::to_string(bar.fraction()) +
                        " after dragging its thumb to " + std::to_string(fraction) +
                        ": something covers the thumb");
}

// The part of the stage where the bar shows its slots: the column `mcContent` draws behind
// them, as much of it as lies on the stage.
Rect barWindow(GameContainer& game) {
  Clip* bar = game.find("mcContent");
  if (!bar) throw ScriptFailure("the game shows no inventory bar");
  Rect column;
  Transform toStage = bar->stageTransform();
  for (const Rect& r : bar->ownContentRects()) {
    Point a = toStage.apply(Point{r.x, r.y});
    Point b = toStage.apply(Point{r.right(), r.bottom()});
    column = column.united(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  double top = std::max(0.0, column.y);
  double bottom = std::min(Stage::kHeight, column.bottom());
  return {column.x, top, column.width, bottom - top};
}

// Where the slot stands against the window: below it (> 0), above it (< 0) or wholly
// inside (0).
int sideOfWindow(const Clip& slot, const Rect& window) {
  Rect bounds = slot.stageBounds();
  // A sliver over the edge still leaves the slot plain to see and touch; the first slot
  // stands a little above the column with the bar at its top.
  double slack = std::max(0.5, bounds.height * kSlotSlack);
  if (bounds.bottom() > window.bottom() + slack) return 1;
  if (bounds.y < window.y - slack) return -1;
  return 0;
}

std::string describeSpan(double from, double to) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "y %.1f to %.1f", from, to);
  return buffer;
}

Clip& itemSlot(GameContainer& game, std::string_view key) {
  int frame = scriptInteger(key, "the item");
  for (int k = 1; k <= game.slotCount(); ++k) {
    Clip* slot = game.slot(k);
    if (slot && game.placed[std::size_t(k)] && slot->currentFrame() == frame) return *slot;
  }
  throw ScriptFailure("item " + std::string(key) + " is not in the inventory bar");
}

// A player scrolls the bar until the slot they want shows: further down while it lies below
// the window, back up while above, halving the distance each time.
void scrollToShow(ScriptRunner& runner, GameContainer& game, const std::string& path) {
  Clip& slot = runner.resolve(path);
  ScrollBar& bar = scrollBarOf(game);
  double low = 0, high = 1;
  for (int attempt = 0; attempt < kScrollAttempts; ++attempt) {
    int side = sideOfWindow(slot, barWindow(game));
    if (side == 0) return;
    (side > 0 ? low : high) = bar.fraction();
    scrollTo(runner, game, (low + high) / 2);
  }
  // A thumb dragged by hand lands only so near a fraction; the first and last slots may
  // need the bar all the way to its end.
  if (int side = sideOfWindow(slot, barWindow(game)); side != 0)
    scrollTo(runner, game, side > 0 ? 1 : 0);
  if (sideOfWindow(slot, barWindow(game)) != 0) {
    Rect bounds = slot.stageBounds(), window = barWindow(game);
    throw ScriptFailure(path + " stays outside the inventory bar's window however it scrolls (" +
                        describeSpan(bounds.y, bounds.bottom()) + " against " +
                        describeSpan(window.y, window.bottom()) + ")");
  }
}

void expectScene(const OpenGame& openGame, const std::string& want) {
  GameContainer& game = gameOf(openGame);
  std::string shown = game.currentScene();
  if (shown == want) return;
  if (shown.empty())
    throw ScriptFailure("the game shows frame " + std::to_string(game.gameMc->currentFrame()) +
                        ", which carries no scene label");
  throw ScriptFailure("the game shows scene " + inQuotes(shown));
}

void expectVar(const OpenGame& openGame, const std::string& name, const std::string& want) {
  GameContainer& game = gameOf(openGame);
  if (!game.hasVar(name))
    throw ScriptFailure("the game has no progress variable " + inQuotes(name));
  int value = scriptInteger(want, "the value");
  if (game.var(name) != value) throw ScriptFailure(name + " is " + std::to_string(game.var(name)));
}

void expectLock(const OpenGame& openGame, bool locked) {
  if (gameOf(openGame).inputLocked() != locked)
    throw ScriptFailure(locked ? "input is unlocked" : "input is locked");
}

}  // namespace

void addGameCommands(ScriptRunner& runner, std::function<GameContainer*()> openGame,
                     FinishHooks finishHooks) {
  ScriptRunner* r = &runner;
  OpenGame game = std::move(openGame);

  r->addExpectation("scene", {"expect scene LABEL", {1}, [game](const ScriptArgs& a) {
                                expectScene(game, a[0]);
                              }});
  r->addExpectation("var", {"expect var NAME VALUE", {2}, [game](const ScriptArgs& a) {
                              expectVar(game, a[0], a[1]);
                            }});
  r->addExpectation("locked",
                    {"expect locked", {0}, [game](const ScriptArgs&) { expectLock(game, true); }});
  r->addExpectation(
      "unlocked", {"expect unlocked", {0}, [game](const ScriptArgs&) { expectLock(game, false); }});

  r->addCommand("scroll", {"scroll FRACTION", {1}, [r, game](const ScriptArgs& a) {
                             double fraction = scriptNumber(a[0], "the scroll fraction");
                             if (fraction < 0 || fraction > 1)
                               throw ScriptFailure("the scroll fraction must be from 0 to 1");
                             scrollTo(*r, gameOf(game), fraction);
                           }});
  r->addCommand("finish",
                {"finish", {0}, [r, game, hooks = std::move(finishHooks)](const ScriptArgs&) {
                   finishGame(*r, gameOf(game), hooks);
                 }});
  r->addPathResolver(
      kItemPrefix, [game](std::string_view key) -> Clip* { return &itemSlot(gameOf(game), key); });

  // A player scrolls the bar until the item they want to touch shows.
  r->addTouchPreparer(kItemPrefix,
                      [r, game](const std::string& path) { scrollToShow(*r, gameOf(game), path); });
}

}  // namespace latchkey::engine
