/*
 * Opens a SQLite file in one of three ways, runs prepared statements on it and turns result codes
 * into SqliteError. A statement is bound, stepped and read row by row, then reset for its next
 * run; its columns may be read only after step returned true. Statements refer to their connection
 * and report failures through its fail, so the connection must outlive them.
 */
#include "platform/store/sqlite_connection.hpp"

#include <cstdio>

namespace latchkey {
namespace {

// Long enough to ride out a checkpoint by a second copy of the app, short enough to report.
constexpr int kBusyTimeoutMs = 2000;

// A file: URI for the path, with the characters that URIs give a meaning escaped.
std::string immutableUri(const std::filesystem::path& file) {
  // A '%' must be escaped as well, or SQLite would decode what follows it: a#1%.db becomes
  // file:a%231%25.db?immutable=1.
  std::string uri = "file:";
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

bool SqliteError::damagedFile() const {
  // The low byte is the primary code, so extended codes count too: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = code_ & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) : file_(file) {
  int code = SQLITE_OK;
  switch (access) {
    case Access::ReadWrite:
      code =
          sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case Access::ReadOnly:
      code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
      break;
    case Access::Immutable:
      code = sqlite3_open_v2(immutableUri(file).c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  if (code != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails. Its message must be copied before the
    // close, and the close must happen here, as the destructor does not run when the constructor
    // throws.
    const std::string message = "cannot open " + file.string() + ": " +
                                (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    sqlite3_close_v2(db_);
    throw SqliteError(code, message);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close_v2(db_);
}

void SqliteConnection::execute(std::string_view sql) {
  // Only the first statement in the text is run, as the prepare call asks for no tail.
  SqliteStatement statement(*this, sql);
  while (statement.step()) {
  }
}

void SqliteConnection::fail(int code, std::string_view doing) const {
  throw SqliteError(code,
                    std::string(doing) + " in " + file_.string() + ": " + sqlite3_errmsg(db_));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : connection_(connection) {
  const int code = sqlite3_prepare_v3(connection.handle(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (code != SQLITE_OK) connection.fail(code, "cannot prepare \"" + std::string(sql) + "\"");
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  check(
      sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t number) {
  check(sqlite3_bind_int64(statement_, index, number));
  return *this;
}

bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Ends the failed run so that the statement can be used again; the connection's error message
  // survives the reset.
  sqlite3_reset(statement_);
  connection_.fail(code, "\"" + std::string(sqlite3_sql(statement_)) + "\" failed");
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
}

int SqliteStatement::columnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::text(int column) const {
  // The text is fetched before its size, since fetching may convert the value and the size must be
  // that of the converted bytes. NULL gives an empty string.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

void SqliteStatement::check(int code) const {
  if (code != SQLITE_OK) connection_.fail(code, "cannot bind a value");
}

}  // namespace latchkey
