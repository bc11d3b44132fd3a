/*
 * Loads an SVG file through librsvg, settles its size in pixels once, and keeps the parsed handle
 * for rendering at whatever size is asked.
 */
#include "platform/render/svg_document.hpp"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <stdexcept>

namespace latchkey {

std::shared_ptr<const SvgDocument> SvgDocument::load(const std::string& path) {
  // librsvg can take minutes over a drawing of many megabytes and says nothing meanwhile.
  std::error_code sizeUnknown;
  // A size that cannot be read does not throw here: the load goes on, and librsvg reports what is
  // wrong with the path.
  std::uintmax_t bytes = std::filesystem::file_size(path, sizeUnknown);
  if (!sizeUnknown && bytes > kLargestDrawingBytes)
    throw std::runtime_error(
        path + ": the drawing is " + std::to_string(bytes) + " bytes, more than the " +
        std::to_string(kLargestDrawingBytes / (1024 * 1024)) + " MiB a drawing may be");
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!handle) {
    // Copied first, since freeing the error frees its message.
    std::string why = error ? error->message : "unreadable";
    if (error) g_error_free(error);
    throw std::runtime_error(path + ": " + why);
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    RsvgRectangle ink{}, logical{};
    // The null id measures the whole drawing, for files that give no usable size of their own.
    if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
      w = logical.width;
      h = logical.height;
    }
  }
  if (w <= 0 || h <= 0) {
    // No document owns the handle yet, so it is released by hand before the throw.
    g_object_unref(handle);
    throw std::runtime_error(path +
                             ": the drawing has no size (give it width and height or a viewBox)");
  }
  std::shared_ptr<SvgDocument> doc(new SvgDocument());
  doc->path_ = path;
  doc->handle_ = handle;
  doc->width_ = w;
  doc->height_ = h;
  return doc;
}

SvgDocument::~SvgDocument() {
  if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

void SvgDocument::render(cairo_t* cr, double width, double height) const {
  // Placed at the origin of cr's current transform, which decides where the drawing lands.
  RsvgRectangle viewport{0, 0, width, height};
  rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, nullptr);
}

}  // namespace latchkey
