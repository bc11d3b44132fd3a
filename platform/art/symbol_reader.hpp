// Reads one symbol of a library: its timeline (frames, labels, playing and stopping), its
// touch settings and its layers, or, for a localised symbol, one frame per language.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/art/field_reader.hpp"
#include "platform/art/load_context.hpp"
#include "platform/stage/symbol.hpp"

namespace latchkey {

// Fills symbol (already named and in the table, so that layers may point at it).
void readSymbol(const nlohmann::json& value, const Where& where, Symbol& symbol,
                LoadContext& context);

}  // namespace latchkey
