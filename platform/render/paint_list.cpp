/*
 * Paints a list of items from bottom to top inside one region, and compares two lists to find the
 * regions where their pixels may differ. Images, transformed surfaces and vector drawings are
 * painted directly, while a Group redirects what follows into a temporary layer until its End
 * composites that layer with its own alpha. Groups may nest, so each Group needs its End later in
 * the list. Both jobs rely on an item's bounds enclosing everything it paints.
 */
#include "platform/render/paint_list.hpp"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/render/device_geometry.hpp"

namespace latchkey {
namespace {

// Past this many separate regions, one rectangle around them all is cheaper to paint.
constexpr std::size_t kMostRegions = 8;

void blit(cairo_t* cr, cairo_surface_t* surface, double x, double y, double alpha, bool opaque) {
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, surface, x, y);
  // The surface lands unscaled under the identity matrix, so no smoothing filter is needed.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
  if (alpha >= 1) {
    // An opaque raster replaces what is beneath, which skips blending.
    if (opaque) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Filling just the raster's rectangle matters for SOURCE: a plain paint would also replace the
    // rest of the clip with transparency.
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface));
    cairo_fill(cr);
    if (opaque) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else {
    cairo_paint_with_alpha(cr, alpha);
  }
}

void paintThrough(cairo_t* cr, cairo_surface_t* surface, const Transform& t, double alpha) {
  cairo_matrix_t m = toCairo(t);
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
}

void paintVector(cairo_t* cr, const PaintItem& item) {
  cairo_save(cr);
  cairo_matrix_t m = toCairo(item.transform);
  cairo_set_matrix(cr, &m);
  // Drawn as a group first, so that alpha applies once to the finished drawing and overlapping
  // shapes do not show through one another.
  cairo_push_group(cr);
  item.drawing->render(cr, item.drawing->width(), item.drawing->height());
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, item.alpha);
  cairo_restore(cr);
}

// The index of the End closing the Group at `at`.
std::size_t endOf(const PaintList& list, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; i < list.size(); ++i) {
    if (list[i].kind == PaintItem::Kind::Group) ++depth;
    // For Group, Group, End, End the depth runs 1, 2, 1, 0, so the outer Group closes at the
    // fourth item. Without a closing End the result is the list's size, which ends the caller's
    // loop.
    if (list[i].kind == PaintItem::Kind::End && --depth == 0) return i;
  }
  return list.size();
}

// The topmost item outside any group that hides the whole region, or none.
std::optional<std::size_t> coveringItem(const PaintList& list, const Rect& region) {
  std::optional<std::size_t> found;
  int depth = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const PaintItem& item = list[i];
    if (item.kind == PaintItem::Kind::Group) ++depth;
    if (item.kind == PaintItem::Kind::End) --depth;
    // Items in a group are left out because the group's alpha may still make them see-through.
    // Later matches replace earlier ones, so the topmost wins.
    if (depth == 0 && item.kind == PaintItem::Kind::Image && item.opaque && item.alpha >= 1 &&
        encloses(item.bounds, region))
      found = i;
  }
  return found;
}

void addRegion(std::vector<Rect>& regions, Rect r, const Rect& area) {
  r = pixelAligned(intersected(r, area));
  if (r.empty()) return;
  // Merging each newcomer with whatever it overlaps keeps the regions apart.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = regions.begin(); it != regions.end(); ++it)
      if (it->overlaps(r)) {
        // The grown rectangle may now touch regions already passed, so the scan starts over. With
        // regions spanning 0 to 10 and 20 to 30 across the same rows, a newcomer from 5 to 25
        // grows to 0 to 25, then to 0 to 30. Each merge removes a region, so this ends.
        r = r.united(*it);
        regions.erase(it);
        merged = true;
        break;
      }
  }
  regions.push_back(r);
}

}  // namespace

void paintList(const PaintList& list, cairo_t* cr, const Rect& region, bool background) {
  if (region.empty()) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, region.x, region.y, region.width, region.height);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // What lies beneath an opaque image covering the region cannot show.
  std::optional<std::size_t> cover = coveringItem(list, region);
  // The covering item lies outside any group, so starting there cannot leave an End without its
  // Group.
  std::size_t from = cover.value_or(0);
  if (background && !cover) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  for (std::size_t i = from; i < list.size(); ++i) {
    const PaintItem& item = list[i];
    if (!item.bounds.overlaps(region)) {
      // Jumps to the End, which the loop then steps past; otherwise that End could pop a group
      // that was never pushed. An End is tested by its own bounds too, so they must overlap the
      // region whenever its Group's do.
      if (item.kind == PaintItem::Kind::Group) i = endOf(list, i);
      continue;
    }
    switch (item.kind) {
      case PaintItem::Kind::Image:
        if (item.surface) blit(cr, item.surface.get(), item.x, item.y, item.alpha, item.opaque);
        break;
      case PaintItem::Kind::Through:
        paintThrough(cr, item.surface.get(), item.transform, item.alpha);
        break;
      case PaintItem::Kind::Vector:
        paintVector(cr, item);
        break;
      case PaintItem::Kind::Group:
        cairo_save(cr);
        cairo_identity_matrix(cr);
        // Clipping before the push keeps the temporary layer to the group's bounds. The save above
        // is undone by the restore at End.
        cairo_rectangle(cr, item.bounds.x, item.bounds.y, item.bounds.width, item.bounds.height);
        cairo_clip(cr);
        cairo_push_group(cr);
        break;
      case PaintItem::Kind::End:
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, item.alpha);
        cairo_restore(cr);
        break;
    }
  }
  cairo_restore(cr);
}

std::vector<Rect> changedRegions(const PaintList& before, const PaintList& after,
                                 const Rect& area) {
  // Items of both lists are paired in order by signature; a pixel that only paired items
  // reach is painted alike by both. Everything unpaired marks its pixels as changed.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> earlier;
  // Indices go in ascending, which the binary search below depends on. Items with equal signatures
  // are taken to paint alike, so a signature has to reflect whatever affects the pixels.
  for (std::size_t i = 0; i < before.size(); ++i) earlier[before[i].signature].push_back(i);
  std::vector<bool> paired(before.size(), false);
  std::vector<Rect> regions;
  // Starts below index 0 so that the first item can pair.
  std::ptrdiff_t last = -1;
  for (const PaintItem& item : after) {
    auto found = earlier.find(item.signature);
    bool matched = false;
    if (found != earlier.end()) {
      const std::vector<std::size_t>& at = found->second;
      // Takes the first equal item after the last one paired, so pairs never cross and a change of
      // stacking order shows up. From A, B, C to A, C, B, A and C pair, but B sits before C in the
      // old list and stays unpaired, marking its bounds.
      auto next = std::upper_bound(at.begin(), at.end(), last, [](std::ptrdiff_t v, std::size_t i) {
        return v < std::ptrdiff_t(i);
      });
      if (next != at.end()) {
        paired[*next] = true;
        last = std::ptrdiff_t(*next);
        matched = true;
      }
    }
    if (!matched) addRegion(regions, item.bounds, area);
  }
  // Items that vanished or lost their place leave pixels to repaint where they used to be.
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!paired[i]) addRegion(regions, before[i].bounds, area);
  if (regions.size() > kMostRegions) {
    Rect all;
    for (const Rect& r : regions) all = all.united(r);
    regions = {all};
  }
  return regions;
}

}  // namespace latchkey
