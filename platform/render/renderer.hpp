// Draws the display tree with Cairo: SVG drawings through librsvg, cached as rasters per
// pixel size, texts as Pango layouts, opacity, and inner and outer glows. The stage's
// 800 by 480 units are stretched to the target's pixel size in both directions.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace latchkey {

class Clip;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the tree under root over a width by height pixel area of cr, starting at (0, 0).
  void draw(const Clip& root, cairo_t* cr, int width, int height);
  // Renders into a new image and writes it as PNG; throws std::runtime_error on failure.
  void writePng(const Clip& root, const std::string& path, int width, int height);
  // Drops every cached raster and layout.
  void clearCache();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace latchkey
