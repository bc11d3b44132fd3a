// The desktop progress store: one SQLite database per game module and store name, at
// <dataDir>/<module>/<storeName>.sqlite3, holding one table of (key, type, value).
//
// Every write commits at once, or at the end of the outermost StoreBatch when one is open.
// The database runs in WAL mode with synchronous=NORMAL:
//  - a commit is in the operating system's hands when the write returns, so killing or
//    crashing the process afterwards loses nothing, and a kill mid-write (or mid-batch)
//    leaves the store as it was before that commit, never half-written;
//  - a power cut or OS crash can lose the commits made since the last checkpoint (at most
//    some seconds of play), but still leaves a consistent store, never a damaged one.
// Full durability against power loss would cost an fsync per commit, milliseconds on
// common disks, for every click that changes progress.
//
// Opening never fails on a damaged file: one that is not a database, fails
// PRAGMA quick_check or has another schema is moved aside (see damaged_file.hpp), the store
// starts empty, and one line on stderr says where the old file went. A value that is not of
// its stated type (a flag of 7, a list that is not one) is left out on its own: one line on
// stderr names its key, it is removed, and every read passes over it. A file that is locked or
// unreadable for other reasons throws StoreError instead, as it may well be fine.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/store/key_value_store.hpp"

namespace latchkey {

class SqliteConnection;

class SqliteStore final : public KeyValueStore {
 public:
  // Module and store name become path components, so they must be plain names ("g1",
  // "EPISODE1"); anything else throws StoreError, as does a data dir that cannot be created.
  SqliteStore(const std::filesystem::path& dataDir, std::string_view module,
              std::string_view storeName);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  static std::filesystem::path fileFor(const std::filesystem::path& dataDir,
                                       std::string_view module, std::string_view storeName);

  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file found on open was moved to.
  const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

  void setText(std::string_view key, std::string_view value) override;
  void setInteger(std::string_view key, std::int64_t value) override;
  void setFlag(std::string_view key, bool value) override;
  void setList(std::string_view key, const StoreList& value) override;

  std::optional<std::string> getText(std::string_view key) const override;
  std::optional<std::int64_t> getInteger(std::string_view key) const override;
  std::optional<bool> getFlag(std::string_view key) const override;
  std::optional<StoreList> getList(std::string_view key) const override;

  bool has(std::string_view key) const override;
  void remove(std::string_view key) override;
  void clear() override;
  std::vector<std::string> keys() const override;

  void beginBatch() override;
  void endBatch() override;
  // Ends every open batch without keeping its writes: after one of them failed, the event's
  // other writes must not be committed without it.
  void discardBatch();

 private:
  struct Statements;
  void open();
  void leaveOutValuesNotOfTheirType();
  void writeTextValue(std::string_view key, std::string_view type, std::string_view value);
  void writeIntegerValue(std::string_view key, std::string_view type, std::int64_t value);
  template <typename Write>
  void write(std::string_view key, Write&& action);
  [[noreturn]] void writeFailed(std::string_view what, const StoreError& error) const;

  std::filesystem::path file_;
  std::optional<std::filesystem::path> setAside_;
  std::unique_ptr<SqliteConnection> connection_;
  std::unique_ptr<Statements> statements_;
  int batchDepth_ = 0;
};

}  // namespace latchkey
