/*
 * Decides whether SDL's video driver shows a window anyone can see, by starting video briefly and
 * judging the driver's name.
 */
#include "platform/device/display_check.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/device/quiet_stderr.hpp"

namespace latchkey {

bool isRealDisplay(const char* driver, const char* requested) {
  if (!driver) return false;
  std::string_view chosen(driver);
  bool standIn = chosen == "offscreen" || chosen == "dummy";
  if (!standIn) return true;
  return requested && SDL_strcasecmp(requested, driver) == 0;
}

bool displayAvailable() {
  bool ok = false;
  {
    QuietStderr quiet;
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!ok) return false;
  // The name is read before the quit below, which may stop video and leave no current driver to
  // ask about.
  bool real = isRealDisplay(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

}  // namespace latchkey
