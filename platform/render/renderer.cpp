#include "platform/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render/device_geometry.hpp"
#include "platform/render/drawing_uses.hpp"
#include "platform/render/glow_filter.hpp"
#include "platform/render/paint_list.hpp"
#include "platform/render/svg_rasters.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/text_rasters.hpp"
#include "platform/stage/clip.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {

namespace {

constexpr std::size_t kSvgCacheBytes = std::size_t(256) << 20;
constexpr std::size_t kTextCacheBytes = std::size_t(16) << 20;
// Rasters made ahead of need leave room in the cache for what frames ask for themselves.
constexpr double kPrefetchShare = 0.75;
// Libraries tend to load together (a menu readies every module it offers) and finish one after
// another: each takes at most this part of the room ahead, so the last to finish finds room
// for its own largest drawings too.
constexpr double kPrefetchShareOfOneLibrary = 1.0 / 3;
// Cairo refuses larger images.
constexpr double kMaxRasterSide = 8192;

int workerCount() {
  // One core stays with the thread that draws the frames.
  return int(std::clamp(std::thread::hardware_concurrency(), 2u, 5u)) - 1;
}

double scaleOfX(const Transform& t) {
  return std::hypot(t.a, t.b);
}
double scaleOfY(const Transform& t) {
  return std::hypot(t.c, t.d);
}

bool drawsLayer(const Layer& layer, int frame) {
  return layer.kind == Layer::Kind::Drawing && layer.covers(frame) && layer.svg &&
         layer.width > 0 && layer.height > 0;
}

Transform layerTransform(const Layer& layer, int frame, const Transform& clipToDevice) {
  Placement p = layer.placementAt(frame);
  return clipToDevice * Transform::place(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
}

// The linear part of a drawing's box in device pixels. Upright drawings snap to whole
// pixels; turned ones get a raster of their own orientation, since Cairo's filtered
// transformed paint costs far more per frame than a blit.
struct PixelBox {
  double a, b, c, d;
};
PixelBox pixelBoxOf(const Transform& t, double width, double height) {
  PixelBox box{t.a * width, t.b * width, t.c * height, t.d * height};
  if (axisAligned(t))
    box.a = std::max(1.0, std::round(box.a)), box.d = std::max(1.0, std::round(box.d));
  return box;
}

// A drawing's raster and the device pixels it lands on.
struct PlacedRaster {
  SvgRasters::Key key;
  Rect bounds;
};
PlacedRaster rasterAt(const SvgDocument& drawing, const PixelBox& box, const Transform& t) {
  SvgRasters::Key key = SvgRasters::keyOf(drawing, box.a, box.b, box.c, box.d);
  Rect bounds = SvgRasters::placeOf(key);
  bounds.x += std::round(t.tx), bounds.y += std::round(t.ty);
  return {key, bounds};
}
// Null for a drawing too large for a raster.
std::optional<PlacedRaster> placedRaster(const Layer& layer, int frame, const Transform& toDevice) {
  Transform t = layerTransform(layer, frame, toDevice);
  PixelBox box = pixelBoxOf(t, layer.width, layer.height);
  if (SvgRasters::largestSide(box.a, box.b, box.c, box.d) > kMaxRasterSide) return std::nullopt;
  return rasterAt(*layer.svg, box, t);
}

void addGlow(Signature& s, const Glow& g) {
  s.add(g.inner), s.add(g.colour), s.add(g.alpha), s.add(g.blurX), s.add(g.blurY);
  s.add(g.strength);
}

// The language counts: the same words are shaped with another language's glyph forms.
void addTextLook(Signature& s, const Clip& clip, const TextStyle& style) {
  s.add(clip.text()), s.add(clip.language()), s.add(style.font), s.add(style.size),
      s.add(style.bold), s.add(style.colour);
  s.add(style.align), s.add(style.valign), s.add(style.width), s.add(style.height);
}

// The state that decides how a glowing subtree looks.
void addContent(Signature& s, const Clip& clip) {
  s.add(clip.symbol());
  s.add(clip.currentFrame());
  if (const TextStyle* style = clip.textStyle()) addTextLook(s, clip, *style);
  for (const Clip::Ptr& child : clip.children()) {
    s.add(child.get());
    s.add(child->visible());
    if (!child->visible()) continue;
    s.add(child->localTransform());
    s.add(child->alpha());
    s.add(child->glow().has_value());
    if (child->glow()) addGlow(s, *child->glow());
    addContent(s, *child);
  }
}

PaintItem itemOf(PaintItem::Kind kind, const Rect& bounds, std::uint64_t signature, double alpha) {
  PaintItem item;
  item.kind = kind;
  item.bounds = bounds;
  item.signature = signature;
  item.alpha = alpha;
  return item;
}

// Shaping a first text loads the font configuration and faces, which takes a good part of a
// first frame: done on a thread of its own while the rest of start-up goes on.
void warmUpFonts() {
  SurfacePtr scratch = makeImage(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch.get());
  PangoLayout* layout = createTextLayout(cr, "Aa", TextStyle{});
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  cairo_destroy(cr);
}

Rect surfaceRect(cairo_surface_t* surface, double x, double y) {
  return {x, y, double(cairo_image_surface_get_width(surface)),
          double(cairo_image_surface_get_height(surface))};
}

}  // namespace

struct Renderer::Impl {
  std::jthread fonts{warmUpFonts};
  SvgRasters svgs{kSvgCacheBytes, workerCount()};
  TextRasters texts{kTextCacheBytes};
  struct GlowResult {
    std::uint64_t signature = 0;
    SurfacePtr surface;
    double x = 0;
    double y = 0;
    std::uint64_t usedInDraw = 0;
  };
  std::unordered_map<const Clip*, GlowResult> glows;
  std::uint64_t drawCount = 0;
  Rect target;                 // the device area being drawn
  std::uint64_t usesSeen = 0;  // the drawing uses taken for rasterising ahead
  // Listing only to learn which rasters a frame needs: texts and glows are left out.
  bool listingAhead = false;
  Transform stageToDevice;
  // Clips whose frames ahead changed since the last frame, where this frame places them.
  struct FramesAhead {
    const Symbol* symbol;
    std::vector<int> frames;
    Transform toDevice;
  };
  std::vector<FramesAhead> framesAheadFound;
  std::uint64_t framesAheadSeen = 0;
  // The clips that asked for frames ahead: once none is left on the stage, what was made for
  // them and not shown goes.
  std::vector<std::weak_ptr<const Clip>> lookingAhead;

