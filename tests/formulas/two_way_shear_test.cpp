/*
 * Checks two-way shear strength around a column. Three candidate stresses are computed, the
 * smallest governs, and its number selects the explanation that two_way_shear_text prints under
 * the strength. A section with a non-positive dimension or strength yields an uncomputed result
 * and the text "Error" instead of an exception.
 */
#include "formulas/two_way_shear.h"

#include <gtest/gtest.h>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "support/qt_printers.h"

namespace corvalen::formulas {
namespace {

TEST(TwoWayShear, InteriorColumnExample) {
  // d and b0 go in as metres and print as millimetres. The candidates are 0.33 · 5 = 1.65, 0.17 ·
  // (1 + 2/1) · 5 = 2.55 and 0.083 · (2 + 40 · 250 / 3000) · 5 = 2.21, so the first governs.
  const TwoWayShear c = calculate_complex_phi_vc(0.25, 3.0, 25, 1, 40);
  ASSERT_TRUE(c.computed);
  EXPECT_EQ(c.lambda_s, 1.0);
  EXPECT_EQ(fixed(c.vc1, 2), "1.65");
  EXPECT_EQ(fixed(c.vc2, 2), "2.55");
  EXPECT_EQ(fixed(c.vc3, 2), "2.21");
  EXPECT_EQ(c.governing, 1);
  EXPECT_NEAR(c.phi_Vc, 928.125, 1e-9);
  EXPECT_EQ(fixed(c.phi_Vc, 2), "928.12");
  EXPECT_EQ(two_way_shear_text(c),
            QString::fromUtf8("0.75 (φ) × 1.65 (vc) × 3000 (b0) × 250 (d) ÷ 1000 = 928.12 kN\n"
                              "vc_min from: 0.33×λ×λs×√fc' = 0.33×1.0×1.00×5.0"));
}

// The size factor is the one-way √(2/(1 + d/250)); the squared form would print λs 0.8264 and
// 1075.53 kN for this section.
TEST(TwoWayShear, DeepSectionTakesTheRootSizeFactor) {
  const TwoWayShear c = calculate_complex_phi_vc(0.30, 3.2, 30, 1, 40);
  EXPECT_EQ(fixed(c.lambda_s, 4), "0.9535");
  EXPECT_EQ(c.governing, 1);
  EXPECT_EQ(fixed(c.vc, 2), "1.72");
  EXPECT_EQ(fixed(c.phi_Vc, 2), "1240.83");
}

TEST(TwoWayShear, GoverningTermsAndTheirTexts) {
  // β = 4 lowers the second factor to 0.17 · 1.5 = 0.255, below the first one's 0.33.
  const TwoWayShear long_column = calculate_complex_phi_vc(0.2, 3.0, 25, 4, 40);
  EXPECT_EQ(long_column.governing, 2);
  EXPECT_TRUE(two_way_shear_text(long_column).endsWith(QString::fromUtf8("vc_min from: 0.17(1+2/β)λ... = 0.17(1+2/4.0)...")));
  // With 20 in place of 40 the third factor drops to 0.083 · 3.333 = 0.277 and governs.
  const TwoWayShear corner = calculate_complex_phi_vc(0.2, 3.0, 25, 1, 20);
  EXPECT_EQ(corner.governing, 3);
  EXPECT_TRUE(two_way_shear_text(corner).endsWith(QString::fromUtf8("0.083(2+αs.d/b0)... = 0.083(2+20×200/3000)...")));
}

TEST(TwoWayShear, NonPositiveSectionComputesNothing) {
  for (auto [d, b0, fc] : {std::tuple{0.25, 0.0, 25.0}, {0.25, 3.0, 0.0}, {0.0, 3.0, 25.0}, {-0.1, 3.0, 25.0}}) {
    const TwoWayShear c = calculate_complex_phi_vc(d, b0, fc, 1, 40);
    EXPECT_FALSE(c.computed);
    EXPECT_EQ(c.phi_Vc, 0.0);
    EXPECT_EQ(c.lambda_s, 1.0);
    EXPECT_EQ(two_way_shear_text(c), "Error");
  }
  // β is a divisor with no uncomputed result of its own, so zero throws.
  EXPECT_THROW(calculate_complex_phi_vc(0.25, 3.0, 25, 0, 40), MathError);
}

}  // namespace
}  // namespace corvalen::formulas
