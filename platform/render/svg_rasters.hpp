// SVG drawings rendered once per pixel size and orientation and kept as rasters, so that
// drawing a frame is mostly blitting. Rasters can be asked for ahead of need: worker
// threads make them meanwhile, and a frame that needs one still in the making waits for it
// (or makes it itself when no worker has started it). Everything but the workers' own
// rendering happens on the thread that owns the cache.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/render/cairo_ptr.hpp"
#include "platform/render/lru_cache.hpp"
#include "platform/render/svg_document.hpp"
#include "platform/stage/geometry.hpp"

namespace latchkey {

struct SvgRaster {
  SurfacePtr surface;
  // Every pixel fully covered: it may replace what is beneath instead of blending.
  bool opaque = false;
  // The raster's top-left pixel relative to where the drawing's origin lands.
  int x = 0;
  int y = 0;
};

class SvgRasters {
 public:
  // The linear part of a drawing's box in pixels, in sixteenths of a pixel: orientations
  // that differ by less share a raster.
  struct Key {
    std::uint64_t document = 0;
    std::int64_t a = 0, b = 0, c = 0, d = 0;
    friend auto operator<=>(const Key&, const Key&) = default;
  };

  SvgRasters(std::size_t capacityBytes, int workers);
  ~SvgRasters();
  SvgRasters(const SvgRasters&) = delete;
  SvgRasters& operator=(const SvgRasters&) = delete;

  // The key of the drawing rendered so that its whole box maps through the linear part
  // (a, b, c, d), in pixels: an upright drawing of w by h pixels is (w, 0, 0, h).
  static Key keyOf(const SvgDocument& document, double a, double b, double c, double d);
  // The pixels the raster of that key covers, relative to the drawing's origin, without
  // making it.
  static Rect placeOf(const Key& key);
  // How large a raster of that linear part would be, to refuse sizes Cairo cannot hold.
  static double largestSide(double a, double b, double c, double d);

  // The raster, from the cache, from a worker (waiting if one is making it) or made now.
  const SvgRaster& get(const std::shared_ptr<const SvgDocument>& document, const Key& key);
  // Has a worker make the raster unless it is cached or on its way already. What a frame
  // about to be drawn needs goes first, then what the next frames are likely to show, then
  // whatever else is made ahead of need.
  enum class Need { Now, Soon, Ahead };
  // Returns whether it was new work.
  bool request(const std::shared_ptr<const SvgDocument>& document, const Key& key, Need need);
  // Drops the rasters asked for as Soon that no frame has shown since, made or on their way:
  // for when what they were made for is gone.
  void dropUnshownSoon();
  // Rasters cached or on their way, in bytes.
  std::size_t committedBytes() const;
  std::size_t capacity() const { return capacity_; }
  // Waits until every requested raster is made, and caches them.
  void finishRequests();
  // Drops the rasters of drawings that no loaded library holds any more.
  void releaseUnused();
  std::size_t bytes() const { return cache_.bytes(); }
  void clear();

 private:
  struct Cached {
    SvgRaster raster;
    std::weak_ptr<const SvgDocument> document;
  };
  struct Job {
    Key key;
    Need need;
    std::uint64_t soonRound;
    std::shared_ptr<const SvgDocument> document;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  static SvgRaster render(const SvgDocument& document, const Key& key);
  void work();
  void collectMade();
  const SvgRaster& keep(const Key& key, const std::shared_ptr<const SvgDocument>& document,
                        SvgRaster raster);

  std::size_t capacity_;
  LruCache<Key, Cached, KeyHash> cache_;
  // Made as Soon and not shown yet; a Soon job of an earlier round was dropped on its way.
  std::set<Key> unshownSoon_;
  std::uint64_t soonRound_ = 0;

  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable made_;
  std::deque<Job> queued_;
  std::map<Key, std::shared_ptr<const SvgDocument>> running_;
  std::vector<std::pair<Job, SvgRaster>> finished_;
  std::size_t pendingBytes_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace latchkey
