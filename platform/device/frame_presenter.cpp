#include "platform/device/frame_presenter.hpp"

#include "platform/render/renderer.hpp"

namespace latchkey {

FramePresenter::~FramePresenter() {
  if (image_) cairo_surface_destroy(image_);
}

bool FramePresenter::resize(PixelSize size) {
  if (size == size_ && texture_) return true;
  if (image_) cairo_surface_destroy(image_);
  image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  // Cairo's ARGB32 is a native-endian 32-bit word, which is SDL's ARGB8888.
  texture_.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   size.width, size.height));
  size_ = size;
  return texture_ != nullptr;
}

bool FramePresenter::present(const Clip& root, Renderer& renderer, PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return true;
  if (!resize(size)) return false;
  cairo_t* cr = cairo_create(image_);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  renderer.draw(root, cr, size.width, size.height);
  cairo_destroy(cr);
  cairo_surface_flush(image_);
  SDL_UpdateTexture(texture_.get(), nullptr, cairo_image_surface_get_data(image_),
                    cairo_image_surface_get_stride(image_));
  SDL_RenderClear(target_);
  SDL_RenderCopy(target_, texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(target_);
  return true;
}

}  // namespace latchkey
