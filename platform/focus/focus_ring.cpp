/*
 * Builds rings from eight pieces per look: four corners, and four edges stretched to fill the gaps
 * between them. The constructor loads the library and copies every piece into a map keyed by look
 * and part, throwing if one is missing. Later calls to ring() only read that map, so they can rely
 * on each piece being there.
 */
#include "platform/focus/focus_ring.hpp"

#include <algorithm>
#include <string>

#include "platform/art/library.hpp"

namespace latchkey {
namespace {

// The drawings are this many units square, with the stroke's centre this far inside them.
constexpr double kPiece = 12;
constexpr double kInset = 3;
// A ring stands a little off what it marks, and is never smaller than its corners allow.
constexpr double kMargin = 3;
// Comes to 2 * 9 + 6 = 24 units, which leaves 6 units of edge between two corners.
constexpr double kSmallest = 2 * (kPiece - kInset) + 6;

const char* lookName(RingLook look) {
  switch (look) {
    case RingLook::Focus:
      return "focus";
    case RingLook::Reveal:
      return "reveal";
    case RingLook::Hint:
      return "hint";
  }
  return "focus";
}

}  // namespace

std::filesystem::path FocusRingArt::libraryIn(const std::filesystem::path& dataDir) {
  return dataDir / "platform" / "focus" / "art" / "focus_ring.json";
}

FocusRingArt::FocusRingArt(const std::filesystem::path& libraryFile)
    : library_(Library::load(libraryFile)) {
  for (RingLook look : {RingLook::Focus, RingLook::Reveal, RingLook::Hint})
    for (const char* part : {"tl", "tr", "bl", "br", "top", "bottom", "left", "right"}) {
      std::string name = std::string(lookName(look)) + "_" + part;
      const Symbol* drawn = library_->symbol(name);
      if (!drawn) throw ArtError(libraryFile.string() + ": no symbol " + name);
      Symbol piece = *drawn;
      // Only this copy loses its hit area; the library's own symbol is const and stays as loaded.
      piece.hitArea = Rect{};
      pieces_.emplace(name, std::move(piece));
    }
}

// Defined here, where Library is a complete type, because the unique_ptr must be able to delete
// it.
FocusRingArt::~FocusRingArt() = default;

Clip::Ptr FocusRingArt::ring(RingLook look, Rect around) const {
  Rect r{around.x - kMargin, around.y - kMargin, around.width + 2 * kMargin,
         around.height + 2 * kMargin};
  // Widens about the centre: a target 10 wide at x = 50 is 16 wide at 47 with its margin, then 24
  // wide at 43.
  if (r.width < kSmallest) r = {r.centre().x - kSmallest / 2, r.y, kSmallest, r.height};
  if (r.height < kSmallest) r = {r.x, r.centre().y - kSmallest / 2, r.width, kSmallest};

  Clip::Ptr ring = Clip::createEmpty(std::string(lookName(look)) + "Ring");
  ring->setTakesInput(false);
  ring->setChildrenTakeInput(false);
  auto piece = [&](const char* part, double x, double y, double scaleX = 1, double scaleY = 1) {
    // The unchecked find relies on the constructor having stored this name, so a new part must be
    // added there too.
    Clip::Ptr p = Clip::create(pieces_.find(std::string(lookName(look)) + "_" + part)->second);
    p->setPosition(x, y);
    p->setScaleX(scaleX);
    p->setScaleY(scaleY);
    p->setTakesInput(false);
    ring->addChild(p);
  };
  // These offsets put the stroke's centre, not the drawing's border, on the rectangle's outline.
  const double near = -kInset, far = kPiece - kInset;
  // Edges scale only along their length, keeping the stroke's thickness: a width of 106 gives (106
  // - 18) / 12, about 7.33.
  const double spanX = std::max(0.0, r.width - 2 * far) / kPiece;
  const double spanY = std::max(0.0, r.height - 2 * far) / kPiece;
  piece("tl", r.x + near, r.y + near);
  piece("tr", r.right() - far, r.y + near);
  piece("bl", r.x + near, r.bottom() - far);
  piece("br", r.right() - far, r.bottom() - far);
  piece("top", r.x + far, r.y + near, spanX, 1);
  piece("bottom", r.x + far, r.bottom() - far, spanX, 1);
  piece("left", r.x + near, r.y + far, 1, spanY);
  piece("right", r.right() - far, r.y + far, 1, spanY);
  return ring;
}

}  // namespace latchkey
