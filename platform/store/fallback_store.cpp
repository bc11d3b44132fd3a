/*
 * Answers every read from a map in memory and passes each change on to a SQLite file for as long
 * as that file works. The constructor fills the map from the file, either through the opened store
 * or, if that fails, by reading the rows directly. Each setter changes the map first and then goes
 * through toFile, where the first StoreError drops the file for good; later calls touch memory
 * alone.
 */
#include "platform/store/fallback_store.hpp"

#include <iostream>

#include "platform/store/list_json.hpp"
#include "platform/store/sqlite_connection.hpp"
#include "platform/store/sqlite_store.hpp"
#include "platform/store/store_schema.hpp"

namespace latchkey {

// What a save file that cannot be opened for writing still holds. A read-only connection
// reads the write-ahead log as well; where even that cannot be set up, the main file alone.
FallbackStore::Values FallbackStore::readSaveFile(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return {};
  for (auto access : {SqliteConnection::Access::ReadOnly, SqliteConnection::Access::Immutable}) {
    // Made anew for each attempt, so rows read before a failure do not mix with those of the next
    // one.
    Values values;
    try {
      SqliteConnection connection(file, access);
      SqliteStatement rows(connection, "SELECT key, type, value FROM entries");
      while (rows.step()) {
        const std::string type = rows.text(1);
        // A row of an unknown type, or a list that does not decode, is left out and the other rows
        // still load.
        if (type == value_type::kText)
          values.insert_or_assign(rows.text(0), Text{rows.text(2)});
        else if (type == value_type::kInteger)
          values.insert_or_assign(rows.text(0), rows.integer(2));
        else if (type == value_type::kFlag)
          values.insert_or_assign(rows.text(0), rows.integer(2) != 0);
        else if (auto list = decodeList(rows.text(2)); type == value_type::kList && list)
          values.insert_or_assign(rows.text(0), *list);
      }
      return values;
    } catch (const StoreError&) {
    }
  }
  return {};
}

FallbackStore::FallbackStore(const std::filesystem::path& dataDir, std::string_view module,
                             std::string_view storeName)
    : path_(SqliteStore::fileFor(dataDir, module, storeName)) {
  try {
    file_ = std::make_unique<SqliteStore>(dataDir, module, storeName);
    memory_ = readBack(*file_);
  } catch (const StoreError& e) {
    // The file may have opened and only readBack failed; without this, saving() would stay true
    // and writes would still go to the file.
    file_.reset();
    memory_ = readSaveFile(path_);
    std::cerr << "latchkey: progress is not being saved: " << e.what() << '\n';
  }
}

// Defined here because unique_ptr needs the complete SqliteStore to delete it.
FallbackStore::~FallbackStore() = default;

FallbackStore::Values FallbackStore::readBack(const KeyValueStore& store) {
  Values values;
  for (const std::string& key : store.keys()) {
    // A getter answers only for the type a key was written with, so the first one to answer tells
    // the type.
    if (auto text = store.getText(key))
      values.insert_or_assign(key, Text{*text});
    else if (auto integer = store.getInteger(key))
      values.insert_or_assign(key, *integer);
    else if (auto flag = store.getFlag(key))
      values.insert_or_assign(key, *flag);
    else if (auto list = store.getList(key))
      values.insert_or_assign(key, *list);
  }
  return values;
}

void FallbackStore::stopSaving(const StoreError& why) {
  std::cerr << "latchkey: progress is not being saved from now on: " << why.what() << '\n';
  // The open batch is dropped before the store is closed. file_ is null by the time the listener
  // runs, so it sees saving() as false, and anything it stores here stays in memory.
  file_->discardBatch();
  file_.reset();
  if (onStopped_) onStopped_();
}

template <typename ToFile>
void FallbackStore::toFile(ToFile&& write) {
  if (!file_) return;
  try {
    write(*file_);
  } catch (const StoreError& e) {
    stopSaving(e);
  }
}

void FallbackStore::setText(std::string_view key, std::string_view value) {
  memory_.insert_or_assign(std::string(key), Text{std::string(value)});
  toFile([&](SqliteStore& f) { f.setText(key, value); });
}

void FallbackStore::setInteger(std::string_view key, std::int64_t value) {
  memory_.insert_or_assign(std::string(key), value);
  toFile([&](SqliteStore& f) { f.setInteger(key, value); });
}

void FallbackStore::setFlag(std::string_view key, bool value) {
  memory_.insert_or_assign(std::string(key), value);
  toFile([&](SqliteStore& f) { f.setFlag(key, value); });
}

void FallbackStore::setList(std::string_view key, const StoreList& value) {
  memory_.insert_or_assign(std::string(key), value);
  toFile([&](SqliteStore& f) { f.setList(key, value); });
}

template <typename T>
std::optional<T> FallbackStore::memoryValue(std::string_view key) const {
  auto it = memory_.find(key);
  if (it == memory_.end()) return std::nullopt;
  // A value of another type gives nothing: after setFlag with true, getInteger on that key is
  // empty, not 1.
  const T* value = std::get_if<T>(&it->second);
  return value ? std::optional<T>(*value) : std::nullopt;
}

std::optional<std::string> FallbackStore::getText(std::string_view key) const {
  auto text = memoryValue<Text>(key);
  return text ? std::optional<std::string>(text->text) : std::nullopt;
}

std::optional<std::int64_t> FallbackStore::getInteger(std::string_view key) const {
  return memoryValue<std::int64_t>(key);
}

std::optional<bool> FallbackStore::getFlag(std::string_view key) const {
  return memoryValue<bool>(key);
}

std::optional<StoreList> FallbackStore::getList(std::string_view key) const {
  return memoryValue<StoreList>(key);
}

bool FallbackStore::has(std::string_view key) const {
  return memory_.find(key) != memory_.end();
}

void FallbackStore::remove(std::string_view key) {
  if (auto it = memory_.find(key); it != memory_.end()) memory_.erase(it);
  toFile([&](SqliteStore& f) { f.remove(key); });
}

void FallbackStore::clear() {
  memory_.clear();
  toFile([](SqliteStore& f) { f.clear(); });
}

// The map keeps its strings in byte order, which gives the order the interface promises.
std::vector<std::string> FallbackStore::keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : memory_) keys.push_back(key);
  return keys;
}

// Batches concern the file alone; memory changes at once and is not rolled back. If the file is
// dropped in mid-batch, the matching endBatch finds none and does nothing.
void FallbackStore::beginBatch() {
  toFile([](SqliteStore& f) { f.beginBatch(); });
}

void FallbackStore::endBatch() {
  // A commit that fails loses the event's writes in the file; memory keeps them.
  toFile([](SqliteStore& f) { f.endBatch(); });
}

}  // namespace latchkey
