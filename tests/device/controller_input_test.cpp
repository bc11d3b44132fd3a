#include "platform/device/controller_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace latchkey {
namespace {

// A gamepad made by SDL itself, plugged in and pulled out while the input runs: its buttons
// come by name, the left stick as the d-pad's directions, each once.
TEST(ControllerInput, AGamepadPluggedInLaterIsHeardUntilItIsPulledOut) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  std::vector<std::string> heard;
  ControllerInput::Send send = [&](std::string_view name, bool down) {
    heard.push_back(std::string(name) + (down ? " down" : " up"));
  };
  ControllerInput input;
  auto pump = [&] {
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) input.handle(event, send);
  };
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  pump();
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(pad, nullptr) << "the input did not open the gamepad when it was plugged in";

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  pump();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  pump();
  // The stick pushed right, a little further, then back past the lower mark only.
  for (Sint16 value : {30000, 32000, 12000, 2000}) {
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, value);
    pump();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"a down", "a up", "dpright down", "dpright up"}));

  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_EQ(SDL_JoystickFromInstanceID(id), nullptr) << "the pulled-out gamepad stayed open";
  SDL_Quit();
}

}  // namespace
}  // namespace latchkey
