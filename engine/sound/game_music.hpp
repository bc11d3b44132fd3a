// The music a game plays besides effects: its own loop for the rooms, made from the score in
// its config while the module is loaded, and the gentle loop of the title screens, which the
// host lends under kTitleLoop (the launcher's menu plays it too).
#pragma once

namespace latchkey::engine {

class GameContainer;

inline constexpr const char* kTitleLoop = "titleLoop";
// As large a repetition count as the sound API takes: a loop outlasts any play.
inline constexpr int kLoopForever = 2147483647;

// Adds the game's room loop to the sound service for the module's lifetime, if its config
// brings a score. The score is read now, so a bad one fails the load; it is made into sound
// off the main thread. Throws ScoreError.
void addGameMusic(GameContainer& game);

// Starts the title loop unless the player switched music off or it plays already.
void playTitleMusic(GameContainer& game);
void stopTitleMusic(GameContainer& game);

}  // namespace latchkey::engine
