// A thin owner of one SQLite connection and its prepared statements, turning every failure
// into an exception that names the database file. Values are only ever bound, never spliced
// into SQL text.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/store_value.hpp"

namespace latchkey {

// Keeps the SQLite result code so that opening can tell a damaged file from a busy one.
class SqliteError : public StoreError {
 public:
  SqliteError(int code, const std::string& message) : StoreError(message), code_(code) {}
  int code() const { return code_; }
  // The file is damaged or is no database at all, as opposed to locked, missing or unwritable.
  bool damagedFile() const;

 private:
  int code_;
};

class SqliteConnection;

class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // The bound text must outlive the statement's run, which every caller's run does.
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, std::int64_t number);
  // True while there is a row to read; throws on failure, leaving the statement reset.
  bool step();
  // Ready for a new run with new values.
  void reset();

  int columnType(int column) const;
  std::int64_t integer(int column) const;
  std::string text(int column) const;

 private:
  void check(int code) const;
  SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
 public:
  enum class Access {
    ReadWrite,  // creating the file when absent
    ReadOnly,
    // Reads the main file as it lies on disk, taking no locks and leaving the write-ahead
    // log aside: for a folder where even the log's index cannot be made.
    Immutable,
  };
  explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::ReadWrite);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs SQL that takes no values and whose rows, if any, are not wanted.
  void execute(std::string_view sql);
  bool inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
  const std::filesystem::path& file() const { return file_; }
  sqlite3* handle() const { return db_; }

  [[noreturn]] void fail(int code, std::string_view doing) const;

 private:
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

// Clears the statement's run when leaving the scope, whatever way it is left.
class StatementRun {
 public:
  explicit StatementRun(SqliteStatement& statement) : statement_(statement) {}
  ~StatementRun() { statement_.reset(); }
  StatementRun(const StatementRun&) = delete;
  StatementRun& operator=(const StatementRun&) = delete;
  SqliteStatement* operator->() { return &statement_; }

 private:
  SqliteStatement& statement_;
};

}  // namespace latchkey
