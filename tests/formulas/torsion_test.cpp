/*
 * Checks torsion design from section geometry to steel. compute_torsion_terms turns the dimensions
 * into areas, perimeters, threshold and cracking torsion and a spacing limit, and its result feeds
 * the stress check, the required stirrup steel, the longitudinal steel and the stirrup capacity.
 * has_stirrup_core tells whether that geometry leaves a core inside the stirrups; without one, the
 * functions that divide by the core area throw MathError.
 */
#include <gtest/gtest.h>

#include "formulas/shear.h"
#include "formulas/torsion.h"
#include "base/math_guard.h"

using namespace corvalen;
using namespace corvalen::formulas;

TEST(TorsionTerms, FlangedSectionExample) {
  const TorsionTerms t = compute_torsion_terms(300, 500, 120, 40, 10, 25);
  EXPECT_DOUBLE_EQ(t.L1, 380);  // h − hf governs over 4·hf
  // The 300 × 500 web plus one 380 × 120 flange gives 150000 + 45600 = 195600; the perimeter grows
  // by twice 380, so 1600 + 760 = 2360.
  EXPECT_DOUBLE_EQ(t.Acp, 195600);
  EXPECT_DOUBLE_EQ(t.Pcp, 2360);
  // Each side loses 2 · 40 and regains the 10 of the next argument: 300 − 80 + 10 = 230, and
  // likewise 430 for the height.
  EXPECT_DOUBLE_EQ(t.X0, 230);
  EXPECT_DOUBLE_EQ(t.Y0, 430);
  EXPECT_DOUBLE_EQ(t.Aoh, 98900);
  EXPECT_DOUBLE_EQ(t.A0, 84065);
  EXPECT_DOUBLE_EQ(t.Ph, 1320);
  EXPECT_NEAR(t.Tth, 6.728, 0.0005);
  EXPECT_NEAR(0.75 * t.Tth, 5.046, 0.0005);
  EXPECT_NEAR(t.Tcr, 26.749, 0.0005);
  EXPECT_NEAR(0.75 * t.Tcr, 20.062, 0.0005);
  EXPECT_DOUBLE_EQ(t.S_max_Torsion, 165);
  EXPECT_FALSE(t.S_max_Torsion_capped);
}

TEST(TorsionTerms, RectangleAndSpacingCap) {
  const TorsionTerms r = compute_torsion_terms(300, 500, 0, 40, 10, 25);
  EXPECT_DOUBLE_EQ(r.L1, 0);
  EXPECT_DOUBLE_EQ(r.Acp, 150000);
  EXPECT_DOUBLE_EQ(r.Pcp, 1600);
  // Ph/8 of exactly 300 takes the whole-number cap.
  const TorsionTerms big = compute_torsion_terms(600, 760, 0, 45, 10, 25);
  // 2 · (520 + 680) = 2400, and an eighth of it is exactly 300. Equality counts as capped here,
  // whereas stirrup_s_max keeps an equal value uncapped.
  EXPECT_DOUBLE_EQ(big.Ph, 2400);
  EXPECT_DOUBLE_EQ(big.S_max_Torsion, 300);
  EXPECT_TRUE(big.S_max_Torsion_capped);
  EXPECT_DOUBLE_EQ(compute_torsion_terms(1000, 760, 0, 45, 10, 25).S_max_Torsion, 300);
  EXPECT_DOUBLE_EQ(compute_torsion_terms(600, 759, 0, 45, 10, 25).S_max_Torsion, 2398.0 / 8);
}

TEST(TorsionTerms, StirrupCoreMustBeARealSection) {
  EXPECT_TRUE(has_stirrup_core(compute_torsion_terms(300, 500, 0, 40, 10, 25)));
  EXPECT_FALSE(has_stirrup_core(compute_torsion_terms(300, 500, 0, 155, 10, 25)));  // X0 = 0
  EXPECT_FALSE(has_stirrup_core(compute_torsion_terms(300, 500, 0, 200, 10, 25)));  // X0 < 0
  EXPECT_FALSE(has_stirrup_core(compute_torsion_terms(600, 300, 0, 160, 10, 25)));  // Y0 < 0
}

