/*
 * Runs four column calculators over each ordered pair (x, y) of ten magnitudes, 100 pairs in all,
 * and searches the texts they return for inf or nan. Each pair is spread over a calculator's
 * inputs, and the outcome goes to one shared check that reads its step rows. The slender details
 * live in the payload, outside those rows, so the loop checks them separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"
#include "Column/01-Compression-Pure/Compression/axial_load_capacity.h"
#include "Column/02-P-M/01-OneDirection/P-M/pm_interaction.h"
#include "Column/02-P-M/03-Slender/Slender/slender_column.h"
#include "support/finite_texts.h"

using namespace corvalen;

namespace {

// 1e-320 is subnormal, below the smallest normal double of about 2.2e-308. The square of 1e150
// still fits, its cube does not.
const double kExtremes[] = {1e-320, 1e-150, 1e-5, 0.5, 1, 25, 400, 1e5, 1e150, 1e300};

template <class Result>
void expect_finite_cells(const Outcome<Result>& out, const char* name) {
  // A refusal is an accepted answer and has no rows to read, so the value is touched only after
  // this test.
  if (!out.ok()) return;
  for (const ResultRow& row : out->steps.rows) {
    EXPECT_FALSE(corvalen::testing::row_shows_inf_or_nan(row)) << name << ": " << row.calculation.toStdString();
    for (const QString& cell : row.extra + QStringList{row.formula, row.unit})
      EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(cell)) << name << ": " << cell.toStdString();
  }
}

}  // namespace

// Every computation, fed values the gate admits (any number > 0) from tiny to huge, either fails
// or shows finite numbers only.
TEST(ColumnExtremes, SuccessShowsOnlyFiniteNumbers) {
  for (double x : kExtremes) {
    for (double y : kExtremes) {
      // The product goes past the listed magnitudes: 1e300 · 1e300 is inf and 1e-320 · 1e-5 rounds
      // to 0. The ratio is capped below 1: y = 400 gives 0.4, y = 1e5 gives 0.999.
      AgCompressionOnly::Inputs area{x, y, x * y, std::min(0.999, y / 1000), AgCompressionOnly::ColumnType::spiral};
      expect_finite_cells(AgCompressionOnly::calculate(area, Language::en), "Ag");
      expect_finite_cells(Compression::calculate({x, y, x, y, x, y, Compression::ColumnType::tied}, Language::en),
                          "Compression");

      PM::Inputs pm;
      pm.fc = x, pm.fy = y, pm.b = x, pm.h = y;
      pm.pu = x, pm.mu = y;
      // Count and diameter swap between the layers, so at x = 1, y = 1e300 the first steel area
      // overflows while the second stays finite. Depths scale with h to stay inside the section.
      pm.layers = {interaction::make_layer(x, y, 0.1 * y), interaction::make_layer(y, x, 0.9 * y)};
      expect_finite_cells(PM::calculate(pm, Language::en), "P M");

      Slender::Inputs sl;
      // Steel stays ordinary here, so the extremes come from the concrete, section, loads and
      // length.
      sl.fc = x, sl.fy = 400, sl.b = y, sl.h = y;
      sl.pu = x;
      sl.layers = {interaction::make_layer(2, 20, 0.1 * y), interaction::make_layer(2, 20, 0.9 * y)};
      sl.slender_check = true;
      sl.m1 = x, sl.m2 = y, sl.k = 1, sl.lu = x * 100;
      const auto slender = Slender::calculate(sl, Language::en);
      expect_finite_cells(slender, "Slender");
      if (!slender.ok()) continue;
      for (const QStringList& row : Slender::slender_detail_rows(slender->payload.slender_details)) {
        for (const QString& cell : row) EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(cell)) << cell.toStdString();
      }
    }
  }
}
