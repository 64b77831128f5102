/*
 * Runs the axial capacity calculation on one worked column and compares the result table cell by
 * cell: formula, substituted numbers, value and unit. The tied run is checked in English over the
 * whole table, the spiral run in Persian on rows that depend on the column type. A fractional bar
 * count and inputs whose square or product overflows complete the checks.
 */
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::Compression;

// fc 30, fy 400, b = h = 400, 8 bars of 20 mm.
TEST(AxialLoadCapacity, WorkedExampleRowByRow) {
  const auto tied = calculate({30, 400, 400, 400, 8, 20, ColumnType::tied}, Language::en);
  ASSERT_TRUE(tied.ok()) << tied.message().toStdString();
  // Steps carry unrounded values: 0.80 * 3263.79 would print 2611.03, but Pr0 is 3263.7938 inside,
  // so Pr_max comes to 2611.035 and prints as 2611.04. The P0 row substitutes N/mm² and mm², so
  // its sum of 5021221 N is divided by 1000 for the kN shown.
  const std::vector<QStringList> expected = {
      {"Ag", "Ag = b * h", "400.00 * 400.00 = 160000.00", "160000.00", "mm²", "", ""},
      {"Ast", "Ast = n * 0.25 * π * db²", "8.00 * 0.25 * π * 20.00² = 2513.27", "2513.27", "mm²", "", ""},
      {"P0", "P0 = 0.85 * fc * (Ag - Ast) + fy * Ast",
       "0.85 * 30.00 * (160000.00 - 2513.27) + 400.00 * 2513.27 = 5021.22", "5021.22", "kN", "", ""},
      {"Φ", "Φ = 0.65 for Tied, 0.75 for Spiral", "Tied = 0.65", "0.65", "-", "", ""},
      {"Pr0", "Pr0 = Φ * P0", "0.65 * 5021.22 = 3263.79", "3263.79", "kN", "", ""},
      {"α", "α = 0.8 for Tied, 0.85 for Spiral", "Tied = 0.80", "0.80", "-", "", ""},
      {"Pr_max", "Pr_max = α * Pr0", "0.80 * 3263.79 = 2611.04", "2611.04", "kN", "", ""},
  };
  const QStringList names = texts().list(Language::en, "param_names");
  ASSERT_EQ(tied->steps.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(corvalen::testing::row_cells(tied->steps.rows[i], names), expected[i]);

  const auto spiral = calculate({30, 400, 400, 400, 8, 20, ColumnType::spiral}, Language::fa);
  ASSERT_TRUE(spiral.ok());
  const auto& rows = spiral->steps.rows;
  EXPECT_EQ(rows[phi].calculation, QString::fromUtf8("دورپیچ (Spiral) = 0.75"));
  EXPECT_EQ(rows[Pr0].value, "3765.92");
  EXPECT_EQ(rows[alpha].calculation, QString::fromUtf8("دورپیچ (Spiral) = 0.85"));
  EXPECT_EQ(rows[Pr_max].value, "3201.03");
}

TEST(AxialLoadCapacity, FractionalBarsAndOutOfRangeValues) {
  const auto half = calculate({30, 400, 400, 400, 4.5, 20, ColumnType::tied}, Language::en);
  ASSERT_TRUE(half.ok());
  EXPECT_EQ(half->steps.rows[Ast].calculation, "4.50 * 0.25 * π * 20.00² = 1413.72");
  // A diameter too large to square, an area beyond the range of a double.
  EXPECT_EQ(calculate({30, 400, 400, 400, 8, 1e200, ColumnType::tied}, Language::en).message(), "math range error");
  // Both sides are finite, but 1e200 * 1e200 = 1e400 passes the double limit of about 1.8e308.
  EXPECT_EQ(calculate({30, 400, 1e200, 1e200, 8, 20, ColumnType::tied}, Language::en).message(), "math range error");
}
