/*
 * Lets a game made for touch be played with keys and buttons. key() and button() translate a name
 * into a focus input and pass it to KeyFocus, which calls back through its hooks for what depends
 * on the game: the way back, drop places, a hint, and bar slots out of view. The hooks look up the
 * open game anew at each call, so no game is held between calls.
 */
#include "app/key_play.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "app/app.hpp"
#include "engine/core/game_container.hpp"
#include "engine/finisher/finisher.hpp"
#include "platform/stage/scroll_bar.hpp"
#include "platform/stage/stage.hpp"
#include "platform/stage/touch_targets.hpp"

namespace latchkey {
namespace {

// The controls that lead back from where they show, by instance name.
constexpr std::array<std::string_view, 6> kBackControls{"back_btn", "btnClose", "_closeBtn",
                                                        "Cbtn",     "closeBtn", "downbtn"};

bool leadsBack(const Clip& clip) {
  for (std::string_view name : kBackControls)
    if (clip.name() == name) return true;
  // The game's pause panel resumes from its touch area, the info panel closes on its button.
  const Clip* parent = clip.parent();
  if (clip.name() == "MC" && parent && parent->name() == "pauseMc") return true;
  return clip.name() == "infrm_btn" && clip.currentFrame() == 2;
}

void tap(Stage& stage, Point p) {
  stage.pointerMove(p);
  stage.pointerDown(p);
  stage.pointerUp(p);
}

// A slot shows an item by standing on that item's frame, so "item:7" means the first filled slot
// on frame 7. Slots count from 1, and placed is indexed by the same number.
Clip::Ptr itemSlot(engine::GameContainer& game, const std::string& key) {
  int frame = std::atoi(key.c_str());
  for (int k = 1; k <= game.slotCount(); ++k) {
    Clip* slot = game.slot(k);
    if (slot && game.placed[std::size_t(k)] && slot->currentFrame() == frame)
      return slot->shared_from_this();
  }
  return nullptr;
}

// Takes the two forms a finisher action uses: "item:" and a frame number for something in the bar,
// or else a clip path below gameMc. Null when nothing matches.
Clip::Ptr clipAt(engine::GameContainer& game, const std::string& path) {
  static const std::string kItem = "item:";
  if (path.rfind(kItem, 0) == 0) return itemSlot(game, path.substr(kItem.size()));
  Clip* clip = game.gameMc->find(path);
  return clip ? clip->shared_from_this() : nullptr;
}

// The part of the stage where the bar shows its slots: the column it draws behind them.
Rect barWindow(const Clip& bar) {
  Rect column;
  Transform toStage = bar.stageTransform();
  for (const Rect& r : bar.ownContentRects()) column = column.united(toStage.apply(r));
  // Cut to the stage: a column from -40 to 500 gives a window from 0 with height 500. A column
  // wholly off the stage gets height 0, not a negative one.
  double top = std::max(0.0, column.y), bottom = std::min(Stage::kHeight, column.bottom());
  return {column.x, top, column.width, std::max(0.0, bottom - top)};
}

}  // namespace

KeyPlay::KeyPlay(App& app, Stage& stage, const std::filesystem::path& assetsDir)
    : app_(app), stage_(stage), art_(FocusRingArt::libraryIn(assetsDir)) {
  // The hooks capture this, so a KeyPlay must stay at its address for as long as focus_ lives.
  focus_ = std::make_unique<KeyFocus>(
      stage, art_,
      FocusHooks{[this] { back(); }, [this] { return dropPlaces(); }, [this] { return hint(); },
                 [this] { return barOutOfView(); }, [this](Clip& slot) { scrollBarTo(slot); }});
}

// The result says only whether the name is one that plays, not whether the press did something.
bool KeyPlay::key(std::string_view name, bool down) {
  std::optional<FocusInput> input = keyInput(name);
  if (!input) return false;
  down ? focus_->press(*input) : focus_->release(*input);
  return true;
}

bool KeyPlay::button(std::string_view name, bool down) {
  std::optional<FocusInput> input = buttonInput(name);
  if (!input) return false;
  down ? focus_->press(*input) : focus_->release(*input);
  return true;
}

void KeyPlay::back() {
  std::vector<TouchTarget> targets = touchTargets(stage_);
  // The topmost control that leads back: a panel's before the scene's under it.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (leadsBack(*it->clip)) return tap(stage_, it->point);
  // Only when no control leads back is the pause button tapped, so it never wins over an open
  // panel, even if it lies on top.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (it->clip->name() == "pausebut") return tap(stage_, it->point);
}

std::vector<Clip::Ptr> KeyPlay::dropPlaces() {
  std::vector<Clip::Ptr> out;
  engine::GameContainer* game = app_.openGame();
  if (!game) return out;
  std::string scene = game->currentScene();
  // Targets come in the order of the rules, and one named by two rules of this scene is listed
  // twice.
  for (const engine::DropRule& rule : game->config().dropRules)
    if (rule.scene == scene)
      if (Clip* target = game->gameMc->find(rule.target)) out.push_back(target->shared_from_this());
  return out;
}

std::vector<Clip::Ptr> KeyPlay::barOutOfView() {
  std::vector<Clip::Ptr> out;
  engine::GameContainer* game = app_.openGame();
  Clip* bar = game ? game->find("mcContent") : nullptr;
  if (!bar || !bar->visibleInTree() || !game->scrollBar || game->inputLocked()) return out;
  Rect window = barWindow(*bar);
  for (int k = 1; k <= game->slotCount(); ++k) {
    Clip* slot = game->slot(k);
    if (!slot || !game->placed[std::size_t(k)] || !slot->visibleInTree()) continue;
    Rect r = slot->stageBounds();
    // Half a pixel of tolerance: with the window ending at 500, a slot ending at 500.4 is in view
    // and one ending at 500.6 is not.
    if (r.y < window.y - 0.5 || r.bottom() > window.bottom() + 0.5)
      out.push_back(slot->shared_from_this());
  }
  return out;
}

// Scrolls the bar as its scroll bar would, so that the slot ends in the middle of the window.
void KeyPlay::scrollBarTo(Clip& slot) {
  engine::GameContainer* game = app_.openGame();
  Clip* bar = game ? game->find("mcContent") : nullptr;
  Clip* column = bar ? bar->find("mcContainer") : nullptr;
  // The slot has to be a direct child of the column, because its bounds in its parent are used
  // below as column coordinates.
  if (!column || !game->scrollBar || slot.parent() != column) return;
  double range = column->boundsInParent().height - 800;
  Transform toStage = bar->stageTransform();
  if (range <= 0 || toStage.d == 0) return;
  Rect own = slot.boundsInParent();
  // The window's centre is brought into the bar's coordinates, and the slot's centre taken off
  // gives the column's wanted y. With the centre at 400, the slot at 700 and a range of 400, that
  // is -300, a fraction of 0.75. A slot at 200 would give -0.5, held at 0.
  double wanted = (barWindow(*bar).centre().y - toStage.ty) / toStage.d - own.centre().y;
  double fraction = std::clamp(-wanted / range, 0.0, 1.0);
  // The scroll bar and the game get the same fraction, so that the two agree.
  game->scrollBar->setFraction(fraction);
  game->update(fraction);
}

std::vector<Clip::Ptr> KeyPlay::hint() {
  std::vector<Clip::Ptr> out;
  engine::GameContainer* game = app_.openGame();
  if (!game) return out;
  std::optional<engine::FinisherAction> next = engine::nextFinisherAction(*game);
  if (!next) return out;
  using Kind = engine::FinisherAction::Kind;
  if (next->kind != Kind::Tap && next->kind != Kind::Drag) return out;
  // The clip to pick up goes in before the place to drop it. Either is left out when its path
  // finds nothing, so a drag can yield fewer than two clips.
  if (Clip::Ptr clip = clipAt(*game, next->path)) out.push_back(clip);
  if (next->kind == Kind::Drag)
    if (Clip::Ptr to = clipAt(*game, next->to)) out.push_back(to);
  return out;
}

}  // namespace latchkey
