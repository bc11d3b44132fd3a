/*
 * Sorts SDL events into signals about being in front and folds those into one flag. A signal from
 * frontSignalOf goes to apply, which reports a change only when the flag flips.
 */
#include "platform/device/activation.hpp"

namespace latchkey {

std::optional<FrontSignal> frontSignalOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      return FrontSignal::WillEnterBackground;
    case SDL_APP_DIDENTERFOREGROUND:
      return FrontSignal::DidEnterForeground;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          return FrontSignal::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          return FrontSignal::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED:
          return FrontSignal::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
          return FrontSignal::Restored;
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

std::optional<FrontChange> ActivationTracker::apply(FrontSignal signal) {
  bool front = signal == FrontSignal::FocusGained || signal == FrontSignal::Restored ||
               signal == FrontSignal::DidEnterForeground;
  // Repeated signals stop here: FocusLost then Minimised gives Deactivated once, since the second
  // finds inFront_ already false.
  if (front == inFront_) return std::nullopt;
  inFront_ = front;
  return front ? FrontChange::Activated : FrontChange::Deactivated;
}

}  // namespace latchkey
