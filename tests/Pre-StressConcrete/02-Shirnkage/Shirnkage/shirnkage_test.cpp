/*
 * Tests the shrinkage calculation on one worked member, then its two lookup factors and the inputs
 * at which it fails. calculate turns the Inputs into rows of text or a message; get_kh and get_ks
 * are also called directly to pin the values those rows are built from. Unlike the creep
 * calculation, this one takes zero sizes and fails only when the arithmetic does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"
#include "Pre-StressConcrete/extreme_inputs.h"
#include "support/console_capture.h"
#include "base/texts_literals.h"
#include "support/qt_printers.h"

using namespace corvalen;
using corvalen::texts_literals::u;
using namespace corvalen::Shirnkage;

namespace {

// A 300 × 500 mm member, 3 m long, drying for a year at 70 % humidity.
Inputs member_example() { return {365, 70, 300, 500, 3000}; }

// The names come from the list of the given language, so rows calculated in English can be read
// with Persian names, as the first test does at its end.
QStringList cells(const ResultRow& row, Language language) {
  return row_cells(row, texts().list(language, "param_names"), 5);
}

}  // namespace

TEST(Shirnkage, WorkedExampleRows) {
  const auto out = calculate(member_example(), Language::en);
  ASSERT_TRUE(out.ok()) << out.message().toStdString();
  // The strain uses the unrounded Ks: 0.671 * 0.9125 * 0.51e-3 would give 3.1227e-04, not the
  // expected 3.1244e-04. The factor 0.9125 is 365 / 400, and its own row shows one digit more than
  // the strain row does.
  const std::vector<QStringList> expected = {
      {"V (Volume)", "b * h * L", "300.0 * 500.0 * 3000.0", "4.50e+08", u("mm³")},
      {"A (Surface Area)", "2*b*L + 2*h*L", "2*300.0*3000.0 + 2*500.0*3000.0", "4.80e+06", u("mm²")},
      {"V/S (Effective Hydraulic Radius)", "(b*h) / (2*(b+h))", "(300.0*500.0) / (2*(300.0+500.0))", "93.75", "mm"},
      {"Ks (Size Correction Factor)", "Func(V/S, t) [Source: chart script Ks]", "get_ks(93.75, 365.0)", "0.671", "-"},
      {"Kh (Humidity Correction Factor)", "Interp(Humidity Table)", "Table(70.0%)", "1.000", "-"},
      {"Time Factor", "t / (t + 35)", "365.0 / (365.0 + 35)", "0.9125", "-"},
      {u("ε sh (Shrinkage Strain)"), "Ks * Kh * T_Fac * 0.51 * 1e-3", "0.671 * 1.000 * 0.912 * 0.51 * 0.001",
       "3.1244e-04", "-"},
  };
  ASSERT_EQ(out->steps.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(cells(out->steps.rows[i], Language::en), expected[i]) << "row " << i + 1;
  EXPECT_EQ(cells(out->steps.rows[6], Language::fa)[0], u("ε sh (کرنش جمع\u200cشدگی)"));
}

TEST(Shirnkage, HumidityFactor) {
  struct Case {
    double H;
    const char* Kh;
  };
  // Below 40 and above 100 the end values hold. A straight line from 40 to 70 would give 1.072 at
  // 65, so the expected 1.070 needs a table point in between.
  const Case cases[] = {{65, "1.070"}, {30, "1.430"}, {40, "1.430"}, {70, "1.000"}, {85, "0.645"},
                        {100, "0.000"}, {120, "0.000"}};
  for (const Case& c : cases) EXPECT_EQ(fixed(get_kh(c.H), 3), c.Kh) << "H = " << c.H;
}

// Kh is a factor of the product, so 0 makes the whole strain 0. That is a valid result, and the
// zero keeps its scientific form.
TEST(Shirnkage, SaturatedAirShrinksNothing) {
  for (double H : {100.0, 130.0}) {
    Inputs in = member_example();
    in.H_humidity = H;
    const auto out = calculate(in, Language::en);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->steps.rows[Kh_row].value, "0.000");
    EXPECT_EQ(out->steps.rows[epsilon_sh_row].value, "0.0000e+00");
  }
}

TEST(Shirnkage, SquareMemberReadsTheFiftyMillimetreRow) {
  Inputs in = member_example();
  // V/S = 200 * 200 / (2 * (200 + 200)) = 50; the length cancels out.
  in.b = in.h = 200;
  const auto out = calculate(in, Language::en);
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->steps.rows[V_S_row].value, "50.00");
  EXPECT_EQ(out->steps.rows[Ks_row].value, "0.907");
}

// The window computes unchecked values on a language switch: a zero width is a result.
TEST(Shirnkage, ValuesAreNotChecked) {
  Inputs in = member_example();
  // V/S is 0 * 500 / (2 * 500) = 0, a valid division, and Ks is then read at the lowest ratio, 25
  // mm.
  in.b = 0;
  const auto out = calculate(in, Language::fa);
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->steps.rows[V_row].value, "0.00e+00");
  EXPECT_EQ(out->steps.rows[V_S_row].value, "0.00");
  EXPECT_EQ(out->steps.rows[Ks_row].value, fixed(get_ks(25, 365), 3));
}

TEST(Shirnkage, ArithmeticFailures) {
  Inputs no_section = member_example();
  no_section.b = 300;
  // b + h = 0 makes the divisor of V/S zero.
  no_section.h = -300;
  Inputs no_time = member_example();
  // -35 + 35 = 0 makes the divisor of the time factor zero.
  no_time.t_days = -35;
  Inputs huge = member_example();
  // The volume of 1e600 is beyond the doubles.
  huge.b = huge.h = huge.L = 1e200;
  Inputs not_a_number = member_example();
  not_a_number.H_humidity = std::nan("");
  EXPECT_EQ(calculate(no_section, Language::en).message(), kDivisionByZero);
  EXPECT_EQ(calculate(no_time, Language::en).message(), kDivisionByZero);
  EXPECT_EQ(calculate(huge, Language::en).message(), kMathRange);
  EXPECT_EQ(calculate(not_a_number, Language::en).message(), kMathRange);
}

// NaN gives the neutral factor 1.0 and a console line, and the next good lookup is not affected.
TEST(Shirnkage, FailedLookupGoesOnWithOneAndSaysSo) {
  corvalen::testing::ConsoleCapture console;
  EXPECT_EQ(get_ks(std::nan(""), 365), 1.0);
  EXPECT_EQ(console.lines, QStringList{"Error in get_ks: V/S is not a number"});
  EXPECT_NEAR(get_ks(62.5, 365), 0.8315490361896709, 1e-12);
}

TEST(Shirnkage, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), row_count);
}

TEST(Shirnkage, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  corvalen::testing::ConsoleCapture console;  // a time that is no number fails the lookup first
  // Lists the fields by hand; a new one has to be added here to be tried. A failure is accepted, a
  // success may show only finite numbers.
  corvalen::prestressed_testing::for_each_extreme(
      member_example(), {&Inputs::t_days, &Inputs::H_humidity, &Inputs::b, &Inputs::h, &Inputs::L},
      [](const Inputs& in, const std::string& where) {
        const auto out = calculate(in, Language::en);
        if (out.ok()) {
          EXPECT_FALSE(shows_non_finite(out->steps.rows)) << where;
        }
      });
}
