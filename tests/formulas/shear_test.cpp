/*
 * Pins the shear formulas to hand-computed numbers: concrete and stirrup capacity limits, minimum
 * stirrups, maximum spacing, rounding down to a step and the forces of a uniformly loaded simple
 * span. The formulas are called with plain numbers and share no state here, so the tests may run
 * in any order. Bad divisors, a negative strength and numbers that cannot be rounded must end in
 * MathError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formulas/shear.h"
#include "base/math_guard.h"
#include "base/result_value.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::formulas;

TEST(ShearFormulas, ConcreteAndStirrupLimits) {
  // √25 · 300 · 500 / 1000 = 750; 125 kN is one sixth of it and 495 kN is 0.66 times it.
  EXPECT_NEAR(compute_Vc(25, 300, 500), 125.0, 1e-12);
  EXPECT_EQ(format_value(compute_Vc(25, 300, 500)), "125.00");
  EXPECT_NEAR(compute_Vs_max(25, 300, 500), 495.0, 1e-12);
  // Four times Vc lies just above Vs_max.
  EXPECT_GT(4 * compute_Vc(25, 300, 500), compute_Vs_max(25, 300, 500));
}

TEST(ShearFormulas, MinimumStirrupsTakeTheLargerTerm) {
  // 0.35 · 300 / 400 = 0.2625 beats the √fc term, 0.2325, worked out below.
  EXPECT_NEAR(stirrup_av_min(25, 300, 400), 0.2625, 1e-15);
  EXPECT_NEAR(0.062 * 5 * 300 / 400.0, 0.2325, 1e-15);
  // Spacing form: the smaller of the two spacings.
  EXPECT_NEAR(stirrup_av_min_spacing(157.08, 25, 300, 400), 157.08 * 400 / (0.35 * 300), 1e-9);
  // fc above 31.9 MPa: the √fc term governs.
  EXPECT_NEAR(stirrup_av_min(50, 300, 400), 0.062 * std::sqrt(50.0) * 300 / 400, 1e-15);
}

TEST(ShearFormulas, MaximumSpacingKeepsItsKind) {
  struct Case {
    const char* name;
    double Vs, Vc, d;
    const char* shown;
  };
  // The comparison with 2 Vc = 250 is strict, so equality still gives d/2. The cap replaces the
  // share of d only when it is smaller, and then prints without decimals.
  const Case cases[] = {
      {"Vs exactly 2 Vc takes d/2", 250, 125, 500, "250.00"},
      {"Vs above 2 Vc takes d/4", 250.0001, 125, 500, "125.00"},
      {"d = 1500: cap 600 is whole", 10, 125, 1500, "600"},
      {"d = 1200: d/2 equals the cap, stays real", 10, 125, 1200, "600.00"},
      {"d = 1500 above 2 Vc: d/4 = 375 capped to whole 300", 300, 125, 1500, "300"},
      {"d = 1200 above 2 Vc: d/4 = 300 stays real", 300, 125, 1200, "300.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_value(stirrup_s_max(c.Vs, c.Vc, c.d).value()), c.shown) << c.name;
  }
  EXPECT_TRUE(stirrup_s_max(10, 125, 1500).capped);
  EXPECT_FALSE(stirrup_s_max(10, 125, 1200).capped);
}

TEST(ShearFormulas, FloorToStepRoundsTowardsMinusInfinity) {
  EXPECT_EQ(floor_to_step(163.27, 50), 150);
  EXPECT_EQ(floor_to_step(150, 50), 150);
  EXPECT_EQ(floor_to_step(49.9, 50), 0);
  // −120 / 50 = −2.4 goes down to −3 steps; truncation would give −100.
  EXPECT_EQ(floor_to_step(-120, 50), -150);
  EXPECT_EQ(floor_to_step(127.88), 100);
}

TEST(ShearFormulas, FloorToStepRefusesWhatCannotBeRounded) {
  EXPECT_THROW(floor_to_step(std::numeric_limits<double>::quiet_NaN(), 50), MathError);
  EXPECT_THROW(floor_to_step(std::numeric_limits<double>::infinity(), 50), MathError);
  EXPECT_THROW(floor_to_step(100, 0), MathError);
  EXPECT_THROW(floor_to_step(1e300, 50), MathError);
}

TEST(ShearFormulas, SimpleSpanForces) {
  const SimpleSpanForces f = simple_span_forces(20, 6);
  EXPECT_DOUBLE_EQ(f.support_shear(), 60);
  EXPECT_DOUBLE_EQ(f.shear_at(0.5), 50);
  EXPECT_DOUBLE_EQ(f.moment_at(3), 90);
  EXPECT_DOUBLE_EQ(f.midspan_moment(), 90);
  // Shear falls linearly from 60 at the support to 6 at midspan, 3 m away: 60 − 54 / 3 · 0.5 = 51.
  EXPECT_DOUBLE_EQ(shear_at_d(60, 6, 6, 0.5), 51);
  EXPECT_DOUBLE_EQ(midspan_live_shear(1.6 * 30, 6), 36);
}

TEST(ShearFormulas, GuardedFailuresOnBadInputs) {
  EXPECT_THROW(compute_Vc(-1, 300, 500), MathError);
  EXPECT_THROW(stirrup_av_min(25, 300, 0), MathError);
  EXPECT_THROW(stirrup_av_min_spacing(100, 25, 0, 400), MathError);
  EXPECT_THROW(shear_at_d(60, 6, 0, 0.5), MathError);
}