  cairo_surface_t* lastImage = nullptr;
  Rect lastArea;
  PaintList lastList;

  PaintList list(const Clip& root, const Rect& area, const Transform& base, int width, int height);
  void finishFrame();
  void prefetchAnnounced();
  void requestFramesAhead();
  void forgetFramesAheadOfGoneClips();
  void requestFrameAhead(const Symbol& symbol, int frame, const Transform& toDevice, int depth);

  void listClip(const Clip& clip, const Transform& parentToDevice, double opacity, PaintList& out);
  void listContent(const Clip& clip, const Transform& toDevice, double opacity, PaintList& out);
  void listLayer(const Layer& layer, int frame, const Transform& toDevice, double opacity,
                 PaintList& out);
  void listText(const Clip& clip, const Transform& toDevice, double opacity, PaintList& out);
  void listGlowing(const Clip& clip, const Transform& toDevice, double opacity, PaintList& out);
  void fetchRasters(PaintList& list);
  const TextRaster& textRaster(const Clip& clip, const Transform& toDevice);
  Rect deviceBounds(const Clip& clip, const Transform& toDevice);
  Rect textBounds(const Clip& clip, const Transform& toDevice);
  Rect childBounds(const Clip& child, const Transform& parentToDevice);
  bool piecesApart(const Clip& clip, const Transform& toDevice);
};

PaintList Renderer::Impl::list(const Clip& root, const Rect& area, const Transform& base, int width,
                               int height) {
  target = area;
  stageToDevice = base * scaling(width / Stage::kWidth, height / Stage::kHeight);
  ++drawCount;
  forgetFramesAheadOfGoneClips();
  svgs.releaseUnused();
  prefetchAnnounced();
  PaintList out;
  listClip(root, stageToDevice, 1, out);
  fetchRasters(out);
  requestFramesAhead();
  return out;
}

// After what the frame itself needs: what the clips' likely next frames show, at the scale
// and place each clip has now, before the libraries' other drawings.
void Renderer::Impl::requestFramesAhead() {
  for (const FramesAhead& clip : framesAheadFound)
    for (int frame : clip.frames) requestFrameAhead(*clip.symbol, frame, clip.toDevice, 0);
  framesAheadFound.clear();
  framesAheadSeen = Clip::framesAheadRevision();
}

// A game closed takes the rasters of the scenes it would have shown next with it.
void Renderer::Impl::forgetFramesAheadOfGoneClips() {
  std::size_t before = lookingAhead.size();
  std::erase_if(lookingAhead, [](const std::weak_ptr<const Clip>& clip) {
    std::shared_ptr<const Clip> alive = clip.lock();
    return !alive || !alive->onStage();
  });
  if (lookingAhead.size() < before && lookingAhead.empty()) svgs.dropUnshownSoon();
}

// The drawings of a symbol's frame, and those its children show on their first frame.
void Renderer::Impl::requestFrameAhead(const Symbol& symbol, int frame, const Transform& toDevice,
                                       int depth) {
  // Deeper than any library nests its symbols: a symbol that holds itself.
  constexpr int kDeepest = 16;
  if (depth > kDeepest) return;
  for (const Layer& layer : symbol.layers) {
    if (layer.kind == Layer::Kind::Child && layer.symbol && layer.covers(frame)) {
      if (layer.placementAt(frame).alpha > 0)
        requestFrameAhead(*layer.symbol, 1, layerTransform(layer, frame, toDevice), depth + 1);
      continue;
    }
    if (!drawsLayer(layer, frame)) continue;
    std::optional<PlacedRaster> placed = placedRaster(layer, frame, toDevice);
    if (placed && placed->bounds.overlaps(target))
      svgs.request(layer.svg, placed->key, SvgRasters::Need::Soon);
  }
}

void Renderer::Impl::finishFrame() {
  // A glow not listed this frame has left the screen; its raster would only hold memory.
  std::erase_if(glows, [&](const auto& entry) { return entry.second.usedInDraw != drawCount; });
}

// The drawings of libraries loaded since the last frame, rasterised by the workers at this
// frame's scale while the player is still elsewhere. Within the budget each library gets its
// turn in rotation, so that every module has its largest drawings (which cost a first frame
// the most) made first, those of its earliest frames before the others.
void Renderer::Impl::prefetchAnnounced() {
  struct Wanted {
    std::shared_ptr<const SvgDocument> document;
    SvgRasters::Key key;
    double area;
    int firstFrame;
  };
  std::vector<std::vector<Wanted>> libraries;
  for (std::vector<DrawingUse>& uses : drawingUsesSince(usesSeen)) {
    std::vector<Wanted>& wanted = libraries.emplace_back();
    for (DrawingUse& use : uses) {
      std::shared_ptr<const SvgDocument> document = use.document.lock();
      if (!document) continue;
      PixelBox box = pixelBoxOf(stageToDevice * use.box, 1, 1);
      if (SvgRasters::largestSide(box.a, box.b, box.c, box.d) > kMaxRasterSide) continue;
      wanted.push_back({document, SvgRasters::keyOf(*document, box.a, box.b, box.c, box.d),
                        std::round(std::abs(box.a * box.d - box.b * box.c)), use.firstFrame});
    }
    std::stable_sort(wanted.begin(), wanted.end(), [](const Wanted& x, const Wanted& y) {
      return x.area != y.area ? x.area > y.area : x.firstFrame < y.firstFrame;
    });
  }
  const auto budget = std::size_t(double(svgs.capacity()) * kPrefetchShare);
  const auto eachBudget = std::size_t(double(budget) * kPrefetchShareOfOneLibrary);
  std::size_t committed = svgs.committedBytes();
  std::vector<std::size_t> committedFor(libraries.size(), 0);
  for (std::size_t turn = 0;; ++turn) {
    bool any = false;
    for (std::size_t i = 0; i < libraries.size(); ++i) {
      const std::vector<Wanted>& wanted = libraries[i];
      if (turn >= wanted.size()) continue;
      any = true;
      const Wanted& w = wanted[turn];
      auto bytes = std::size_t(w.area * 4);
      if (committed + bytes > budget || committedFor[i] + bytes > eachBudget) continue;
      if (svgs.request(w.document, w.key, SvgRasters::Need::Ahead)) {
        committed += bytes;
        committedFor[i] += bytes;
      }
    }
    if (!any) break;
  }
}

void Renderer::Impl::listClip(const Clip& clip, const Transform& parentToDevice, double opacity,
                              PaintList& out) {
  if (!clip.visible()) return;
  double alpha = opacity * clip.alpha();
  if (alpha <= 0) return;
  Transform toDevice = parentToDevice * clip.localTransform();
  if (clip.framesAheadSetAt() > framesAheadSeen && clip.symbol() && !listingAhead) {
    framesAheadFound.push_back({clip.symbol(), clip.framesAhead(), toDevice});
    if (std::none_of(lookingAhead.begin(), lookingAhead.end(),
                     [&](const auto& known) { return known.lock().get() == &clip; }))
      lookingAhead.push_back(clip.weak_from_this());
  }
  if (clip.glow() && !listingAhead) {
    listGlowing(clip, toDevice, alpha, out);
    return;
  }
  if (alpha >= 1 || listingAhead || piecesApart(clip, toDevice)) {
    listContent(clip, toDevice, alpha, out);
    return;
  }
  Rect area = pixelAligned(intersected(deviceBounds(clip, toDevice), target));
  if (area.empty()) return;
  Signature s;
  s.add(PaintItem::Kind::Group), s.add(area), s.add(alpha);
  out.push_back(itemOf(PaintItem::Kind::Group, area, s.value, 1));
  listContent(clip, toDevice, 1, out);
  Signature e;
  e.add(PaintItem::Kind::End), e.add(area), e.add(alpha);
  out.push_back(itemOf(PaintItem::Kind::End, area, e.value, alpha));
}

void Renderer::Impl::listContent(const Clip& clip, const Transform& toDevice, double opacity,
                                 PaintList& out) {
  if (clip.symbol())
    for (const Layer& layer : clip.symbol()->layers)
      if (drawsLayer(layer, clip.currentFrame()))
        listLayer(layer, clip.currentFrame(), toDevice, opacity, out);
  if (clip.isText() && !listingAhead) listText(clip, toDevice, opacity, out);
  for (const Clip::Ptr& child : clip.children()) listClip(*child, toDevice, opacity, out);
}

void Renderer::Impl::listLayer(const Layer& layer, int frame, const Transform& toDevice,
                               double opacity, PaintList& out) {
  double alpha = opacity * layer.placementAt(frame).alpha;
  if (alpha <= 0) return;
  Transform t = layerTransform(layer, frame, toDevice);
  PixelBox box = pixelBoxOf(t, layer.width, layer.height);
  Signature s;
  if (SvgRasters::largestSide(box.a, box.b, box.c, box.d) > kMaxRasterSide) {
    // Larger than any raster Cairo holds: drawn as vectors.
    Rect bounds = pixelAligned(intersected(t.apply(Rect{0, 0, layer.width, layer.height}), target));
    if (bounds.empty()) return;
    Transform through =
        t * scaling(layer.width / layer.svg->width(), layer.height / layer.svg->height());
    s.add(PaintItem::Kind::Vector), s.add(layer.svg->id()), s.add(through), s.add(alpha);
    PaintItem& item = out.emplace_back(itemOf(PaintItem::Kind::Vector, bounds, s.value, alpha));
    item.drawing = layer.svg;
    item.transform = through;
    return;
  }
  PlacedRaster placed = rasterAt(*layer.svg, box, t);
  // Off the target, it paints nothing: no raster is needed for it.
  if (!placed.bounds.overlaps(target)) return;
  s.add(PaintItem::Kind::Image), s.add(placed.key), s.add(placed.bounds.x), s.add(placed.bounds.y);
  s.add(alpha);
  PaintItem& item = out.emplace_back(itemOf(PaintItem::Kind::Image, placed.bounds, s.value, alpha));
  item.drawing = layer.svg;
  item.raster = placed.key;
  item.x = placed.bounds.x, item.y = placed.bounds.y;
}

// Rasters not cached yet are made at once on the workers, the frame's own thread making
// those no worker has started; the list holds the images from then on.
void Renderer::Impl::fetchRasters(PaintList& list) {
  for (const PaintItem& item : list)
    if (item.kind == PaintItem::Kind::Image && item.drawing)
      svgs.request(item.drawing, item.raster, SvgRasters::Need::Now);
  for (PaintItem& item : list) {
    if (item.kind != PaintItem::Kind::Image || !item.drawing) continue;
    const SvgRaster& raster = svgs.get(item.drawing, item.raster);
    item.surface = raster.surface;
    item.opaque = raster.opaque;
    item.drawing.reset();
  }
}

const TextRaster& Renderer::Impl::textRaster(const Clip& clip, const Transform& toDevice) {
  return texts.get(clip.text(), *clip.textStyle(), clip.language(), scaleOfX(toDevice),
                   scaleOfY(toDevice));
}

void Renderer::Impl::listText(const Clip& clip, const Transform& toDevice, double opacity,
                              PaintList& out) {
  const TextRaster& raster = textRaster(clip, toDevice);
  if (!raster.surface) return;
  Transform t = toDevice * Transform{1, 0, 0, 1, raster.x, raster.y};
  Signature s;
  addTextLook(s, clip, *clip.textStyle());
  s.add(raster.scaleX), s.add(raster.scaleY), s.add(opacity);
  if (axisAligned(t)) {
    double x = std::round(t.tx), y = std::round(t.ty);
    Rect bounds = surfaceRect(raster.surface.get(), x, y);
    if (!bounds.overlaps(target)) return;
    s.add(PaintItem::Kind::Image), s.add(x), s.add(y);
    PaintItem& item = out.emplace_back(itemOf(PaintItem::Kind::Image, bounds, s.value, opacity));
    item.surface = raster.surface;
    item.x = x, item.y = y;
    return;
  }
  Transform through = t * scaling(1 / raster.scaleX, 1 / raster.scaleY);
  Rect bounds = pixelAligned(
      intersected(expanded(through.apply(surfaceRect(raster.surface.get(), 0, 0)), 1), target));
  if (bounds.empty()) return;
  s.add(PaintItem::Kind::Through), s.add(through);
  PaintItem& item = out.emplace_back(itemOf(PaintItem::Kind::Through, bounds, s.value, opacity));
  item.surface = raster.surface;
  item.transform = through;
}

void Renderer::Impl::listGlowing(const Clip& clip, const Transform& toDevice, double opacity,
                                 PaintList& out) {
  const Glow& glow = *clip.glow();
  double blurX = glow.blurX * scaleOfX(toDevice), blurY = glow.blurY * scaleOfY(toDevice);
  Signature sig;
  sig.add(toDevice), sig.add(target), addGlow(sig, glow), addContent(sig, clip);
  GlowResult& result = glows[&clip];
  result.usedInDraw = drawCount;
  if (!result.surface || result.signature != sig.value) {
    result = {sig.value, nullptr, 0, 0, drawCount};
    double reach = glowReach(blurX, blurY);
    Rect area = pixelAligned(
        intersected(expanded(deviceBounds(clip, toDevice), reach), expanded(target, reach)));
    if (area.empty()) return;
    SurfacePtr subtree = makeImage(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
    Rect outerTarget = target;
    target = {0, 0, area.width, area.height};
    PaintList inner;
    listContent(clip, Transform{1, 0, 0, 1, -area.x, -area.y} * toDevice, 1, inner);
    fetchRasters(inner);
    cairo_t* sub = cairo_create(subtree.get());
    paintList(inner, sub, target, false);
    cairo_destroy(sub);
    target = outerTarget;
    result.surface = applyGlow(subtree.get(), glow, blurX, blurY);
    result.x = area.x;
    result.y = area.y;
  }
  if (!result.surface) return;
  Signature s;
  s.add(PaintItem::Kind::Image), s.add(result.signature), s.add(result.x), s.add(result.y);
  s.add(opacity);
  PaintItem& item = out.emplace_back(itemOf(PaintItem::Kind::Image,
                                            surfaceRect(result.surface.get(), result.x, result.y),
                                            s.value, opacity));
  item.surface = result.surface;
  item.x = result.x, item.y = result.y;
}

Rect Renderer::Impl::textBounds(const Clip& clip, const Transform& toDevice) {
  const TextRaster& raster = textRaster(clip, toDevice);
  if (!raster.surface) return {};
  return toDevice.apply(Rect{raster.x, raster.y,
                             cairo_image_surface_get_width(raster.surface.get()) / raster.scaleX,
                             cairo_image_surface_get_height(raster.surface.get()) / raster.scaleY});
}

// A child's reach in device pixels, its outer glow included.
Rect Renderer::Impl::childBounds(const Clip& child, const Transform& parentToDevice) {
  Transform toDevice = parentToDevice * child.localTransform();
  Rect b = deviceBounds(child, toDevice);
  if (const auto& glow = child.glow(); glow && !glow->inner && !b.empty())
    b = expanded(b, glowReach(glow->blurX * scaleOfX(toDevice), glow->blurY * scaleOfY(toDevice)));
  return b;
}

Rect Renderer::Impl::deviceBounds(const Clip& clip, const Transform& toDevice) {
  Rect bounds;
  int frame = clip.currentFrame();
  if (clip.symbol())
    for (const Layer& layer : clip.symbol()->layers)
      if (drawsLayer(layer, frame))
        bounds = bounds.united(
            layerTransform(layer, frame, toDevice).apply(Rect{0, 0, layer.width, layer.height}));
  if (clip.isText()) bounds = bounds.united(textBounds(clip, toDevice));
  for (const Clip::Ptr& child : clip.children())
    if (child->visible()) bounds = bounds.united(childBounds(*child, toDevice));
  return bounds;
}

// Whether the things a clip paints cover separate pixels, so that each may be painted with
// the clip's opacity instead of fading them together through a group.
bool Renderer::Impl::piecesApart(const Clip& clip, const Transform& toDevice) {
  std::vector<Rect> pieces;
  int frame = clip.currentFrame();
  if (clip.symbol())
    for (const Layer& layer : clip.symbol()->layers)
      if (drawsLayer(layer, frame))
        pieces.push_back(
            layerTransform(layer, frame, toDevice).apply(Rect{0, 0, layer.width, layer.height}));
  if (clip.isText()) pieces.push_back(textBounds(clip, toDevice));
  for (const Clip::Ptr& child : clip.children())
    if (child->visible()) pieces.push_back(childBounds(*child, toDevice));
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      if (pieces[i].overlaps(pieces[j])) return false;
  return true;
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

void Renderer::draw(const Clip& root, cairo_t* cr, int width, int height) {
  if (width <= 0 || height <= 0) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  Transform base = fromCairo(m);
  Rect area = pixelAligned(base.apply(Rect{0, 0, double(width), double(height)}));
  PaintList list = impl_->list(root, area, base, width, height);
  paintList(list, cr, area, false);
  impl_->finishFrame();
}

std::vector<PixelRect> Renderer::redraw(const Clip& root, cairo_surface_t* image) {
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  if (width <= 0 || height <= 0) return {};
  Rect area{0, 0, double(width), double(height)};
  PaintList list = impl_->list(root, area, Transform{}, width, height);
  std::vector<Rect> regions;
  if (image != impl_->lastImage || area != impl_->lastArea)
    regions = {area};
  else
    regions = changedRegions(impl_->lastList, list, area);
  cairo_t* cr = cairo_create(image);
  for (const Rect& region : regions) paintList(list, cr, region, true);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  impl_->finishFrame();
  impl_->lastImage = image;
  impl_->lastArea = area;
  impl_->lastList = std::move(list);
  std::vector<PixelRect> painted;
  for (const Rect& r : regions)
    painted.push_back({int(r.x), int(r.y), int(r.width), int(r.height)});
  return painted;
}

void Renderer::writePng(const Clip& root, const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::runtime_error(path + ": cannot render an image of " + std::to_string(width) + "x" +
                             std::to_string(height) + " pixels");
  SurfacePtr image = makeImage(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(image.get());
  draw(root, cr, width, height);
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(image.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

void Renderer::prefetch(const Clip& root, int width, int height) {
  if (width <= 0 || height <= 0) return;
  Impl& impl = *impl_;
  impl.target = {0, 0, double(width), double(height)};
  impl.stageToDevice = scaling(width / Stage::kWidth, height / Stage::kHeight);
  impl.listingAhead = true;
  PaintList list;
  impl.listClip(root, impl.stageToDevice, 1, list);
  impl.listingAhead = false;
  for (const PaintItem& item : list)
    if (item.kind == PaintItem::Kind::Image && item.drawing)
      impl.svgs.request(item.drawing, item.raster, SvgRasters::Need::Now);
}

void Renderer::prefetchLoaded() {
  if (impl_->drawCount > 0) impl_->prefetchAnnounced();
}

void Renderer::finishPrefetch() {
  impl_->svgs.finishRequests();
}

std::size_t Renderer::rasterBytes() const {
  return impl_->svgs.bytes();
}

void Renderer::clearCache() {
  impl_->svgs.clear();
  impl_->texts.clear();
  impl_->glows.clear();
  impl_->lastList.clear();
  impl_->lastImage = nullptr;
}

}  // namespace latchkey
