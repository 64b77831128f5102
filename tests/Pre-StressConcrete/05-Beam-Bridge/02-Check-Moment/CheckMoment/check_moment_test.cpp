/*
 * Pins the moment capacity calculation to fixed digits, notes and failure messages. The tests that
 * run it start from default_inputs(), usually change a few fields through with(), and call
 * calculate(). They then read either the payload, which holds unrounded numbers, or steps.rows,
 * which holds the formatted texts and is indexed by Row. A result is read only after ok() has
 * held, and failures are compared by message(). strength_reduction(), format_val() and the two
 * language tables are also checked directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "Pre-StressConcrete/extreme_inputs.h"
#include "base/math_guard.h"
#include "base/result_rows.h"
#include "base/texts_literals.h"
#include "support/qt_printers.h"

using namespace corvalen;
using corvalen::texts_literals::u;
using namespace corvalen::CheckMoment;
using check_moment_testing::default_inputs;

namespace {

// Flattens a row into its six texts in table order: name, formula, calculation, value, unit, note.
// The name is looked up in param_names for the given language, so pass the language the row was
// calculated in, or the cells will mix two languages.
QStringList cells(const ResultRow& row, Language language) {
  return row_cells(row, texts().list(language, "param_names"), 6);
}

// The change is a plain function pointer, so only lambdas without captures convert to it. A test
// whose new value comes from a loop variable has to copy default_inputs() and set the fields
// itself, as GammaByStrandYieldRatio does.
Inputs with(void (*change)(Inputs&)) {
  Inputs in = default_inputs();
  change(in);
  return in;
}

}  // namespace

// ρ'p and ω's are mended: the compression steel's ratio is taken over b·ds, the depth of the
// tension steel, as the code has it; over b·d's they would read 0.010 and 0.120. Control1 stays
// below 0.17 either way, so every other row keeps the printed digits.
TEST(CheckMoment, DefaultExampleAllRows) {
  // With the defaults the Control1 formula gives 0.0599 + 750/700·(0.0299 − 0.0096) = 0.082, so
  // the floor of 0.17 is used. Then fps = 1860·(1 − 0.4/0.8·0.17) = 1701.9.
  const auto out = calculate(default_inputs(), Language::en);
  ASSERT_TRUE(out.ok()) << out.message().toStdString();
  // The steel tension is 789.6·1701.9 + 1963.495·400 = 2,129,218 N. Over 0.85·35·1000 it gives a =
  // 71.570, and a / 0.8 gives c = 89.463. The force-weighted depth is 718.443, so Mn =
  // 2,129,218·(718.443 − 71.570/2) = 1453.528 kN.m, and 0.9 of that is ΦMn.
  const std::vector<QStringList> expected = {
      {"Asp (Total Strand Area)", "n_Strand * Asp_i", "8.0*98.7", "789.600", u("mm²"), ""},
      {"As (Total Tension Rebar Area)", "nb * ...", "4.0*...", "1963.495", u("mm²"), ""},
      {"A's (Total Comp. Rebar Area)", "n'b * ...", "2.0*...", "628.319", u("mm²"), ""},
      {"Ln/H (Span/Depth Ratio)", "Ln / H", "-", "-", "-", ""},
      {u("γp (ACI) / K (AASHTO)"), "Based on fpy/fpu", "-", "0.400", "-", "Gamma (ACI)"},
      {u("ρp (Strand Ratio)"), "Asp/(b*dp)", "-", "0.001", "-", ""},
      {u("ρ'p (Comp. Rebar Ratio)"), "A's/(b*ds)", "-", "8.3776e-04", "-", ""},  // mended
      {u("ωs (Tension Rebar Index)"), "(As*fy)/(b*ds*fc)", "-", "0.030", "-", ""},
      {u("ω's (Comp. Rebar Index)"), u("(ρ'p*fy)/fc"), "-", "0.010", "-", ""},  // mended
      {"Control1 (Compression/Tension Control)", "Max[Formula, 0.17]", "-", "0.170", "-",
       "Control1 < 0.17. Used 0.17."},
      {"fps (Stress in Prestress Steel)", "ACI Formula", "-", "1701.900", "MPa", ""},
      {u("β1 (Stress Block Factor)"), "Based on fc", "-", "0.800", "-", ""},
      {"a (Rect Stress Block Depth)", "Rect Formula", "-", "71.570", "mm", "Calc as Rect first"},
      {"a_T (T-Beam Stress Block Depth)", "T-Beam Formula", "-", "-", "mm", "Only if a > Hf"},
      {"de (Equivalent Depth)", "Weighted Depth", "-", "718.443", "mm", ""},
      {"c / C_AASHTO (Neutral Axis)", u("a / β1"), "-", "89.463", "mm", ""},
      {"C/de (Control Ratio)", "c / de", "-", "0.125", "-", ""},
      {"Section Status", "Limit Check", "-", "Tension Controlled", "-", "Rectangular Behavior (a <= Hf)"},
      {u("Φ (Reduction Factor)"), "Interpolation", "-", "0.900", "-", ""},
      {"Mn (Nominal Moment)", "Rect Eq", "-", "1453.528", "kN.m", ""},
      {u("ΦMn (Ultimate Moment)"), u("Φ * Mn"), "-", "1308.175", "kN.m", ""},
  };
  // Asserted rather than expected, because the loop below indexes both lists and must not run past
  // the shorter one.
  ASSERT_EQ(out->steps.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(cells(out->steps.rows[i], Language::en), expected[i]) << "row " << i + 1;
}

// The compression steel's ratio depends on ds, not on d's: moving the compression bars changes
// neither ρ'p nor ω's.
TEST(CheckMoment, CompressionSteelRatioTakesTheTensionSteelDepth) {
  // Three runs that differ in one depth each: d's moves from 60 to 120 in the second, and ds from
  // 750 to 760 in the third.
  const auto near_top = calculate(default_inputs(), Language::en);
  const auto deeper = calculate(with([](Inputs& in) { in.ds_prime = 120; }), Language::en);
  const auto deeper_tension = calculate(with([](Inputs& in) { in.ds = 760; }), Language::en);
  ASSERT_TRUE(near_top.ok() && deeper.ok() && deeper_tension.ok());
  // 628.3185 mm² is two 20 mm bars, 2·π·20²/4, so the ratio is 8.3776e-04. The payload is compared
  // because the row text is rounded and could hide a small change.
  EXPECT_DOUBLE_EQ(near_top->payload.rho_prime, 628.31853071795865 / (1000.0 * 750.0));
  EXPECT_DOUBLE_EQ(deeper->payload.rho_prime, near_top->payload.rho_prime);
  EXPECT_DOUBLE_EQ(deeper->payload.omega_prime, near_top->payload.omega_prime);
  // Guards against a ratio that ignores both depths: with ds 760 it must fall, from 8.378e-04 to
  // 8.267e-04.
  EXPECT_LT(deeper_tension->payload.rho_prime, near_top->payload.rho_prime);
  // With Control1 above 0.17 the mend reaches fps: b 300 lifts ρp fpu/f'c to 0.2.
  const auto narrow = calculate(with([](Inputs& in) { in.b = 300; }), Language::en);
  ASSERT_TRUE(narrow.ok());
  // By hand, 0.1998 + 750/700·(0.0997 − 0.0319) = 0.272. Being above the floor, the formula's own
  // value is kept and the note about using 0.17 must be gone.
  EXPECT_GT(narrow->payload.control1, 0.17);
  // A row without a note still holds one empty text, not an empty list, so the comparison is with
  // a list of one.
  EXPECT_EQ(narrow->steps.rows[control1_row].extra, QStringList{""});
  const double rho_p = 789.6 / (300.0 * 700.0);
  const double omega_s = 1963.4954084936207 * 400.0 / (300.0 * 750.0 * 35.0);
  const double omega_prime = 628.31853071795865 / (300.0 * 750.0) * 400.0 / 35.0;
  // The 750/700 factor is ds/dp. It multiplies only the difference of the two rebar indices, not
  // the strand term.
  EXPECT_NEAR(narrow->payload.control1, rho_p * 1860.0 / 35.0 + 750.0 / 700.0 * (omega_s - omega_prime), 1e-12);
}

// The printed worked examples: every value shown for them.
TEST(CheckMoment, WorkedExamples) {
  // Each map names just the rows that matter to its case, so a row left out is not checked there.
  // The maps are keyed by Row, which also indexes steps.rows directly.
  struct Case {
    const char* name;
    Inputs in;
    std::map<Row, const char*> values;
    std::map<Row, QString> notes;
    std::map<Row, const char*> formulas;
  };
  // The unbonded fps is 1100 + 70 + 35/(100·0.001128) = 1480.284, which needs neither gamma nor
  // Control1, so both rows show a dash. The AASHTO K is 2·(1.04 − 1670/1860) = 0.284. In the T
  // case the rectangular depth of 119.284 exceeds the flange of 100, so c comes from the T depth
  // instead: 110.408/0.8 = 138.010.
  const Case cases[] = {
      {"unbonded, Ln 10000",
       with([](Inputs& in) { in.tendon = Tendon::unbonded; }),
       {{Ln_H_row, "12.500"}, {gamma_K_row, "-"}, {control1_row, "-"}, {fps_row, "1480.284"}, {a_rect_row, "65.688"},
        {c_row, "82.111"}, {Mn_row, "1343.046"}, {phi_Mn_row, "1208.741"}},
       {{fps_row, " Unbonded (Ln/H < 35)"}, {control1_row, ""}},
       {{fps_row, "Min(...)"}}},
      {"AASHTO LRFD, bonded, rectangular",
       with([](Inputs& in) { in.standard = Standard::aashto_lrfd; }),
       {{gamma_K_row, "0.284"}, {fps_row, "1747.630"}, {a_rect_row, "73.914"}, {c_row, "92.393"}, {de_row, "718.136"},
        {Mn_row, "1474.975"}, {phi_Mn_row, "1327.477"}},
       {{gamma_K_row, "K Factor (AASHTO)"}, {fps_row, "Using AASHTO LRFD"}},
       {{gamma_K_row, "2*(1.04-fpy/fpu)"}, {fps_row, "AASHTO Formula"}}},
      {"ACI 318, bonded, T b 600 bw 300 Hf 100",
       with([](Inputs& in) {
         in.section = SectionShape::tee;
         in.b = 600;
         in.bw = 300;
         in.Hf = 100;
       }),
       {{a_rect_row, "119.284"}, {a_T_row, "110.408"}, {c_row, "138.010"}, {de_row, "718.443"},
        {status_row, "Tension Controlled"}, {Mn_row, "1416.826"}},
       {{status_row, "True T-Beam Behavior (a > Hf)"}, {Mn_row, "Calculated using T-Beam formulas"}},
       {{Mn_row, "T-Shape Eq"}}},
  };
  for (const Case& c : cases) {
    const auto out = calculate(c.in, Language::en);
    ASSERT_TRUE(out.ok()) << c.name;
    const auto& rows = out->steps.rows;
    for (const auto& [row, value] : c.values) EXPECT_EQ(rows[row].value, value) << c.name << ", row " << row + 1;
    // The unbonded note starts with a space because the same text also follows the AASHTO warning,
    // where the space separates the two sentences.
    for (const auto& [row, note] : c.notes) EXPECT_EQ(rows[row].extra, QStringList{note}) << c.name << ", row " << row + 1;
    for (const auto& [row, formula] : c.formulas) EXPECT_EQ(rows[row].formula, formula) << c.name << ", row " << row + 1;
  }
}

TEST(CheckMoment, OtherTendonAndStandardNotes) {
  // 40000/800 = 50 lies above the limit of 35, where the strand ratio term is divided by 300
  // instead of 100: 1100 + 70 + 35/(300·0.001128) = 1273.428.
  const auto long_span =
      calculate(with([](Inputs& in) { in.tendon = Tendon::unbonded; in.Ln = 40000; }), Language::en);
  ASSERT_TRUE(long_span.ok());
  EXPECT_EQ(long_span->steps.rows[Ln_H_row].value, "50.000");
  EXPECT_EQ(long_span->steps.rows[fps_row].value, "1273.428");
  EXPECT_EQ(long_span->steps.rows[fps_row].extra, QStringList{" Unbonded (Ln/H > 35)"});

  const Inputs aashto_unbonded = with([](Inputs& in) {
    in.standard = Standard::aashto_lrfd;
    in.tendon = Tendon::unbonded;
  });
  const auto aashto = calculate(aashto_unbonded, Language::en);
  const auto aci = calculate(with([](Inputs& in) { in.tendon = Tendon::unbonded; }), Language::en);
  ASSERT_TRUE(aashto.ok() && aci.ok());
  EXPECT_EQ(aashto->steps.rows[fps_row].extra,
            QStringList{"Warning: AASHTO Unbonded logic not specified. Using ACI. Unbonded (Ln/H < 35)"});
  // Equal design moments show that the fallback is complete: after the warning, the unbonded
  // AASHTO run gives the same capacity as the ACI run.
  EXPECT_EQ(aashto->steps.rows[phi_Mn_row].value, aci->steps.rows[phi_Mn_row].value);

  const auto persian = calculate(aashto_unbonded, Language::fa);
  ASSERT_TRUE(persian.ok());
  EXPECT_EQ(persian->steps.rows[fps_row].extra,
            QStringList{u("هشدار: روش AASHTO برای Unbonded انتخاب شد ولی فرمول خاصی ارائه نشد. از روش ACI استفاده شد. "
                          "Unbonded (Ln/H < 35)")});
  // Notes and the status value are translated during the calculation, whereas the parameter name
  // is only looked up when the row is turned into cells.
  EXPECT_EQ(persian->steps.rows[status_row].value, u("کشش کنترل (Tension Controlled)"));
  EXPECT_EQ(cells(persian->steps.rows[status_row], Language::fa)[0], u("وضعیت مقطع"));
}

// The default flange is 150 deep and the rectangular block only 71.570, so the block never reaches
// the web. The T shape must then change nothing: no T depth is shown and the moment equals the
// rectangle's.
TEST(CheckMoment, TSectionWithinTheFlangeIsRectangular) {
  const auto rect = calculate(default_inputs(), Language::en);
  const auto tee = calculate(with([](Inputs& in) { in.section = SectionShape::tee; }), Language::en);
  ASSERT_TRUE(rect.ok() && tee.ok());
  EXPECT_FALSE(tee->payload.true_T);
  EXPECT_EQ(tee->steps.rows[a_T_row].value, "-");
  EXPECT_EQ(tee->steps.rows[status_row].extra, QStringList{"Rectangular Behavior (a <= Hf)"});
  EXPECT_EQ(tee->steps.rows[Mn_row].value, rect->steps.rows[Mn_row].value);
}

// An fpu of 1000 makes fpy read as the ratio in thousandths. The ratios 0.90 and 0.85 sit exactly
// on their limits and already take the lower factors, so both comparisons include the limit. From
// 0.80 down to 0.70 the factor stays at 0.550.
TEST(CheckMoment, GammaByStrandYieldRatio) {
  const std::pair<double, const char*> cases[] = {{900, "0.280"}, {850, "0.400"}, {800, "0.550"}, {700, "0.550"}};
  for (const auto& [fpy, gamma] : cases) {
    Inputs in = default_inputs();
    in.fpu = 1000;
    in.fpy = fpy;
    const auto out = calculate(in, Language::en);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->steps.rows[gamma_K_row].value, gamma) << "fpy/fpu = " << fpy / 1000;
  }
}

// Covers both limits, the middle and a point beyond each end. Between 0.375 and 0.6 the factor
// falls linearly: at 0.4875, halfway, it is (0.9 + 0.65)/2 = 0.775. The limits themselves belong
// to tension and compression control, not to the transition.
TEST(CheckMoment, StrengthReductionByNeutralAxisRatio) {
  struct Case {
    double c_de, phi;
    Control control;
  };
  const Case cases[] = {{0.375, 0.9, Control::tension},        {0.6, 0.65, Control::compression},
                        {0.4875, 0.775, Control::transition},  {0.0, 0.9, Control::tension},
                        {1.2, 0.65, Control::compression}};
  for (const Case& c : cases) {
    const Reduction r = strength_reduction(c.c_de);
    EXPECT_NEAR(r.phi, c.phi, 1e-12) << c.c_de;
    EXPECT_EQ(r.control, c.control) << c.c_de;
  }
  for (Language language : {Language::en, Language::fa}) {
    // Forty 25 mm bars alone pull 19635·400 = 7.85 MN, which over 0.85·35·300 needs a block about
    // 880 mm deep. That puts c/de far above 0.6, so the run must report compression control, in
    // the words of either language.
    const auto heavy = calculate(with([](Inputs& in) { in.nb = 40; in.b = 300; }), language);
    ASSERT_TRUE(heavy.ok());
    EXPECT_EQ(heavy->payload.control, Control::compression);
    EXPECT_EQ(heavy->steps.rows[status_row].value,
              texts().text(language, "status_compression"));
  }
}

// Small non-zero values switch to scientific notation so that they don't print as zeros. 0.001 is
// still fixed with three decimals, and an exact zero stays 0.000.
TEST(CheckMoment, ValueTexts) {
  EXPECT_EQ(format_val(0.0005), "5.0000e-04");
  EXPECT_EQ(format_val(0.0), "0.000");
  EXPECT_EQ(format_val(0.001), "0.001");
  EXPECT_EQ(format_val(1453.5284), "1453.528");
}

// The three failing cases divide by a field on one path only: H 0 fails for unbonded tendons but
// passes for bonded ones, and dp 0 fails with AASHTO but passes with ACI. In the second loop the
// unary plus turns each lambda into a function pointer, giving the braced list the single element
// type it needs.
TEST(CheckMoment, DivisionsWithoutGuardsFail) {
  struct Case {
    const char* name;
    Inputs in;
  };
  const Case cases[] = {
      {"fpu 0", with([](Inputs& in) { in.fpu = 0; })},
      {"H 0 with unbonded tendons", with([](Inputs& in) { in.tendon = Tendon::unbonded; in.H = 0; })},
      {"dp 0 with AASHTO LRFD, bonded", with([](Inputs& in) { in.standard = Standard::aashto_lrfd; in.dp = 0; })},
  };
  for (const Case& c : cases) EXPECT_EQ(calculate(c.in, Language::en).message(), kDivisionByZero) << c.name;
  // Every other zero is absorbed by a guard.
  for (auto change : {+[](Inputs& in) { in.b = 0; }, +[](Inputs& in) { in.fc = 0; }, +[](Inputs& in) { in.dp = 0; },
                      +[](Inputs& in) { in.ds = 0; }, +[](Inputs& in) { in.H = 0; }}) {
    const auto out = calculate(with(change), Language::en);
    ASSERT_TRUE(out.ok());
    EXPECT_FALSE(shows_non_finite(out->steps.rows));
  }
}

// 1e308·1e10 overflows a double to infinity, while the NaN strength is not a number from the
// start. Both must end in the range message instead of rows showing inf or nan.
TEST(CheckMoment, NonFiniteResultsFail) {
  const auto huge = calculate(with([](Inputs& in) { in.n_Strand = 1e308; in.Asp_i = 1e10; }), Language::en);
  EXPECT_EQ(huge.message(), kMathRange);
  const auto nan = calculate(with([](Inputs& in) { in.fc = std::nan(""); }), Language::en);
  EXPECT_EQ(nan.message(), kMathRange);
}

// Both name lists need exactly one entry per Row, since cells() takes the parameter names from
// them.
TEST(CheckMoment, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), row_count);
  EXPECT_EQ(texts().list(Language::en, "param_names").size(), row_count);
}

// Runs the extremes of all 19 numeric fields under each of the eight combinations of standard,
// tendon and section, because each combination takes its own branches. A failed calculation is
// acceptable; a successful one may not show a non-finite number.
TEST(CheckMoment, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  for (Standard standard : {Standard::aci_318, Standard::aashto_lrfd})
    for (Tendon tendon : {Tendon::bonded, Tendon::unbonded})
      for (SectionShape section : {SectionShape::rectangular, SectionShape::tee}) {
        Inputs base = default_inputs();
        base.standard = standard;
        base.tendon = tendon;
        base.section = section;
        corvalen::prestressed_testing::for_each_extreme(
            base,
            {&Inputs::Ln, &Inputs::b, &Inputs::bw, &Inputs::Hf, &Inputs::H, &Inputs::n_Strand, &Inputs::Asp_i,
             &Inputs::dp, &Inputs::nb, &Inputs::db, &Inputs::ds, &Inputs::nb_prime, &Inputs::db_prime,
             &Inputs::ds_prime, &Inputs::fc, &Inputs::fy, &Inputs::fpe, &Inputs::fpu, &Inputs::fpy},
            [](const Inputs& in, const std::string& where) {
              const auto out = calculate(in, Language::en);
              if (out.ok()) {
          EXPECT_FALSE(shows_non_finite(out->steps.rows)) << where;
        }
            });
      }
}
