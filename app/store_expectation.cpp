/*
 * Checks one key of the open game's saved store against a value written in a script. The type
 * found in the store decides how the script's text is read, so the script never names a type. Each
 * failure is thrown as a ScriptFailure, and a return means that the value matched.
 */
#include "app/store_expectation.hpp"

#include <charconv>

#include "platform/script/script_line.hpp"
#include "platform/store/list_json.hpp"
#include "platform/store/sqlite_store.hpp"

namespace latchkey {
namespace {

constexpr const char* kStoreName = "EPISODE1";

std::optional<std::int64_t> parseInteger(const std::string& text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits: "-12" is read, while "12a", "+5" and empty text
  // give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> parseFlag(const std::string& text) {
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return std::nullopt;
}

[[noreturn]] void mismatch(const std::string& key, const std::string& type,
                           const std::string& found, const std::string& wanted) {
  throw ScriptFailure("store key \"" + key + "\" holds " + type + " " + found + ", not " + wanted);
}

void compare(const SqliteStore& store, const std::string& key, const std::string& wanted) {
  // Each getter is tried in turn, and the tests ask whether a value is there, not what it is, so a
  // stored 0 or false still reaches its own branch.
  if (auto text = store.getText(key)) {
    if (*text != wanted) mismatch(key, "text", "\"" + *text + "\"", "\"" + wanted + "\"");
  } else if (auto integer = store.getInteger(key)) {
    // Text that is no integer gives an empty optional, which never equals a stored one, so it
    // fails as a mismatch. Numbers are compared, not spellings: "007" matches a stored 7.
    if (parseInteger(wanted) != integer) mismatch(key, "integer", std::to_string(*integer), wanted);
  } else if (auto flag = store.getFlag(key)) {
    if (parseFlag(wanted) != flag) mismatch(key, "flag", *flag ? "1" : "0", wanted);
  } else if (auto list = store.getList(key)) {
    if (decodeList(wanted) != list) mismatch(key, "list", encodeList(*list), wanted);
  } else {
    throw ScriptFailure("store has no key \"" + key + "\"");
  }
}

}  // namespace

void expectStoreValue(const std::filesystem::path& savesDir,
                      const std::optional<std::string>& openModule, const std::string& key,
                      const std::string& wanted) {
  if (!openModule) throw ScriptFailure("no game is open, so there is no store to read");
  // Opening a store that is not there would create it; a check must leave no trace.
  if (!std::filesystem::exists(SqliteStore::fileFor(savesDir, *openModule, kStoreName)))
    throw ScriptFailure("game " + *openModule + " has saved nothing yet");
  // The store is a temporary, so it is opened for this one comparison and closed after it, also
  // when the comparison throws.
  compare(SqliteStore(savesDir, *openModule, kStoreName), key, wanted);
}

}  // namespace latchkey
