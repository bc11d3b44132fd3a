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
  // The stage image is opaque everywhere and fills the window: a plain copy, with nothing
  // beneath to clear or blend with, is the cheapest way onto the screen.
  if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  size_ = size;
  return texture_ != nullptr;
}

FramePresenter::Outcome FramePresenter::present(const Clip& root, Renderer& renderer,
                                                PixelSize size, bool force) {
  if (size.width <= 0 || size.height <= 0) return Outcome::Unchanged;
  if (!resize(size)) return Outcome::Failed;
  std::vector<PixelRect> painted = renderer.redraw(root, image_);
  if (painted.empty() && !force) return Outcome::Unchanged;
  const unsigned char* pixels = cairo_image_surface_get_data(image_);
  const int stride = cairo_image_surface_get_stride(image_);
  for (const PixelRect& r : painted) {
    SDL_Rect rect{r.x, r.y, r.width, r.height};
    SDL_UpdateTexture(texture_.get(), &rect, pixels + std::ptrdiff_t(r.y) * stride + r.x * 4,
                      stride);
  }
  SDL_RenderCopy(target_, texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(target_);
  return Outcome::Presented;
}

}  // namespace latchkey
