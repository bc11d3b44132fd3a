#include "platform/device/heap_limits.hpp"

#include <malloc.h>

namespace latchkey {
namespace {

// One for the main thread, one for all the others: threads allocating at the same moment
// wait a little for each other, which costs nothing beside rasterising a drawing.
constexpr int kArenas = 2;

}  // namespace

void limitHeapArenas() {
  mallopt(M_ARENA_MAX, kArenas);
}

void returnFreedMemory() {
  malloc_trim(0);
}

}  // namespace latchkey
