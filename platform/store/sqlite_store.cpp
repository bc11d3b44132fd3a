/*
 * Keeps typed values by key in one SQLite table and groups writes into transactions. Construction
 * makes the folder, opens the file, replaces it with an empty one when damaged, prepares the
 * statements and then removes rows whose value does not fit its type. The setters funnel into
 * write, which names the key in the error; the getters funnel into readValue, which turns an
 * absent or unfit row into nothing. A StatementRun around each use resets the shared statements.
 * batchDepth_ counts nested batches, and only the outermost one begins and commits.
 */
#include "platform/store/sqlite_store.hpp"

#include <iostream>
#include <system_error>

#include "platform/store/damaged_file.hpp"
#include "platform/store/list_json.hpp"
#include "platform/store/sqlite_connection.hpp"
#include "platform/store/store_schema.hpp"

namespace latchkey {

// Each statement is compiled once and then reused. The reads put type in column 0 and value in
// column 1 because valueFitsType reads them by position; allKeys adds the key as column 2.
// Preparing needs the entries table to exist, so this is built after prepareSchema.
struct SqliteStore::Statements {
  explicit Statements(SqliteConnection& c)
      : upsert(c,
               "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3)"
               " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"),
        select(c, "SELECT type, value FROM entries WHERE key = ?1"),
        exists(c, "SELECT type, value FROM entries WHERE key = ?1"),
        erase(c, "DELETE FROM entries WHERE key = ?1"),
        eraseAll(c, "DELETE FROM entries"),
        allKeys(c, "SELECT type, value, key FROM entries ORDER BY key"),
        begin(c, "BEGIN IMMEDIATE"),
        commit(c, "COMMIT"),
        rollback(c, "ROLLBACK") {}

