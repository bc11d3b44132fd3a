#include "platform/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/render/glow_filter.hpp"
#include "platform/render/svg_rasters.hpp"
#include "platform/render/text_rasters.hpp"
#include "platform/stage/clip.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {

namespace {

constexpr std::size_t kSvgCacheBytes = std::size_t(256) << 20;
constexpr std::size_t kTextCacheBytes = std::size_t(64) << 20;
// Cairo refuses larger images.
constexpr double kMaxRasterSide = 8192;

cairo_matrix_t toCairo(const Transform& t) {
  return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}
Transform fromCairo(const cairo_matrix_t& m) {
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}
Transform scaling(double sx, double sy) {
  return {sx, 0, 0, sy, 0, 0};
}

// Translation and positive scale only: rasters made at that scale can be blitted unfiltered.
bool axisAligned(const Transform& t) {
  return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9 && t.a > 0 && t.d > 0;
}

double scaleOfX(const Transform& t) {
  return std::hypot(t.a, t.b);
}
double scaleOfY(const Transform& t) {
  return std::hypot(t.c, t.d);
}

Rect intersected(const Rect& a, const Rect& b) {
  double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
  if (r <= l || bt <= t) return {};
  return {l, t, r - l, bt - t};
}

Rect expanded(const Rect& r, double by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Whole pixels covering r.
Rect pixelAligned(const Rect& r) {
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

void blit(cairo_t* cr, cairo_surface_t* surface, double x, double y, double alpha, bool opaque) {
  cairo_identity_matrix(cr);
  x = std::round(x);
  y = std::round(y);
  cairo_set_source_surface(cr, surface, x, y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
  if (alpha >= 1) {
    // An opaque raster replaces what is beneath, which skips blending.
    if (opaque) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface));
    cairo_fill(cr);
    if (opaque) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else {
    cairo_paint_with_alpha(cr, alpha);
  }
}

void drawThrough(cairo_t* cr, cairo_surface_t* surface, const Transform& t, double alpha) {
  cairo_matrix_t m = toCairo(t);
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
}

bool drawsLayer(const Layer& layer, int frame) {
  return layer.kind == Layer::Kind::Drawing && layer.covers(frame) && layer.svg &&
         layer.width > 0 && layer.height > 0;
}

Transform layerTransform(const Layer& layer, int frame, const Transform& clipToDevice) {
  Placement p = layer.placementAt(frame);
  return clipToDevice * Transform::place(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
}

// FNV-1a over the state that decides how a glowing subtree looks.
struct Signature {
  std::uint64_t value = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    auto b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) value = (value ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void add(const std::string& s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
  void add(const Glow& g) {
    add(g.inner), add(g.colour), add(g.alpha), add(g.blurX), add(g.blurY), add(g.strength);
  }
  void add(const Transform& t) { add(t.a), add(t.b), add(t.c), add(t.d), add(t.tx), add(t.ty); }
  void add(const Rect& r) { add(r.x), add(r.y), add(r.width), add(r.height); }
  void content(const Clip& clip) {
    add(clip.symbol());
    add(clip.currentFrame());
    if (const TextStyle* s = clip.textStyle()) {
      add(clip.text()), add(clip.language()), add(s->font), add(s->size), add(s->bold);
      add(s->colour);
      add(s->align), add(s->valign), add(s->width), add(s->height);
    }
    for (const Clip::Ptr& child : clip.children()) {
      add(child.get());
      add(child->visible());
      if (!child->visible()) continue;
      add(child->localTransform());
      add(child->alpha());
      add(child->glow().has_value());
      if (child->glow()) add(*child->glow());
      content(*child);
    }
  }
};

}  // namespace

struct Renderer::Impl {
  SvgRasters svgs{kSvgCacheBytes};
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
  Rect target;  // the device area being drawn

  void drawClip(const Clip& clip, cairo_t* cr, const Transform& parentToDevice, double opacity);
  void drawContent(const Clip& clip, cairo_t* cr, const Transform& toDevice, double opacity);
  void drawLayer(const Layer& layer, int frame, cairo_t* cr, const Transform& toDevice,
                 double opacity);
  void drawText(const Clip& clip, cairo_t* cr, const Transform& toDevice, double opacity);
  void drawGlowing(const Clip& clip, cairo_t* cr, const Transform& toDevice, double opacity);
  const TextRaster& textRaster(const Clip& clip, const Transform& toDevice);
  Rect deviceBounds(const Clip& clip, const Transform& toDevice);
  Rect textBounds(const Clip& clip, const Transform& toDevice);
  Rect childBounds(const Clip& child, const Transform& parentToDevice);
  bool piecesApart(const Clip& clip, const Transform& toDevice);
};

void Renderer::Impl::drawClip(const Clip& clip, cairo_t* cr, const Transform& parentToDevice,
                              double opacity) {
  if (!clip.visible()) return;
  double alpha = opacity * clip.alpha();
  if (alpha <= 0) return;
  Transform toDevice = parentToDevice * clip.localTransform();
  if (clip.glow()) {
    drawGlowing(clip, cr, toDevice, alpha);
    return;
  }
  if (alpha >= 1 || piecesApart(clip, toDevice)) {
    drawContent(clip, cr, toDevice, alpha);
    return;
  }
  Rect area = pixelAligned(intersected(deviceBounds(clip, toDevice), target));
  if (area.empty()) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_clip(cr);
  cairo_push_group(cr);
  drawContent(clip, cr, toDevice, 1);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void Renderer::Impl::drawContent(const Clip& clip, cairo_t* cr, const Transform& toDevice,
                                 double opacity) {
  if (clip.symbol())
    for (const Layer& layer : clip.symbol()->layers)
      if (drawsLayer(layer, clip.currentFrame()))
        drawLayer(layer, clip.currentFrame(), cr, toDevice, opacity);
  if (clip.isText()) drawText(clip, cr, toDevice, opacity);
  for (const Clip::Ptr& child : clip.children()) drawClip(*child, cr, toDevice, opacity);
}

void Renderer::Impl::drawLayer(const Layer& layer, int frame, cairo_t* cr,
                               const Transform& toDevice, double opacity) {
  double alpha = opacity * layer.placementAt(frame).alpha;
  if (alpha <= 0) return;
  Transform t = layerTransform(layer, frame, toDevice);
  // The layer's box in device pixels. Upright drawings snap to whole pixels; turned ones get
  // a raster of their own orientation, since Cairo's filtered transformed paint costs far
  // more per frame than a blit.
  double a = t.a * layer.width, b = t.b * layer.width;
  double c = t.c * layer.height, d = t.d * layer.height;
  if (axisAligned(t)) a = std::max(1.0, std::round(a)), d = std::max(1.0, std::round(d));
  if (SvgRasters::largestSide(a, b, c, d) > kMaxRasterSide) {
    // Larger than any raster Cairo holds: drawn as vectors.
    cairo_save(cr);
    cairo_matrix_t m =
        toCairo(t * scaling(layer.width / layer.svg->width(), layer.height / layer.svg->height()));
    cairo_set_matrix(cr, &m);
    cairo_push_group(cr);
    layer.svg->render(cr, layer.svg->width(), layer.svg->height());
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return;
  }
  const SvgRaster& raster = svgs.get(*layer.svg, a, b, c, d);
  blit(cr, raster.surface.get(), std::round(t.tx) + raster.x, std::round(t.ty) + raster.y, alpha,
       raster.opaque);
}

const TextRaster& Renderer::Impl::textRaster(const Clip& clip, const Transform& toDevice) {
  return texts.get(clip.text(), *clip.textStyle(), clip.language(), scaleOfX(toDevice),
                   scaleOfY(toDevice));
}

void Renderer::Impl::drawText(const Clip& clip, cairo_t* cr, const Transform& toDevice,
                              double opacity) {
  const TextRaster& raster = textRaster(clip, toDevice);
  if (!raster.surface) return;
  Transform t = toDevice * Transform{1, 0, 0, 1, raster.x, raster.y};
  if (axisAligned(t))
    blit(cr, raster.surface.get(), t.tx, t.ty, opacity, false);
  else
    drawThrough(cr, raster.surface.get(), t * scaling(1 / raster.scaleX, 1 / raster.scaleY),
                opacity);
}

void Renderer::Impl::drawGlowing(const Clip& clip, cairo_t* cr, const Transform& toDevice,
                                 double opacity) {
  const Glow& glow = *clip.glow();
  double blurX = glow.blurX * scaleOfX(toDevice), blurY = glow.blurY * scaleOfY(toDevice);
  Signature sig;
  sig.add(toDevice), sig.add(target), sig.add(glow), sig.content(clip);
  GlowResult& result = glows[&clip];
  result.usedInDraw = drawCount;
  if (!result.surface || result.signature != sig.value) {
    result = {sig.value, nullptr, 0, 0, drawCount};
    double reach = glowReach(blurX, blurY);
    Rect area = pixelAligned(
        intersected(expanded(deviceBounds(clip, toDevice), reach), expanded(target, reach)));
    if (area.empty()) return;
    SurfacePtr subtree = makeImage(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
    cairo_t* sub = cairo_create(subtree.get());
    Rect outerTarget = target;
    target = {0, 0, area.width, area.height};
    drawContent(clip, sub, Transform{1, 0, 0, 1, -area.x, -area.y} * toDevice, 1);
    target = outerTarget;
    cairo_destroy(sub);
    result.surface = applyGlow(subtree.get(), glow, blurX, blurY);
    result.x = area.x;
    result.y = area.y;
  }
  if (result.surface) blit(cr, result.surface.get(), result.x, result.y, opacity, false);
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
  cairo_save(cr);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  Transform base = fromCairo(m);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  impl_->target = base.apply(Rect{0, 0, double(width), double(height)});
  ++impl_->drawCount;
  impl_->drawClip(root, cr, base * scaling(width / Stage::kWidth, height / Stage::kHeight), 1);
  cairo_restore(cr);
  // A glow not drawn this frame has left the screen; its raster would only hold memory.
  std::erase_if(impl_->glows,
                [&](const auto& entry) { return entry.second.usedInDraw != impl_->drawCount; });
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

void Renderer::clearCache() {
  impl_->svgs.clear();
  impl_->texts.clear();
  impl_->glows.clear();
}

}  // namespace latchkey
