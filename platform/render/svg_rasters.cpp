#include "platform/render/svg_rasters.hpp"

#include <malloc.h>
#include <pango/pangocairo.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace latchkey {

namespace {

constexpr double kSteps = 16;

bool everyPixelOpaque(cairo_surface_t* surface) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    auto row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

struct Span {
  double low, high;
};

// Where the unit box's corners fall along one axis.
Span spanOf(double along, double across) {
  return {std::min({0.0, along, across, along + across}),
          std::max({0.0, along, across, along + across})};
}

struct Linear {
  double a, b, c, d;
};
Linear linearOf(const SvgRasters::Key& key) {
  return {double(key.a) / kSteps, double(key.b) / kSteps, double(key.c) / kSteps,
          double(key.d) / kSteps};
}

struct PixelBox {
  int x, y, width, height;
};
PixelBox boxOf(const SvgRasters::Key& key) {
  Linear m = linearOf(key);
  Span xs = spanOf(m.a, m.c), ys = spanOf(m.b, m.d);
  PixelBox box{int(std::floor(xs.low)), int(std::floor(ys.low)), 0, 0};
  box.width = std::max(1, int(std::ceil(xs.high)) - box.x);
  box.height = std::max(1, int(std::ceil(ys.high)) - box.y);
  return box;
}

std::size_t bytesOf(const SvgRasters::Key& key) {
  PixelBox box = boxOf(key);
  return std::size_t(box.width) * std::size_t(box.height) * 4;
}

}  // namespace

std::size_t SvgRasters::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::uint64_t>{}(k.document);
  for (std::int64_t v : {k.a, k.b, k.c, k.d}) h = h * 1000003u ^ std::hash<std::int64_t>{}(v);
  return h;
}