  SqliteStatement upsert, select, exists, erase, eraseAll, allKeys, begin, commit, rollback;
};

namespace {

void requirePlainName(std::string_view name, std::string_view what) {
  // The length 3 keeps the NUL in the set of forbidden characters, where a plain literal would end
  // at it. "g1" passes; "a/b", an empty name and "..", which would climb out of the folder, are
  // refused.
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
  if (!plain) {
    throw StoreError("a store's " + std::string(what) + " must be a plain file name, not \"" +
                     std::string(name) + "\"");
  }
}

// Runs a read for one key; `read` sees the row's type and the statement positioned on it.
template <typename Read>
auto readValue(SqliteStatement& select, std::string_view key, Read&& read)
    -> decltype(read(std::string(), select)) {
  StatementRun run(select);
  run->bind(1, key);
  // No row and a row that does not fit its type both read as nothing. The statement is reset as
  // soon as this returns, so read must hand back copies, not views into the row.
  if (!run->step() || !valueFitsType(select)) return std::nullopt;
  return read(run->text(0), select);
}

}  // namespace

std::filesystem::path SqliteStore::fileFor(const std::filesystem::path& dataDir,
                                           std::string_view module, std::string_view storeName) {
  requirePlainName(module, "module");
  requirePlainName(storeName, "name");
  return dataDir / module / (std::string(storeName) + ".sqlite3");
}

SqliteStore::SqliteStore(const std::filesystem::path& dataDir, std::string_view module,
                         std::string_view storeName)
    : file_(fileFor(dataDir, module, storeName)) {
  // file_ was built by fileFor already, so a bad name throws before any folder is made.
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  if (error) {
    throw StoreError("cannot create the save folder " + file_.parent_path().string() + ": " +
                     error.message());
  }
  open();
  // Must follow open, because it deletes through the prepared erase statement.
  leaveOutValuesNotOfTheirType();
}

SqliteStore::~SqliteStore() {
  // A batch left open by a handler that never ended it still holds wanted writes.
  if (batchDepth_ > 0 && connection_->inTransaction()) {
    // A destructor must not throw, so a failed commit is only reported; closing the connection
    // then rolls the transaction back.
    try {
      connection_->execute("COMMIT");
    } catch (const StoreError& e) {
      std::cerr << "latchkey: " << e.what() << '\n';
    }
  }
}

void SqliteStore::open() {
  std::optional<std::string> damage;
  {
    const HeldCompanions held(file_);
    try {
      connection_ = std::make_unique<SqliteConnection>(file_);
      damage = prepareSchema(*connection_);
    } catch (const SqliteError& e) {
      if (!e.damagedFile()) throw;
      damage = sqlite3_errstr(e.code());
    }
    if (damage) {
      // The connection is closed before its file is moved. A complaint from prepareSchema and a
      // damage code from SQLite both take this path.
      connection_.reset();
      setAside_ = moveAsideDamaged(file_);
    }
  }
  if (damage) {
    std::cerr << "latchkey: the save file " << file_.string() << " could not be read (" << *damage
              << "); it was moved to " << setAside_->string() << " and the store starts empty\n";
    // With the old file moved away this creates a new one. A problem found now is thrown, not
    // cured by another move.
    connection_ = std::make_unique<SqliteConnection>(file_);
    if (auto problem = prepareSchema(*connection_)) {
      throw StoreError("cannot start a new save file " + file_.string() + ": " + *problem);
    }
  }
  SqliteStatement journal(*connection_, "PRAGMA journal_mode = WAL");
  // SQLite answers with the mode now in force and may keep the old one without an error, so the
  // answer itself has to be compared.
  if (!journal.step() || journal.text(0) != "wal") {
    throw StoreError("cannot switch " + file_.string() + " to write-ahead logging");
  }
  connection_->execute("PRAGMA synchronous = NORMAL");
  statements_ = std::make_unique<Statements>(*connection_);
}

void SqliteStore::leaveOutValuesNotOfTheirType() {
  // The keys are gathered in full before the first removal, so no read is open on the table while
  // rows are deleted.
  std::vector<std::string> keys = keysNotOfTheirType(*connection_);
  if (keys.empty()) return;
  std::string quoted;
  for (const std::string& key : keys) quoted += (quoted.empty() ? "\"" : ", \"") + key + "\"";
  std::cerr << "latchkey: the save file " << file_.string()
            << " holds values that are not of their type; they were left out, the rest is kept: "
            << quoted << '\n';
  // Removing them keeps the report to this once. Where the store cannot be written they
  // stay, and every read passes over them all the same.
  try {
    for (const std::string& key : keys) remove(key);
  } catch (const StoreError&) {
  }
}

template <typename Write>
void SqliteStore::write(std::string_view key, Write&& action) {
  try {
    action();
  } catch (const StoreError& e) {
    writeFailed("\"" + std::string(key) + "\"", e);
  }
}

void SqliteStore::writeFailed(std::string_view what, const StoreError& error) const {
  std::string message = "cannot save " + std::string(what) + ": " + error.what();
  // Some failures, such as a full disk, can make SQLite roll back the whole transaction by itself.
  // An open batch without a transaction shows that this happened, so the message says that more
  // than this one change was lost.
  if (batchDepth_ > 0 && !connection_->inTransaction()) {
    message += " (the earlier changes of this event were not kept either)";
  }
  throw StoreError(message);
}

void SqliteStore::writeTextValue(std::string_view key, std::string_view type,
                                 std::string_view value) {
  write(key, [&] {
    StatementRun run(statements_->upsert);
    run->bind(1, key).bind(2, type).bind(3, value).step();
  });
}

void SqliteStore::writeIntegerValue(std::string_view key, std::string_view type,
                                    std::int64_t value) {
  write(key, [&] {
    StatementRun run(statements_->upsert);
    run->bind(1, key).bind(2, type).bind(3, value).step();
  });
}

void SqliteStore::setText(std::string_view key, std::string_view value) {
  writeTextValue(key, value_type::kText, value);
}

void SqliteStore::setInteger(std::string_view key, std::int64_t value) {
  writeIntegerValue(key, value_type::kInteger, value);
}

void SqliteStore::setFlag(std::string_view key, bool value) {
  // SQLite has no boolean type, so a flag is stored as 1 or 0 and told from an integer only by the
  // type column.
  writeIntegerValue(key, value_type::kFlag, value ? 1 : 0);
}

void SqliteStore::setList(std::string_view key, const StoreList& value) {
  // The encoded string is a temporary that lives until the call returns, which is as long as the
  // statement needs the bound text.
  writeTextValue(key, value_type::kList, encodeList(value));
}

std::optional<std::string> SqliteStore::getText(std::string_view key) const {
  return readValue(statements_->select, key,
                   [](const std::string& type, SqliteStatement& row) -> std::optional<std::string> {
                     if (type != value_type::kText) return std::nullopt;
                     return row.text(1);
                   });
}

std::optional<std::int64_t> SqliteStore::getInteger(std::string_view key) const {
  return readValue(
      statements_->select, key,
      [](const std::string& type, SqliteStatement& row) -> std::optional<std::int64_t> {
        // A flag is an integer in the value column too; without this test a true flag would read
        // back as the number 1.
        if (type != value_type::kInteger) return std::nullopt;
        return row.integer(1);
      });
}

std::optional<bool> SqliteStore::getFlag(std::string_view key) const {
  return readValue(statements_->select, key,
                   [](const std::string& type, SqliteStatement& row) -> std::optional<bool> {
                     if (type != value_type::kFlag) return std::nullopt;
                     return row.integer(1) != 0;
                   });
}

std::optional<StoreList> SqliteStore::getList(std::string_view key) const {
  return readValue(statements_->select, key,
                   [](const std::string& type, SqliteStatement& row) -> std::optional<StoreList> {
                     if (type != value_type::kList) return std::nullopt;
                     return decodeList(row.text(1));
                   });
}

bool SqliteStore::has(std::string_view key) const {
  StatementRun run(statements_->exists);
  // Applies the same test as the getters, so has is not true for a key that every getter reports
  // as absent.
  return run->bind(1, key).step() && valueFitsType(statements_->exists);
}

void SqliteStore::remove(std::string_view key) {
  write(key, [&] {
    StatementRun run(statements_->erase);
    run->bind(1, key).step();
  });
}

void SqliteStore::clear() {
  try {
    StatementRun run(statements_->eraseAll);
    run->step();
  } catch (const StoreError& e) {
    writeFailed("the cleared store", e);
  }
}

std::vector<std::string> SqliteStore::keys() const {
  std::vector<std::string> keys;
  StatementRun run(statements_->allKeys);
  while (run->step())
    if (valueFitsType(statements_->allKeys)) keys.push_back(run->text(2));
  return keys;
}

void SqliteStore::beginBatch() {
  if (batchDepth_ == 0) {
    // BEGIN IMMEDIATE takes the write lock here rather than at the first write. If it fails, the
    // exception leaves batchDepth_ at 0, as the count goes up only afterwards.
    StatementRun run(statements_->begin);
    run->step();
  }
  ++batchDepth_;
}

void SqliteStore::endBatch() {
  if (batchDepth_ == 0) throw StoreError("a batch of " + file_.string() + " ended twice");
  // The count drops before the commit, so the batch is over even if the commit fails. With two
  // nested batches the first call goes from 2 to 1 and returns, the second from 1 to 0 and
  // commits. If SQLite has already rolled the transaction back, there is nothing to commit.
  if (--batchDepth_ > 0 || !connection_->inTransaction()) return;
  try {
    StatementRun run(statements_->commit);
    run->step();
  } catch (const StoreError& e) {
    // A commit refused because of a lock can leave the transaction open. It is rolled back, or the
    // next BEGIN would fail inside it.
    if (connection_->inTransaction()) {
      StatementRun run(statements_->rollback);
      run->step();
    }
    throw StoreError(std::string("cannot save the changes of an event: ") + e.what());
  }
}

void SqliteStore::discardBatch() {
  // Drops all nesting levels at once, whatever the depth.
  batchDepth_ = 0;
  if (!connection_->inTransaction()) return;
  try {
    StatementRun run(statements_->rollback);
    run->step();
  } catch (const StoreError& e) {
    std::cerr << "latchkey: " << e.what() << '\n';
  }
}

}  // namespace latchkey
