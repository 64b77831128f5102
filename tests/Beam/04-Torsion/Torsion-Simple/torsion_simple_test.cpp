/*
 * Checks the simple torsion calculation against two worked examples, at its limits and on input it
 * must refuse. One base input is copied and changed by a few fields per test, and rows are then
 * looked up by parameter name instead of by position. A limit that is not met gives a warning text
 * in a successful result, whereas a section without a stirrup core or with overflowing numbers
 * gives a failed one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Beam/04-Torsion/Torsion-Simple/torsion_simple.h"
#include "Beam/04-Torsion/torsion_table.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::TorsionSimple;

namespace {
Inputs example() {
  Inputs in;
  in.b = 300, in.h = 500, in.S = 100, in.fyt = 400, in.Cover = 40, in.ds = 10, in.fy = 400, in.fc = 25, in.db = 16,
  in.n = 4, in.Tu = 20, in.d = 450, in.Vu = 100;
  return in;
}

// The names must come from the language the steps were calculated in, because the tests look rows
// up by them. The outcome has to be ok before this is called, since its value is taken.
TorsionTable table_of(const Outcome<ResultSteps>& steps, Language language) {
  return TorsionTable{steps.value(), texts().list(language, "param_names")};
}
}  // namespace

TEST(TorsionSimple, WorkedExampleOne) {
  Outcome<ResultSteps> steps = calculate(example(), Language::en);
  ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
  ASSERT_EQ(steps->rows.size(), size_t(row_count));
  TorsionTable t = table_of(steps, Language::en);
  // X0 = 300 − 2·40 + 10 = 230 and Y0 = 500 − 2·40 + 10 = 430, so Ph = 2·(230 + 430) = 1320. Tn =
  // 40.98 is the longitudinal steel's share, 2·0.85·230·430·804.25·400/1320; the stirrup term
  // would give 52.82, so the smaller one counts.
  const std::pair<const char*, const char*> cases[] = {
      {"Check √fc <= 8.3", "√fc <= 8.3 is satisfied."}, {"Check fyt < 420", "fyt < 420 is satisfied."},
      {"Check fy < 420", "fy < 420 is satisfied."}, {"X0", "230.00"}, {"Y0", "430.00"}, {"Pcp", "1600.00"},
      {"Ph", "1320.00"}, {"Tth", "5.84"}, {"Tcr", "23.20"}, {"Φ Tcr", "17.40"}, {"At", "78.54"}, {"Al", "804.25"},
      // The printed −249.23 is the negative result of the dimensionally wrong form; no requirement remains.
      {"Al_min", "0.00"}, {"Tn", "40.98"}, {"Φ Tn", "30.73"}, {"Design Needed Check", ""}, {"Vc", "112.50"},
      {"ζ_Shear", "0.74"}, {"ζ_Torsion", "1.59"}, {"Left Side", "1.75"}, {"Right Side", "3.10"},
      {"Control Check", "Acceptable"},
  };
  for (const auto& [parameter, value] : cases)
    EXPECT_EQ(t.value(QString::fromUtf8(parameter)), QString::fromUtf8(value)) << parameter;
  // Tu = 20 is above 0.75·5.84 = 4.38, so the condition is printed with no verdict after the colon
  // and the value stays empty.
  EXPECT_EQ(t.calculation("Design Needed Check"), "Tu = 20.00 < 0.75 * 5.84 : ");
  EXPECT_EQ(t.calculation("Check fyt < 420"), "400.00 < 420 : fyt < 420 is satisfied.");
  EXPECT_EQ(t.calculation("Right Side"), QString::fromUtf8("0.75 * (0.83 + 0.66 * √25.00) = 3.10"));
  // A heading row: its calculation cell repeats its own title.
  EXPECT_EQ(t.calculation("Stress Level Control (Dimensional Limit)"), "Stress Level Control (Dimensional Limit)");
  EXPECT_EQ(t.row("Tn").extra, QStringList({QString::fromUtf8("مطابق بند 9-8-6-3-1:"), ""}));
  EXPECT_EQ(t.row("Control Check").extra.value(0), QString::fromUtf8("مطابق بند 9-8-6-3-2"));
  EXPECT_EQ(t.row("Control Check").formula, QString::fromUtf8("چک: سمت چپ < سمت راست"));
  // The second extra text stays empty in each row, also where the first one names a clause.
  for (const ResultRow& row : steps->rows) EXPECT_EQ(row.extra.value(1), "") << row.param;
}

TEST(TorsionSimple, WorkedExampleTwo) {
  Inputs in = example();
  in.S = 150, in.fyt = 420, in.Tu = 3, in.Vu = 50;
  Outcome<ResultSteps> steps = calculate(in, Language::en);
  ASSERT_TRUE(steps.ok());
  TorsionTable t = table_of(steps, Language::en);
  // The limit is strict: fyt of exactly 420 already warns, but the calculation goes on.
  EXPECT_EQ(t.value("Check fyt < 420"), "fyt >= 420! Warning.");
  // Mended form: 0.42·√fc·Acp/fy − (At/S)·Ph·fyt/fy = 787.50 − 725.71 (the printed 24.29 divided the
  // concrete term by fyt and took the smaller of two terms).
  EXPECT_EQ(t.value("Al_min"), "61.79");
  // With S = 150 the stirrup term governs: 2·0.85·230·430·78.54·420/150 gives 36.97, below the
  // 40.98 of the longitudinal bars.
  EXPECT_EQ(t.value("Tn"), "36.97");
  EXPECT_EQ(t.value("Design Needed Check"), "No design needed for torsion.");
  EXPECT_EQ(t.value("Left Side"), "0.44");
  EXPECT_EQ(t.value("Control Check"), "Acceptable");
}

TEST(TorsionSimple, MaterialChecksAndStrictLimits) {
  Inputs in = example();
  // 8.3² = 68.89, so this fc sits on the limit and must pass; 69 gives √fc ≈ 8.31 and must warn.
  in.fc = 68.89;
  Outcome<Check> at_limit = check(in, Language::en);
  ASSERT_TRUE(at_limit.ok());
  EXPECT_TRUE(at_limit->fc_ok);
  in.fc = 69;
  Outcome<ResultSteps> over = calculate(in, Language::en);
  ASSERT_TRUE(over.ok());
  EXPECT_EQ(table_of(over, Language::en).value(QString::fromUtf8("Check √fc <= 8.3")),
            QString::fromUtf8("√fc > 8.3! Warning."));
  // Tu exactly 0.75·Tth still needs design.
  in = example();
  // The unrounded Tth is taken from check, because the printed 5.84 would miss the exact boundary.
  const double Tth = check(in, Language::en)->terms.Tth;
  in.Tu = 0.75 * Tth;
  Outcome<ResultSteps> edge = calculate(in, Language::en);
  ASSERT_TRUE(edge.ok());
  EXPECT_EQ(table_of(edge, Language::en).value("Design Needed Check"), "");
  EXPECT_FALSE(check(in, Language::en)->torsion_negligible);
}

TEST(TorsionSimple, NoStirrupCoreIsRefused) {
  // A cover of 155 gives X0 = 300 − 310 + 10 = 0 and 200 gives −90, so both the zero and the
  // negative core are covered.
  for (double cover : {155.0, 200.0}) {
    Inputs in = example();
    in.Cover = cover;
    for (Language language : {Language::fa, Language::en}) {
      Outcome<ResultSteps> r = calculate(in, language);
      ASSERT_FALSE(r.ok()) << cover;
      EXPECT_EQ(r.message(), texts().text(language, "error_no_stirrup_core"));
    }
  }
}

TEST(TorsionSimple, PersianCalculation) {
  Outcome<ResultSteps> steps = calculate(example(), Language::fa);
  ASSERT_TRUE(steps.ok());
  TorsionTable t = table_of(steps, Language::fa);
  EXPECT_EQ(t.value(QString::fromUtf8("چک کنترل")), QString::fromUtf8("قابل قبول"));
  EXPECT_EQ(t.calculation(QString::fromUtf8("کنترل سطح تنش (محدودیت ابعادی)")),
            QString::fromUtf8("کنترل سطح تنش (محدودیت ابعادی)"));
}

TEST(TorsionSimple, ExtremeInputsFailInsteadOfShowingInfinity) {
  Inputs in = example();
  // b·h would be 1e400, beyond the range of a double, so the area overflows to infinity.
  in.b = 1e200, in.h = 1e200;
  Outcome<ResultSteps> r = calculate(in, Language::en);
  ASSERT_FALSE(r.ok());
  for (const char* text : {"inf", "nan"}) EXPECT_FALSE(r.message().contains(text));
}

TEST(TorsionSimple, TextsCarryTheSameKeys) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  // One name per result row is required, or rows and names would no longer pair up.
  EXPECT_EQ(texts().list(Language::en, "param_names").size(), row_count);
}
