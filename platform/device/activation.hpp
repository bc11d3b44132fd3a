// Whether the app is in front. Windows and phones report the same change in several ways
// (focus lost, then minimised; restored, then focus gained); the app wants exactly one
// activation or deactivation per change, so this folds those signals into a single state.
#pragma once

#include <SDL.h>

#include <optional>

namespace latchkey {

enum class FrontSignal {
  FocusGained,
  FocusLost,
  Minimised,
  Restored,
  WillEnterBackground,
  DidEnterForeground,
};

enum class FrontChange { Activated, Deactivated };

// The signal an SDL event carries, if it says anything about being in front.
std::optional<FrontSignal> frontSignalOf(const SDL_Event& event);

class ActivationTracker {
 public:
  // The app starts in front: its window has just been shown.
  bool inFront() const { return inFront_; }
  // The change the signal makes, or nothing when the app was already in that state.
  std::optional<FrontChange> apply(FrontSignal signal);

 private:
  bool inFront_ = true;
};

}  // namespace latchkey
