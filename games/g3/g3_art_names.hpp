// Every scene label, instance path and clip label G3's code reaches in its art, so that the
// art can be checked against the code. The names come from the tables the code itself reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/art_names.hpp"

namespace latchkey::g3 {

using ArtName = engine::ArtName;

const std::vector<ArtName>& g3ArtNames();

constexpr int kLineNodes = 9;
constexpr int kLines = 18;
constexpr int kOrderButtons = 9;

}  // namespace latchkey::g3
