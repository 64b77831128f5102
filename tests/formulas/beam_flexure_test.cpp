/*
 * Checks the beam bending formulas by hand-worked numbers and at the bounds where a formula
 * changes branch. The section factors, strain limits, bar counts and minimum steel are tested
 * singly, and one rectangular section is followed from steel area to moment and strain. The last
 * test covers counts that a whole number cannot hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/math_guard.h"
#include "formulas/beam_flexure.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::formulas;

// From 28 to 56 the value falls by 0.05 per 7: 0.85 - 0.05 · (35 - 28) / 7 = 0.80, and at 56 it
// reaches the floor of 0.65. The input just under 56 shows that the slope meets the floor without
// a jump.
TEST(BeamFlexure, BetaPiecesMeetAtTheirBounds) {
  EXPECT_DOUBLE_EQ(compute_beta(28), 0.85);
  EXPECT_DOUBLE_EQ(compute_beta(35), 0.80);
  EXPECT_DOUBLE_EQ(compute_beta(56), 0.65);
  EXPECT_DOUBLE_EQ(compute_beta(60), 0.65);
  EXPECT_NEAR(compute_beta(55.999999), 0.65, 1e-6);
}

// With εy = 0.002 the transition zone runs from 0.002 to 0.005 and includes both ends, so its
// clause applies there although φ already equals the neighbouring zone's value.
TEST(BeamFlexure, PhiByStrainBranches) {
  struct Case { double eps_s; bool spiral; double phi; StrainControl control; const char* clause; };
  const double ey = 400.0 / 200000.0;
  const Case cases[] = {
      {ey + 0.003, false, 0.9, StrainControl::transition, "9-7-4-4"},
      {ey + 0.003, true, 0.9, StrainControl::transition, "9-7-4-4"},
      {0.002, false, 0.65, StrainControl::transition, "9-7-4-4"},
      {0.002, true, 0.75, StrainControl::transition, "9-7-4-4"},
      {0.0019, false, 0.65, StrainControl::compression, "9-7-4-3"},
      // A spiral member below εy stays at 0.75: no jump at εy.
      {0.0019, true, 0.75, StrainControl::compression, "9-7-4-3"},
      {0.006, false, 0.9, StrainControl::tension, "9-7-4-2"},
  };
  for (const Case& c : cases) {
    const PhiByStrain r = compute_phi_by_strain(c.eps_s, ey, c.spiral, Language::en);
    EXPECT_NEAR(r.phi, c.phi, 1e-12) << c.eps_s << " spiral " << c.spiral;
    EXPECT_EQ(r.control, c.control) << c.eps_s;
    EXPECT_EQ(r.clause, QString(c.clause));
  }
  EXPECT_EQ(compute_phi_by_strain(0.006, ey, false, Language::fa).status, QString::fromUtf8("کشش کنترل"));
  EXPECT_EQ(compute_phi_by_strain(0.001, ey, false, Language::en).status, "Compression Controlled");
}

TEST(BeamFlexure, BarsAndMinimumSteel) {
  // The area is exactly two 10 mm bars, so rounding up must not turn it into three; at 2.01 bars a
  // third is needed.
  const BarCount two = bar_count(2 * M_PI * 100 / 4, 10);
  EXPECT_EQ(two.bars, 2);
  EXPECT_EQ(bar_count(2.01 * M_PI * 100 / 4, 10).bars, 3);
  EXPECT_NEAR(bar_area(4, 20), 1256.637, 1e-3);
  const AsMin m = beam_as_min(300, 500, 25, 400);
  // 1.4 / 400 · 300 · 500 = 525.
  EXPECT_DOUBLE_EQ(m.as_min, 525.0);
  EXPECT_DOUBLE_EQ(m.rho_min, 1.4 / 400);
  EXPECT_EQ(m.clause, "9-11-5-1-2");
}

// a = 1000 · 400 / (0.85 · 25 · 300) = 62.75 and C = a / 0.85 = 73.82. The strain is 0.003 · (500
// - 73.82) / 73.82 = 0.01732, and fs is that strain times 200000, not held at the yield stress of
// 400.
TEST(BeamFlexure, MnRectWorkedExample) {
  const MnRect r = compute_Mn_rect(1000, 400, 25, 300, 500, 0.85, 200000);
  EXPECT_NEAR(r.C, 73.82, 0.005);
  EXPECT_NEAR(r.a, 62.75, 0.005);
  EXPECT_NEAR(r.Mn / 1e6, 187.45, 0.005);
  EXPECT_NEAR(r.eps_s, 0.01732, 0.000005);
  EXPECT_NEAR(r.fs, 3464.06, 0.005);
}

// The envelope takes the larger of 1.4 · 10 = 14 and 1.2 · 10 + 1.6 · 1 = 13.6; with a live load
// of 5 the second form gives 20 and governs. The basic form stays at 13.6.
TEST(BeamFlexure, FactoredLoadForms) {
  EXPECT_DOUBLE_EQ(factored_load(10, 1, LoadForm::envelope), 14);
  EXPECT_DOUBLE_EQ(factored_load(10, 5, LoadForm::envelope), 20);
  EXPECT_DOUBLE_EQ(factored_load(10, 1, LoadForm::basic), 13.6);
}

TEST(BeamFlexure, SteelRatiosAndModuli) {
  const double ey = 0.002;
  // The balanced ratio puts the steel strain at εy, hence 0.003 / (0.003 + 0.002); the maximum
  // ratio puts it at εy + 0.003, hence 0.003 / 0.008.
  EXPECT_NEAR(compute_rho_b(25, 400, 0.85, ey), 0.85 * 0.85 * 25.0 / 400 * 0.003 / 0.005, 1e-15);
  EXPECT_NEAR(compute_rho_max(25, 400, 0.85, ey), 0.85 * 0.85 * 25.0 / 400 * 0.003 / 0.008, 1e-15);
  EXPECT_DOUBLE_EQ(compute_Ec(25), 23500);
  EXPECT_DOUBLE_EQ(compute_fr(25), 3.1);
  EXPECT_DOUBLE_EQ(modular_ratio(200000, 25000), 8);
}

// A count beyond any whole number (a bar diameter of 1e-150 mm, an area that is no number) is a
// "math range error", never a wrapped or undefined conversion of the rounded quotient.
TEST(BeamFlexure, BarCountBeyondWholeNumbersIsARangeError) {
  struct Case { const char* name; double As, db; };
  const Case cases[] = {
      {"a hair-thin bar", 1000.0, 1e-150},
      {"an area that is no number", std::nan(""), 16.0},
      {"an infinite area", HUGE_VAL, 16.0},
      {"a zero diameter", 1000.0, 0.0},
      {"a count just past 2^63", 9.3e18 * M_PI * 64.0, 16.0},
  };
  for (const Case& c : cases) {
    try {
      const BarCount n = bar_count(c.As, c.db);
      // Reached only when no error was thrown.
      ADD_FAILURE() << c.name << ": " << n.bars << " bars";
    } catch (const corvalen::MathError& e) {
      EXPECT_STREQ(e.what(), "math range error") << c.name;
    }
  }
  // 9.0e18 still lies below 2^63, about 9.22e18, so it converts; the 9.3e18 case above does not.
  EXPECT_EQ(bar_count(9.0e18 * M_PI * 64.0, 16.0).bars, 9000000000000000000LL);
  // Rounding up goes towards positive infinity, so -2.5 becomes -2.
  EXPECT_EQ(bar_count(-2.5 * M_PI * 64.0, 16.0).bars, -2);
}
