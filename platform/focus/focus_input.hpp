// What keys and gamepad buttons do in play without a pointer, by the names scripts, the
// window shell and the help texts use for them ("Tab", "Shift+Tab", "Return", "A", "DpadUp").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace latchkey {

enum class FocusInput {
  Up,
  Down,
  Left,
  Right,
  Next,      // the next target in reading order
  Previous,  // the one before it
  Activate,  // touch the focused target, pick up or drop what is carried
  Back,      // put back what is carried, else the screen's back control
  Reveal,    // held: every touch target is marked
  Hint,      // mark the next step of the game's solution
};

std::optional<FocusInput> keyInput(std::string_view keyName);
std::optional<FocusInput> buttonInput(std::string_view buttonName);

struct InputBinding {
  std::string keys;     // "Enter, Space"
  std::string buttons;  // "A"
  std::string does;     // "touch what the ring marks"
};
// One line per input, in the order help texts list them.
std::vector<InputBinding> inputBindings();
// The bindings as a few lines of plain text, for --help.
std::string inputHelp();

}  // namespace latchkey
