// Reads one layer of a symbol: its span of frames, its keyframes and its content (a
// drawing, a child instance or a text).
#pragma once

#include <nlohmann/json.hpp>

#include "platform/art/field_reader.hpp"
#include "platform/art/load_context.hpp"
#include "platform/stage/symbol.hpp"

namespace latchkey {

// frameCount is the frame count of the symbol that holds the layer.
Layer readLayer(const nlohmann::json& value, const Where& where, int frameCount,
                LoadContext& context);

}  // namespace latchkey
