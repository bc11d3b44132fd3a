/*
 * Makes a glow by turning a subtree's alpha into a mask, blurring it, scaling it by the glow's
 * strength and painting the glow colour through it. applyGlow drives the steps; blurAlpha does the
 * blur as repeated box passes over rows and columns. passRadius sets the size of those passes and
 * also glowReach, so the room a caller leaves matches how far the blur spreads.
 */
#include "platform/render/glow_filter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace latchkey {

namespace {

// Three passes of this radius spread as much as one box as wide as the blur: a box of
// width w has variance w*w/12, and variances add.
int passRadius(double blur) {
  // A pass of radius r is about 2r wide, so three have variance 3 * (2r)^2 / 12 = r^2. Setting
  // that equal to blur^2 / 12 gives r = blur / (2 * sqrt(3)): a blur of 12 gives 3.46, rounded to
  // 3, and a blur of 1 gives 0.
  return std::max(0, int(std::lround(blur / (2 * std::sqrt(3.0)))));
}

// One box pass along a line of n samples step bytes apart; outside the line counts as 0.
void boxPass(std::uint8_t* line, std::ptrdiff_t step, int n, int r, std::vector<int>& copy) {
  copy.resize(std::size_t(n));
  // The sums need the samples as they were, and the loop below overwrites the line as it goes.
  for (int i = 0; i < n; ++i) copy[std::size_t(i)] = line[i * step];
  int width = 2 * r + 1;
  int sum = 0;
  // The window for sample 0 reaches from -r to r, but only 0 to r lie on the line.
  for (int i = 0; i <= std::min(r, n - 1); ++i) sum += copy[std::size_t(i)];
  for (int i = 0; i < n; ++i) {
    // Adding half the width rounds to nearest. With r = 1 a lone 255 becomes (255 + 1) / 3 = 85 in
    // three neighbouring samples. The divisor stays the full width at the ends, so values fade
    // there.
    line[i * step] = std::uint8_t((sum + width / 2) / width);
    if (i + r + 1 < n) sum += copy[std::size_t(i + r + 1)];
    if (i - r >= 0) sum -= copy[std::size_t(i - r)];
  }
}

}  // namespace

int glowReach(double blurX, double blurY) {
  // Each of the three passes carries a sample r pixels further, and one more pixel is margin: a
  // blur of 12 by 12 reaches 3 * 3 + 1 = 10.
  return 3 * std::max(passRadius(blurX), passRadius(blurY)) + 1;
}

void blurAlpha(cairo_surface_t* a8, double blurX, double blurY) {
  cairo_surface_flush(a8);
  std::uint8_t* data = cairo_image_surface_get_data(a8);
  int stride = cairo_image_surface_get_stride(a8);
  int width = cairo_image_surface_get_width(a8);
  int height = cairo_image_surface_get_height(a8);
  int rx = passRadius(blurX), ry = passRadius(blurY);
  std::vector<int> copy;
  for (int pass = 0; pass < 3; ++pass) {
    if (rx > 0)
      for (int y = 0; y < height; ++y)
        boxPass(data + std::ptrdiff_t(y) * stride, 1, width, rx, copy);
    if (ry > 0)
      for (int x = 0; x < width; ++x) boxPass(data + x, stride, height, ry, copy);
  }
  cairo_surface_mark_dirty(a8);
}

SurfacePtr applyGlow(cairo_surface_t* subtree, const Glow& glow, double blurX, double blurY) {
  cairo_surface_flush(subtree);
  int width = cairo_image_surface_get_width(subtree);
  int height = cairo_image_surface_get_height(subtree);
  const std::uint8_t* src = cairo_image_surface_get_data(subtree);
  int srcStride = cairo_image_surface_get_stride(subtree);

  SurfacePtr mask = makeImage(CAIRO_FORMAT_A8, width, height);
  std::uint8_t* m = cairo_image_surface_get_data(mask.get());
  int maskStride = cairo_image_surface_get_stride(mask.get());
  for (int y = 0; y < height; ++y) {
    auto row = reinterpret_cast<const std::uint32_t*>(src + std::ptrdiff_t(y) * srcStride);
    std::uint8_t* out = m + std::ptrdiff_t(y) * maskStride;
    for (int x = 0; x < width; ++x) {
      auto a = std::uint8_t(row[x] >> 24);
      // ARGB32 pixels are native 32-bit words with alpha on top. An inner glow starts from the
      // inverse, so its blur creeps in from outside the shape. Beyond the image counts as 0, which
      // here means inside, hence the need for room around the content.
      out[x] = glow.inner ? std::uint8_t(255 - a) : a;
    }
  }
  cairo_surface_mark_dirty(mask.get());
  blurAlpha(mask.get(), blurX, blurY);

  double gain = std::max(0.0, glow.strength * glow.alpha);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = m + std::ptrdiff_t(y) * maskStride;
    // The cap keeps strong glows from wrapping round: at a gain of 2, 100 becomes 200 and 200
    // stops at 255.
    for (int x = 0; x < width; ++x) out[x] = std::uint8_t(std::min(255.0, out[x] * gain + 0.5));
  }
  cairo_surface_mark_dirty(mask.get());

  SurfacePtr result = makeImage(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(result.get());
  double r = ((glow.colour >> 16) & 0xff) / 255.0, g = ((glow.colour >> 8) & 0xff) / 255.0,
         b = (glow.colour & 0xff) / 255.0;
  if (glow.inner) {
    cairo_set_source_surface(cr, subtree, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    // ATOP keeps the glow on the subtree's own pixels.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_mask_surface(cr, mask.get(), 0, 0);
  } else {
    // The new image starts transparent, so the glow goes down first and the subtree is drawn over
    // it.
    cairo_set_source_rgb(cr, r, g, b);
    cairo_mask_surface(cr, mask.get(), 0, 0);
    cairo_set_source_surface(cr, subtree, 0, 0);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(result.get());
  return result;
}

}  // namespace latchkey
