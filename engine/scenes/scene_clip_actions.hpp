// The actions bound to scene clips: a start action on the first frame, an end action on the
// last, and optionally an action on a frame in between where the clip waits (for a
// mini-puzzle, say), which may differ between the close-up and the room's copy; and the
// usual first steps of those actions. A game's clip rows (scene_rows.hpp) say which to bind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {

// Where the clip is shown: in its close-up (or inspect view), or as a room's copy.
enum class ClipPlace { CloseUp, Room };

// Binds `start` to frame 1, `end` to the last frame and `wait` (if any) to `waitFrame` of
// the scene's clip `name`; a clip the scene lacks is skipped.
void bindClipFrames(GameContainer& game, const std::string& name, std::function<void()> start,
                    std::function<void()> end, int waitFrame = 0,
                    std::function<void()> wait = nullptr);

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
// once opened (its single drop's hit flag, its part group's completion variable or its set's
// last flag is 1 or more) it shows its last frame; a closed target of part or set drops shows
// the parts placed so far. A clip without a rule is left to its own start action.
void startDropTarget(GameContainer& game, const std::string& target);

}  // namespace latchkey::engine
