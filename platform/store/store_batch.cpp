#include "platform/store/store_batch.hpp"

#include <exception>
#include <iostream>

namespace latchkey {

StoreBatch::StoreBatch(KeyValueStore& store)
    : store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
  store_.beginBatch();
}

StoreBatch::~StoreBatch() noexcept(false) {
  if (std::uncaught_exceptions() == exceptionsAtStart_) {
    store_.endBatch();
    return;
  }
  // Throwing now would terminate the program; the writes already made are still wanted.
  try {
    store_.endBatch();
  } catch (const StoreError& e) {
    std::cerr << "latchkey: " << e.what() << '\n';
  }
}

}  // namespace latchkey
