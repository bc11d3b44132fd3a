// A stage, a renderer and the fixture drawings, with helpers to build symbols by hand and
// read back the rendered pixels.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/renderer.hpp"
#include "platform/render/svg_document.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "tests/support/symbols_in_code.hpp"

namespace latchkey::testing {

// Asking twice for a file gives the same document while the first is held, since load() shares by
// content.
inline std::shared_ptr<const SvgDocument> fixtureSvg(const std::string& name) {
  return SvgDocument::load(std::string(LATCHKEY_TEST_FIXTURES) + "/render/" + name);
}

// x and y offset the layer within its symbol. first and last are the frames it shows on, counted
// from 1 with both ends included.
inline Layer drawingLayer(std::shared_ptr<const SvgDocument> svg, double w, double h, double x = 0,
                          double y = 0, int first = 1, int last = 1) {
  Layer l = layerAt(Layer::Kind::Drawing, first, last, x, y);
  l.svg = std::move(svg);
  l.width = w;
  l.height = h;
  return l;
}

inline Symbol symbolOf(std::string name, std::vector<Layer> layers, int frames = 1) {
  Symbol s;
  s.name = std::move(name);
  // Not worked out from the layers: a symbol with a layer on frame 2 has to be given at least 2 by
  // the caller.
  s.frameCount = frames;
  s.layers = std::move(layers);
  return s;
}

// One rendered pixel, premultiplied as Cairo stores it.
struct Pixel {
  // Alpha is in the top byte, then red, green and blue. Red at half alpha is 0x80800000, so a()
  // and r() both give 128.
  std::uint32_t argb;
  int a() const { return int(argb >> 24); }
  int r() const { return int((argb >> 16) & 0xff); }
  int g() const { return int((argb >> 8) & 0xff); }
  int b() const { return int(argb & 0xff); }
};

// Takes ownership of the surface, so the caller must not destroy it. The surface must have 32-bit
// pixels.
class Image {
 public:
  // Cairo requires a flush before its pixels are read directly.
  explicit Image(cairo_surface_t* surface) : surface_(surface) { cairo_surface_flush(surface_); }
  ~Image() { cairo_surface_destroy(surface_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  // The caller must keep x and y inside the image, as neither is checked.
  Pixel at(int x, int y) const {
    auto row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return {reinterpret_cast<const std::uint32_t*>(row)[x]};
  }
  // Whether any pixel in the rectangle [x0, x1) x [y0, y1) has ink.
  bool inkIn(int x0, int y0, int x1, int y1) const {
    // The rectangle is cut to the image, so it may reach past the edges; an empty one gives false.
    for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width(), x1); ++x)
        if (at(x, y).a() > 0) return true;
    return false;
  }
  // The leftmost and rightmost columns with ink, or {-1, -1}.
  std::pair<int, int> inkColumns() const {
    int left = -1, right = -1;
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if (at(x, y).a() > 0) {
          // A negative left means no ink so far. Later rows can still widen the span on either
          // side.
          if (left < 0 || x < left) left = x;
          right = std::max(right, x);
        }
    return {left, right};
  }

 private:
  cairo_surface_t* surface_;
};

class RenderTest : public ::testing::Test {
 protected:
  Clip& root() { return stage.root(); }
  // Without a parent the clip goes on the stage's root. The clip is returned so that a call can be
  // chained or the pointer kept.
  Clip::Ptr add(Clip::Ptr clip, Clip* parent = nullptr) {
    (parent ? *parent : root()).addChild(clip);
    return clip;
  }
  // The size is that of the target, not the stage. Each call draws on a new, clear surface, but
  // the renderer and its rasters carry over from one call to the next.
  std::unique_ptr<Image> render(int w = 800, int h = 480) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    renderer.draw(root(), cr, w, h);
    cairo_destroy(cr);
    // The image now owns the surface; only the context was freed above.
    return std::make_unique<Image>(surface);
  }

  // The order of these members matters: the stage is built from the scheduler, and the squares
  // from the red and blue drawings.
  Scheduler scheduler;
  Stage stage{scheduler};
  Renderer renderer;
  std::shared_ptr<const SvgDocument> red = fixtureSvg("red.svg");
  std::shared_ptr<const SvgDocument> blue = fixtureSvg("blue.svg");
  Symbol redSquare = symbolOf("redSquare", {drawingLayer(red, 100, 100)});
  Symbol blueSquare = symbolOf("blueSquare", {drawingLayer(blue, 100, 100)});
};

// An exact match, so a pixel softened at an edge is neither red nor clear.
inline bool isRed(Pixel p) {
  return p.a() == 255 && p.r() == 255 && p.g() == 0 && p.b() == 0;
}
inline bool isBlue(Pixel p) {
  return p.a() == 255 && p.r() == 0 && p.g() == 0 && p.b() == 255;
}
inline bool isClear(Pixel p) {
  return p.argb == 0;
}

}  // namespace latchkey::testing
