/*
 * Recognises or creates the table layout of a progress store and tests single rows against their
 * stated type. prepareSchema comes first on a connection: it checks integrity, then whether the
 * database is empty, and then creates the layout or compares it. The row checks rely on that table
 * and on type and value being columns 0 and 1 of the query.
 */
#include "platform/store/store_schema.hpp"

#include <vector>

#include "platform/store/list_json.hpp"
#include "platform/store/sqlite_connection.hpp"

namespace latchkey {
namespace {

// Written to user_version; layoutProblem reports a file with any other number.
constexpr std::int64_t kSchemaVersion = 1;

std::int64_t singleInteger(SqliteConnection& connection, std::string_view sql) {
  SqliteStatement statement(connection, sql);
  // The result of step is not looked at, so the query must be one that gives a row, as a count
  // does.
  statement.step();
  return statement.integer(0);
}

std::optional<std::string> integrityProblem(SqliteConnection& connection) {
  SqliteStatement check(connection, "PRAGMA quick_check");
  std::string first;
  // quick_check answers with a single "ok" or with rows of problems; the first one is enough for
  // the report.
  if (check.step()) first = check.text(0);
  if (first == "ok") return std::nullopt;
  return "integrity check: " + first;
}

std::optional<std::string> layoutProblem(SqliteConnection& connection) {
  if (singleInteger(connection, "PRAGMA user_version") != kSchemaVersion) {
    return "not a progress store (unknown layout version)";
  }
  struct Column {
    std::string name;
    std::int64_t primaryKey;
    bool operator==(const Column&) const = default;
  };
  // The number is the column's place in the primary key, 0 for none. A missing table gives no rows
  // and so fails the comparison too.
  const std::vector<Column> expected = {{"key", 1}, {"type", 0}, {"value", 0}};
  std::vector<Column> found;
  SqliteStatement columns(connection,
                          "SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid");
  while (columns.step()) found.push_back({columns.text(0), columns.integer(1)});
  if (found != expected) return "not a progress store (unexpected columns)";
  return std::nullopt;
}

void createLayout(SqliteConnection& connection) {
  // Table and version go into one transaction, so a kill in between leaves an empty database,
  // which can be filled next time, and not a table with version 0, which would be rejected.
  connection.execute("BEGIN IMMEDIATE");
  // value has no declared type, so SQLite keeps what was bound unconverted and valueFitsType can
  // rely on its storage class.
  connection.execute(
      "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)"
      " WITHOUT ROWID");
  connection.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  connection.execute("COMMIT");
}

}  // namespace

bool valueFitsType(const SqliteStatement& row) {
  const std::string type = row.text(0);
  // Read before the value, since SQLite leaves the type undefined once a read has converted the
  // column.
  const int stored = row.columnType(1);
  if (type == value_type::kText) return stored == SQLITE_TEXT;
  if (type == value_type::kInteger) return stored == SQLITE_INTEGER;
  if (type == value_type::kFlag) {
    return stored == SQLITE_INTEGER && (row.integer(1) == 0 || row.integer(1) == 1);
  }
  if (type == value_type::kList) return stored == SQLITE_TEXT && decodeList(row.text(1));
  return false;
}

std::vector<std::string> keysNotOfTheirType(SqliteConnection& connection) {
  std::vector<std::string> keys;
  SqliteStatement rows(connection, "SELECT type, value, key FROM entries ORDER BY key");
  while (rows.step())
    if (!valueFitsType(rows)) keys.push_back(rows.text(2));
  return keys;
}

std::optional<std::string> prepareSchema(SqliteConnection& connection) {
  if (auto problem = integrityProblem(connection)) return problem;
  if (singleInteger(connection, "SELECT count(*) FROM sqlite_schema") == 0) {
    createLayout(connection);
    return std::nullopt;
  }
  return layoutProblem(connection);
}

}  // namespace latchkey
