/*
 * Hands the address to SDL, whose 0 means success.
 */
#include "platform/web/sdl_browser.hpp"

#include <SDL.h>

namespace latchkey {

bool SdlBrowser::launch(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace latchkey
