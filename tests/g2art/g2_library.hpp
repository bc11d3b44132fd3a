// G2's real art, loaded once for every test of this program that looks at it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/art/library.hpp"

namespace latchkey::testing {

inline const std::filesystem::path kG2Library =
    std::filesystem::path(LATCHKEY_SOURCE_DIR) / "games/g2/art/library.json";

inline const Library& g2Library() {
  static const std::unique_ptr<const Library> library = Library::load(kG2Library);
  return *library;
}

}  // namespace latchkey::testing
