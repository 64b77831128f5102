/*
 * Checks the cracking moment calculation of a reinforced beam section without a window. One worked
 * example fixes the texts and numbers of the result rows, and variations of it show how the
 * rounded modular ratio, the applied moment and extreme inputs act on the result. Both the
 * formatted rows and the raw numbers behind them are examined, since equal texts could hide small
 * numeric differences.
 */
#include <gtest/gtest.h>

#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"
#include "base/number_text.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::BeamMomentCrack;

namespace {
// b 300, h 500, d 450, As 1500, fc 25, Es 200000, Mu 50.
Inputs main_example() { return {300, 500, 450, 1500, 25, 200000, 50}; }
}  // namespace

TEST(BeamMomentCrack, MainExampleRows) {
  const Outcome<ResultSteps> steps = calculate(main_example(), Language::fa);
  ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
  struct Row { const char *parameter, *calculation, *value, *unit; };
  // The calculation texts show the moment in kN.m, but the values include the factor 1e6 to N.mm:
  // 50e6 * 235.19 / 3569444444.44 gives 3.29 MPa. The texts also print rounded operands, such as
  // 264.81 for a Yt of 42900000 / 162000 = 264.8148.
  const Row expected[] = {
      {"Ec", "Ec = 4700 * √(25.00)", "23500.00", "MPa"},
      {"n", "n = 200000.00 / 23500.00 (rounded to 9)", "9", ""},
      {"At", "At = 300.00 * 500.00 + (9-1) * 1500.00", "162000.00", "mm²"},
      {"Yt", "Yt = (300.00 * 500.00² / 2 + (9-1) * 1500.00 * 450.00) / (300.00 * 500.00 + (9-1) * 1500.00)",
       "264.81", "mm"},
      {"It", "It = 300.00 * 500.00³ / 12 + 300.00 * 500.00 * (264.81 - 250.00)² + (9-1) * 1500.00 * (450.00 - 264.81)²",
       "3569444444.44", "mm⁴"},
      {"ft,max", "ft,max = 50.00 * (500.00 - 264.81) / 3569444444.44", "3.29", "MPa"},
      {"fc,max", "fc,max = 50.00 * 264.81 / 3569444444.44", "3.71", "MPa"},
      {"f_cr", "f_cr = max(3.29, 3.71)", "3.71", "MPa"},
      {"fr", "fr = 0.62 * √(25.00)", "3.10", "MPa"},
      {"fs", "fs = 9 * (50.00 * (450.00 - 264.81)) / 3569444444.44", "23.35", "MPa"},
      {"phi", "phi = 50.00 / (23500.00 * 3569444444.44)", "5.96e-07", "rad/mm"},
      {"M_cr", "M_cr = 3.10 * 3569444444.44 / 235.19", "47.05", "kN.m"},
      {"Phi_cr", "Phi_cr = 47.05 / (23500.00 * 3569444444.44)", "5.61e-07", "rad/mm"},
  };
  // Has to stop the test on a mismatch, because the loop and the two formula checks index into the
  // rows.
  ASSERT_EQ(steps->rows.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const ResultRow& r = steps->rows[i];
    SCOPED_TRACE(expected[i].parameter);
    // The row's number must equal its position in the list.
    EXPECT_EQ(r.param, static_cast<int>(i));
    EXPECT_EQ(r.parameter, QString::fromUtf8(expected[i].parameter));
    EXPECT_EQ(r.calculation, QString::fromUtf8(expected[i].calculation));
    EXPECT_EQ(r.value, expected[i].value);
    EXPECT_EQ(r.unit, QString::fromUtf8(expected[i].unit));
  }
  EXPECT_EQ(steps->rows[4].formula, "It = b * h³ / 12 + b * h * (Yt - h/2)² + (n-1) * As * (d - Yt)²");
  EXPECT_EQ(steps->rows[11].formula, "M_cr = fr * It / yt");
}

