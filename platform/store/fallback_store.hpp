// The store a game plays on: every value in memory, written through to its save file while
// the file can be opened and written. A save folder that cannot be written (read-only, a full disk,
// a file another program holds) must not stop play:
//  - opening falls back to what can still be read from the file, and play starts from that;
//  - a write that fails keeps the value in memory, with everything read so far;
//  - from then on nothing more is written to the file, so what it holds is neither lost nor
//    moved aside, and the next start tries the file again;
//  - one line on stderr names the file and the reason, once.
// The game tells the player with a notice while saving() is false.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/key_value_store.hpp"

namespace latchkey {

class SqliteStore;

class FallbackStore final : public KeyValueStore {
 public:
  FallbackStore(const std::filesystem::path& dataDir, std::string_view module,
                std::string_view storeName);
  ~FallbackStore() override;
  FallbackStore(const FallbackStore&) = delete;
  FallbackStore& operator=(const FallbackStore&) = delete;

  bool saving() const { return file_ != nullptr; }
  // Runs once when a write fails after a good start; a store that never saved stays silent.
  void onSavingStopped(std::function<void()> listener) { onStopped_ = std::move(listener); }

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

 private:
  struct Text {
    std::string text;
  };
  using Value = std::variant<Text, std::int64_t, bool, StoreList>;
  using Values = std::map<std::string, Value, std::less<>>;

  static Values readBack(const KeyValueStore& store);
  static Values readSaveFile(const std::filesystem::path& file);
  void stopSaving(const StoreError& why);
  template <typename Write>
  void toFile(Write&& write);
  template <typename T>
  std::optional<T> memoryValue(std::string_view key) const;

  std::filesystem::path path_;
  std::unique_ptr<SqliteStore> file_;
  Values memory_;
  std::function<void()> onStopped_;
};

}  // namespace latchkey
