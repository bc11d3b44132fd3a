/*
 * Turns SDL controller events into named presses and releases. The handle method keeps open_ in
 * step with devices coming and going and passes left stick motion to stick, which remembers a
 * direction per controller and axis in held_ and sends only when it changes.
 */
#include "platform/device/controller_input.hpp"

namespace latchkey {
namespace {

// The stick counts as pushed past this, and as back once under the lower mark.
constexpr int kPushed = 16000;
// The gap between the marks keeps a stick near one of them from flickering: once pushed at 17000,
// it still holds at 12000 and lets go at 7000.
constexpr int kReleased = 8000;

}  // namespace

ControllerInput::ControllerInput() : ok_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

ControllerInput::~ControllerInput() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerInput::stick(SDL_JoystickID id, bool vertical, Sint16 value, const Send& send) {
  int& held = held_[{id, vertical}];
  int now = held;
  if (value > kPushed) now = 1;
  if (value < -kPushed) now = -1;
  if (held != 0 && value > -kReleased && value < kReleased) now = 0;
  if (now == held) return;
  auto name = [vertical](int side) {
    if (vertical) return side > 0 ? "dpdown" : "dpup";
    return side > 0 ? "dpright" : "dpleft";
  };
  // The old direction is released before the new one is pressed, so a sideways jump from -20000 to
  // 20000 sends dpleft up, then dpright down.
  if (held != 0) send(name(held), false);
  if (now != 0) send(name(now), true);
  held = now;
}

bool ControllerInput::handle(const SDL_Event& event, const Send& send) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, but on removal it is an instance ID, so the map is keyed by
      // the latter.
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which))
        open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(event.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name =
              SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button)))
        if (send) send(name, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (send && (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                   event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY))
        stick(event.caxis.which, event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY, event.caxis.value,
              send);
      return true;
    default:
      return false;
  }
}

}  // namespace latchkey
