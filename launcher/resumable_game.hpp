// What a game module does when the player lowers the launcher's pause panel. Going to the
// background stops every sound, the game's background loop included, and nothing in the
// launcher knows the game's music; so a module whose music can be on derives from this as
// well as from LoadedModule and starts its loop again here when its music is on.
#pragma once

namespace latchkey::launcher {

class ResumableGame {
 public:
  virtual void resumeAfterPause() = 0;

 protected:
  ~ResumableGame() = default;
};

}  // namespace latchkey::launcher
