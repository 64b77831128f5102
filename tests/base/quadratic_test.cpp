#include "base/quadratic.h"

#include <gtest/gtest.h>

#include "base/math_guard.h"

namespace corvalen {
namespace {

TEST(SolveQuadratic, OrdinaryAndDegenerateCases) {
  struct Case {
    const char* name;
    double A, B, C;
    bool real;
    double low, high;
  } cases[] = {
      {"two roots", 1, -3, 2, true, 1, 2},
      {"double root", 1, 2, 1, true, -1, -1},
      {"linear", 0, 2, -4, true, 2, 2},
      {"zero roots", 2, 0, 0, true, 0, 0},
      {"complex", 1, 0, 1, false, 0, 0},
      {"no equation", 0, 0, 5, false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto r = solve_quadratic(c.A, c.B, c.C);
    ASSERT_EQ(r.has_value(), c.real) << c.name;
    if (!r) continue;
    EXPECT_DOUBLE_EQ(r->low, c.low) << c.name;
    EXPECT_DOUBLE_EQ(r->high, c.high) << c.name;
  }
}

// The textbook form (−B + √disc)/2A loses every digit of the small root here.
TEST(SolveQuadratic, SmallRootNextToLargeKeepsItsDigits) {
  const auto r = solve_quadratic(1.0, 1e9, 1.0);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->high, -1e-9, 1e-24);
  EXPECT_DOUBLE_EQ(r->low, -1e9);
}

TEST(SolveQuadratic, OverflowingDiscriminantHasNoRoot) { EXPECT_FALSE(solve_quadratic(1, 1e200, 1)); }

TEST(CheckedWhole, RefusesWhatLongLongCannotHold) {
  EXPECT_EQ(checked_whole(12.9), 12);
  EXPECT_EQ(checked_whole(-3.0), -3);
  for (double bad : {9.3e18, -9.3e18, 1e300, std::nan(""), HUGE_VAL}) {
    try {
      checked_whole(bad);
      ADD_FAILURE() << bad;
    } catch (const MathError& e) {
      EXPECT_STREQ(e.what(), kMathRange);
    }
  }
  EXPECT_THROW(checked_int(3e9), MathError);
  EXPECT_EQ(checked_int(-7.5), -7);
}

}  // namespace
}  // namespace corvalen
