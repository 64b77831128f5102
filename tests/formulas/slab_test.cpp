/*
 * Checks the slab formulas against worked numbers: tension steel for a moment, the size factor,
 * minimum thickness by support type, and temperature steel. Where results are compared as rounded
 * text, a drift below the last printed digit passes.
 */
#include "formulas/slab.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "support/qt_printers.h"

namespace corvalen::formulas {
namespace {

TEST(CalculateAs, WorkedExamplesToTheirPrintedDigits) {
  struct Case {
    const char* name;
    double Mn, fy, fc, b, d;
    const char* shown;
  } cases[] = {
      {"Mn 2e7", 2.0e7, 400, 25, 1000, 120, "431.25"},
      {"Mn 2e7 / 0.9", 2.0e7 / 0.9, 400, 25, 1000, 120, "481.12"},
      {"largest moment with a root: 0.85 fc b d / fy", 0.425 * 25 * 1000 * 120 * 120, 400, 25, 1000, 120, "6375.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixed(calculate_as(c.Mn, c.fy, c.fc, c.b, c.d, 200000, 0.85), 2), c.shown) << c.name;
}

TEST(CalculateAs, NoRootIsInfinityAndZeroMomentIsZero) {
  // The largest moment with a root is 0.425 · 25 · 1000 · 120² = 1.53e8, so 1.5301e8 lies just
  // beyond it and gives infinity, not an exception.
  EXPECT_TRUE(std::isinf(calculate_as(1.5301e8, 400, 25, 1000, 120, 200000, 0.85)));
  // A zero moment must be answered before any division, since every divisor here is zero too.
  EXPECT_EQ(calculate_as(0.0, 0, 0, 0, 0, 0, 0), 0.0);
  EXPECT_THROW(calculate_as(1e6, 400, 0, 1000, 120, 200000, 0.85), MathError);
  // A small moment on a deep section keeps its digits (the cancelling root form loses them).
  EXPECT_NEAR(calculate_as(1.0, 400, 25, 1000, 1e6, 200000, 0.85), 1.0 / (400 * 1e6), 1e-20);
}

TEST(SlabFormulas, SizeFactorThicknessAndUnits) {
  EXPECT_EQ(compute_lambda_s(250), 1.0);
  EXPECT_EQ(compute_lambda_s(0), 1.0);
  EXPECT_EQ(compute_lambda_s(-5), 1.0);
  EXPECT_EQ(fixed(compute_lambda_s(300), 4), "0.9535");

  struct Case {
    double fy;
    SlabSupport support;
    const char* shown;
  } cases[] = {
      {420, SlabSupport::simply_supported, "200.00"},
      {400, SlabSupport::simply_supported, "194.29"},
      {500, SlabSupport::simply_supported, "222.86"},
      {420, SlabSupport::cantilever, "400.00"},
      {420, SlabSupport::one_end_continuous, "166.67"},
      {420, SlabSupport::both_ends_continuous, "142.86"},
  };
  // The span of 4000 is divided by 20, 10, 24 or 28 according to the support, then scaled by 0.4 +
  // fy/700: for fy = 400, 200 · 0.9714 = 194.29.
  for (const Case& c : cases) EXPECT_EQ(fixed(slab_h_min(4000, c.fy, c.support), 2), c.shown) << c.fy;
  EXPECT_EQ(fixed(slab_steel_factor(400), 4), "0.9714");

  EXPECT_EQ(fixed(2400 * 0.150 * g, 4), "3.5316");
  EXPECT_DOUBLE_EQ(temperature_as_min(1000 * 150), 270.0);
}

}  // namespace
}  // namespace corvalen::formulas
