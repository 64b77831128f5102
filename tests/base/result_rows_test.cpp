/*
 * Checks how a result row turns into table cells and how a row showing an infinite or NaN number
 * is recognised. Rows come from make_row() or are filled by hand; row_cells() lays them out to a
 * requested width, and shows_non_finite() looks through their texts and value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/number_text.h"
#include "base/result_rows.h"
#include "support/qt_printers.h"

using namespace corvalen;

TEST(ResultRows, CellsTakeTheirParameterFromTheNames) {
  const QStringList names{"As", "Mn"};
  ResultRow named = make_row(1, "f", "c", 2.5, "kN.m", {"9-7-4-2"});
  // The index 1 picks "Mn" from the names, and the further cell lands in the sixth column.
  EXPECT_EQ(row_cells(named, names, 6), (QStringList{"Mn", "f", "c", "2.50", "kN.m", "9-7-4-2"}));
  ResultRow own;
  own.parameter = "Error";
  own.value = "math range error";
  // A parameter set on the row itself wins over the names, and unset cells come out as empty
  // strings, so the width stays 5.
  EXPECT_EQ(row_cells(own, names, 5), (QStringList{"Error", "", "", "math range error", ""}));
  EXPECT_EQ(row_cells(make_row(0, "f", "c", ResultValue::whole(4)), names, 5)[3], "4");
}

// The match has to be on whole words: "Information" and "nano" contain the letters of inf and nan
// but are ordinary text.
TEST(ResultRows, NonFiniteTextsAreFound) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    ResultRow row;
    bool non_finite;
  };
  const Case cases[] = {
      {"value inf", make_row(0, "f", "c", inf), true},
      {"value -inf", make_row(0, "f", "c", -inf), true},
      {"value nan", make_row(0, "f", "c", nan), true},
      {"scientific inf", make_row(0, "f", "c", {inf, ValueFormat::scientific}), true},
      {"inf inside a calculation", make_row(0, "f", qformat("C = {:.2f} / 2", inf), 1.0), true},
      {"inf in a further cell", make_row(0, "f", "c", 1.0, "", {fixed(nan)}), true},
      {"finite", make_row(0, "ρ = As / (b * d)", "ρ = 1.00 / (2.00 * 3.00)", 0.16), false},
      {"words that contain the letters", make_row(0, "Information", "infinite nano", "Infill"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(shows_non_finite(c.row), c.non_finite) << c.name;
}
