// A game's saved progress: a local store of typed values by key, written through on every
// change so that no explicit save is ever needed. Abstract so that each platform can bring
// its own provider; the desktop one is SqliteStore.
//
// Reading a key as another type than it was written with gives nothing, not a conversion.
// Writes throw StoreError when they cannot be kept; they are never dropped silently.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_value.hpp"

namespace latchkey {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual void setText(std::string_view key, std::string_view value) = 0;
  virtual void setInteger(std::string_view key, std::int64_t value) = 0;
  virtual void setFlag(std::string_view key, bool value) = 0;
  virtual void setList(std::string_view key, const StoreList& value) = 0;

  virtual std::optional<std::string> getText(std::string_view key) const = 0;
  virtual std::optional<std::int64_t> getInteger(std::string_view key) const = 0;
  virtual std::optional<bool> getFlag(std::string_view key) const = 0;
  virtual std::optional<StoreList> getList(std::string_view key) const = 0;

  // Progress counters start at zero, so an absent (or non-integer) key reads as 0.
  std::int64_t getInt(std::string_view key) const { return getInteger(key).value_or(0); }

  virtual bool has(std::string_view key) const = 0;
  virtual void remove(std::string_view key) = 0;
  virtual void clear() = 0;
  // Every key, in ascending byte order.
  virtual std::vector<std::string> keys() const = 0;

  // Groups the writes of one event into a single commit; use StoreBatch rather than calling
  // these directly. Batches nest: only the outermost end commits.
  virtual void beginBatch() = 0;
  virtual void endBatch() = 0;
};

}  // namespace latchkey
