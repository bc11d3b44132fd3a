/*
 * Pins the easing curves to worked values. A table of points drives one parameterised test that
 * allows only rounding error, and plain tests then fix both ends of each curve, the clamping
 * outside the duration and the default curve.
 */
#include "platform/time/easing.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace latchkey {
namespace {

struct CurvePoint {
  Easing easing;
  double t;
  double expected;
};

class EasingCurves : public ::testing::TestWithParam<CurvePoint> {};

TEST_P(EasingCurves, GiveTheShareOfTheWayAtAShareOfTheTime) {
  const CurvePoint& c = GetParam();
  EXPECT_NEAR(eased(c.easing, c.t), c.expected, 1e-12);
}

// QuadIn is t squared and QuadOut is its mirror, so at t = 0.25 they give 0.0625 and 1 - 0.75 *
// 0.75 = 0.4375. ExpoOut follows 1 - 2^(-10t), which is 0.5 at t = 0.1.
INSTANTIATE_TEST_SUITE_P(AllCurves, EasingCurves,
                         ::testing::Values(CurvePoint{Easing::Linear, 0.25, 0.25},
                                           CurvePoint{Easing::QuadIn, 0.5, 0.25},
                                           CurvePoint{Easing::QuadIn, 0.25, 0.0625},
                                           CurvePoint{Easing::QuadOut, 0.5, 0.75},
                                           CurvePoint{Easing::QuadOut, 0.25, 0.4375},
                                           CurvePoint{Easing::QuadInOut, 0.25, 0.125},
                                           CurvePoint{Easing::QuadInOut, 0.5, 0.5},
                                           CurvePoint{Easing::QuadInOut, 0.75, 0.875},
                                           CurvePoint{Easing::ExpoOut, 0.5, 1 - std::pow(2.0, -5)},
                                           CurvePoint{Easing::ExpoOut, 0.1, 0.5}));

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (Easing e :
       {Easing::Linear, Easing::QuadIn, Easing::QuadOut, Easing::QuadInOut, Easing::ExpoOut}) {
    EXPECT_EQ(eased(e, 0), 0) << int(e);
    // Compared exactly for the sake of ExpoOut: its bare formula gives 1 - 2^-10, about 0.999, at
    // t = 1, so the end needs a value of its own.
    EXPECT_EQ(eased(e, 1), 1) << int(e);
  }
}

TEST(Easing, TimeOutsideTheDurationIsClamped) {
  EXPECT_EQ(eased(Easing::QuadOut, -0.5), 0);
  EXPECT_EQ(eased(Easing::QuadIn, 1.5), 1);
}

TEST(Easing, DefaultCurveIsQuadOut) {
  EXPECT_EQ(Easing::Default, Easing::QuadOut);
}

}  // namespace
}  // namespace latchkey
