// The launcher's music: a short, gentle loop for the menu. The launcher lends it to the
// sound service under the engine's title-loop name, so a game's title screens play the
// same tune as the menu the player came from. It follows the music switch the player left
// the last game with.
#pragma once

#include "platform/sound/score.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/time/scheduler.hpp"

namespace latchkey::launcher {

Score menuScore();

class MenuMusic {
 public:
  // Adds the loop to `sound` for as long as this lasts; it is made off the main thread.
  MenuMusic(SoundService& sound, Scheduler& scheduler);

  // Starts the loop unless the player wants no music or it plays already.
  void play();
  void stop();
  void setWanted(bool wanted) { wanted_ = wanted; }
  bool wanted() const { return wanted_; }

 private:
  SoundService& sound_;
  Scope scope_;
  PlaybackId playback_ = 0;
  bool wanted_ = true;
};

}  // namespace latchkey::launcher
