/*
 * Checks the calculation of the tension steel a beam needs, from the load through the moment,
 * steel area and strains to the number of bars. A main example fixes the rows, and the other tests
 * change a few of its inputs to reach the load combinations, the stopping and non-stopping
 * warnings, and the failures. Three outcomes are kept apart: a failure with a message, a success
 * marked as stopped that has a warning but no rows, and a full result that may still carry a
 * warning. The last tests use values at the edge of double precision.
 */
#include <gtest/gtest.h>

#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"
#include "base/number_text.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::BeamAsReq;

namespace {

// b 250, d 450, fc 25, fy 400, Es 200000, Φ 0.9, db 16, L 5, direct wu 40, spiral.
Inputs main_example() {
  Inputs in;
  in.b = 250, in.d = 450, in.fc = 25, in.fy = 400, in.Es = 200000, in.Phi = 0.9, in.db = 16, in.L = 5;
  in.wu = 40;
  in.member_type = MemberType::spiral;
  in.load_method = LoadMethod::direct;
  return in;
}

Inputs dead_and_live(double wD, double wL) {
  Inputs in = main_example();
  in.load_method = LoadMethod::from_dead_and_live;
  // The direct load is set to 0, so a load in the result can come only from wD and wL.
  in.wu = 0, in.wD = wD, in.wL = wL;
  return in;
}

}  // namespace

TEST(BeamAsReq, MainExampleRows) {
  const Outcome<ResultSteps> steps = calculate(main_example(), Language::en);
  ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
  EXPECT_TRUE(steps->warnings.isEmpty());
  struct Row { const char *calculation, *value, *unit; };
  // The rows can be checked against each other: a = 0.85 * 73.44 = 62.43, and Mn = 138.89 equals
  // Mu / Φ = 125 / 0.90. The bar count is rounded up, from 4.12 to 5.
  const Row expected[] = {
      {"wu = 40.00", "40.00", "kN/m"},
      {"Mu = 40.00 * 5.00² / 8", "125.00", "kN.m"},
      {"β = 0.85", "0.85", ""},
      {"As_req = 0.85 * 250.00 * (25.00 / 400.00) * (450.00 - √(450.00² - (2 * 125.00) / (0.90 * 0.85 * 25.00 * "
       "250.00)))",
       "829.12", "mm²"},
      {"ρ = 829.12 / (250.00 * 450.00)", "7.37e-03", ""},
      {"ρ_max = 0.85 * 0.85 * (25.00 / 400.00) * (0.003 / (0.003 + 5.00e-03))", "1.69e-02", ""},
      {"C = 829.12 * 400.00 / (0.85 * 25.00 * 250.00 * 0.85)", "73.44", "mm"},
      {"a = 0.85 * 73.44", "62.43", "mm"},
      {"Mn = 829.12 * 400.00 * (450.00 - 31.21)", "138.89", "kN.m"},
      {"εy = 400.00 / 200000.00", "2.00e-03", ""},
      {"εty = 2.00e-03 + 0.003", "5.00e-03", ""},
      {"εs = (450.00 - 73.44) * 0.003 / 73.44", "1.54e-02", ""},
      {"Phi_new = 0.90", "0.90", ""},
      {"n_decimal = 829.12 / (π * 16.00² / 4)", "4.12", ""},
      {"n_rounded = 5", "5", ""},
  };
  // Names are taken from the text table rather than written out, so this test fixes their order
  // and not their wording.
  const QStringList names = texts().list(Language::en, "param_names");
  ASSERT_EQ(steps->rows.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const ResultRow& r = steps->rows[i];
    SCOPED_TRACE(names.value(static_cast<int>(i)).toStdString());
    EXPECT_EQ(r.parameter, names.value(static_cast<int>(i)));
    EXPECT_EQ(r.calculation, QString::fromUtf8(expected[i].calculation));
    EXPECT_EQ(r.value, expected[i].value);
    EXPECT_EQ(r.unit, QString::fromUtf8(expected[i].unit));
  }
  EXPECT_EQ(steps->rows[3].formula,
            QString::fromUtf8("As_req = 0.85 * b * (fc / fy) * (d - √(d² - (2 * Mu) / (Φ * 0.85 * fc * b)))"));
  EXPECT_EQ(steps->rows[12].formula, QString::fromUtf8("Phi_new based on εs"));
}

