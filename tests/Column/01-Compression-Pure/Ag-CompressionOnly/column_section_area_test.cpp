/*
 * Checks the column area calculation without a window: the full text of its three rows for both
 * column types, the refusal of a ratio of 1 or more, and the failures for results that cannot be
 * shown as numbers. Each call passes concrete strength, effective strength, load in kN, steel
 * ratio and column type, with the language given separately because it decides the wording of rows
 * and messages.
 */
#include "Column/01-Compression-Pure/Ag-CompressionOnly/column_section_area.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::AgCompressionOnly;

namespace {

// Turns a row into its displayed cells, taking the parameter names from the texts of the given
// language.
QStringList cells(const ResultRow& row, Language language) {
  return corvalen::testing::row_cells(row, texts().list(language, "param_names"));
}

}  // namespace

// fc 25, fy 400, Pu 1000 kN, ρg 0.02.
TEST(ColumnSectionArea, WorkedExamplesRowByRow) {
  struct Case {
    ColumnType type;
    Language language;
    std::vector<QStringList> rows;
  } cases[] = {
      {ColumnType::tied, Language::en,
       {{"Φ", "Φ = 0.65 for Tied, 0.75 for Spiral", "Tied = 0.65", "0.65", "-", "", ""},
        {"α", "α = 0.8 for Tied, 0.85 for Spiral", "Tied = 0.80", "0.80", "-", "", ""},
        {"Ag", "Ag = Pu / (α * Φ * (0.85 * fc * (1 - ρg) + fy * ρg))",
         "1000.00 / (0.80 * 0.65 * (0.85 * 25.00 * (1 - 0.02) + 400.00 * 0.02)) = 66715.59", "66715.59", "mm²", "",
         ""}}},
      {ColumnType::spiral, Language::fa,
       {{"Φ", "Φ = 0.65 for Tied, 0.75 for Spiral", "دورپیچ (Spiral) = 0.75", "0.75", "-", "", ""},
        {"α", "α = 0.8 for Tied, 0.85 for Spiral", "دورپیچ (Spiral) = 0.85", "0.85", "-", "", ""},
        {"Ag", "Ag = Pu / (α * Φ * (0.85 * fc * (1 - ρg) + fy * ρg))",
         "1000.00 / (0.85 * 0.75 * (0.85 * 25.00 * (1 - 0.02) + 400.00 * 0.02)) = 54418.99", "54418.99", "mm²", "",
         ""}}},
  };
  for (const Case& c : cases) {
    const auto out = calculate({25, 400, 1000, 0.02, c.type}, c.language);
    ASSERT_TRUE(out.ok()) << out.message().toStdString();
    // Stops before the loop if rows are missing, as both lists are indexed up to row_count.
    ASSERT_EQ(out->steps.rows.size(), std::size_t(row_count));
    for (int i = 0; i < row_count; ++i) EXPECT_EQ(cells(out->steps.rows[i], c.language), c.rows[i]) << i;
  }
}

// A ρg typed as a percentage (2 for 2 %) would give an area many times too small; it is refused in
// the window's language, and so is a ratio of exactly 1. Just below 1 the formula still runs.
TEST(ColumnSectionArea, RatioOfOneOrMoreIsRefused) {
  for (double rho : {1.0, 2.0, 100.0}) {
    EXPECT_EQ(calculate({40, 17, 1000, rho, ColumnType::tied}, Language::en).message(),
              "ρg must be a ratio (0.02 for 2 %); a value of 1 or more is not accepted.");
    EXPECT_EQ(calculate({40, 17, 1000, rho, ColumnType::tied}, Language::fa).message(),
              QString::fromUtf8("ρg باید نسبت باشد (0.02 برای 2 درصد)؛ مقدار 1 یا بیشتر پذیرفته نمی\u200cشود."));
  }
  // Guards the limit from the other side, so that a stricter check would be noticed.
  EXPECT_TRUE(calculate({25, 400, 1000, 0.99, ColumnType::tied}, Language::en).ok());
}

// No row shows inf or nan: a vanishing denominator or an overflowing load is a failure.
TEST(ColumnSectionArea, ZeroDenominatorAndOverflowAreFailures) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  // Half of the smallest double rounds to 0, so with a ratio of 0.5 both terms of the denominator
  // vanish although neither strength is zero.
  EXPECT_EQ(calculate({tiny, tiny, 1000, 0.5, ColumnType::tied}, Language::en).message(), "float division by zero");
  // 1e306 is still a finite double, but the conversion from kN to N makes it 1e309, beyond the
  // largest one.
  EXPECT_EQ(calculate({25, 400, 1e306, 0.02, ColumnType::tied}, Language::en).message(), "math range error");
  // A ratio that is not a number ends in the range error, not in the refusal meant for ratios of 1
  // or more.
  EXPECT_EQ(calculate({25, 400, 1000, std::numeric_limits<double>::quiet_NaN(), ColumnType::tied}, Language::en)
                .message(),
            "math range error");
  // Here the denominator is tiny but not zero, so the division itself overflows: about 1e303 over
  // 1e-300.
  EXPECT_EQ(calculate({1e-300, 1e-300, 1e300, 0.5, ColumnType::spiral}, Language::en).message(), "math range error");
}
