/*
 * Holds the creep calculation to one worked column, row by row, and then to its edges. The tests
 * of calculate start from column_example, changed where a case needs it, and get back either rows
 * with a payload or a message in the language asked for. The lookup get_kc and the chart built by
 * kc_chart are called directly, so a wrong factor or curve shows up apart from the rows. The last
 * tests compare the text lists of the two languages and put extreme values into the fields of the
 * example.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"
#include "Pre-StressConcrete/01-Creep/Creep-Col/kc_chart.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"
#include "Pre-StressConcrete/extreme_inputs.h"
#include "support/console_capture.h"
#include "base/texts_literals.h"
#include "support/qt_printers.h"

using namespace corvalen;
using corvalen::texts_literals::u;
using namespace corvalen::CreepCol;

namespace {

// The column of 300 × 300 mm, 3 m long, at f'c 30 MPa under 12 MPa from day 10 for 100 days.
Inputs column_example() { return {30, 12, 10, 100, 70, 300, 300, 3000}; }

// Gives the five texts of a row: name, formula, calculation, value and unit. The name comes from
// the param_names list of the language passed here; the other four come from the row itself.
QStringList cells(const ResultRow& row, Language language) {
  return row_cells(row, texts().list(language, "param_names"), 5);
}

}  // namespace

TEST(CreepCol, WorkedExampleRows) {
  const auto out = calculate(column_example(), Language::en);
  ASSERT_TRUE(out.ok()) << out.message().toStdString();
  // The calculation texts show rounded numbers, but the values come from unrounded ones. For
  // Ec_eff, 30124.74 / (1 + 0.989) would be 15145.67, while the expected 15147.06 follows from Φ =
  // 0.988818. Working a row again from its shown figures may therefore miss the last digits.
  const std::vector<QStringList> expected = {
      {"Ect (Instantaneous Modulus)", "5500 * (f'c ^ 0.5)", "5500 * (30.0 ^ 0.5) = 30124.74", "30124.7407", "MPa"},
      {u("ε'c (Strain at f'c)"), "2 * f'c / Ect", "(2 * 30.0) / 30124.74 = 1.9917e-03", "0.0020", ""},
      {u("εcf (Instantaneous Strain)"), u("ε'c * (1 - sqrt(1 - fc / f'c))  (Model درجه 2)"),
       "1.9917e-03 * (1 - sqrt(1 - 12.0/30.0)) = 4.4894e-04", "4.4894e-04", ""},
      {"V (Volume)", "b * h * L", "300.0 * 300.0 * 3000.0 = 2.70e+08", "270000000.0000", u("mm³")},
      {"A (Surface Area)", "2*b*L + 2*h*L", "2*300.0*3000.0 + 2*300.0*3000.0 = 3.60e+06", "3600000.0000", u("mm²")},
      {"V/A", "(b*h) / (2*(b+h))", "(300.0*300.0) / (2*(300.0+300.0)) = 75.00", "75.0000", "mm"},
      {"Kc (Correction Factor)", "Interpolated from graph(V/A, t-ti)", "Kc(75.00, 100.0) = 0.700", "0.7000", ""},
      {"Kf (Correction Factor)", "1 / (0.67 + f'c / 62)", "1 / (0.67 + 30.0 / 62) = 0.867", "0.8666", ""},
      {u("Φ (Creep Coefficient)"), "3.5 * Kc * Kf * (1.58-H/120) * (t^-0.118) * ((t-ti)^0.6)/(10+(t-ti)^0.6)",
       "3.5 * 0.700 * 0.867 * (0.997) * (0.762) * (0.613) = 0.989", "0.9888", ""},
      {"Ec_eff (Effective Modulus)", u("Ect / (1 + Φ)"), "30124.74 / (1 + 0.989) = 15147.06", "15147.0609", "MPa"},
      {u("ε'c_eff (Effective Strain at f'c)"), "2 * f'c / Ec_eff", "(2 * 30.0) / 15147.06 = 3.9612e-03", "0.0040",
       ""},
      {u("εcf_ti (Total Long-term Strain)"), u("ε'c_eff * (1 - sqrt(1 - fc / f'c))"),
       "3.9612e-03 * (1 - sqrt(1 - 12.0/30.0)) = 8.9286e-04", "8.9286e-04", ""},
      {"Creep Strain", u("εcf_ti - εcf"), "8.9286e-04 - 4.4894e-04 = 4.4392e-04", "4.4392e-04", ""},
  };
  // Has to end the test on a mismatch, because the loop below indexes the rows by the expected
  // count.
  ASSERT_EQ(out->steps.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(cells(out->steps.rows[i], Language::en), expected[i]) << "row " << i + 1;
  EXPECT_NEAR(out->payload.phi, 0.988818, 1e-6);
  EXPECT_DOUBLE_EQ(out->payload.Kc, 0.7);
}

TEST(CreepCol, PersianRowsChangeOnlyTheirNames) {
  const auto fa = calculate(column_example(), Language::fa);
  const auto en = calculate(column_example(), Language::en);
  ASSERT_TRUE(fa.ok() && en.ok());
  // Rows count from 0 here: 8 is Φ, the ninth row, and 12 is the creep strain, the last one.
  EXPECT_EQ(cells(fa->steps.rows[8], Language::fa)[0], u("Φ (ضریب خزش)"));
  EXPECT_EQ(cells(fa->steps.rows[12], Language::fa)[0], u("کرنش خزشی"));
  // mid(1) drops the name. The rest must be equal text for text, including the Persian word in the
  // εcf formula, which stands in the English rows as well.
  for (std::size_t i = 0; i < en->steps.rows.size(); ++i)
    EXPECT_EQ(cells(fa->steps.rows[i], Language::fa).mid(1), cells(en->steps.rows[i], Language::en).mid(1));
}

TEST(CreepCol, SizeAndTimeFactor) {
  struct Case {
    const char* name;
    double vs, t, kc;
  };
  // Outside the grid the nearest edge counts, with no extrapolation: 10 mm reads as 25 mm and
  // 50000 days as 10000. Time is read on a log10 scale, where 0 gives minus infinity and -5 no
  // number at all, so the cases at and below 0 guard the lower limit of 1 day.
  const Case cases[] = {
      {"grid point", 75, 100, 0.7},
      {"grid corner", 150, 10000, 0.7},
      {"below 25 mm reads the 25 mm row", 10, 100, 1.17},
      {"above 150 mm reads the 150 mm row", 400, 1000, 0.6},
      {"below 1 day reads the 1-day column", 75, 0.2, 0.5},
      {"a time of 0 reads the 1-day column", 100, 0, 0.36},
      {"a negative time reads the 1-day column", 100, -5, 0.36},
      {"above 10000 days reads the 10000-day column", 75, 50000, 0.84},
      {"infinite ratio and time read the far corner", std::numeric_limits<double>::infinity(),
       std::numeric_limits<double>::infinity(), 0.7},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(get_kc(c.vs, c.t), c.kc) << c.name;
  // Between grid lines, bilinear on log10 t.
  EXPECT_EQ(qformat("{:.4f}", get_kc(62.5, 365)), "0.8315");
}

// A lookup that gets NaN returns 1.0, a factor that changes nothing in a product, and writes one
// console line naming the argument at fault. The good lookup at the end must add no line, so the
// count stays at 2.
TEST(CreepCol, FailedLookupGoesOnWithOneAndSaysSo) {
  corvalen::testing::ConsoleCapture console;
  EXPECT_EQ(get_kc(std::nan(""), 100), 1.0);
  EXPECT_EQ(get_kc(75, std::nan("")), 1.0);
  EXPECT_EQ(console.lines, (QStringList{"Error in get_kc: V/S is not a number", "Error in get_kc: t is not a number"}));
  EXPECT_EQ(get_kc(75, 100), 0.7);
  EXPECT_EQ(console.lines.size(), 2);
}

TEST(CreepCol, RefusalsAndFailures) {
  struct Case {
    const char* name;
    Inputs in;
    Language language;
    QString message;
  };
  // Every case copies the valid example and spoils it in one respect, so the message can have no
  // other cause. Equal stresses are refused too, not only fc above f'c.
  Inputs equal = column_example();
  equal.fc_stress = 30;
  Inputs zero_width = column_example();
  zero_width.b = 0;
  Inputs negative_humidity = column_example();
  negative_humidity.H_humidity = -70;
  Inputs not_a_number = column_example();
  // NaN compares false with everything, so a check of the form L <= 0 would let it pass. It must
  // still be refused as not positive.
  not_a_number.L = std::nan("");
  Inputs huge = column_example();
  // The sizes are positive and pass the input check; their product 1e900 lies beyond the largest
  // double, about 1.8e308, and must end in an error instead of a row showing inf.
  huge.b = huge.h = huge.L = 1e300;
  Inputs arid = column_example();  // 1.58 − H/120 < 0: Φ comes out negative, still a result
  arid.H_humidity = 200;
  const Case cases[] = {
      {"fc equal to f'c", equal, Language::en,
       "Applied stress (fc) cannot be greater than concrete strength (f'c)!"},
      {"fc equal to f'c, Persian", equal, Language::fa,
       u("تنش اعمالی (fc) نمی\u200cتواند بیشتر از مقاومت بتن (f'c) باشد!")},
      {"a zero width", zero_width, Language::en, "Inputs must be positive numbers!"},
      {"a negative humidity, Persian", negative_humidity, Language::fa, u("ورودی\u200cها باید اعداد مثبت باشند!")},
      {"a length that is not a number", not_a_number, Language::en, "Inputs must be positive numbers!"},
      {"a volume beyond the doubles", huge, Language::en, kMathRange},
  };
  for (const Case& c : cases) {
    const auto out = calculate(c.in, c.language);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.message(), c.message) << c.name;
  }
  // At H = 200 the humidity term is 1.58 - 1.667 = -0.087 and Φ about -0.086. The divisor 1 + Φ is
  // then about 0.914, still well away from 0, so the rows stay finite.
  const auto dry = calculate(arid, Language::en);
  ASSERT_TRUE(dry.ok());
  EXPECT_LT(dry->payload.phi, 0.0);
  EXPECT_FALSE(shows_non_finite(dry->steps.rows));
}

// Magnitudes under 0.001 are written in scientific form, 0.001 itself and larger ones with four
// decimals. Zero is the exception among the small values and reads 0.0000.
TEST(CreepCol, ValueTexts) {
  EXPECT_EQ(format_scientific(4.48940e-4), "4.4894e-04");
  EXPECT_EQ(format_scientific(-4.48940e-4), "-4.4894e-04");
  EXPECT_EQ(format_scientific(0.001), "0.0010");
  EXPECT_EQ(format_scientific(0.0), "0.0000");
  EXPECT_EQ(format_scientific(2.7e8), "270000000.0000");
}

TEST(CreepCol, KcChartOfTheChartScript) {
  const auto chart = kc_chart(kChartRatio, kChartDays);
  ASSERT_TRUE(chart.ok());
  EXPECT_EQ(chart->report, "Kc for V/S=63.5 mm, t=365.0 days: 0.826");
  const plot::Axes& axes = chart->figure.axes.at(0);
  EXPECT_EQ(axes.title, "Kc vs. Time under Load for Different V/S");
  EXPECT_EQ(axes.x.scale, plot::Scale::log);
  const auto lines = axes.all<plot::Line>();
  // The checks below address the curves by position, so they depend on the order in which kc_chart
  // adds them: the ratios ascending, then the chosen ratio, then the point.
  ASSERT_EQ(lines.size(), 8u);  // six chart ratios, the chosen ratio, the chosen point
  EXPECT_EQ(lines[0]->label, "V/S = 25.0 mm");
  EXPECT_EQ(lines[5]->label, "V/S = 150.0 mm");
  EXPECT_EQ(lines[0]->x.front(), 1.0);
  EXPECT_NEAR(lines[0]->x.back(), 10000.0, 1e-9);
  EXPECT_DOUBLE_EQ(lines[3]->y.front(), 0.5);  // 75 mm at 1 day
  EXPECT_EQ(lines[6]->label, "V/S = 63.5 mm");
  EXPECT_EQ(lines[6]->stroke.style, plot::LineStyle::dashed);
  EXPECT_EQ(lines[6]->stroke.color, QColor(Qt::black));
  // The chosen point is a line of a single point: with no stroke, only its round marker is drawn.
  EXPECT_EQ(lines[7]->x, std::vector<double>{365.0});
  EXPECT_DOUBLE_EQ(lines[7]->y.at(0), chart->kc);
  EXPECT_EQ(lines[7]->marker, plot::Marker::circle);
  EXPECT_EQ(lines[7]->stroke.style, plot::LineStyle::none);
  EXPECT_EQ(lines[7]->stroke.color, QColor(Qt::red));
}

// 50 mm is one of the six ratios already drawn, so only the point is added: 6 + 1 = 7 lines,
// against 8 for 63.5 mm.
TEST(CreepCol, KcChartOfAChartRatioHasNoExtraCurve) {
  const auto chart = kc_chart(50, 365);
  ASSERT_TRUE(chart.ok());
  EXPECT_EQ(chart->figure.axes.at(0).all<plot::Line>().size(), 7u);
  EXPECT_EQ(qformat("{:.3f}", chart->kc), "0.907");
}

// The time axis is logarithmic and has no place for 0 or a negative time, although get_kc accepts
// both. A NaN ratio fails here as well, where get_kc would go on with 1.0.
TEST(CreepCol, KcChartRefusesTimesItCannotDraw) {
  EXPECT_EQ(kc_chart(63.5, 0).message(), "Time t must be positive.");
  EXPECT_EQ(kc_chart(63.5, -1).message(), "Time t must be positive.");
  EXPECT_EQ(kc_chart(63.5, std::numeric_limits<double>::infinity()).message(), kMathRange);
  EXPECT_FALSE(kc_chart(std::nan(""), 365).ok());
}

TEST(CreepCol, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  // The lists supply the row names, so a row added to the calculation needs a name in both
  // languages.
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), row_count);
  EXPECT_EQ(texts().list(Language::en, "param_names").size(), row_count);
}

TEST(CreepCol, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  // The fields are listed by hand, so a new field of Inputs is not tried until its pointer is
  // added. Either outcome of calculate is accepted; what must not happen is a success whose rows
  // show inf or nan.
  corvalen::prestressed_testing::for_each_extreme(
      column_example(),
      {&Inputs::f_prime_c, &Inputs::fc_stress, &Inputs::t_load_age, &Inputs::t_load_duration, &Inputs::H_humidity,
       &Inputs::b, &Inputs::h, &Inputs::L},
      [](const Inputs& in, const std::string& where) {
        const auto out = calculate(in, Language::en);
        if (out.ok()) {
          EXPECT_FALSE(shows_non_finite(out->steps.rows)) << where;
        }
      });
}
