/*
 * Checks a cache limited by bytes: which entry an insert evicts and what bytes() adds up to. The
 * last argument of insert() is the entry's cost, and a find() counts as a use, so the lookups in
 * these tests affect the eviction order.
 */
#include "platform/render/lru_cache.hpp"

#include <gtest/gtest.h>

#include <string>

namespace latchkey {
namespace {

TEST(LruCache, EvictsLeastRecentlyUsedOncePastCapacity) {
  LruCache<int, std::string> cache(100);
  cache.insert(1, "one", 40);
  cache.insert(2, "two", 40);
  ASSERT_NE(cache.find(1), nullptr);  // 2 is now the oldest
  // Three times 40 is 120, over the limit of 100, so one entry goes and 80 remain.
  cache.insert(3, "three", 40);
  EXPECT_EQ(cache.find(2), nullptr);
  ASSERT_NE(cache.find(1), nullptr);
  EXPECT_EQ(*cache.find(3), "three");
  EXPECT_EQ(cache.bytes(), 80u);
}

TEST(LruCache, KeepsAnEntryLargerThanCapacityUntilTheNextInsert) {
  LruCache<int, std::string> cache(100);
  cache.insert(1, "small", 10);
  cache.insert(2, "huge", 500);
  EXPECT_EQ(cache.find(1), nullptr);
  ASSERT_NE(cache.find(2), nullptr);
  cache.insert(3, "small", 10);
  EXPECT_EQ(cache.find(2), nullptr);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(LruCache, ReplacingAKeyCountsItsBytesOnce) {
  LruCache<int, std::string> cache(100);
  cache.insert(1, "first", 60);
  cache.insert(1, "second", 70);
  // Counting the replaced entry as well would give 130.
  EXPECT_EQ(cache.bytes(), 70u);
  EXPECT_EQ(*cache.find(1), "second");
}

}  // namespace
}  // namespace latchkey
