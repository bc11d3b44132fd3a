#include "platform/device/display_check.hpp"

#include <gtest/gtest.h>

namespace latchkey {
namespace {

TEST(IsRealDisplay, AcceptsWindowingDrivers) {
  EXPECT_TRUE(isRealDisplay("x11", nullptr));
  EXPECT_TRUE(isRealDisplay("wayland", "wayland"));
}

TEST(IsRealDisplay, RefusesStandInDriversSdlFellBackTo) {
  EXPECT_FALSE(isRealDisplay("offscreen", nullptr));
  EXPECT_FALSE(isRealDisplay("dummy", nullptr));
  EXPECT_FALSE(isRealDisplay("offscreen", "x11"));
  EXPECT_FALSE(isRealDisplay(nullptr, nullptr));
}

TEST(IsRealDisplay, AcceptsStandInDriversTheUserAskedFor) {
  EXPECT_TRUE(isRealDisplay("offscreen", "offscreen"));
  EXPECT_TRUE(isRealDisplay("dummy", "DUMMY"));
}

}  // namespace
}  // namespace latchkey
