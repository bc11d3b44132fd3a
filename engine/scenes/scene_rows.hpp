// A game's scenes and scene clips as rows of two tables, and the small steps that read them.
// Most scenes and clips do one of a few things; a row says which, with its numbers and
// names, and a game writes code only where a scene or clip does something of its own.
//
// A scene row: its label, its kind (and a close-up's room), what it does on entry, and
// optionally the game's own code after that. A clip row: what its first frame does (arm a
// drop target, a dial lock, a click-move or a mini-puzzle gate), what its last frame does
// (stop, give input back, take spent items out of the bar, offer the objects inside, or end
// play), and the game's own actions where it has them.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_container.hpp"
#include "engine/puzzles/lock_rules.hpp"
#include "engine/puzzles/mini_puzzle_gate.hpp"
#include "engine/scenes/scene_clip_actions.hpp"
#include "engine/scenes/scene_tables.hpp"

namespace latchkey::engine {

// What a close-up or an inspect view does on entry, in this order; empty steps do nothing.
struct SceneEntrySteps {
  std::string seen = {};         // set to 1 on every entry: looking is the clue
  bool restsLockButton = false;  // the lock button `lock1` rests on frame 1
  std::string meter = {};        // the click-puzzle meter `loadMc1` is full once this is 1
  int pickup = 0;                // the item whose object lies free in the scene
  bool showsCollection = false;  // the scene's collection view row shows what is taken
  std::string clip = {};         // the scene clip whose actions are bound
};

template <class Game>
struct SceneRow {
  std::string label = {};
  SceneKind kind = SceneKind::CloseUp;
  std::string room = {};  // close-ups: where "downbtn" returns
  SceneEntrySteps entry = {};
  void (Game::*own)() = nullptr;  // the game's own code, after the entry steps
};

enum class ClipStart {
  Own,         // the row's own start action, if any
  DropTarget,  // startDropTarget
  DialLock,    // the dial lock of the clip's lock row
  ClickMove,   // the click-move of the clip's click-move row
  Gate,        // the row's mini-puzzle gate: start, and wait on its frame
};

// What a clip's last frame does: stop the clip, give input back and take the spent items
// out of the bar (in that order unless said otherwise), then offer the objects inside.
struct ClipEnd {
  std::vector<int> removes = {};
  bool removesBeforeUnlocking = false;  // the spent items leave before input comes back
  std::vector<int> offers = {};         // items, by their pickup rows
  bool endsPlay = false;                // instead: stop the clip and end play
};

template <class Game>
struct ClipRow {
  using Action = void (Game::*)();
  std::string name = {};
  ClipStart start = ClipStart::Own;
  ClipEnd end = {};
  const MiniPuzzleGate* gate = nullptr;  // ClipStart::Gate
  Action ownStart = nullptr;             // ClipStart::Own
  Action ownEnd = nullptr;               // after the end row's steps
  // An action on a frame in between where the clip waits, by the place it is shown in.
  int waitFrame = 0;
  Action closeUpWait = nullptr;
  Action roomWait = nullptr;
};

// Every table of one game the steps read. `RoomRow` is any room row with a label, hide
// rules that `hideRuleHolds` can test and list `hidden` clips, and `sceneClips`.
template <class Game, class RoomRow = Room>
struct SceneTableSet {
  const std::vector<SceneRow<Game>>& scenes;
  const std::vector<ClipRow<Game>>& clips;
  const std::vector<RoomRow>& rooms;
  const std::vector<Pickup>& pickups;
  const std::vector<DialLockRule>& dialLocks;
  const std::vector<ClickMoveRule>& clickMoves;
  const std::vector<CollectionView>& collectionViews;
};

bool hideRuleHolds(const GameContainer& game, const HideRule& rule);
void runClipEnd(GameContainer& game, const std::string& clip, const ClipEnd& end,
                const std::vector<Pickup>& pickups);
void runSceneEntry(GameContainer& game, const std::string& label, const SceneEntrySteps& entry,
                   const std::vector<Pickup>& pickups,
                   const std::vector<CollectionView>& collectionViews);

// Binds the actions of `name`'s clip row for the place it is shown in; a clip without a row,
// or one the scene lacks, changes nothing.
template <class Game, class RoomRow>
void bindClipRow(Game& game, const SceneTableSet<Game, RoomRow>& tables, const std::string& name,
                 ClipPlace place) {
  auto it = std::find_if(tables.clips.begin(), tables.clips.end(),
                         [&](const ClipRow<Game>& row) { return row.name == name; });
  if (it == tables.clips.end()) return;
  const ClipRow<Game>& row = *it;
  auto call = [&game](typename ClipRow<Game>::Action action) -> std::function<void()> {
    if (!action) return nullptr;
    return [&game, action] { (game.*action)(); };
  };
  std::function<void()> start;
  switch (row.start) {
    case ClipStart::Own:
      start = call(row.ownStart);
      break;
    case ClipStart::DropTarget:
      start = [&game, &row] { startDropTarget(game, row.name); };
      break;
    case ClipStart::DialLock:
      start = [&game, &row, &tables] { startDialLockClip(game, tables.dialLocks, row.name); };
      break;
    case ClipStart::ClickMove:
      start = [&game, &row, &tables] { startClickMoveClip(game, tables.clickMoves, row.name); };
      break;
    case ClipStart::Gate:
      start = [&game, &row] { startAtGate(game, *row.gate); };
      break;
  }
  std::function<void()> end = [&game, &row, &tables] {
    runClipEnd(game, row.name, row.end, tables.pickups);
    if (row.ownEnd) (game.*row.ownEnd)();
  };
  int waitFrame = row.waitFrame;
  std::function<void()> wait = call(place == ClipPlace::Room ? row.roomWait : row.closeUpWait);
  if (row.start == ClipStart::Gate) {
    waitFrame = row.gate->waitFrame;
    if (place == ClipPlace::Room)
      wait = [&game, &row] { waitInRoom(game, *row.gate); };
    else
      wait = [&game, &row] { waitForMiniPuzzle(game, *row.gate); };
  }
  bindClipFrames(game, name, std::move(start), std::move(end), waitFrame, std::move(wait));
}

// A room hides what its rules say, then binds the copies of its close-ups' scene clips.
template <class Game, class RoomRow>
void enterRoom(Game& game, const SceneTableSet<Game, RoomRow>& tables, const RoomRow& room) {
  for (const auto& rule : room.hides)
    if (hideRuleHolds(game, rule))
      for (const std::string& name : rule.hidden)
        if (Clip* clip = game.find(name)) clip->setVisible(false);
  for (const std::string& clip : room.sceneClips) bindClipRow(game, tables, clip, ClipPlace::Room);
}

// The scenes as the container takes them, each wired from its row: a room from its room
// row, a close-up or inspect view by its entry steps, then the row's own code.
template <class Game, class RoomRow>
std::map<std::string, GameContainer::ContentScene> contentScenes(
    Game& game, const SceneTableSet<Game, RoomRow>& tables) {
  std::map<std::string, GameContainer::ContentScene> bound;
  for (const SceneRow<Game>& row : tables.scenes) {
    auto room = std::find_if(tables.rooms.begin(), tables.rooms.end(),
                             [&](const RoomRow& r) { return r.label == row.label; });
    const RoomRow* roomRow = room == tables.rooms.end() ? nullptr : &*room;
    bound[row.label] = {row.kind, row.room, [&game, &tables, &row, roomRow] {
                          if (roomRow) enterRoom(game, tables, *roomRow);
                          runSceneEntry(game, row.label, row.entry, tables.pickups,
                                        tables.collectionViews);
                          if (!row.entry.clip.empty())
                            bindClipRow(game, tables, row.entry.clip, ClipPlace::CloseUp);
                          if (row.own) (game.*row.own)();
                        }};
  }
  return bound;
}

// What the other tables and the art checks read off the scene rows.
template <class Game>
std::vector<SceneEntry> sceneEntriesOf(const std::vector<SceneRow<Game>>& rows) {
  std::vector<SceneEntry> entries;
  for (const SceneRow<Game>& row : rows) entries.push_back({row.label, row.kind, row.room});
  return entries;
}
// The scene that holds each scene clip (rooms hold copies), in row order.
template <class Game>
std::vector<std::pair<std::string, std::string>> clipScenesOf(
    const std::vector<SceneRow<Game>>& rows) {
  std::vector<std::pair<std::string, std::string>> scenes;
  for (const SceneRow<Game>& row : rows)
    if (!row.entry.clip.empty()) scenes.emplace_back(row.entry.clip, row.label);
  return scenes;
}
// The scene where each free object lies, by item, in row order.
template <class Game>
std::vector<std::pair<int, std::string>> freeObjectScenesOf(
    const std::vector<SceneRow<Game>>& rows) {
  std::vector<std::pair<int, std::string>> scenes;
  for (const SceneRow<Game>& row : rows)
    if (row.entry.pickup) scenes.emplace_back(row.entry.pickup, row.label);
  return scenes;
}

}  // namespace latchkey::engine
