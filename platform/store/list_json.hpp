// How a stored list is written in its value column: a JSON array whose elements are JSON
// strings, integers and booleans, so each element keeps its type without a tag.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/store_value.hpp"

namespace latchkey {

std::string encodeList(const StoreList& list);
// Nothing when the text is not an array of strings, integers and booleans only.
std::optional<StoreList> decodeList(std::string_view json);

}  // namespace latchkey
