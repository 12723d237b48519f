/*
 * Pins the easing curves as plain functions of progress, with no clock or object involved. A table
 * checks single points on the curves, a loop checks both ends and out-of-range progress, and
 * separate tests cover the spring's overshoot and the scaling of a curve to a start and end value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace {

using engine::ease;
using engine::ease_type;

struct known_value {
  ease_type type;
  float t;
  float expected;
};

class EaseKnownValueTest : public ::testing::TestWithParam<known_value> {};

TEST_P(EaseKnownValueTest, MatchesTheCurve) {
  const auto& c = GetParam();
  EXPECT_NEAR(ease::evaluate(c.type, c.t), c.expected, 1e-5f);
}

// Many rows can be derived from one another. An out curve mirrors its in curve, so in_bounce at
// 0.5 is 1 - 0.765625 = 0.234375. The first half of an in_out curve is usually the in curve at
// double speed and half height: in_cubic gives 0.125 at 0.5, so in_out_cubic gives 0.0625 at 0.25.
// in_out_back breaks this pattern, because its dip of -0.0996818 is deeper than half of in_back's.
INSTANTIATE_TEST_SUITE_P(
    Penner, EaseKnownValueTest,
    ::testing::Values(known_value{ease_type::linear, 0.3f, 0.3f}, known_value{ease_type::in_quad, 0.5f, 0.25f},
                      known_value{ease_type::out_quad, 0.5f, 0.75f}, known_value{ease_type::in_out_quad, 0.25f, 0.125f},
                      known_value{ease_type::in_out_quad, 0.75f, 0.875f}, known_value{ease_type::in_cubic, 0.5f, 0.125f},
                      known_value{ease_type::out_cubic, 0.5f, 0.875f}, known_value{ease_type::in_out_cubic, 0.25f, 0.0625f},
                      known_value{ease_type::in_quart, 0.5f, 0.0625f}, known_value{ease_type::out_quart, 0.5f, 0.9375f},
                      known_value{ease_type::in_out_quart, 0.75f, 0.96875f}, known_value{ease_type::in_quint, 0.5f, 0.03125f},
                      known_value{ease_type::out_quint, 0.5f, 0.96875f}, known_value{ease_type::in_out_quint, 0.25f, 0.015625f},
                      known_value{ease_type::in_sine, 0.5f, 0.29289322f}, known_value{ease_type::out_sine, 0.5f, 0.70710678f},
                      known_value{ease_type::in_out_sine, 0.25f, 0.14644661f}, known_value{ease_type::in_expo, 0.5f, 0.03125f},
                      known_value{ease_type::out_expo, 0.5f, 0.96875f}, known_value{ease_type::in_out_expo, 0.25f, 0.015625f},
                      known_value{ease_type::in_circ, 0.5f, 0.13397460f}, known_value{ease_type::out_circ, 0.5f, 0.86602540f},
                      known_value{ease_type::in_out_circ, 0.25f, 0.06698730f}, known_value{ease_type::out_bounce, 0.5f, 0.765625f},
                      known_value{ease_type::in_bounce, 0.5f, 0.234375f}, known_value{ease_type::out_bounce, 0.2f, 0.3025f},
                      known_value{ease_type::in_out_bounce, 0.25f, 0.1171875f}, known_value{ease_type::in_back, 0.5f, -0.0876975f},
                      known_value{ease_type::out_back, 0.5f, 1.0876975f}, known_value{ease_type::in_out_back, 0.25f, -0.0996818f},
                      known_value{ease_type::in_elastic, 0.5f, -0.015625f}, known_value{ease_type::out_elastic, 0.5f, 1.015625f},
                      known_value{ease_type::in_out_elastic, 0.5f, 0.5f}, known_value{ease_type::punch, 1.0f / 6.0f, 0.6944444f}));

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExceptPunch) {
  // The loop relies on the enumerators running from 0 up to punch without gaps; a curve added
  // after punch would not be reached.
  for (int i = 0; i <= static_cast<int>(ease_type::punch); ++i) {
    const auto type = static_cast<ease_type>(i);
    SCOPED_TRACE(i);
    EXPECT_NEAR(ease::evaluate(type, 0.0f), 0.0f, 1e-6f);
    // Punch goes out and comes back, so it ends at 0, where it began.
    EXPECT_NEAR(ease::evaluate(type, 1.0f), type == ease_type::punch ? 0.0f : 1.0f, 1e-6f);
    // Progress outside the pass is held at its ends.
    EXPECT_EQ(ease::evaluate(type, -0.5f), ease::evaluate(type, 0.0f));
    EXPECT_EQ(ease::evaluate(type, 7.0f), ease::evaluate(type, 1.0f));
    // NaN fails every ordered comparison and can slip through a simple range check; it has to
    // count as the start of the pass.
    EXPECT_EQ(ease::evaluate(type, std::nanf("")), ease::evaluate(type, 0.0f));
  }
}

TEST(EaseTest, SpringOvershootsAndSettles) {
  float highest = 0.0f;
  // Dividing an integer counter samples the end at exactly 1.0, which adding 0.01 repeatedly might
  // miss.
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, ease::evaluate(ease_type::spring, static_cast<float>(i) / 100.0f));
  EXPECT_GT(highest, 1.0f);
  EXPECT_NEAR(ease::evaluate(ease_type::spring, 0.95f), 1.0f, 0.01f);
}

TEST(EaseTest, InterpolateScalesTheCurveBetweenTheEnds) {
  // A quarter of the way from 10 to 20 is 12.5. The second line runs downwards: 5 - 10 * 0.25 =
  // 2.5.
  EXPECT_FLOAT_EQ(ease::interpolate(ease_type::in_quad, 10.0f, 20.0f, 0.5f), 12.5f);
  EXPECT_FLOAT_EQ(ease::interpolate(ease_type::linear, 5.0f, -5.0f, 0.25f), 2.5f);
}

}  // namespace
