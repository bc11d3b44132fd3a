#include "platform/device/display_check.hpp"

#include <SDL.h>

#include <string_view>

namespace latchkey {

bool isRealDisplay(const char* driver, const char* requested) {
  if (!driver) return false;
  std::string_view chosen(driver);
  bool standIn = chosen == "offscreen" || chosen == "dummy";
  if (!standIn) return true;
  return requested && SDL_strcasecmp(requested, driver) == 0;
}

}  // namespace latchkey
