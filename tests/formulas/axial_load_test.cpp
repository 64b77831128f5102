/*
 * Checks the axial capacity of a reinforced column against a worked example for tied and spiral
 * columns, and checks that the bar count is not rounded.
 */
#include "formulas/axial_load.h"

#include <gtest/gtest.h>

#include "base/number_text.h"

namespace corvalen::formulas {
namespace {

// fc 30, fy 400, a 400 × 400 column with 8 bars of 20 mm: the capacities in kN to two decimals.
TEST(CalculateAxialLoad, WorkedExampleForBothColumnTypes) {
  // The expected values are texts, compared after fixed() has rounded to two decimals. P0 = 0.85 ·
  // 30 · (160000 - 2513.27) + 400 · 2513.27, about 5021.22 kN; for a tied column, times 0.65 gives
  // 3263.79 and times 0.80 gives 2611.04.
  struct Case {
    ColumnType type;
    const char *phi, *Pr0, *alpha, *Pr_max;
  } cases[] = {{ColumnType::tied, "0.65", "3263.79", "0.80", "2611.04"},
               {ColumnType::spiral, "0.75", "3765.92", "0.85", "3201.03"}};
  for (const Case& c : cases) {
    const AxialLoad r = calculate_axial_load(30, 400, 400, 400, 8, 20, c.type);
    EXPECT_EQ(fixed(r.Ag), "160000.00");
    EXPECT_EQ(fixed(r.Ast), "2513.27");
    EXPECT_EQ(fixed(r.P0 / 1000), "5021.22");
    EXPECT_EQ(fixed(r.phi), c.phi);
    EXPECT_EQ(fixed(r.Pr0 / 1000), c.Pr0);
    EXPECT_EQ(fixed(r.alpha), c.alpha);
    EXPECT_EQ(fixed(r.Pr_max / 1000), c.Pr_max);
  }
}

// 4.5 bars give 1413.72 mm²; rounding to 4 or 5 would give 1256.64 or 1570.80.
TEST(CalculateAxialLoad, FractionalBarCountIsUsedAsTyped) {
  const AxialLoad r = calculate_axial_load(30, 400, 400, 400, 4.5, 20, ColumnType::tied);
  EXPECT_DOUBLE_EQ(r.Ast, 4.5 * 0.25 * 3.14159265358979323846 * 400);
  EXPECT_DOUBLE_EQ(r.P0, pure_axial_capacity(30, 400, 160000, r.Ast));
}

}  // namespace
}  // namespace corvalen::formulas
