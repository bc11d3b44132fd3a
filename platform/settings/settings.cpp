/*
 * Loads a JSON settings file and hands out typed values by dotted key. Loading guarantees an
 * object at the top; after that each getter finds its value, checks the type and either returns a
 * copy or throws SettingsError naming the file and key. Required getters go through at, which
 * refuses a missing key, while the optional ones call find and accept a missing or null value. The
 * parsed tree is const and shared, so copies of a Settings read the same data.
 */
#include "platform/settings/settings.hpp"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/web/url.hpp"

namespace latchkey {

namespace {

// Words a found value for error messages. Text and numbers are shown as JSON, so a string keeps
// its quotes; lists and objects are only named, which keeps the message short.
std::string describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::string:
      return "text " + value.dump();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "the number " + value.dump();
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unusable value";
  }
}

const char* expectedOf(SettingKind kind) {
  switch (kind) {
    case SettingKind::Text:
      return "text";
    case SettingKind::Integer:
      return "a whole number";
    case SettingKind::Url:
      return "an http or https address";
  }
  return "";
}

}  // namespace

Settings::Settings(std::filesystem::path file, std::shared_ptr<const nlohmann::json> root)
    : file_(std::move(file)), root_(std::move(root)) {}

Settings Settings::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsError(file.string() + ": the settings file cannot be read");
  auto root = std::make_shared<nlohmann::json>();
  // Only parse errors are translated, so that the message names the file along with the parser's
  // own account of the position.
  try {
    in >> *root;
  } catch (const nlohmann::json::parse_error& e) {
    throw SettingsError(file.string() + ": not valid JSON (" + e.what() + ")");
  }
  if (!root->is_object())
    throw SettingsError(file.string() + ": expected a JSON object at the top, found " +
                        describe(*root));
  return Settings(file, std::move(root));
}

// Always throws. Callers depend on that: they go on to use the value without another check after
// calling it.
void Settings::fail(std::string_view key, const std::string& problem) const {
  throw SettingsError(file_.string() + ": key \"" + std::string(key) + "\": " + problem);
}

// Walks one object per dot: "web.port" looks up "web" in the root, then "port" in what it found. A
// name missing at any depth gives null, but a value on the way that is not an object throws, JSON
// null included. A setting whose own name contains a dot cannot be reached.
const nlohmann::json* Settings::find(std::string_view key) const {
  const nlohmann::json* node = root_.get();
  std::size_t start = 0;
  while (true) {
    std::size_t dot = key.find('.', start);
    std::string part(key.substr(start, dot == std::string_view::npos ? key.npos : dot - start));
    if (!node->is_object()) {
      // start is past a dot here, because the root is known to be an object; start - 1 drops that
      // dot, so "web.port" is reported as failing at "web".
      fail(key, "expected an object at \"" + std::string(key.substr(0, start - 1)) + "\", found " +
                    describe(*node));
    }
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return node;
    start = dot + 1;
  }
}

const nlohmann::json& Settings::at(std::string_view key, std::string_view expected) const {
  const nlohmann::json* value = find(key);
  // Missing means that no such key exists; a key set to null is returned and left for the caller's
  // type check to refuse.
  if (!value) fail(key, "missing (expected " + std::string(expected) + ")");
  return *value;
}

// Calls the getters for their checks alone and drops the values, so a requirement passes exactly
// when the later read would. The first one that fails ends the check.
void Settings::require(const std::vector<SettingRequirement>& requirements) const {
  for (const auto& [key, kind] : requirements) {
    switch (kind) {
      case SettingKind::Text:
        text(key);
        break;
      case SettingKind::Integer:
        integer(key);
        break;
      case SettingKind::Url:
        url(key);
        break;
    }
  }
}

std::string Settings::text(std::string_view key) const {
  const char* expected = expectedOf(SettingKind::Text);
  const nlohmann::json& value = at(key, expected);
  if (!value.is_string())
    fail(key, std::string("expected ") + expected + ", found " + describe(value));
  return value.get<std::string>();
}

std::int64_t Settings::integer(std::string_view key) const {
  const char* expected = expectedOf(SettingKind::Integer);
  const nlohmann::json& value = at(key, expected);
  // The JSON library stores non-negative integers as unsigned, so those need a range check before
  // the signed read: 9223372036854775807 fits and 9223372036854775808 does not. A number written
  // as 3.0 is a float and is refused.
  bool fits =
      value.is_number_integer() &&
      (!value.is_number_unsigned() ||
       value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max()));
  if (!fits) fail(key, std::string("expected ") + expected + ", found " + describe(value));
  return value.get<std::int64_t>();
}

std::string Settings::url(std::string_view key) const {
  const char* expected = expectedOf(SettingKind::Url);
  const nlohmann::json& value = at(key, expected);
  // The type test has to come first, because reading a non-string as a string throws the library's
  // own error without the file and key.
  if (!value.is_string() || !isWebAddress(value.get<std::string>()))
    fail(key, std::string("expected ") + expected + ", found " + describe(value));
  return value.get<std::string>();
}

std::optional<std::string> Settings::optionalText(std::string_view key) const {
  const nlohmann::json* value = find(key);
  // Missing and null both mean not set; an empty string is still returned as a value.
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string())
    fail(key, std::string("expected text or null, found ") + describe(*value));
  return value->get<std::string>();
}

std::map<std::string, std::string, std::less<>> Settings::optionalTexts(
    std::string_view key) const {
  std::map<std::string, std::string, std::less<>> texts;
  const nlohmann::json* value = find(key);
  if (!value || value->is_null()) return texts;
  if (!value->is_object()) fail(key, "expected an object of texts, found " + describe(*value));
  for (auto it = value->begin(); it != value->end(); ++it) {
    // One bad entry refuses the whole object, and an empty text counts as bad here, unlike in
    // optionalText. The message joins the names, as in "key.entry".
    if (!it.value().is_string() || it.value().get<std::string>().empty())
      fail(std::string(key) + "." + it.key(), "expected a text, found " + describe(it.value()));
    // Entry names are taken as they stand, so one containing a dot stays a single key.
    texts.emplace(it.key(), it.value().get<std::string>());
  }
  return texts;
}

}  // namespace latchkey
