// The rings drawn around things for play without a pointer: the focus ring, the soft rings of
// revealed hotspots and the mark of a hint. Each ring is an ordinary clip of corners and
// edges from the library in platform/focus/art, laid around a rectangle of the stage, so it
// is drawn with play and scales with the stage like any other art.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/stage/clip.hpp"
#include "platform/stage/geometry.hpp"
#include "platform/stage/symbol.hpp"

namespace latchkey {

class Library;

enum class RingLook { Focus, Reveal, Hint };

class FocusRingArt {
 public:
  // The library file inside the data directory.
  static std::filesystem::path libraryIn(const std::filesystem::path& dataDir);
  // Throws ArtError when the library or one of its drawings cannot be loaded.
  explicit FocusRingArt(const std::filesystem::path& libraryFile);
  ~FocusRingArt();

  // A ring around the rectangle (stage units), taking no input.
  Clip::Ptr ring(RingLook look, Rect around) const;

 private:
  std::unique_ptr<const Library> library_;
  // The library's pieces with no area that takes touches: a ring lies over play but must
  // never stand in a touch's way, not even where it is drawn.
  std::map<std::string, Symbol, std::less<>> pieces_;
};

}  // namespace latchkey
