// A game on the home menu: the module its button loads, that button, placed by the menu's art,
// and the menu frame that shows the game while it is open.
#pragma once

#include <string>

namespace latchkey::launcher {

struct MenuGame {
  std::string module;  // "G1"
  std::string button;  // "b1"
  std::string frame;   // "s1"
};

}  // namespace latchkey::launcher
