// The layout of a progress database, and the check that a file opened as one really is one.
//
//   entries(key TEXT PRIMARY KEY, type TEXT, value) WITHOUT ROWID, user_version 1
//
// type is "text", "integer", "flag" or "list"; value holds text, an integer, 0 or 1, or the
// list as JSON text (list_json.hpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace latchkey {

class SqliteConnection;

namespace value_type {
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kInteger = "integer";
inline constexpr std::string_view kFlag = "flag";
inline constexpr std::string_view kList = "list";
}  // namespace value_type

class SqliteStatement;

// Creates the layout in an empty database; otherwise checks the file's integrity and its
// layout. Returns what is wrong, or nothing. Throws SqliteError when the file cannot be read
// at all.
std::optional<std::string> prepareSchema(SqliteConnection& connection);

// Whether the row's value (column 1) is of the type it is stored under (column 0). A value
// that is not is one the store never wrote; it reads as absent.
bool valueFitsType(const SqliteStatement& row);
// The keys of every such value, in ascending order.
std::vector<std::string> keysNotOfTheirType(SqliteConnection& connection);

}  // namespace latchkey