TEST(BeamAsReq, LoadMethodsAndWorkedCases) {
  struct Case { const char* name; Inputs in; const char *wu, *As_req, *Mn, *n_rounded; };
  Inputs other = main_example();
  // The strain 1.54e-02 is well above εty 5.00e-03, and there both member types end with the same
  // factor 0.90.
  other.member_type = MemberType::other;
  // The load is the larger of 1.4 wD and 1.2 wD + 1.6 wL. For 20 and 10 that is max(28, 40) = 40,
  // and for 20 and 1 it is max(28, 25.6) = 28. The two meet at wL = wD / 8: for 16 and 2 both give
  // 22.4.
  const Case cases[] = {
      {"direct wu 40", main_example(), "40.00", "829.12", "138.89", "5"},
      {"wD 20, wL 10: max(28, 40)", dead_and_live(20, 10), "40.00", "829.12", "138.89", "5"},
      {"wL = wD / 8: both combinations 22.4", dead_and_live(16, 2), "22.40", "448.96", "77.78", "3"},
      {"wL below wD / 8: 1.4 wD governs", dead_and_live(20, 1), "28.00", "567.02", "97.22", "3"},
      {"wD 0: 1.6 wL", dead_and_live(0, 25), "40.00", "829.12", "138.89", "5"},
      {"other member, same rows", other, "40.00", "829.12", "138.89", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome<ResultSteps> steps = calculate(c.in, Language::en);
    ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
    ASSERT_EQ(steps->rows.size(), 15u);
    EXPECT_EQ(steps->rows[0].value, c.wu);
    EXPECT_EQ(steps->rows[3].value, c.As_req);
    EXPECT_EQ(steps->rows[8].value, c.Mn);
    EXPECT_EQ(steps->rows[14].value, c.n_rounded);
    EXPECT_EQ(steps->rows[12].value, "0.90");
  }
}

TEST(BeamAsReq, StoppingWarningFailuresAndMismatch) {
  Inputs heavy = main_example();
  heavy.wu = 100;  // ρ 2.15e-02 reaches ρ_max 1.69e-02
  const Outcome<ResultSteps> stopped = calculate(heavy, Language::fa);
  // Too much steel isn't reported as a failure: the outcome is ok, but it is marked as stopped and
  // holds the warning instead of rows.
  ASSERT_TRUE(stopped.ok());
  EXPECT_TRUE(stopped->stopped);
  EXPECT_TRUE(stopped->rows.empty());
  EXPECT_EQ(stopped->warnings, QStringList{QString::fromUtf8("هشدار: ρ >= ρ_max! تجدید نظر کنید.")});
  // The numeric function still returns its values in this case, so the ratio that led to the stop
  // can be read.
  EXPECT_EQ(sci(calculate_as_req(heavy)->rho), "2.15e-02");

  Inputs too_heavy = main_example();
  // Mu is 484.375, so the term under the root is 202500 - 968.75e6 / 4781.25, about -114. That
  // lies just past the largest load with a real root.
  too_heavy.wu = 155;
  EXPECT_EQ(calculate(too_heavy, Language::en).message(), "Negative under sqrt, invalid inputs");

  // No load: no steel, no neutral axis, and the strain divides by zero.
  const Outcome<ResultSteps> unloaded = calculate(dead_and_live(0, 0), Language::en);
  ASSERT_FALSE(unloaded.ok());
  EXPECT_EQ(unloaded.message(), "float division by zero");

  Inputs low_phi = main_example();
  // The strain gives 0.90, which differs from the typed 0.85. This warning leaves all the rows in
  // place, unlike the one above, and the steel area still uses the typed factor, hence 882.09
  // instead of 829.12.
  low_phi.Phi = 0.85;
  const Outcome<ResultSteps> mismatch = calculate(low_phi, Language::en);
  ASSERT_TRUE(mismatch.ok());
  EXPECT_FALSE(mismatch->stopped);
  EXPECT_EQ(mismatch->warnings, QStringList{QString::fromUtf8("Warning: New Φ differs from input Φ! Revise.")});
  EXPECT_EQ(mismatch->rows.size(), 15u);
  EXPECT_EQ(mismatch->rows[12].value, "0.90");
  EXPECT_EQ(mismatch->rows[3].value, "882.09");
}

TEST(BeamAsReq, ZeroRadicandIsAcceptedAndReachesRhoMax) {
  // Φ·0.85·fc·b = 1700 and 2·Mu·1e6 = 1.7e7: the radicand d² − 10000 is exactly 0.
  Inputs in = main_example();
  in.b = 100, in.d = 100, in.fc = 20, in.Phi = 1, in.L = 1, in.wu = 68;
  // Makes sure that the chosen numbers give exactly 0 in floating point. A tiny remainder of
  // either sign would test another case.
  ASSERT_EQ(in.d * in.d - 2.0 * (in.wu * in.L * in.L / 8.0) * 1e6 / (in.Phi * 0.85 * in.fc * in.b), 0.0);
  const Outcome<Results> r = calculate_as_req(in);
  ASSERT_TRUE(r.ok());
  // With a root of 0 the bracket is d itself, so the area is 0.85 * 100 * 100 * 20 / 400 = 425 and
  // ρ = 425 / 10000 = 0.0425.
  EXPECT_DOUBLE_EQ(r->As_req, 0.85 * 100 * 100 * 20 / 400.0);
  EXPECT_TRUE(r->rho_exceeded);
  EXPECT_TRUE(calculate(in, Language::en)->stopped);
}

TEST(BeamAsReq, ExtremeInputsFailInsteadOfShowingInfOrNan) {
  const double big = 1e300, tiny = 1e-300;
  Inputs thin_bar = main_example();
  thin_bar.db = tiny;  // π db² / 4 underflows to 0: no bar count, not an infinite one
  EXPECT_EQ(calculate_as_req(thin_bar).message(), "float division by zero");
  std::vector<Inputs> cases;
  // Starts from a fresh copy of the main example for each case, so changes don't add up from one
  // case to the next.
  auto with = [&](auto set) { Inputs in = main_example(); set(in); cases.push_back(in); };
  with([&](Inputs& in) { in.b = big; });
  with([&](Inputs& in) { in.d = big; });
  with([&](Inputs& in) { in.fc = big; });
  with([&](Inputs& in) { in.fy = big; });
  with([&](Inputs& in) { in.Es = tiny; });
  with([&](Inputs& in) { in.Phi = tiny; });
  with([&](Inputs& in) { in.db = tiny; });
  with([&](Inputs& in) { in.L = big; });
  with([&](Inputs& in) { in.wu = tiny; });
  // Replaces the whole input, because large dead and live loads also need the other load method.
  with([&](Inputs& in) { in = dead_and_live(big, big); });
  with([&](Inputs& in) { in.fy = tiny; });
  for (const Inputs& in : cases) {
    const Outcome<ResultSteps> steps = calculate(in, Language::en);
    // The test doesn't prescribe which cases fail. A failure needs a message, and a success must
    // show neither inf nor nan.
    if (!steps.ok()) {
      EXPECT_FALSE(steps.message().isEmpty());
      continue;
    }
    for (const ResultRow& r : steps->rows)
      EXPECT_FALSE(corvalen::testing::row_shows_inf_or_nan(r)) << r.calculation.toStdString();
  }
}

TEST(BeamAsReq, TextsHaveTheSameKeysInBothLanguages) { EXPECT_TRUE(texts().unmatched_keys().isEmpty()); }

// A d whose square is subnormal (3.4049e-161 mm, admitted by the gate) loses the digits that keep
// √R at or below d: with the loads the gate admits (none among them, 0 kN/m dead and live) the
// steel came out negative, with a count and a moment below zero, as a result. A root above d and
// a negative area are failures.
TEST(BeamAsReq, ASubnormalSquareOfDIsAFailureNeverANegativeArea) {
  Inputs as_typed = main_example();
  // The square, about 1.1593e-321, is 234.65 steps of the smallest double 4.94e-324 and rounds up
  // to 235. Its root is then about 0.07 % larger than d, so with no load d - √R turns negative.
  as_typed.d = 3.4049e-161;
  Inputs unloaded = dead_and_live(0, 0);
  unloaded.d = 3.4049e-161;
  Inputs vanishing_load = main_example();
  vanishing_load.d = 3.4049e-161;
  vanishing_load.wu = 5e-324;  // Mu underflows to 0
  for (const Inputs& in : {as_typed, unloaded, vanishing_load}) {
    const Outcome<Results> r = calculate_as_req(in);
    // The values are read only if the assertion fails, that is, when r does hold a result.
    ASSERT_FALSE(r.ok()) << "As_req = " << r->As_req << ", n = " << r->n_rounded;
    EXPECT_FALSE(r.message().isEmpty());
  }
  // The message is fixed only for the unloaded case, where the root above d is the cause. The
  // other two need just some message.
  EXPECT_EQ(calculate_as_req(unloaded).message(), "math range error");
}
