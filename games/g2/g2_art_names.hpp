// Every scene label, instance path and clip label G2's code reaches in its art, so that the
// art can be checked against the code. The names come from the tables the code itself reads.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/art_names.hpp"

namespace latchkey::g2 {

using ArtName = engine::ArtName;

const std::vector<ArtName>& g2ArtNames();

// The close-up or inspect view that holds each scene clip (rooms hold copies).
const std::vector<std::pair<std::string, std::string>>& g2ClipScenes();

}  // namespace latchkey::g2
