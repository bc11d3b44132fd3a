// One parsed SVG drawing, ready to be rendered at any size. Parsing happens when a library
// loads, once per process for each distinct file content: a file loaded again, by the same
// library or another, or under another name, shares the document parsed the first time. A
// file that is missing or does not parse is refused there.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace latchkey {

// Forty times the largest drawing the games have; a file beyond it is refused unread.
inline constexpr std::uintmax_t kLargestDrawingBytes = 2 * 1024 * 1024;

class SvgDocument {
 public:
  // Throws std::runtime_error naming the file and what went wrong, also for a file larger
  // than kLargestDrawingBytes. Safe on any thread.
  static std::shared_ptr<const SvgDocument> load(const std::string& path);
  // Forgets the parsed documents nothing else holds, so that the next load parses again.
  static void forgetUnused();
  ~SvgDocument();
  SvgDocument(const SvgDocument&) = delete;
  SvgDocument& operator=(const SvgDocument&) = delete;

  // The file it was first parsed from.
  const std::string& path() const { return path_; }
  // Never the same for two parsed documents in one process, so an image made from one can
  // never be taken for another's.
  std::uint64_t id() const { return id_; }
  // The drawing's own size in its units (from width/height or the viewBox).
  double width() const { return width_; }
  double height() const { return height_; }
  // Draws the whole document scaled into the rectangle (0, 0, width, height) of cr. One
  // document renders on one thread at a time; others wait.
  void render(cairo_t* cr, double width, double height) const;

 private:
  SvgDocument() = default;
  static std::shared_ptr<const SvgDocument> parse(const std::string& path,
                                                  const std::string& content);
  std::string path_;
  std::uint64_t id_ = 0;
  void* handle_ = nullptr;  // RsvgHandle
  double width_ = 0;
  double height_ = 0;
  mutable std::mutex rendering_;
};

}  // namespace latchkey
