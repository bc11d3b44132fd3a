#include "platform/render/svg_document.hpp"

#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace latchkey {
namespace {

// Parsed documents by the SHA-256 of their file's bytes. The documents stay for the whole
// process: the set of distinct drawings is the art shipped, so this does not grow with play.
struct ParsedDocuments {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<const SvgDocument>> byContent;
};

// Never destroyed, so that a thread still loading when the process ends finds it.
ParsedDocuments& parsedDocuments() {
  static auto* documents = new ParsedDocuments;
  return *documents;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open the file");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::string contentKey(const std::string& content) {
  gchar* sum = g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(content.data()), content.size());
  std::string key(sum);
  g_free(sum);
  return key;
}

std::atomic<std::uint64_t> lastId{0};

}  // namespace

std::shared_ptr<const SvgDocument> SvgDocument::load(const std::string& path) {
  // librsvg can take minutes over a drawing of many megabytes and says nothing meanwhile.
  std::error_code sizeUnknown;
  std::uintmax_t bytes = std::filesystem::file_size(path, sizeUnknown);
  if (!sizeUnknown && bytes > kLargestDrawingBytes)
    throw std::runtime_error(
        path + ": the drawing is " + std::to_string(bytes) + " bytes, more than the " +
        std::to_string(kLargestDrawingBytes / (1024 * 1024)) + " MiB a drawing may be");
  const std::string content = readFile(path);
  const std::string key = contentKey(content);
  ParsedDocuments& documents = parsedDocuments();
  {
    std::lock_guard hold(documents.lock);
    if (auto known = documents.byContent.find(key); known != documents.byContent.end())
      return known->second;
  }
  // Parsed outside the lock so that other threads' loads go on meanwhile; should two parse
  // the same content at once, the first stored wins.
  std::shared_ptr<const SvgDocument> parsed = parse(path, content);
  std::lock_guard hold(documents.lock);
  return documents.byContent.emplace(key, std::move(parsed)).first->second;
}

void SvgDocument::forgetUnused() {
  ParsedDocuments& documents = parsedDocuments();
  std::lock_guard hold(documents.lock);
  std::erase_if(documents.byContent,
                [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<const SvgDocument> SvgDocument::parse(const std::string& path,
                                                      const std::string& content) {
  GError* error = nullptr;
  GInputStream* stream =
      g_memory_input_stream_new_from_data(content.data(), gssize(content.size()), nullptr);
  // The file stays the base that the drawing's own relative references resolve against.
  GFile* base = g_file_new_for_path(path.c_str());
  RsvgHandle* handle =
      rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(base);
  g_object_unref(stream);
  if (!handle) {
    std::string why = error ? error->message : "unreadable";
    if (error) g_error_free(error);
    throw std::runtime_error(path + ": " + why);
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    RsvgRectangle ink{}, logical{};
    if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
      w = logical.width;
      h = logical.height;
    }
  }
  if (w <= 0 || h <= 0) {
    g_object_unref(handle);
    throw std::runtime_error(path +
                             ": the drawing has no size (give it width and height or a viewBox)");
  }
  std::shared_ptr<SvgDocument> doc(new SvgDocument());
  doc->path_ = path;
  doc->id_ = ++lastId;
  doc->handle_ = handle;
  doc->width_ = w;
  doc->height_ = h;
  return doc;
}

SvgDocument::~SvgDocument() {
  if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

void SvgDocument::render(cairo_t* cr, double width, double height) const {
  std::lock_guard hold(rendering_);
  RsvgRectangle viewport{0, 0, width, height};
  rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, nullptr);
}

}  // namespace latchkey
