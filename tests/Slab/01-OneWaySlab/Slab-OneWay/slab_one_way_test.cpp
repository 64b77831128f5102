/*
 * Runs the one-way slab calculation on worked examples and compares the printed rows and the
 * payload with known results. The sample inputs come from the example header; run calls calculate
 * and unwraps its outcome, after which row and expect_values look rows up by their English
 * parameter names. Persian results are addressed by row position instead, so inserting or moving a
 * row shifts the indexes used here. Tests about refused, too deep or extreme input call calculate
 * directly, because there the outcome itself is what matters. The tests share no state, so they
 * can run in any order.
 */
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_example.h"
#include "base/number_text.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

namespace corvalen::SlabOneWay {
namespace {

using namespace slab_one_way_testing;

// Expected texts hold Φ, ², π and Persian letters, so the literals are decoded as UTF-8 before
// they are compared with a QString.
QString u(const char* s) { return QString::fromUtf8(s); }

// A refusal is recorded as a failure but does not end the test, since the ASSERT macros need a
// function that returns void. The result handed back then is empty, which is why tests that index
// rows check the row count first.
Calculated<Payload> run(const Inputs& in, Language language = Language::en) {
  Outcome<Calculated<Payload>> out = calculate(in, language);
  EXPECT_TRUE(out.ok()) << (out.ok() ? "" : out.message().toStdString());
  return out.ok() ? out.value() : Calculated<Payload>{};
}

// The first row of a parameter name, or nullptr.
const ResultRow* row(const Calculated<Payload>& r, const char* parameter) {
  // The pointer returned refers into r, so r must outlive it. Callers pass English results,
  // because the names are compared exactly and translated names differ.
  for (const ResultRow& row : r.steps.rows)
    if (row.parameter == u(parameter)) return &row;
  return nullptr;
}

// Values are compared as printed text, so the number of decimals counts too: "450" and "450.00"
// are different. A missing row ends this helper at once and leaves the later cells uncompared, but
// the calling test goes on.
void expect_values(const Calculated<Payload>& r, std::initializer_list<std::pair<const char*, const char*>> cells) {
  for (const auto& [parameter, value] : cells) {
    const ResultRow* found = row(r, parameter);
    ASSERT_NE(found, nullptr) << parameter;
    EXPECT_EQ(found->value, u(value)) << parameter;
  }
}

// The steel a final spacing places, mm²/m.
double placed(double db, long long spacing) { return M_PI * db * db / 4 / static_cast<double>(spacing) * 1000; }

// The load chain is 360 + 150 = 510 dead, then 1.2·510 + 1.6·200 = 932, which is 9.14 kN/m on a
// strip one metre wide. From that follow Mu = 9.14·3²/8 = 10.29, Vu = 9.14·3/2 = 13.71 and Mn =
// 10.29/0.9 = 11.43.
TEST(SlabOneWay, OneSpanWorkedExample) {
  const Calculated<Payload> r = run(one_span());
  ASSERT_EQ(r.steps.rows.size(), 28u);
  expect_values(r, {{"h_min", "145.71"},          {"Thickness Check", "Thickness is sufficient"},
                    {"Wsw", "360.00"},            {"Wd", "510.00"},
                    {"Wu", "932.00"},             {"Mu", "10.29"},
                    {"Vu", "13.71"},              {"Mn", "11.43"},
                    {"β", "0.85"},                {"As", "270.00"},
                    {"As_min", "270.00"},         {"As_max", "2032.03"},
                    {"As Check", "As is appropriate"}, {"S_max", "450"},
                    {"λs", "1.00"},               {"Vc", "102.00"},
                    {"Shear Check", "Shear is sufficient, no shear reinforcement needed"},
                    {"Ash_min", "270.00"},        {"S_Thermal", "372.34"},
                    {"S_ThMax", "450"},           {"Final S_Thermal", "350"},
                    {"Temperature Reinforcement", "Φ 8.0 @ 350"}});
  // Bending alone needs 242.72 mm²/m, less than the minimum of 270, so the As row shows 270. The
  // payload keeps the value from before that minimum is applied.
  EXPECT_EQ(fixed(r.payload.design.sections[0].as_calc, 2), "242.72");
  EXPECT_EQ(row(r, "h_min")->calculation, u("h_min = 0.97 * 3000.0 / coeff = 145.71"));
  EXPECT_EQ(row(r, "Thickness Check")->calculation, u("150.0 >= 145.71? Thickness is sufficient"));
  EXPECT_EQ(row(r, "Wsw")->calculation, u("Wsw = 2400.0 * 150.0 / 1000 = 360.00"));
  EXPECT_EQ(row(r, "Wu")->calculation, u("Wu = 1.2*510.00 + 1.6*200.0 = 932.00"));
  EXPECT_EQ(row(r, "Mu")->calculation, u("Mu = 9.14 * 3.00² / 8 = 10.29"));
  EXPECT_EQ(row(r, "As_min")->calculation, u("As_min = 0.0018 * 1000 * 150.0 = 270.00"));
  // The minimum governs here, so As equals As_min, and the check must accept equality at its lower
  // bound.
  EXPECT_EQ(row(r, "As Check")->calculation, u("270.00 <= 270.00 <= 2032.03? As is appropriate"));
  EXPECT_EQ(row(r, "Vc")->calculation, u("Vc_N = [0.17*1.000*sqrt(25.0) + 0/(6*150000)] * 1000 * 120.0 = 102000 N"));
  EXPECT_EQ(row(r, "Vc_max")->calculation, u("Vc_max_N = 0.42*sqrt(25.0) * 1000 * 120.0 = 252000 N"));
  EXPECT_EQ(row(r, "Shear Check")->calculation,
            u("13.71 kN/m <= 0.75 * 102.00 kN/m? Shear is sufficient, no shear reinforcement needed"));
  // The temperature steel is split over two faces, 270/2 = 135 mm²/m each. One 8 mm bar has 50.27
  // mm², giving 372.34 mm, which rounds down to the final 350.
  EXPECT_EQ(row(r, "S_Thermal")->calculation, u("S_Thermal = (π * 8.0²/4) / (135.00) * 1000 = 372.34"));
  EXPECT_EQ(row(r, "As")->unit, u("mm²/m"));
  EXPECT_EQ(row(r, "Thickness Check")->unit, QString());
  for (const ResultRow& each : r.steps.rows) EXPECT_FALSE(testing::row_shows_inf_or_nan(each)) << each.parameter.toStdString();
}

// The required 290.89 mm is no longer raised to 350 (224 mm²/m placed for 270 required): it is
// rounded down to 275, which places 285.6 mm²/m.
TEST(SlabOneWay, OneSpanMendedSpacingPlacesTheRequiredSteel) {
  const Calculated<Payload> r = run(one_span());
  expect_values(r, {{"S_bar", "290.89"}, {"S_min", "100"}, {"Final S_bar", "275"}, {"Main Reinforcement", "Φ 10.0 @ 275"}});
  EXPECT_EQ(row(r, "S_bar")->calculation, u("S_bar = (π * 10.0²/4) / 270.00 * 1000 = 290.89"));
  EXPECT_EQ(row(r, "Final S_bar")->calculation, u("Floor(290.89) to 25 = 275.00"));
  EXPECT_GE(placed(10, r.payload.design.sections[0].s_final), 270.0);
  // The payload carries the rounded spacing, not the required 290.89, so the drawing and the table
  // agree.
  EXPECT_EQ(r.payload.slab.s_bar_final, 275.0);
  EXPECT_EQ(r.payload.slab.main_reinf, u("Φ 10.0 @ 275"));
}

// The factored load is 1.2·510 + 1.6·500 = 1412, or 13.85 kN/m. The shear is 1.15·13.85·4/2 =
// 31.86, falling to 30.20 at d = 0.12 m. Each of the three sections gets its own steel and
// spacing: at the internal support, a 12 mm bar of 113.1 mm² over 598.08 mm²/m gives 189.10,
// rounded down to 175.
TEST(SlabOneWay, TwoSpansWorkedExampleWithMendedSpacings) {
  const Calculated<Payload> r = run(two_spans());
  ASSERT_EQ(r.steps.rows.size(), 49u);
  expect_values(r, {{"Vu (Interior Face of External Support)", "31.86"},
                    {"Vu_d (at distance d from External Support)", "30.20"},
                    {"As_Negative_External", "270.00"},
                    {"S_bar_Negative_External", "418.88"},
                    {"Final S_bar_Negative_External", "400"},
                    {"As_Positive_Mid", "377.63"},
                    // mended: 299.49 was raised to 350
                    {"S_bar_Positive_Mid", "299.49"},
                    {"Final S_bar_Positive_Mid", "275"},
                    {"As_Negative_Internal", "598.08"},
                    // mended: 189.10 was raised to 350, placing 323 mm²/m for 598 required
                    {"S_bar_Negative_Internal", "189.10"},
                    {"Final S_bar_Negative_Internal", "175"},
                    {"Main Reinf_Negative_Internal", "Φ 12.0 @ 175"},
                    {"Shear Check (based on Vu_d)", "Shear is sufficient, no shear reinforcement needed"}});
  const Design& d = r.payload.design;
  // Rounding a spacing down can only add steel, so every section must place at least what it
  // requires; at the internal support 175 mm places about 646 mm²/m for 598.08.
  for (const SectionDesign& s : d.sections) EXPECT_GE(placed(12, s.s_final), s.as) << s.s_final;
  // The single spacing in the payload is the closest of the three, 400, 275 and 175.
  EXPECT_EQ(r.payload.slab.s_bar_final, 175.0);  // mended: 350
  EXPECT_EQ(fixed(r.payload.shear.vu, 2), "31.86");
  EXPECT_EQ(r.payload.slab.main_reinf, u("External Neg: Φ 12.0 @ 400, Mid Pos: Φ 12.0 @ 275, Internal Neg: Φ 12.0 @ 175"));
  // The support moment is negative, and its absolute value goes into the row: 13.85·16/24 = 9.23.
  EXPECT_EQ(row(r, "Mu_Negative_External (Left Support)")->calculation,
            u("Mu_neg_ext = | -13.85 * 4.00² / 24 | = 9.23"));
  EXPECT_EQ(row(r, "Vu_d (at distance d from External Support)")->calculation, u("Vu_d = 31.86 - 13.85 * 0.120 = 30.20"));
  // The mid-span shear comes from the factored live load alone, 1.6·500 = 800, without the dead
  // load.
  EXPECT_EQ(row(r, "Vu_Midspan")->calculation, u("Vu_mid = 1.6 * 500.0 * 0.0098 * 4.00 / 8 = 3.92"));
  EXPECT_EQ(row(r, "As Check_Negative_Internal")->formula, u("As_min <= As_neg_int <= As_max"));
  EXPECT_EQ(row(r, "S_bar_Negative_External")->calculation,
            u("S_bar_neg_ext = (π * 12.0²/4) / 270.00 * 1000 = 418.88"));
  EXPECT_EQ(row(r, "Main Reinf_Negative_External")->formula, u("Φ db @ S_bar_final_neg_ext"));
  // The ratio uses the largest steel area of the three sections: 598.08 / (1000·120) = 0.004984.
  EXPECT_EQ(row(r, "ρw (Max)")->calculation, u("ρw_max = max(As) / (1000 * 120.0) = 0.004984"));
}

// The moment is 12.44·6²/8 = 55.98 kNm, more than a section with d = 60 can carry, so the steel
// equation has no real root and As is reported as infinite. Dividing the bar area by it gives a
// spacing of 0, and the reinforcement text becomes N/A. The temperature steel does not depend on
// the moment and still gets its spacing, capped at 3h = 300.
TEST(SlabOneWay, ThinSlabHasNoRootAndShowsInfinityOnlyThere) {
  const Calculated<Payload> r = run(thin_slab());
  // S_min is the practical minimum 100 (it read min(3h, 350) = 300.00).
  expect_values(r, {{"As", "inf"},
                    {"As Check", "Mu > Mn_max, Increase h"},
                    {"S_bar", "0.00"},
                    {"Final S_bar", "0"},
                    {"Main Reinforcement", "N/A"},
                    {"ρw", "inf"},
                    {"S_min", "100"},
                    {"S_max", "300.00"},
                    {"S_ThMax", "300.00"},
                    {"S_Thermal", "300.00"},
                    {"Final S_Thermal", "300"}});
  for (const ResultRow& each : r.steps.rows) {
    // Infinity may appear only in the rows that print As or a value derived from it directly; one
    // in any other row means it has spread.
    const bool no_root_row = each.parameter == u("As") || each.parameter == u("As Check") ||
                             each.parameter == u("S_bar") || each.parameter == u("ρw");
    if (!no_root_row) {
      EXPECT_FALSE(testing::row_shows_inf_or_nan(each)) << each.parameter.toStdString();
    }
  }
  // A spacing of 0 in the payload stands for no bars, so code that divides by the spacing must
  // test for it first.
  EXPECT_EQ(r.payload.slab.s_bar_final, 0.0);
}

TEST(SlabOneWay, SpacingBelowThePracticalMinimumAsksForALargerBar) {
  // The request for a larger bar depends on why the spacing is small. It appears when the required
  // steel forces the bars closer than S_min = 100, not when the 3h cap does, since a thicker bar
  // would not change the cap.
  struct Case {
    const char* name;
    Inputs in;
    const char* main_bars;
    const char* main_final;
    const char* temperature_bars;
  };
  Inputs heavy = one_span();
  heavy.ln = 4000;
  heavy.wl = 1000;
  heavy.db = 8;  // 1099 mm²/m needs Φ8 every 45.7 mm
  Inputs thin_bars = one_span();
  thin_bars.h = 300;
  thin_bars.d = 250;
  thin_bars.db = 16;
  // The minimum steel is 0.0018·1000·300 = 540 mm²/m, hence 270 per face, while one 4 mm bar has
  // only 12.57 mm².
  thin_bars.ds = 4;  // 270 mm² per face needs Φ4 every 46.5 mm
  Inputs very_thin = one_span();
  very_thin.h = 30;
  very_thin.d = 20;
  very_thin.ln = 500;
  very_thin.db = 6;
  very_thin.ds = 6;
  very_thin.cc = 5;  // 3h = 90 caps both spacings below 100: the bar is not what limits them
  // The final spacing is still reported when the text asks for a larger bar: 45.7 rounds down to
  // 25. In the last case 3h = 90 rounds down to 75 and the ordinary bar text stays.
  const Case cases[] = {
      {"main bars required every 45.7 mm", heavy, "Larger bar needed (spacing < S_min)", "25", "Φ 8.0 @ 350"},
      {"temperature bars required every 46.5 mm", thin_bars, "Φ 16.0 @ 350", "350", "Larger bar needed (spacing < S_min)"},
      {"spacings capped by 3h below 100", very_thin, "Φ 6.0 @ 75", "75", "Φ 6.0 @ 75"},
  };
  for (const Case& c : cases) {
    const Calculated<Payload> r = run(c.in);
    expect_values(r, {{"Main Reinforcement", c.main_bars}, {"Final S_bar", c.main_final},
                      {"Temperature Reinforcement", c.temperature_bars}});
  }
  const Calculated<Payload> fa = run(heavy, Language::fa);
  // Row 17 is the main reinforcement row, reached by position because its name is translated.
  EXPECT_EQ(fa.steps.rows[17].value, u("میلگرد با قطر بزرگ\u200cتر لازم است (فاصله < S_min)"));
}

// The factor works out as 0.4 + fy/700: 0.97 for fy 400 and exactly 1 for 420, which leaves h_min
// = 3000/20 = 150.
TEST(SlabOneWay, SteelFactorOfFy420ReadsOne) {
  Inputs in = one_span();
  in.fy = 420;
  EXPECT_EQ(run(in).steps.rows[0].calculation, u("h_min = 1.00 * 3000.0 / coeff = 150.00"));
}

TEST(SlabOneWay, RowsFollowTheLanguage) {
  const Calculated<Payload> fa = run(two_spans(), Language::fa);
  ASSERT_EQ(fa.steps.rows.size(), 49u);
  EXPECT_EQ(fa.steps.rows[1].parameter, u("کنترل ضخامت"));
  // A slab that is too thin only changes the text of this row; the calculation goes on and still
  // yields all 49 rows.
  EXPECT_EQ(fa.steps.rows[1].value, u("ضخامت کافی نیست، افزایش دهید"));
  EXPECT_EQ(fa.steps.rows[5].parameter, u("Mu_منفی_خارجی (تکیه\u200cگاه چپ)"));
  EXPECT_EQ(fa.steps.rows[15].parameter, u("کنترل As_منفی_خارجی"));
  EXPECT_EQ(fa.steps.rows[38].parameter, u("آرماتور اصلی_منفی_داخلی"));
  EXPECT_EQ(fa.steps.rows[43].parameter, u("کنترل برش (بر اساس Vu_d)"));
  EXPECT_EQ(fa.steps.rows[48].parameter, u("آرماتور حرارتی"));
  const Calculated<Payload> en = run(two_spans(), Language::en);
  for (std::size_t i = 0; i < en.steps.rows.size(); ++i) {
    // Formulas are the same in both languages while names and verdicts are translated, so rows are
    // paired by position.
    EXPECT_EQ(fa.steps.rows[i].formula, en.steps.rows[i].formula) << i;
    EXPECT_FALSE(en.steps.rows[i].parameter.isEmpty()) << i;
  }
}

// One field at a time is spoiled in otherwise valid input, so each of the twelve numbers must be
// checked by itself.
TEST(SlabOneWay, InputsThatAreNotPositiveFiniteNumbersAreRefused) {
  double Inputs::*const fields[] = {&Inputs::h,      &Inputs::fy, &Inputs::ln, &Inputs::fc, &Inputs::rho_c, &Inputs::wsus_d,
                                    &Inputs::wl,     &Inputs::d,  &Inputs::db, &Inputs::ds, &Inputs::cc,    &Inputs::es};
  // NaN and infinity need their own cases: a NaN makes every ordered comparison false, so it slips
  // past a test for x <= 0, and infinity counts as greater than zero.
  const double bad[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  for (double Inputs::*field : fields) {
    for (double value : bad) {
      Inputs in = one_span();
      in.*field = value;
      const Outcome<Calculated<Payload>> out = calculate(in, Language::en);
      ASSERT_FALSE(out.ok()) << value;
      EXPECT_EQ(out.message(), u("Inputs must be positive numbers!"));
    }
  }
  Inputs in = one_span();
  in.wl = 0;
  EXPECT_EQ(calculate(in, Language::fa).message(), u("ورودی\u200cها باید اعداد مثبت باشند!"));
}

// Over two spans the shear is read at d from the interior support; a d beyond mid-span has no such
// section, and its negative shear must not read as sufficient. One span checks at the support.
TEST(SlabOneWay, TwoSpansRefuseADepthBeyondMidSpan) {
  // With Ln = 4000 the shear at d is (1.15·2 − 2.4)·wu = −0.1·wu. At d = 2000 it is still 0.3·wu,
  // so the limit itself is accepted.
  Inputs in = two_spans();
  in.h = 2600;
  in.d = 2400;  // 0.6 Ln: the shear at d would be 1.15·wu·Ln/2 − wu·d < 0
  const Outcome<Calculated<Payload>> en = calculate(in, Language::en);
  ASSERT_FALSE(en.ok());
  EXPECT_EQ(en.message(), u("The effective depth d must not exceed half the span (Ln/2)"));
  EXPECT_EQ(calculate(in, Language::fa).message(), u("عمق موثر d نباید از نصف دهانه (Ln/2) بیشتر باشد"));
  in.d = 2000;  // exactly mid-span still has its section
  EXPECT_TRUE(calculate(in, Language::en).ok());
  // Here d = 1800 exceeds half of the 3000 span and is still accepted, so the limit must stay tied
  // to the two-span case.
  Inputs single = one_span();
  single.h = 2000;
  single.d = 1800;
  EXPECT_TRUE(calculate(single, Language::en).ok());
}

// The values run from the smallest positive double to nearly the largest, so products and squares
// underflow to 0 or overflow to infinity. Either outcome is allowed, a refusal or a result, but no
// printed value or calculation may contain nan. Infinity is not searched for, since a section
// without a root prints it.
TEST(SlabOneWay, ExtremeInputsFailOrStayFinite) {
  const double extremes[] = {1e-300, 4.9e-324, 1e-6, 1e6, 1e150, 1e300, 1.7e308};
  for (double x : extremes) {
    for (double Inputs::*field : {&Inputs::h, &Inputs::ln, &Inputs::fc, &Inputs::fy, &Inputs::d, &Inputs::db, &Inputs::ds,
                                  &Inputs::wl, &Inputs::es}) {
      for (SpanType span : {SpanType::one_span, SpanType::two_spans}) {
        Inputs in = one_span();
        in.span = span;
        in.*field = x;
        const Outcome<Calculated<Payload>> out = calculate(in, Language::en);
        if (!out.ok()) continue;
        for (const ResultRow& each : out->steps.rows)
          EXPECT_FALSE(each.value.contains(u("nan")) || each.calculation.contains(u("nan"))) << x;
      }
    }
  }
}

// The lists of names must be as long as the tables, 28 and 49 rows, in each language. A row added
// to the calculation therefore needs a name in both languages and a new count here.
TEST(SlabOneWay, TextsCoverBothLanguages) {
  const TextsTable& t = texts();
  EXPECT_TRUE(t.unmatched_keys().isEmpty()) << t.unmatched_keys().join(u(", ")).toStdString();
  for (Language language : {Language::fa, Language::en}) {
    EXPECT_EQ(t.list(language, u("param_names_one_span")).size(), 28);
    EXPECT_EQ(t.list(language, u("param_names_two_spans")).size(), 49);
    EXPECT_EQ(t.list(language, u("support_types")).size(), 4);
    EXPECT_EQ(t.list(language, u("span_types")).size(), 2);
  }
  EXPECT_EQ(t.list(Language::en, u("language_combo")).first(), u("English"));
  EXPECT_EQ(t.list(Language::fa, u("language_combo")).first(), u("فارسی"));
}

}  // namespace
}  // namespace corvalen::SlabOneWay
