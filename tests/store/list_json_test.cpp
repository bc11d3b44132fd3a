/*
 * Checks that lists turn into JSON and back with each element's type kept.
 */
#include "platform/store/list_json.hpp"

#include <gtest/gtest.h>

namespace latchkey {
namespace {

TEST(ListJson, WritesElementsAsTypedJson) {
  EXPECT_EQ(encodeList({true, false, std::int64_t{7}, std::string("i7")}),
            R"([true,false,7,"i7"])");
}

TEST(ListJson, ReadsOnlyArraysOfTextIntegersAndFlags) {
  // The number is the smallest 64-bit integer and still fits. The last bad input is one above the
  // largest, and is refused rather than rounded or wrapped.
  EXPECT_EQ(decodeList(R"([true,7,"7",-9223372036854775808])"),
            (StoreList{true, std::int64_t{7}, std::string("7"),
                       std::numeric_limits<std::int64_t>::min()}));
  for (const char* bad : {"", "not json", "{}", "7", R"("[]")", "[1.5]", "[null]", "[[1]]",
                          R"([{"a":1}])", "[9223372036854775808]"}) {
    EXPECT_FALSE(decodeList(bad)) << bad;
  }
}

}  // namespace
}  // namespace latchkey
