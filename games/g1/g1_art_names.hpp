// Every scene label, instance path and clip label G1's code reaches in its art, so that the
// art can be checked against the code. The names come from the tables the code itself reads.
#pragma once

#include <vector>

#include "engine/core/art_names.hpp"

namespace latchkey::g1 {

using ArtName = engine::ArtName;

const std::vector<ArtName>& g1ArtNames();

}  // namespace latchkey::g1