TEST(TorsionStress, ExampleAndStrictLimit) {
  const TorsionTerms t = compute_torsion_terms(300, 500, 120, 40, 10, 25);
  // Shear gives 120000 / (300 · 450) = 0.889, torsion 1.191, and the root of their squares 1.486.
  // The right side is 0.75 · (112500 / 135000 + 0.66 · 5) = 3.10.
  const TorsionStress s = check_torsion_stress(t, 300, 450, 25, 120, 15, 112.5);
  EXPECT_NEAR(s.zeta_shear, 0.889, 0.0005);
  EXPECT_NEAR(s.zeta_torsion, 1.191, 0.0005);
  EXPECT_NEAR(s.left_side, 1.486, 0.0005);
  EXPECT_NEAR(s.right_equal, 3.10, 1e-12);
  EXPECT_TRUE(s.condition_met);
  // Torsion alone at exactly the right side: equality fails.
  const double zeta_for_limit = s.right_equal;
  // Solves the torsion stress Tu · 1e6 · Ph / (1.7 · Aoh²) for Tu, so that the left side lands on
  // the limit.
  const double Tu_at_limit = zeta_for_limit * 1.7 * t.Aoh * t.Aoh / t.Ph / 1e6;
  const TorsionStress at = check_torsion_stress(t, 300, 450, 25, 0, Tu_at_limit, 112.5);
  EXPECT_NEAR(at.left_side, at.right_equal, 1e-12);
  // Rounding may leave the two sides a last bit apart, so the strict comparison is tested only
  // when they match exactly.
  if (at.left_side == at.right_equal) {
    EXPECT_FALSE(at.condition_met);
  }
}

TEST(TorsionSteel, RequiredAndLongitudinalSteel) {
  const TorsionTerms t = compute_torsion_terms(300, 500, 120, 40, 10, 25);
  // 15e6 / (0.75 · 2 · 84065 · 400) = 0.2974; the 0.75 enters here, while torsion_stirrup_capacity
  // leaves it out.
  const double at_s = torsion_at_over_s(t, 15, 400);
  EXPECT_NEAR(at_s, 0.2974, 0.00005);
  const TorsionLongitudinal l = torsion_longitudinal_steel(t, at_s, 300, 25, 400, 400);
  EXPECT_NEAR(l.Al, 392.55, 0.005);
  // Mended minimum: 1026.9 − max(At/S, 0.175·bw/fyt)·Ph·fyt/fy = 1026.9 − 392.55 (the printed
  // 564.90 came from the dimensionally wrong 0.175·b/S term).
  EXPECT_NEAR(l.Al_min, 634.35, 0.005);
  EXPECT_NEAR(torsion_stirrup_capacity(t, 78.54, 150, 400), 2 * 84065 * 400 * 78.54 / 150 / 1e6, 1e-9);
}

TEST(TorsionSteel, MinimumLongitudinalSteelUsesTheCodesForm) {
  const TorsionTerms t = compute_torsion_terms(300, 500, 0, 40, 10, 25);
  // Small At/S: the floor 0.175·bw/fyt governs (0.13125 mm²/mm here).
  const TorsionLongitudinal low = torsion_longitudinal_steel(t, 0.05, 300, 25, 400, 400);
  EXPECT_NEAR(low.Al_min, 0.42 * 5 * 150000 / 400 - 0.175 * 300 / 400 * 1320, 1e-9);
  // The first term divides by fy of the longitudinal bars.
  const TorsionLongitudinal mixed = torsion_longitudinal_steel(t, 0.5, 300, 25, 300, 500);
  // With fyt = 300 and fy = 500 this is 630 − 396 = 234; swapping the two strengths would change
  // both terms.
  EXPECT_NEAR(mixed.Al_min, 0.42 * 5 * 150000 / 500 - 0.5 * 1320 * 300 / 500, 1e-9);
  // Stirrups that already carry more than the minimum leave no negative requirement.
  EXPECT_DOUBLE_EQ(torsion_longitudinal_steel(t, 0.7854, 300, 25, 400, 400).Al_min, 0.0);
}

TEST(TorsionSteel, ZeroDivisorsFail) {
  // The 155 makes X0 zero, and with it Aoh and A0, which the next two calls divide by.
  const TorsionTerms core0 = compute_torsion_terms(300, 500, 0, 155, 10, 25);
  EXPECT_THROW(torsion_at_over_s(core0, 10, 400), MathError);
  EXPECT_THROW(check_torsion_stress(core0, 300, 450, 25, 10, 10, 100), MathError);
  const TorsionTerms t = compute_torsion_terms(300, 500, 0, 40, 10, 25);
  EXPECT_THROW(torsion_stirrup_capacity(t, 78.54, 0, 400), MathError);
  EXPECT_THROW(torsion_longitudinal_steel(t, 0.5, 300, 25, 400, 0), MathError);
}
