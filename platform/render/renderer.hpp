// Draws the display tree with Cairo: SVG drawings through librsvg, cached as rasters per
// pixel size, texts as Pango layouts, opacity, and inner and outer glows. The stage's
// 800 by 480 units are stretched to the target's pixel size in both directions.
//
// A frame is first listed as the images it paints, in order, with where each lands; the
// list is then painted. Keeping the last frame's list lets redraw() paint only the pixels
// whose images changed since, and tell that nothing visible changed at all. Rasters a
// frame lacks are made on worker threads at once; the drawings of the frames a clip names as
// its frames ahead (Clip::setFramesAhead) come next, and those of a library just loaded are
// rasterised there ahead of need after them. What was made for a clip's frames ahead and not
// shown goes once no such clip is left on the stage.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

namespace latchkey {

class Clip;

// A rectangle of whole pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the tree under root over a width by height pixel area of cr, starting at (0, 0).
  void draw(const Clip& root, cairo_t* cr, int width, int height);
  // Brings image, an ARGB32 image the stage fills, up to date with the tree: black where
  // nothing is drawn. Only the pixels that changed since the last redraw into the same image
  // are painted again; the first redraw, or one after the image or its size changed, paints
  // them all. Returns the rectangles painted, none when nothing visible changed.
  std::vector<PixelRect> redraw(const Clip& root, cairo_surface_t* image);
  // Renders into a new image and writes it as PNG; throws std::runtime_error on failure.
  void writePng(const Clip& root, const std::string& path, int width, int height);
  // Has the workers rasterise the drawings a frame of this size would show, and returns at
  // once: the frame drawn later finds them made, or on their way.
  void prefetch(const Clip& root, int width, int height);
  // Has the workers rasterise the drawings of libraries loaded since, at the scale of the last
  // frame drawn, as the next frame would: for when no frame is drawn meanwhile.
  void prefetchLoaded();
  // Waits until the rasters asked for ahead of need are made.
  void finishPrefetch();
  // The bytes of drawing rasters held.
  std::size_t rasterBytes() const;
  // Drops every cached raster and layout.
  void clearCache();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace latchkey
