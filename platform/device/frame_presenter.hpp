// Puts drawn frames of the stage on the window: the display tree is drawn by Cairo into an
// image at the window's real pixel size that lasts from frame to frame, so that only what
// changed is drawn again and copied into the streaming texture, and a frame in which
// nothing visible changed is not presented at all.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/device/exact_fit.hpp"
#include "platform/device/sdl_handles.hpp"

namespace latchkey {

class Clip;
class Renderer;

class FramePresenter {
 public:
  explicit FramePresenter(SDL_Renderer* target) : target_(target) {}
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  enum class Outcome { Presented, Unchanged, Failed };
  // With force, the frame is presented even when nothing changed (the window was exposed).
  // Failed leaves SDL_GetError set: the texture could not be made.
  Outcome present(const Clip& root, Renderer& renderer, PixelSize size, bool force);

 private:
  bool resize(PixelSize size);

  SDL_Renderer* target_;
  PixelSize size_;
  cairo_surface_t* image_ = nullptr;
  TextureHandle texture_;
};

}  // namespace latchkey
