#include "base/quadratic.h"

#include <gtest/gtest.h>

#include <cmath>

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

// Roots within the double range are found whatever the size of B² and 4AC: a discriminant beyond
// the range (1e400), or one that vanishes among the subnormals, does not lose them. A root
// beyond the range is none.
TEST(SolveQuadratic, RootsKeepTheirDigitsAtEveryScale) {
  struct Case {
    const char* name;
    double A, B, C;
    double low, high;
  } cases[] = {
      {"a discriminant past the double range", 1, 1e200, 1, -1e200, -1e-200},
      {"B² and 4AC below the subnormals", -1.710982409665644e-210, 1.063068135e-314, 1.8078750581311266e-307,
       -3.25058430624222e-49, 3.25058430624222e-49},
      {"4AC subnormal once divided by A", 1e300, 0, -1e-15, -3.1622776601683794e-158, 3.1622776601683794e-158},
      {"B far above A and C", 1e-300, 1, 1e-300, -1e300, -1e-300},
      {"the product AC past the range", 1e200, -3e200, 2e200, 1, 2},
  };
  for (const Case& c : cases) {
    const auto r = solve_quadratic(c.A, c.B, c.C);
    ASSERT_TRUE(r) << c.name;
    EXPECT_NEAR(r->low, c.low, 1e-15 * std::fabs(c.low)) << c.name;
    EXPECT_NEAR(r->high, c.high, 1e-15 * std::fabs(c.high)) << c.name;
  }
  EXPECT_FALSE(solve_quadratic(1e-300, 1e300, 1)) << "a root of -1e600";
  EXPECT_FALSE(solve_quadratic(1, 2, std::nan(""))) << "a coefficient that is no number";
  EXPECT_FALSE(solve_quadratic(1, HUGE_VAL, 1)) << "an infinite coefficient";
}

// A design step reports a missing root by its cause: no real root, or numbers beyond the range.
TEST(SolveQuadratic, SaysWhyThereIsNoRoot) {
  struct Case {
    const char* name;
    double A, B, C;
    QuadraticMiss miss;
  } cases[] = {
      {"a negative discriminant", 1, 0, 1, QuadraticMiss::no_real_root},
      {"a negative discriminant of huge coefficients", 1e300, 1e300, 1e300, QuadraticMiss::no_real_root},
      {"no equation", 0, 0, 5, QuadraticMiss::no_real_root},
      {"a root of -1e600", 1e-300, 1e300, 1, QuadraticMiss::out_of_range},
      {"a coefficient that is no number", 1, 2, std::nan(""), QuadraticMiss::out_of_range},
      {"an infinite coefficient", 1, HUGE_VAL, 1, QuadraticMiss::out_of_range},
  };
  for (const Case& c : cases) {
    QuadraticMiss miss = c.miss == QuadraticMiss::no_real_root ? QuadraticMiss::out_of_range : QuadraticMiss::no_real_root;
    EXPECT_FALSE(solve_quadratic(c.A, c.B, c.C, miss)) << c.name;
    EXPECT_EQ(miss, c.miss) << c.name;
  }
}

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
