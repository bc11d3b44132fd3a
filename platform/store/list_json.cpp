/*
 * Turns a list of strings, flags and integers into a JSON array and back. Decoding is all or
 * nothing: one element of another kind, such as 1.5 or null, refuses the whole list.
 */
#include "platform/store/list_json.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace latchkey {
namespace {

// The parser keeps large positive numbers as unsigned, and reading 9223372036854775808 as a signed
// 64-bit integer would turn it negative.
bool tooLargeForInteger(const nlohmann::json& number) {
  return number.is_number_unsigned() &&
         number.get<std::uint64_t>() >
             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

}  // namespace

std::string encodeList(const StoreList& list) {
  nlohmann::json array = nlohmann::json::array();
  for (const StoreElement& element : list) {
    std::visit([&array](const auto& value) { array.push_back(value); }, element);
  }
  return array.dump();
}

std::optional<StoreList> decodeList(std::string_view json) {
  // With exceptions switched off, malformed text yields a discarded value, which is not an array.
  const nlohmann::json array = nlohmann::json::parse(json, nullptr, false);
  if (!array.is_array()) return std::nullopt;
  StoreList list;
  list.reserve(array.size());
  for (const nlohmann::json& element : array) {
    if (element.is_string()) {
      list.emplace_back(element.get<std::string>());
    } else if (element.is_boolean()) {
      list.emplace_back(element.get<bool>());
    } else if (element.is_number_integer() && !tooLargeForInteger(element)) {
      list.emplace_back(element.get<std::int64_t>());
    } else {
      return std::nullopt;
    }
  }
  return list;
}

}  // namespace latchkey
