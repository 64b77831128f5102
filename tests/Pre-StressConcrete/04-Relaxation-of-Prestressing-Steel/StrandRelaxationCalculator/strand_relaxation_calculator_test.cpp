/*
 * Checks the strand relaxation calculation from typed fields to exported workbook, without opening
 * a window. Inputs go through calculate, which gives either a Relaxation with one row per year or
 * a message. The rows are then compared as plain numbers, as the rounded texts of table and as
 * cells of a saved workbook read back. Parsing of typed text is tested apart from the range
 * checks, because a text can fail before there is a number to check.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator.h"
#include "support/texts_cases.h"
#include "support/qt_printers.h"
#include "support/xlsx_reader.h"

using namespace corvalen;
using namespace corvalen::StrandRelaxationCalculator;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// GoogleTest's ASSERT macros need a void function, so a failed calculation is recorded with EXPECT
// and the calling test goes on with a default Relaxation.
Relaxation calculated(const Inputs& in) {
  const Outcome<Relaxation> out = calculate(in, Language::en);
  EXPECT_TRUE(out.ok()) << out.message().toStdString();
  return out.ok() ? out.value() : Relaxation{};
}

Inputs with_ratio(double ratio) {
  Inputs in;
  in.ratio = ratio;
  return in;
}

// Everything but the duration is a valid text, so when read_inputs fails on these fields the cause
// is the duration, or the one field a test has overwritten.
FrameInputs fields(const char* duration) {
  FrameInputs f;
  f.set_field("fpy", "1860");
  f.set_field("E", "200000");
  f.set_field("ratio", "0.75");
  f.set_field("duration", u(duration));
  return f;
}

}  // namespace

// The stress is 0.75 × 1860 = 1395 MPa at the start. The printed figures fit a loss share of
// log10(hours) × (ratio − 0.55) / 30 for LR and / 7 for SR: after 8760 hours, 3.9425 × 0.2 / 7 =
// 0.1126, which leaves 1395 × 0.8874, about 1237.9 MPa. The modulus columns scale E by the same
// remaining share, and the last two columns show that share to three decimals.
TEST(StrandRelaxation, DefaultStrandFirstAndLastYearToThePrintedDigits) {
  const Relaxation r = calculated(Inputs{});
  EXPECT_DOUBLE_EQ(r.fpi, 1395.0);
  const ResultsTableData t = table(r, Language::en);
  ASSERT_EQ(t.data.size(), 40u);
  EXPECT_EQ(t.data.front(),
            QStringList({"1", "8760", "1358.33", "1237.86", "194743.33", "177471.41", "0.974", "0.887"}));
  EXPECT_EQ(t.data.back(),
            QStringList({"40", "350400", "1343.44", "1174.01", "192607.25", "168316.78", "0.963", "0.842"}));
}

// A strand stressed to 0.55 fpy or less does not relax: the loss never turns into a gain.
TEST(StrandRelaxation, NoLossAtOrBelowFiftyFivePercentOfYield) {
  // 0.55 is the boundary, where the loss term is zero by itself; the two lower ratios make it
  // negative and need the floor.
  for (double ratio : {0.55, 0.5, 0.2}) {
    const Relaxation r = calculated(with_ratio(ratio));
    for (const YearRow& y : r.rows) {
      EXPECT_DOUBLE_EQ(y.fp_LR, r.fpi) << ratio << " year " << y.year;
      EXPECT_DOUBLE_EQ(y.fp_SR, r.fpi) << ratio << " year " << y.year;
      EXPECT_DOUBLE_EQ(y.ratio_SR, 1.0);
    }
  }
  // Without the floor the stress-relieved strand at 0.5 fpy (fpi 930 MPa) would read 966.83 MPa
  // after 40 years.
  EXPECT_EQ(table(calculated(with_ratio(0.5)), Language::en).data.back()[3], "930.00");
}

// A zero ratio and a zero yield stress both give fpi = 0, so the remaining share fp / fpi would be
// 0 / 0. The table has to show zeros there, still with all 40 years, and not a failure or a NaN.
TEST(StrandRelaxation, ZeroStressGivesZeroRows) {
  Inputs no_yield;
  no_yield.fpy = 0;
  Inputs no_modulus;
  no_modulus.E = 0;
  for (const Inputs& in : {with_ratio(0), no_yield}) {
    const ResultsTableData t = table(calculated(in), Language::en);
    ASSERT_EQ(t.data.size(), 40u);
    for (const QStringList& row : t.data)
      EXPECT_EQ(row.mid(2), QStringList({"0.00", "0.00", "0.00", "0.00", "0.000", "0.000"}));
  }
  // With E = 0 the modulus share has a zero divisor while the stresses stay positive, since they
  // don't depend on E. The range-for may walk rows of a temporary because rows is a data member,
  // which keeps the whole Relaxation alive for the loop.
  for (const YearRow& y : calculated(no_modulus).rows) {
    EXPECT_EQ(y.Ep_eff_LR, 0.0);
    EXPECT_EQ(y.ratio_SR, 0.0);
    EXPECT_GT(y.fp_LR, 0.0);
  }
}

// The input with two faults fixes the order: duration 0 together with ratio 1.2 must give the
// duration message.
TEST(StrandRelaxation, ChecksInTheirOrderWithTheirMessages) {
  Inputs zero_years, negative_years, too_long, ratio_above, ratio_below, zero_years_and_bad_ratio;
  zero_years.duration = 0;
  negative_years.duration = -5;
  too_long.duration = kMaxDurationYears + 1;
  ratio_above.ratio = 1.2;
  ratio_below.ratio = -0.1;
  zero_years_and_bad_ratio.duration = 0;
  zero_years_and_bad_ratio.ratio = 1.2;
  // English comes before Persian in these rows, the reverse of the rows given to expect_texts
  // further down.
  const struct {
    const char* name;
    Inputs in;
    const char* en;
    const char* fa;
  } cases[] = {
      {"duration 0", zero_years, "Study duration must be a positive integer.", "مدت بررسی باید یک عدد صحیح و مثبت باشد."},
      {"duration -5", negative_years, "Study duration must be a positive integer.", "مدت بررسی باید یک عدد صحیح و مثبت باشد."},
      {"duration first", zero_years_and_bad_ratio, "Study duration must be a positive integer.",
       "مدت بررسی باید یک عدد صحیح و مثبت باشد."},
      {"ratio 1.2", ratio_above, "Initial stress ratio must be between 0 and 1.", "ضریب تنش اولیه باید بین 0 تا 1 باشد."},
      {"ratio -0.1", ratio_below, "Initial stress ratio must be between 0 and 1.", "ضریب تنش اولیه باید بین 0 تا 1 باشد."},
      {"beyond the limit", too_long, "Study duration must be at most 10000 years.", "مدت بررسی باید حداکثر 10000 سال باشد."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calculate(c.in, Language::en).message(), u(c.en)) << c.name;
    EXPECT_EQ(calculate(c.in, Language::fa).message(), u(c.fa)) << c.name;
  }
  // Both ends of the ratio range are valid, and so is a duration equal to the limit; one year more
  // is refused above.
  for (double ratio : {0.0, 1.0}) EXPECT_TRUE(calculate(with_ratio(ratio), Language::en).ok()) << ratio;
  Inputs longest;
  longest.duration = kMaxDurationYears;
  EXPECT_EQ(calculated(longest).rows.size(), static_cast<std::size_t>(kMaxDurationYears));
}

TEST(StrandRelaxation, ResultThatIsNoNumberFails) {
  // NaN compares false with both 0 and 1, so a range check written with < and > lets it through.
  // The failure expected here is the one for a result that is no number, not the ratio message.
  const Outcome<Relaxation> out = calculate(with_ratio(std::numeric_limits<double>::quiet_NaN()), Language::en);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.message(), "math domain error");
}

TEST(StrandRelaxation, DurationReadsOnlyAsAWholeNumber) {
  // 40.0 and 4e1 both equal 40 as floating-point numbers, yet the duration is refused unless it is
  // written as a whole number.
  for (const char* unreadable : {"40.0", "4e1", ""})
    EXPECT_EQ(read_inputs(fields(unreadable), Language::en).message(), "Please fill all inputs with valid numbers.")
        << unreadable;
  // Persian digits are read like Latin ones, and the rest of the fields must survive the reading
  // unchanged.
  const Outcome<Inputs> persian = read_inputs(fields("۴۰"), Language::fa);
  ASSERT_TRUE(persian.ok());
  EXPECT_EQ(persian->duration, 40);
  EXPECT_DOUBLE_EQ(persian->ratio, 0.75);
  FrameInputs empty_ratio = fields("40");
  // A single blank counts as an empty field and not as zero, which would be a valid ratio.
  empty_ratio.set_field("ratio", " ");
  EXPECT_FALSE(read_inputs(empty_ratio, Language::fa).ok());
}

TEST(StrandRelaxation, ExportHoldsWholeYearsAndHoursAndFullPrecision) {
  Inputs in;
  in.duration = 3;
  const Relaxation r = calculated(in);
  EXPECT_EQ(export_file_name(), "Relaxation_Results.xlsx");
  QTemporaryDir dir;
  const QString path = dir.filePath(export_file_name());
  // The workbook is written to the temporary directory and read back before dir goes out of scope,
  // which deletes the directory.
  ASSERT_TRUE(write_workbook(path, {export_sheet(r, Language::fa)}).ok());
  const corvalen::testing::XlsxBook book = corvalen::testing::read_xlsx(path);
  ASSERT_TRUE(book.ok) << book.error.toStdString();
  const corvalen::testing::XlsxSheet& sheet = book.sheets.at(0);
  EXPECT_TRUE(sheet.right_to_left);
  // One header row and three years make four rows, so sheet row n is year n and matches r.rows[n −
  // 1].
  ASSERT_EQ(sheet.rows.size(), 4u);
  EXPECT_EQ(sheet.rows[0][0].toString(), u("سال"));
  EXPECT_EQ(sheet.rows[0][7].toString(), u("نسبت Stress-Relieved (Ep,eff/E)"));
  const std::vector<QVariant>& year_2 = sheet.rows[2];
  EXPECT_EQ(year_2[0].toDouble(), 2.0);
  EXPECT_EQ(year_2[1].toDouble(), 17520.0);
  // Compared with the unrounded value: the cells must not be filled from the two-decimal texts of
  // the table.
  EXPECT_DOUBLE_EQ(year_2[2].toDouble(), r.rows[1].fp_LR);
  EXPECT_DOUBLE_EQ(year_2[7].toDouble(), r.rows[1].ratio_SR);
  EXPECT_EQ(export_sheet(r, Language::en).headers.at(1), "Time (Hours)");
}

TEST(StrandRelaxation, TextsOfTheWindowInBothLanguages) {
  const TextsTable& t = texts();
  corvalen::testing::expect_texts(t, {
      {"window_title", "محاسبه وادادگی استرندها (Creep/Relaxation)", "Strand Creep and Relaxation Calculator"},
      {"group_general", "مشخصات عمومی استرند و زمان", "Strand and Time Properties"},
      {"duration_label", "مدت بررسی (سال):", "Study Duration (Years):"},
      {"plot_comparison_button", "ترسیم نمودارهای مقایسه LR و SR", "Draw LR and SR Comparison Charts"},
      {"results_label", "جدول نتایج وادادگی:", "Relaxation Results Table:"},
      {"error_invalid_input", "لطفاً تمام ورودی\u200cها را با اعداد معتبر پر کنید.",
       "Please fill all inputs with valid numbers."},
  });
  // One header for each of the eight texts in a table row.
  EXPECT_EQ(t.list(Language::en, "table_headers").size(), 8);
}
