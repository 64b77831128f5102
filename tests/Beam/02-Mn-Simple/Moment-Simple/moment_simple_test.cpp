/*
 * Checks the moment calculation without a window, from Inputs to the finished row texts, warnings
 * and failures. Most cases start from main_example() and change a few fields, so the untouched
 * values there are part of the expected figures. An Outcome can end in three ways that the tests
 * keep apart: a failure with a message, a success with 20 rows, or a success marked as stopped,
 * which has warnings but no rows. Row indices count from zero, while the failure texts print them
 * from one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple_example.h"
#include "base/result_rows.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::MomentSimple;
using moment_simple_testing::main_example;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Builds the six cells of a table line. The language given here picks the parameter names, while
// words inside the row, such as the status, were fixed by the language given to calculate();
// callers pass the same one to both.
QStringList cells(const ResultRow& row, Language language) {
  return row_cells(row, texts().list(language, "param_names"), 6);
}

}  // namespace

TEST(MomentSimple, MainExampleFullRowTexts) {
  const Outcome<ResultSteps> out = calculate(main_example(), Language::en);
  ASSERT_TRUE(out.ok()) << out.message().toStdString();
  EXPECT_TRUE(out->warnings.isEmpty());
  EXPECT_FALSE(out->stopped);
  // Printed operands are rounded but values are not derived from them: fs shows 0.01 * 200000.00,
  // yet 2634.08 comes from the full strain of about 0.01317. In the same way 0.003 + 0.00 stands
  // for 0.003 + 0.002. A change of number format therefore alters the Calculation texts without
  // altering the results.
  const std::vector<QStringList> expected = {
      {"As", u("As = n_bar * π * (d_bar² / 4)"), u("As = 4.00 * π * (20.00² / 4)"), "1256.64", u("mm²"), ""},
      {"As_min", u("As_min = max(0.25 * b * d * √(fc) / fy, 1.4 * b * d / fy)"),
       u("As_min = max(0.25 * 300.00 * 500.00 * √(25.00) / 400.00, 1.4 * 300.00 * 500.00 / 400.00)"), "525.00",
       u("mm²"), "9-11-5-1-2"},
      {"Ec", u("Ec = 4700 * √(fc)"), u("Ec = 4700 * √(25.00)"), "23500.00", "MPa", ""},
      {u("β"), u("β = 0.85 if fc≤28, 0.65 if fc≥56, else 0.85 - 0.05*(fc-28)/7"), u("β = 0.85"), "0.85", "", ""},
      {"C", "C = As * fy / (0.85 * fc * b * β)", "C = 1256.64 * 400.00 / (0.85 * 25.00 * 300.00 * 0.85)", "92.76",
       "mm", ""},
      {"a", u("a = β * C"), u("a = 0.85 * 92.76"), "78.85", "mm", ""},
      {"Mn", "Mn = As * fy * (d - a/2) / 1e6", "Mn = 1256.64 * 400.00 * (500.00 - 39.42) / 1e6", "231.51", "kN.m",
       ""},
      {u("εy"), u("εy = fy / Es"), u("εy = 400.00 / 200000.00"), "2.00e-03", "", ""},
      {u("εty"), u("εty = εy + 0.003"), u("εty = 2.00e-03 + 0.003"), "5.00e-03", "", ""},
      {u("εs"), u("εs = (d - C) * 0.003 / C"), u("εs = (500.00 - 92.76) * 0.003 / 92.76"), "1.32e-02", "", ""},
      {"fs", u("fs = εs * Es"), u("fs = 0.01 * 200000.00"), "2634.08", "MPa", ""},
      {u("ρb"), u("ρb = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εy))"),
       u("ρb = 0.85 * 0.85 * (25.00 / 400.00) * (0.003 / (0.003 + 0.00))"), "2.71e-02", "", ""},
      {u("ρ"), u("ρ = As / (b * d)"), u("ρ = 1256.64 / (300.00 * 500.00)"), "8.38e-03", "", ""},
      {u("ρ_min"), u("ρ_min = max(0.25 * √(fc) / fy, 1.4 / fy)"), u("ρ_min = max(0.25 * √(25.00) / 400.00, 1.4 / 400.00)"),
       "3.50e-03", "", "9-11-5-1-2"},
      {u("ρ_max"), u("ρ_max = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εty))"),
       u("ρ_max = 0.85 * 0.85 * (25.00 / 400.00) * (0.003 / (0.003 + 0.01))"), "1.69e-02", "", ""},
      {"phi", "phi = 0.003 / C", "phi = 0.003 / 92.76", "3.23e-05", "rad/mm", ""},
      {"Steel Status", u("کم فولاد if ρ < ρb else پر فولاد"), "Under-reinforced", "Under-reinforced", "", ""},
      {"Control Status", u("کشش کنترل if εs > εty, فشار کنترل if εs < εy, else انتقالی"), "Tension Controlled",
       "Tension Controlled", "", "9-7-4-2"},
      {u("Φ"), u("Φ = 0.9 if کشش کنترل, 0.65 if فشار کنترل, else depending on member type"), u("Φ = 0.90"), "0.90",
       "", "9-7-4-2"},
      {u("Φ*Mn"), u("Φ * Mn"), u("Φ * Mn = 208.36"), "208.36", "kN.m", ""},
  };
  // A differing row count must end the test here, because the loop indexes both lists by the same
  // i.
  ASSERT_EQ(out->rows.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(cells(out->rows[i], Language::en), expected[i]) << "row " << i + 1;
}

TEST(MomentSimple, PersianRowsUsePersianStatusWordsAndNames) {
  const Outcome<ResultSteps> out = calculate(main_example(), Language::fa);
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(cells(out->rows[16], Language::fa).mid(0, 4),
            (QStringList{u("وضعیت فولاد"), u("کم فولاد if ρ < ρb else پر فولاد"), u("کم فولاد"), u("کم فولاد")}));
  EXPECT_EQ(cells(out->rows[17], Language::fa)[0], u("وضعیت کنترل"));
  EXPECT_EQ(cells(out->rows[17], Language::fa)[3], u("کشش کنترل"));
}

// The worked examples, each value to the digits printed for it.
TEST(MomentSimple, WorkedExamples) {
  struct Case {
    const char* name;
    double n_bar;
    bool apply_as_min;
    // Only the listed rows are compared, so a case can name just the figures that matter to it.
    std::map<int, const char*> values;  // row index -> Value text
    int warnings;
  };
  // The one-bar cases show what As_min changes. Applied, C = 525 * 400 / 5418.75 = 38.75; ignored,
  // C = 314.16 * 400 / 5418.75 = 23.19. Row 0 reads 314.16 in both, since it reports the typed
  // bars.
  const Case cases[] = {
      {"four 20 mm bars", 4, true,
       {{0, "1256.64"}, {1, "525.00"}, {3, "0.85"}, {4, "92.76"}, {5, "78.85"}, {6, "231.51"}, {7, "2.00e-03"},
        {9, "1.32e-02"}, {10, "2634.08"}, {12, "8.38e-03"}, {11, "2.71e-02"}, {18, "0.90"}, {19, "208.36"}},
       0},
      {"one bar, As_min applied", 1, true, {{0, "314.16"}, {4, "38.75"}, {6, "101.54"}, {12, "3.50e-03"}}, 1},
      {"one bar, As_min ignored", 1, false, {{0, "314.16"}, {4, "23.19"}, {6, "61.59"}}, 0},
  };
  for (const Case& c : cases) {
    Inputs in = main_example();
    in.n_bar = c.n_bar;
    in.as_min_check = c.apply_as_min ? AsMinCheck::apply : AsMinCheck::ignore;
    const Outcome<ResultSteps> out = calculate(in, Language::en);
    ASSERT_TRUE(out.ok()) << c.name;
    ASSERT_EQ(out->rows.size(), 20u) << c.name;
    for (const auto& [row, value] : c.values) EXPECT_EQ(out->rows[row].value, QString(value)) << c.name << " row " << row + 1;
    EXPECT_EQ(out->warnings.size(), c.warnings) << c.name;
  }
}

TEST(MomentSimple, WarningsInTheirOrder) {
  Inputs one_bar = main_example();
  one_bar.n_bar = 1;
  const Outcome<ResultSteps> min_steel = calculate(one_bar, Language::en);
  ASSERT_TRUE(min_steel.ok());
  // One bar gives 314.16 mm², below As_min = max(468.75, 525.00) = 525.00. The replacement is only
  // a warning, so the calculation runs on to its rows.
  EXPECT_EQ(min_steel->warnings, QStringList{"Warning: As < As_min! As_min has been used instead."});
  EXPECT_FALSE(min_steel->stopped);
  // Row 1 keeps the typed bars, rows from C on use As_min.
  EXPECT_EQ(min_steel->rows[4].calculation, "C = 525.00 * 400.00 / (0.85 * 25.00 * 300.00 * 0.85)");

  Inputs heavy = main_example();
  heavy.b = 200;
  heavy.d = 300;
  heavy.d_bar = 32;
  heavy.n_bar = 8;
  heavy.fc = 20;
  const Outcome<ResultSteps> over = calculate(heavy, Language::fa);
  ASSERT_TRUE(over.ok());
  // A stop is not a failure: ok() is true, yet there are no rows, so callers must test stopped
  // before they use them. Here ρ is 6433.98 / 60000 = 0.107 against a ρb of 0.0217.
  EXPECT_TRUE(over->stopped);
  EXPECT_TRUE(over->rows.empty());
  EXPECT_EQ(over->warnings,
            QStringList{u("هشدار: ρ > ρb! بتن به کرنش 0.003 نمیرسد و استفاده از این مقطع مجاز نیست.")});

  // Both warnings: a tiny section where As_min alone exceeds the balanced ratio.
  Inputs both = main_example();
  // The typed steel of 0.31 mm² is raised to As_min = 210 mm², so ρ becomes 0.0014. With fc 1 and
  // fy 1000, ρb is only about 0.00027, so the replaced steel triggers the second warning.
  both.n_bar = 0.001;
  both.fc = 1;
  both.fy = 1000;
  const Outcome<ResultSteps> two = calculate(both, Language::en);
  ASSERT_TRUE(two.ok());
  ASSERT_EQ(two->warnings.size(), 2);
  EXPECT_TRUE(two->warnings[0].startsWith("Warning: As < As_min"));
  EXPECT_TRUE(two->warnings[1].startsWith(u("Warning: ρ > ρb")));
  EXPECT_TRUE(two->stopped);
}

TEST(MomentSimple, SpiralAndOtherDifferOnlyInTransition) {
  // d close to C puts εs in the transition band.
  Inputs in = main_example();
  // C does not depend on d and stays at 92.76, so εs = (170 - 92.76) * 0.003 / 92.76 = 0.0025,
  // between εy 0.002 and εty 0.005. Φ is then about 0.775 for spiral and 0.691 for other.
  in.d = 170;
  in.member_type = MemberType::spiral;
  const Outcome<Quantities> spiral = compute_quantities(in);
  in.member_type = MemberType::other;
  const Outcome<Quantities> other = compute_quantities(in);
  ASSERT_TRUE(spiral.ok() && other.ok());
  // Proves that the section really lies in the transition band; otherwise the two formulas below
  // would not apply.
  ASSERT_EQ(spiral->control_clause, "9-7-4-4");
  EXPECT_NEAR(spiral->phi, 0.75 + 0.15 * (spiral->eps_s - 0.002) / 0.003, 1e-12);
  EXPECT_NEAR(other->phi, 0.65 + 0.25 * (other->eps_s - 0.002) / 0.003, 1e-12);
}

// Extreme numbers the gate lets through never show inf or nan: they fail with a description.
TEST(MomentSimple, ExtremeInputsFailInsteadOfShowingInfinity) {
  struct Case {
    const char* name;
    Inputs in;
    const char* message;
  };
  // Each case breaks a different step: 1e300 * (1e10)² exceeds the largest double, about 1.8e308;
  // 1e-200 * 1e-200 falls below the smallest one and becomes 0 as a divisor; 1e308 * 1e308
  // overflows in b * d.
  Inputs huge_bars = main_example();
  huge_bars.n_bar = 1e300;
  huge_bars.d_bar = 1e10;
  Inputs tiny_section = main_example();
  tiny_section.b = 1e-200;
  tiny_section.fc = 1e-200;
  Inputs huge_depth = main_example();
  huge_depth.d = 1e308;
  huge_depth.b = 1e308;
  const Case cases[] = {
      {"bar area overflows", huge_bars, "math range error"},
      {"0.85 fc b underflows to zero", tiny_section, "float division by zero"},
      {"b d overflows", huge_depth, "math range error"},
  };
  for (const Case& c : cases) {
    const Outcome<ResultSteps> out = calculate(c.in, Language::en);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.message(), QString(c.message)) << c.name;
  }
}

TEST(MomentSimple, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  // There is one name for each of the 20 result rows, so adding a row means adding a name in both
  // languages.
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), 20);
  EXPECT_EQ(texts().list(Language::en, "param_names").size(), 20);
}
