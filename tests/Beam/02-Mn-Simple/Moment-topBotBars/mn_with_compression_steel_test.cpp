/*
 * Checks the moment strength of a rectangular section with tension and compression bars, without a
 * window. Two entry points are used: calculate_mn returns the bare numbers, and calculate returns
 * the same computation as table rows in a chosen language. Both report failure through Outcome, so
 * a test asserts ok() before it reads a result. The cases cover the printed rows, both states of
 * the compression steel, the limit a < d, the precision of the root, and inputs that leave the
 * range of a double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"
#include "base/number_text.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::MomentTopBotBars;

namespace {

// b 300, d 500, d' 60, 4 bars of 25 in tension, 2 of 16 in compression, fc 25, fy 400, Es 200000.
Inputs main_example() { return {300, 500, 60, 25, 4, 16, 2, 25, 400, 200000}; }

// The literals hold UTF-8 bytes, so Persian text and Greek symbols are decoded explicitly before
// being compared with QString results.
QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(MomentTopBotBars, MainExampleRowsInFull) {
  // The roots come from force equilibrium with elastic compression steel: 0.85·fc·b·a² + (600·As'
  // − As·fy)·a − 600·β·d'·As' = 0. Here that is 6375·a² − 544124·a − 12304990 = 0, which gives
  // 103.93 and −18.57. The first is positive and below d = 500, so it becomes a. C = 103.93 / 0.85
  // = 122.27 then gives fs = 305.56, below fy = 400, so the bars have not yielded.
  const Outcome<ResultSteps> steps = calculate(main_example(), Language::en);
  ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
  // Each list follows the column order parameter, formula, calculation, value, unit. The yield
  // row's formula is Persian in the English run too.
  const QStringList expected[] = {
      {"Ec", "Ec = 4700 * √(fc)", "Ec = 4700 * √(25.00)", "23500.00", "MPa"},
      {"β", "β = 0.85 if fc≤28, 0.65 if fc≥56, else 0.85 - 0.05*(fc-28)/7", "β = 0.85", "0.85", ""},
      {"As", "As = n_bar * π * (d_bar² / 4)", "As = 4.00 * π * (25.00² / 4)", "1963.50", "mm²"},
      {"As'", "As' = n_bar' * π * (d_bar'² / 4)", "As' = 2.00 * π * (16.00² / 4)", "402.12", "mm²"},
      {"ρ", "ρ = As / (b * d)", "ρ = 1963.50 / (300.00 * 500.00)", "1.31e-02", ""},
      {"ρ'", "ρ' = As' / (b * d)", "ρ' = 402.12 / (300.00 * 500.00)", "2.68e-03", ""},
      {"εy", "εy = fy / Es", "εy = 400.00 / 200000.00", "2.00e-03", ""},
      {"a1", "a1 = (-B + √(B² - 4AC)) / (2A)", "a1 = 103.93", "103.93", "mm"},
      {"a2", "a2 = (-B - √(B² - 4AC)) / (2A)", "a2 = -18.57", "-18.57", "mm"},
      {"a", "a = max valid from a1, a2", "a = 103.93", "103.93", "mm"},
      {"C", "C = a / β", "C = 103.93 / 0.85", "122.27", "mm"},
      {"fs", "fs = Es * ((C - d') / C) * 0.003", "fs = 200000.00 * ((122.27 - 60.00) / 122.27) * 0.003", "305.56",
       "MPa"},
      {"Yield Status", u("اگر fs == fy: تسلیم شده else: تسلیم نشده"), "Yielding has not occurred",
       "Yielding has not occurred", ""},
      {"Mn", "Mn = (0.85 * fc * b * a) * (d - a/2) + fs * As' * (d - d')",
       "Mn = (0.85 * 25.00 * 300.00 * 103.93) * (500.00 - 51.96) + 305.56 * 402.12 * (500.00 - 60.00)", "350.90",
       "kN.m"},
  };
  // Must be an assertion that stops the test: the loop below indexes expected by the number of
  // rows returned.
  ASSERT_EQ(steps->rows.size(), std::size(expected));
  EXPECT_TRUE(steps->warnings.isEmpty());
  EXPECT_FALSE(steps->stopped);
  for (size_t i = 0; i < steps->rows.size(); ++i) {
    const ResultRow& r = steps->rows[i];
    EXPECT_EQ(r.param, static_cast<int>(i));
    // The extra parentheses keep the commas inside the braces from being read as macro argument
    // separators.
    EXPECT_EQ((QStringList{r.parameter, r.formula, r.calculation, r.value, r.unit}), expected[i]) << "row " << i + 1;
    EXPECT_TRUE(r.extra.isEmpty());
  }
}

TEST(MomentTopBotBars, PersianRowsDifferOnlyInTheYieldRow) {
  const Outcome<ResultSteps> fa = calculate(main_example(), Language::fa);
  const Outcome<ResultSteps> en = calculate(main_example(), Language::en);
  ASSERT_TRUE(fa.ok() && en.ok());
  for (size_t i = 0; i < fa->rows.size(); ++i) {
    // Row 12 is the yield status, whose label and result are translated; it is checked by itself
    // after the loop.
    if (i == 12) continue;
    EXPECT_EQ(fa->rows[i].parameter, en->rows[i].parameter);
    EXPECT_EQ(fa->rows[i].calculation, en->rows[i].calculation);
    EXPECT_EQ(fa->rows[i].value, en->rows[i].value);
  }
  EXPECT_EQ(fa->rows[12].parameter, u("وضعیت تسلیم"));
  EXPECT_EQ(fa->rows[12].calculation, u("تسلیم رخ نداده است"));
  EXPECT_EQ(fa->rows[12].value, u("تسلیم رخ نداده است"));
}

// Values as the table prints them (two decimals, scientific where the row is).
TEST(MomentTopBotBars, WorkedCases) {
  // Expected numbers are kept as text and compared through fixed(), so a case passes when it
  // agrees to the two decimals shown, not to the last bit.
  struct Case {
    const char* name;
    Inputs in;
    const char *beta, *a1, *a2, *a, *C, *fs, *Mn;
    bool yielded;
  };
  // In the first yielding case the elastic root 155.24 gives C = 182.64 and fs = 600·(182.64 −
  // 40)/182.64 = 468.6, above fy = 400. The steel is then taken at 400 and a is solved again as
  // (2945.24 − 402.12)·400/6375 = 159.57. This is why a differs from a1 in the yielded rows and
  // equals it in the others.
  const Case cases[] = {
      {"main example", main_example(), "0.85", "103.93", "-18.57", "103.93", "122.27", "305.56", "350.90", false},
      // fc above 28: the quadratic's constant takes 600·β1 (480 here), not a fixed 510.
      {"fc 35 lowers beta in the quadratic", {300, 500, 60, 25, 4, 16, 2, 35, 400, 200000},
       "0.80", "77.67", "-16.71", "77.67", "97.09", "229.21", "360.25", false},
      // Es changes εy and fs only; the quadratic keeps its 600.
      {"Es 210000", {300, 500, 60, 25, 4, 16, 2, 25, 400, 210000},
       "0.85", "103.93", "-18.57", "103.93", "122.27", "320.84", "353.60", false},
      {"fractional bar count enters unchanged", {300, 500, 60, 25, 4.5, 16, 2, 25, 400, 200000},
       "0.85", "117.22", "-16.47", "117.22", "137.91", "338.95", "389.81", false},
      // C below d': the compression bars are in tension and lower Mn.
      {"C below d' gives negative fs", {300, 500, 150, 12, 2, 16, 2, 25, 400, 200000},
       "0.85", "58.64", "-82.29", "58.64", "68.99", "-704.61", "76.78", false},
      // Elastic fs would exceed fy: fs = fy and a = (As - As') fy / (0.85 fc b).
      {"compression steel yields", {300, 600, 40, 25, 6, 16, 2, 25, 400, 200000},
       "0.85", "155.24", "-8.29", "159.57", "187.73", "400.00", "619.26", true},
      {"compression steel yields, heavy section", {300, 500, 50, 25, 8, 16, 4, 25, 400, 200000},
       "0.85", "187.83", "-17.13", "195.94", "230.51", "400.00", "646.94", true},
  };
  for (const Case& c : cases) {
    // Adds the case name to a failure message, since the cases share the same assertions.
    SCOPED_TRACE(c.name);
    const Outcome<Results> r = calculate_mn(c.in, Language::en);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(fixed(r->beta), c.beta);
    EXPECT_EQ(fixed(r->a1), c.a1);
    EXPECT_EQ(fixed(r->a2), c.a2);
    EXPECT_EQ(fixed(r->a), c.a);
    EXPECT_EQ(fixed(r->C), c.C);
    EXPECT_EQ(fixed(r->fs), c.fs);
    EXPECT_EQ(fixed(r->Mn), c.Mn);
    EXPECT_EQ(r->yielded, c.yielded);
    // With positive inputs the quadratic's leading term is positive and its constant negative, so
    // the roots have opposite signs and a2 can't be a depth.
    EXPECT_LT(r->a2, 0.0);
  }
}

// Once the compression bars yield, rows 9 and 11 must show the formulas really used, not the
// elastic ones, and the moment in row 13 must be built from the re-solved a = 159.57 and fs = 400.
TEST(MomentTopBotBars, YieldedRowsShowTheLinearEquilibrium) {
  const Outcome<ResultSteps> steps = calculate({300, 600, 40, 25, 6, 16, 2, 25, 400, 200000}, Language::fa);
  ASSERT_TRUE(steps.ok());
  const auto& rows = steps->rows;
  EXPECT_EQ(rows[9].formula, "a = (As - As') * fy / (0.85 * fc * b)");
  EXPECT_EQ(rows[9].calculation, "a = (2945.24 - 402.12) * 400.00 / (0.85 * 25.00 * 300.00)");
  EXPECT_EQ(rows[11].formula, "fs = fy");
  EXPECT_EQ(rows[11].calculation, "fs = 400.00");
  EXPECT_EQ(rows[12].value, u("آرماتور فشاری تسلیم شده است"));
  EXPECT_EQ(rows[13].calculation,
            "Mn = (0.85 * 25.00 * 300.00 * 159.57) * (600.00 - 79.78) + 400.00 * 402.12 * (600.00 - 40.00)");
  EXPECT_EQ(rows[13].value, "619.26");
}

TEST(MomentTopBotBars, RootAtOrBeyondDepthHasNoValidA) {
  // a1 does not depend on d, so d can be put exactly at it.
  Inputs in = main_example();
  // A depth well above the root makes this first run succeed, so a1 can be read from it.
  in.d = 1000;
  const double a1 = calculate_mn(in, Language::en)->a1;
  // The limit is strict: a root equal to d is rejected, while the next representable double above
  // it is accepted a few lines down.
  in.d = a1;
  const Outcome<Results> at = calculate_mn(in, Language::en);
  ASSERT_FALSE(at.ok());
  EXPECT_EQ(at.message(), "No valid value for a found!");
  EXPECT_EQ(calculate_mn(in, Language::fa).message(), u("هیچ مقدار معتبر برای a یافت نشد!"));
  in.d = std::nextafter(a1, 2 * a1);
  EXPECT_TRUE(calculate_mn(in, Language::en).ok());

  // Heavy tension steel in a shallow section: As = 6434 mm² puts a1 near 554 mm, far past d = 100.
  const Outcome<ResultSteps> beyond = calculate({200, 100, 40, 32, 8, 16, 2, 25, 400, 200000}, Language::en);
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.message(), "No valid value for a found!");
}

TEST(MomentTopBotBars, ExtremeInputsFailInsteadOfShowingInfOrNan) {
  // Large enough that squares and products overflow a double, and small enough that they underflow
  // to zero.
  const double big = 1e300, tiny = 1e-300;
  const Inputs cases[] = {
      {big, 500, 60, 25, 4, 16, 2, 25, 400, 200000},   {300, 500, 60, big, 4, 16, 2, 25, 400, 200000},
      {300, 500, 60, 25, 4, big, 2, 25, 400, 200000},  {300, 500, 60, 25, 4, 16, 2, big, 400, 200000},
      {300, 500, 60, 25, 4, 16, 2, 25, big, 200000},   {300, 500, 60, 25, 4, 16, 2, 25, 400, big},
      {300, 500, 60, 25, 4, 16, 2, 25, 400, tiny},     {tiny, 500, 60, 25, 4, 16, 2, 25, 400, 200000},
      {300, big, 60, 25, 4, 16, 2, 25, 400, 200000},   {300, 500, big, 25, 4, 16, 2, 25, 400, 200000},
      {300, 500, 60, 25, 4, tiny, tiny, 25, 400, 200000}, {300, 500, 60, tiny, tiny, 16, 2, 25, 400, 200000},
  };
  for (const Inputs& in : cases) {
    const Outcome<ResultSteps> steps = calculate(in, Language::en);
    // Either outcome is accepted: a failure that carries a message, or rows made only of finite
    // numbers.
    if (!steps.ok()) {
      EXPECT_FALSE(steps.message().isEmpty());
      continue;
    }
    for (const ResultRow& r : steps->rows)
      EXPECT_FALSE(corvalen::testing::row_shows_inf_or_nan(r)) << r.calculation.toStdString() << " = " << r.value.toStdString();
  }
}

TEST(MomentTopBotBars, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty()) << texts().unmatched_keys().join(", ").toStdString();
  // One name for each of the 14 result rows, and below one header for each of the 5 columns.
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), 14);
  EXPECT_EQ(texts().list(Language::en, "table_headers").size(), 5);
}

// A section of width 1e-6 mm with 100000 compression bars: B² dwarfs 4AC and the textbook root
// (−B + √disc)/2A keeps two digits, enough to give a = 50.98 and Mn = -1842.11 kN·m as a
// result. The stable root is a = βd'·As'/(As' − fy·As/600) = 51.00 and Mn 13.82 kN·m.
TEST(MomentTopBotBars, RootKeepsItsDigitsWhereBSquaredDwarfs4AC) {
  // B = 600·As' − As·fy is positive here, so −B + √disc subtracts two nearly equal numbers, and
  // that is where the digits would be lost.
  const Inputs in{1e-6, 500, 60, 10, 1, 16, 1e5, 25, 400, 200000};
  const Outcome<Results> r = calculate_mn(in, Language::en);
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  const double As = M_PI * 100 / 4, As_prime = 1e5 * M_PI * 256 / 4;
  // With b this small the a² term hardly counts, and the root reduces to −constant/B, which is
  // this expression after dividing by 600.
  EXPECT_NEAR(r->a1, 0.85 * 60 * As_prime / (As_prime - 400 * As / 600), 1e-9);
  EXPECT_LT(r->a2, 0.0);
  EXPECT_GT(r->Mn, 0.0);
  // The concrete carries almost nothing, so the compression force equals As·fy = 78.54·400 = 31416
  // N. Times the arm 500 − 60 = 440 mm that is 13.823 kN·m. A tiny error in a would swamp it,
  // because fs depends on the small difference C − d'.
  EXPECT_NEAR(r->Mn, 13.823, 5e-4);
}

// A negative fc (which the gate never admits) has no modulus 4700·√fc: a domain error, never a
// result whose Ec reads "-nan" (a section the fuzzer found, whose quadratic still has a root in d).
TEST(MomentTopBotBars, ANegativeFcIsADomainError) {
  const Inputs in{34.38765162017517, 500, 60, 25, 0.015625, 0.1927763531759926, 3.276294307347961e229, -1, 400, 200000};
  const Outcome<ResultSteps> r = calculate(in, Language::en);
  // The streamed text is evaluated only if the assertion fails, that is when rows exist to be
  // read.
  ASSERT_FALSE(r.ok()) << r->rows[0].value.toStdString();
  EXPECT_EQ(r.message(), "math domain error");
}
