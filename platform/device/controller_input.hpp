// Game controllers in the window: opened when plugged in (or already there at start), closed
// when pulled out, their buttons passed on by SDL's names and the left stick turned into the
// d-pad's four directions.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string_view>

namespace latchkey {

class ControllerInput {
 public:
  using Send = std::function<void(std::string_view name, bool down)>;
  ControllerInput();
  ~ControllerInput();
  ControllerInput(const ControllerInput&) = delete;
  ControllerInput& operator=(const ControllerInput&) = delete;

  // Returns whether the event was a controller's.
  bool handle(const SDL_Event& event, const Send& send);

 private:
  void stick(SDL_JoystickID id, bool vertical, Sint16 value, const Send& send);

  bool ok_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  // Per controller and axis: -1, 0 or 1, the direction the stick holds now.
  std::map<std::pair<SDL_JoystickID, bool>, int> held_;
};

}  // namespace latchkey