// Only the rounded ratio may enter the section values. The inputs whose ratio rounds to 9 must
// therefore give exactly the same area, centroid, inertia and steel stress, though their Es
// differ.
TEST(BeamMomentCrack, WholeModularRatioDrivesTheSection) {
  struct Case { const char* name; double Es; const char* N; };
  // Ec = 23500: 8.51 and 9.49 both round to 9; exact halves go to the even neighbour.
  const Case cases[] = {
      {"n 8.51", 8.51 * 23500, "9"}, {"n 9.49", 9.49 * 23500, "9"},
      {"n 8.5 exactly", 199750, "8"}, {"n 9.5 exactly", 223250, "10"},
  };
  const Results nine = calculate_elastic_moment(main_example()).value();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs in = main_example();
    in.Es = c.Es;
    const Outcome<ResultSteps> steps = calculate(in, Language::en);
    ASSERT_TRUE(steps.ok());
    EXPECT_EQ(steps->rows[1].value, c.N);
    if (QString(c.N) == "9") {
      const Results r = calculate_elastic_moment(in).value();
      EXPECT_EQ(r.At, nine.At);
      EXPECT_EQ(r.Yt, nine.Yt);
      EXPECT_EQ(r.It, nine.It);
      EXPECT_EQ(r.fs, nine.fs);
    }
  }
}

// The steel at depth 450 pulls the centroid from mid-depth 250 down to 264.81. The top edge is
// then farther away than the bottom edge, at 264.81 against 235.19, so the compression stress is
// the larger and becomes f_cr.
TEST(BeamMomentCrack, CentroidBelowMidDepthAndMuIndependentCracking) {
  const Results r = calculate_elastic_moment(main_example()).value();
  EXPECT_GT(r.Yt, 250.0);
  EXPECT_GT(r.fc_max, r.ft_max);
  EXPECT_EQ(r.f_cr, r.fc_max);
  Inputs heavier = main_example();
  heavier.Mu = 120;
  const Results h = calculate_elastic_moment(heavier).value();
  // The cracking values don't contain Mu and stay put, while the steel stress grows in proportion
  // to it: 23.35 * 120 / 50 is about 56.04.
  EXPECT_EQ(fixed(h.M_cr), "47.05");
  EXPECT_EQ(h.Phi_cr, r.Phi_cr);
  EXPECT_EQ(fixed(h.fs), fixed(r.fs * 120 / 50));
  EXPECT_GT(h.phi, r.phi);
}

TEST(BeamMomentCrack, ZeroDivisorsAndOverflowFail) {
  // Es far below Ec rounds the ratio to 0, and As = b·h then empties the transformed area.
  const Outcome<ResultSteps> empty_area = calculate({100, 100, 50, 10000, 25, 1, 10}, Language::en);
  // The ratio 1 / 23500 rounds to 0, so At = 100 * 100 + (0 - 1) * 10000 = 0, and Yt divides by
  // it.
  ASSERT_FALSE(empty_area.ok());
  EXPECT_EQ(empty_area.message(), "float division by zero");

  // Squares and cubes of 1e300 pass the largest double, about 1.8e308, and the product of two
  // values of 1e-300 underflows to 0.
  const double big = 1e300, tiny = 1e-300;
  const Inputs extremes[] = {
      {big, 500, 450, 1500, 25, 200000, 50}, {300, big, 450, 1500, 25, 200000, 50},
      {300, 500, big, 1500, 25, 200000, 50}, {300, 500, 450, big, 25, 200000, 50},
      {300, 500, 450, 1500, big, 200000, 50}, {300, 500, 450, 1500, 25, big, 50},
      {300, 500, 450, 1500, 25, 200000, big}, {tiny, tiny, 450, 1500, 25, 200000, 50},
      {300, 500, 450, 1500, tiny, 200000, 50}, {300, 500, 450, 1500, 25, tiny, big},
  };
  // Either outcome is accepted: a failure that carries a message, or rows in which neither inf nor
  // nan appears.
  for (const Inputs& in : extremes) {
    const Outcome<ResultSteps> steps = calculate(in, Language::en);
    if (!steps.ok()) {
      EXPECT_FALSE(steps.message().isEmpty());
      continue;
    }
    for (const ResultRow& r : steps->rows)
      EXPECT_FALSE(corvalen::testing::row_shows_inf_or_nan(r)) << r.calculation.toStdString();
  }
}

TEST(BeamMomentCrack, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  // The parameter symbols are the same in both languages, which is why the main example can be run
  // in Persian and compared with Latin names.
  EXPECT_EQ(texts().list(Language::en, "param_names"), texts().list(Language::fa, "param_names"));
  EXPECT_FALSE(texts().contains(Language::en, "export_button"));
}
