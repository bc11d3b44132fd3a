// Makes the writes of one event handler one commit: all of them are kept, or (after a kill
// mid-event) none. Nestable; the outermost guard commits when it goes out of scope.
#pragma once

#include "platform/store/key_value_store.hpp"

namespace latchkey {

class StoreBatch {
 public:
  explicit StoreBatch(KeyValueStore& store);
  // Commits. A failed commit throws StoreError, unless another exception is already
  // unwinding through this guard, in which case the failure goes to stderr.
  ~StoreBatch() noexcept(false);
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  KeyValueStore& store_;
  int exceptionsAtStart_;
};

}  // namespace latchkey
