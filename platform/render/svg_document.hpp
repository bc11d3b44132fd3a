// One parsed SVG drawing, ready to be rendered at any size. Parsing happens once, when a
// library loads; a file that is missing or does not parse is refused there.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace latchkey {

// Forty times the largest drawing the games have; a file beyond it is refused unread.
inline constexpr std::uintmax_t kLargestDrawingBytes = 2 * 1024 * 1024;

class SvgDocument {
 public:
  // Throws std::runtime_error naming the file and what went wrong, also for a file larger
  // than kLargestDrawingBytes.
  static std::shared_ptr<const SvgDocument> load(const std::string& path);
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  const std::string& path() const { return path_; }
  // The drawing's own size in its units (from width/height or the viewBox).
  double width() const { return width_; }
  double height() const { return height_; }
  // Draws the whole document scaled into the rectangle (0, 0, width, height) of cr.
  void render(cairo_t* cr, double width, double height) const;

 private:
  SvgDocument() = default;
  std::string path_;
  void* handle_ = nullptr;  // RsvgHandle
  double width_ = 0;
  double height_ = 0;
};

}  // namespace latchkey
