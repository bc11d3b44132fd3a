/*
 * Gives typed, checked access to the fields of one JSON object and builds the place text that goes
 * into errors. A reader looks a key up, remembers it as read, checks its type and converts it; a
 * failed check throws ArtError through the place of that field. Callers read the fields they know
 * and call finish() last, because it compares the object's keys with those remembered so far.
 */
#include "platform/art/field_reader.hpp"

#include <limits>

#include "platform/art/library.hpp"

namespace latchkey {

// A top-level name gets no leading dot: "symbols" then "Lid" gives "symbols.Lid".
Where Where::field(std::string_view name) const {
  return Where(file_, path_.empty() ? std::string(name) : path_ + "." + std::string(name));
}

Where Where::index(std::size_t i) const {
  return Where(file_, path_ + "[" + std::to_string(i) + "]");
}

void Where::fail(const std::string& what) const {
  throw ArtError(path_.empty() ? file_ + ": " + what : file_ + ": " + path_ + ": " + what);
}

// Keeps a reference to the object, not a copy, so the JSON must outlive the reader and the
// pointers it hands out.
FieldReader::FieldReader(const nlohmann::json& object, Where where)
    : object_(object), where_(std::move(where)) {
  if (!object_.is_object()) where_.fail("must be an object");
}

// Does not count as reading: a field only tested here is still refused by finish().
bool FieldReader::has(std::string_view key) const {
  return object_.contains(key);
}

// Remembers just the keys that are present, and does so before the caller checks the type.
const nlohmann::json* FieldReader::take(std::string_view key) {
  auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  read_.emplace(key);
  return &*it;
}

const nlohmann::json* FieldReader::any(std::string_view key) {
  return take(key);
}

std::optional<std::string> FieldReader::string(std::string_view key) {
  const nlohmann::json* v = take(key);
  if (!v) return std::nullopt;
  if (!v->is_string()) at(key).fail("must be a string");
  return v->get<std::string>();
}

std::optional<double> FieldReader::number(std::string_view key) {
  const nlohmann::json* v = take(key);
  if (!v) return std::nullopt;
  if (!v->is_number()) at(key).fail("must be a number");
  return v->get<double>();
}

std::optional<int> FieldReader::integer(std::string_view key) {
  const nlohmann::json* v = take(key);
  if (!v) return std::nullopt;
  // A number written as 3.0 is refused too, since the parser stores it as floating point.
  if (!v->is_number_integer()) at(key).fail("must be a whole number");
  // Fetched in a wider type first, so that a value such as 3000000000 is reported rather than cut
  // down to int.
  auto n = v->get<long long>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    at(key).fail("is out of range");
  return int(n);
}

std::optional<bool> FieldReader::boolean(std::string_view key) {
  const nlohmann::json* v = take(key);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) at(key).fail("must be true or false");
  return v->get<bool>();
}

const nlohmann::json* FieldReader::array(std::string_view key) {
  const nlohmann::json* v = take(key);
  if (v && !v->is_array()) at(key).fail("must be an array");
  return v;
}

const nlohmann::json* FieldReader::object(std::string_view key) {
  const nlohmann::json* v = take(key);
  if (v && !v->is_object()) at(key).fail("must be an object");
  return v;
}

void FieldReader::finish(std::string_view what) const {
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (!read_.contains(it.key()))
      where_.fail("unknown field " + inQuotes(it.key()) + " for " + std::string(what));
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace latchkey