SvgRasters::SvgRasters(std::size_t capacityBytes, int workers)
    : capacity_(capacityBytes), cache_(capacityBytes) {
  // Rasters are large and come and go with the rooms. Left to itself, glibc raises its
  // threshold for mapping large blocks after the first are freed, and later rasters then
  // fragment the heaps of the threads that made them, which the process never gives back.
  // A fixed threshold keeps every raster in a mapping of its own, returned when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

SvgRasters::~SvgRasters() {
  {
    std::lock_guard hold(lock_);
    stopping_ = true;
    queued_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

SvgRasters::Key SvgRasters::keyOf(const SvgDocument& document, double a, double b, double c,
                                  double d) {
  auto step = [](double v) { return std::int64_t(std::llround(v * kSteps)); };
  return {document.id(), step(a), step(b), step(c), step(d)};
}

Rect SvgRasters::placeOf(const Key& key) {
  PixelBox box = boxOf(key);
  return {double(box.x), double(box.y), double(box.width), double(box.height)};
}

double SvgRasters::largestSide(double a, double b, double c, double d) {
  Span xs = spanOf(a, c), ys = spanOf(b, d);
  return std::max(xs.high - xs.low, ys.high - ys.low);
}

SvgRaster SvgRasters::render(const SvgDocument& document, const Key& key) {
  Linear m = linearOf(key);
  PixelBox box = boxOf(key);
  SvgRaster raster;
  raster.x = box.x;
  raster.y = box.y;
  raster.surface = makeImage(CAIRO_FORMAT_ARGB32, box.width, box.height);
  cairo_t* cr = cairo_create(raster.surface.get());
  cairo_matrix_t toPixels = {m.a, m.b, m.c, m.d, -double(box.x), -double(box.y)};
  cairo_set_matrix(cr, &toPixels);
  // Scaling the context rather than the viewport stretches the drawing to fill its box, as
  // a drawing layer's width and height ask, instead of letterboxing its aspect ratio.
  cairo_scale(cr, 1 / document.width(), 1 / document.height());
  document.render(cr, document.width(), document.height());
  cairo_destroy(cr);
  cairo_surface_flush(raster.surface.get());
  raster.opaque = everyPixelOpaque(raster.surface.get());
  return raster;
}

// Pango gives each thread a font map of its own, and a drawing's text fills this worker's
// with the fonts and glyphs of every size it was drawn at. Kept, each worker's caches grow
// with every game opened until each has seen every size of every text; dropped whenever the
// worker runs out of work, they last only as long as a batch of drawings, and the next batch
// matches its fonts again, which costs far less than rasterising one drawing.
static void forgetThreadFonts(std::unique_lock<std::mutex>& hold) {
  hold.unlock();
  pango_cairo_font_map_set_default(nullptr);
  hold.lock();
}

void SvgRasters::work() {
  // Work ahead of need yields to the thread drawing the frames.
  setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
  std::unique_lock hold(lock_);
  for (;;) {
    if (queued_.empty()) forgetThreadFonts(hold);
    wake_.wait(hold, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    running_.emplace(job.key, job.document);
    hold.unlock();
    SvgRaster raster = render(*job.document, job.key);
    hold.lock();
    running_.erase(job.key);
    finished_.emplace_back(std::move(job), std::move(raster));
    made_.notify_all();
  }
}

const SvgRaster& SvgRasters::keep(const Key& key,
                                  const std::shared_ptr<const SvgDocument>& document,
                                  SvgRaster raster) {
  std::size_t bytes = imageBytes(raster.surface.get());
  return cache_.insert(key, Cached{std::move(raster), document}, bytes).raster;
}

void SvgRasters::collectMade() {
  std::vector<std::pair<Job, SvgRaster>> made;
  {
    std::lock_guard hold(lock_);
    made.swap(finished_);
    for (const auto& [job, raster] : made) pendingBytes_ -= bytesOf(job.key);
  }
  for (auto& [job, raster] : made) {
    if (job.need == Need::Soon) {
      if (job.soonRound != soonRound_) continue;
      unshownSoon_.insert(job.key);
    }
    keep(job.key, job.document, std::move(raster));
  }
}

void SvgRasters::dropUnshownSoon() {
  collectMade();
  ++soonRound_;
  {
    std::lock_guard hold(lock_);
    std::erase_if(queued_, [this](const Job& job) {
      if (job.need != Need::Soon) return false;
      pendingBytes_ -= bytesOf(job.key);
      return true;
    });
  }
  for (const Key& key : unshownSoon_) cache_.erase(key);
  unshownSoon_.clear();
}

const SvgRaster& SvgRasters::get(const std::shared_ptr<const SvgDocument>& document,
                                 const Key& key) {
  collectMade();
  if (!unshownSoon_.empty()) unshownSoon_.erase(key);
  if (const Cached* hit = cache_.find(key)) return hit->raster;
  std::unique_lock hold(lock_);
  auto queued =
      std::find_if(queued_.begin(), queued_.end(), [&](const Job& job) { return job.key == key; });
  if (queued != queued_.end()) {
    queued_.erase(queued);
    pendingBytes_ -= bytesOf(key);
  } else if (running_.count(key)) {
    made_.wait(hold, [&] { return !running_.count(key); });
    hold.unlock();
    collectMade();
    unshownSoon_.erase(key);
    if (const Cached* made = cache_.find(key)) return made->raster;
    hold.lock();
  }
  hold.unlock();
  return keep(key, document, render(*document, key));
}

bool SvgRasters::request(const std::shared_ptr<const SvgDocument>& document, const Key& key,
                         Need need) {
  if (workers_.empty() || cache_.contains(key)) return false;
  {
    std::lock_guard hold(lock_);
    if (running_.count(key)) return false;
    for (const auto& [job, raster] : finished_)
      if (job.key == key) return false;
    auto queued = std::find_if(queued_.begin(), queued_.end(),
                               [&](const Job& job) { return job.key == key; });
    if (queued != queued_.end()) {
      // Asked for as urgently already: it keeps its place.
      if (need >= queued->need) return false;
      queued_.erase(queued);
      pendingBytes_ -= bytesOf(key);
    }
    // What a frame waits for goes first; the rest behind every job as urgent.
    auto place = need == Need::Now
                     ? queued_.begin()
                     : std::find_if(queued_.begin(), queued_.end(),
                                    [need](const Job& job) { return job.need > need; });
    queued_.insert(place, {key, need, soonRound_, document});
    pendingBytes_ += bytesOf(key);
  }
  wake_.notify_one();
  return true;
}

std::size_t SvgRasters::committedBytes() const {
  std::lock_guard hold(lock_);
  return cache_.bytes() + pendingBytes_;
}

void SvgRasters::finishRequests() {
  {
    std::unique_lock hold(lock_);
    made_.wait(hold, [this] { return queued_.empty() && running_.empty(); });
  }
  collectMade();
}

void SvgRasters::releaseUnused() {
  {
    // A queued job holds its drawing too; the process holds the other reference.
    std::lock_guard hold(lock_);
    std::erase_if(queued_, [this](const Job& job) {
      if (job.document.use_count() > 2) return false;
      pendingBytes_ -= bytesOf(job.key);
      return true;
    });
  }
  collectMade();
  // The process keeps one reference to every parsed drawing; any other is a library's.
  cache_.eraseIf([](const Key&, const Cached& cached) { return cached.document.use_count() <= 1; });
}

void SvgRasters::clear() {
  finishRequests();
  cache_.clear();
  unshownSoon_.clear();
}

}  // namespace latchkey
