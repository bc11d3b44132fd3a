// Puts one drawn frame of the stage on the window: the display tree is drawn by Cairo into
// an image at the window's real pixel size, copied into a streaming texture and presented.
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

  // Returns false (with SDL_GetError set) when the texture could not be made.
  bool present(const Clip& root, Renderer& renderer, PixelSize size);

 private:
  bool resize(PixelSize size);

  SDL_Renderer* target_;
  PixelSize size_;
  cairo_surface_t* image_ = nullptr;
  TextureHandle texture_;
};

}  // namespace latchkey
