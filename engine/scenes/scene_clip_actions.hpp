// The actions a game binds to its scene clips: a start action on the first frame, an end
// action on the last, and optionally an action on a frame in between where the clip waits
// (for a mini-puzzle, say), which may differ between the close-up and the room's copy.
// A game lists its clips in one table; close-ups and rooms bind from it by clip name.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

template <class Game>
struct ClipActions {
  using Action = void (Game::*)();
  std::string name;
  Action start;
  Action end;
  int waitFrame = 0;  // 0: the clip has no action in between
  Action closeUpWait = nullptr;
  Action roomWait = nullptr;
};

// Where the clip is shown: in its close-up (or inspect view), or as a room's copy.
enum class ClipPlace { CloseUp, Room };

// Binds `start` to frame 1, `end` to the last frame and `wait` (if any) to `waitFrame` of
// the scene's clip `name`; a clip the scene lacks is skipped.
void bindClipFrames(GameContainer& game, const std::string& name, std::function<void()> start,
                    std::function<void()> end, int waitFrame = 0,
                    std::function<void()> wait = nullptr);

// Binds the actions of `name`'s row for the place it is shown in; a clip without a row
// changes nothing.
template <class Game>
void bindClipActions(Game& game, const std::vector<ClipActions<Game>>& table,
                     const std::string& name, ClipPlace place) {
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const ClipActions<Game>& a) { return a.name == name; });
  if (it == table.end()) return;
  auto call = [&game](typename ClipActions<Game>::Action action) -> std::function<void()> {
    if (!action) return nullptr;
    return [&game, action] { (game.*action)(); };
  };
  auto wait = place == ClipPlace::Room ? it->roomWait : it->closeUpWait;
  bindClipFrames(game, name, call(it->start), call(it->end), it->waitFrame, call(wait));
}

// The usual first step of a start action: stop the clip on its first frame and, once
// `variable` is 1 or more, show its last frame (which runs the end action). True when the
// start action has nothing left to set up (finished, or no such clip).
bool finishedOnStart(GameContainer& game, const std::string& name, const std::string& variable);

// The usual first step of an end action: stop the clip and give input back.
void finishClip(GameContainer& game, const std::string& name);

// A closed target of part drops shows each part whose hit flag is 1 or more and hides the
// others, as the game's part-drop rules for `target` name them.
void showPlacedParts(GameContainer& game, const std::string& target);

// The start action of a drop target, as the game's drop rules for `target` describe it:
// once opened (its single drop's hit flag, or its part group's completion variable, is 1 or
// more) it shows its last frame; a closed target of part drops shows the parts placed so
// far. Set-drop targets and clips without a rule are left to their own start actions.
void startDropTarget(GameContainer& game, const std::string& target);

}  // namespace latchkey::engine
