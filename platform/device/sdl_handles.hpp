// Owning handles for the SDL objects the window shell creates, so every exit path frees them,
// and the lock around starting and stopping SDL's subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <mutex>

namespace latchkey {

// SDL's subsystems may start on different threads (sound opens in the background), but
// SDL_InitSubSystem and SDL_QuitSubSystem must not run at the same time: both go through this.
inline std::mutex& sdlSubsystemLock() {
  static std::mutex lock;
  return lock;
}

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using CursorHandle = std::unique_ptr<SDL_Cursor, SdlDeleter>;

}  // namespace latchkey
