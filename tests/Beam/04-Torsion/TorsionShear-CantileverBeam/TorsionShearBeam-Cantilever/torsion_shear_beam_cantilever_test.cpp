/*
 * Tests the combined shear and torsion design of a beam carrying a cantilever slab, from loads
 * through stirrup spacing to longitudinal bars and plot data. A shared worked input is varied by a
 * few fields to reach the other support types, refused designs, very large numbers and a section
 * that needs no torsion design. Table tests turn the outcome of calculate into steps and look rows
 * up by name, while others read the unrounded numbers from design. A section that is too small is
 * reported inside a full table; only input that leaves no usable design fails.
 */
#include <gtest/gtest.h>

#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "Beam/04-Torsion/torsion_shear_example.h"
#include "Beam/04-Torsion/torsion_table.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::TorsionShearBeamCantilever;
using torsion_shear::ShearType;
using torsion_shear::SpanType;

namespace {

Inputs example() { return torsion_shear_testing::worked_example(1.5); }

struct Expected {
  const char* parameter;
  const char* value;
};

// Calculates once and compares the listed rows as printed text, so rounding and number format
// count as well: a bare 0 differs from 0.00. The row total is asserted first, since names and rows
// are paired.
void expect_values(const Inputs& in, const std::vector<Expected>& cases, Language language = Language::en) {
  Outcome<ResultSteps> steps = steps_of(calculate(in, language));
  ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
  ASSERT_EQ(steps->rows.size(), size_t(row_count));
  TorsionTable table{steps.value(), texts().list(language, "param_names")};
  for (const Expected& c : cases)
    EXPECT_EQ(table.value(QString::fromUtf8(c.parameter)), QString::fromUtf8(c.value)) << c.parameter;
}

}  // namespace

TEST(TorsionShearBeamCantilever, WorkedExampleSimplySupportedZeroMiddleShear) {
  expect_values(example(), {
      {"Wd_Slab", "5.62"}, {"WL_Slab", "4.50"}, {"Wu_Slab", "13.95"}, {"Wd_Beam", "3.75"}, {"WL_beam", "0.90"},
      {"Wu_beam", "12.25"}, {"Wu", "26.20"}, {"Tu", "13.95"}, {"Vmax_R", "78.60"}, {"Vmax_L", "78.60"},
      {"Vu_middle", "0"}, {"m_R", "26.20"}, {"Vu_d", "66.81"}, {"Tu_d", "35.57"}, {"L1", "350.00"},
      {"Pcp", "2300.00"}, {"Acp", "202500.00"}, {"Tth", "7.40"}, {"Φ Tth", "5.55"}, {"Vc", "112.50"},
      {"Left Side", "2.87"}, {"Right Side", "3.10"}, {"Condition Check", ""}, {"Av", "0"}, {"At/S", "0.71"},
      {"S", "111.36"}, {"Min (2*At/S + Av/S)", "0.26"}, {"Av/S + 2*At/S", "1.41"},
      {"Stirrup Control Check", "Greater than minimum and OK"}, {"S_max_Torsion", "165.00"},
      {"S_max_shear", "225.00"}, {"S_max", "165.00"}, {"S2", "150"}, {"S (updated)", "100"},
      {"Tu_final", "26.41"}, {"X", "1.11"}, {"X1", "0.66"}, {"Al", "930.94"}, {"Al_min", "132.18"}, {"n", "4.63"},
      {"n (rounded)", "5"},
  });
}

TEST(TorsionShearBeamCantilever, WorkedExampleCellTexts) {
  Outcome<ResultSteps> steps = steps_of(calculate(example(), Language::en));
  ASSERT_TRUE(steps.ok());
  TorsionTable t{steps.value(), texts().list(Language::en, "param_names")};
  // The verdict that design is required appears only in the calculation text; the value and both
  // extra texts stay empty.
  EXPECT_EQ(t.calculation("Condition Check"), "2.87 < 3.10 : Torsion design is required.");
  EXPECT_EQ(t.row("Condition Check").extra, QStringList({"", ""}));
  EXPECT_EQ(t.calculation("Tu_d"), QString::fromUtf8("13.95 * 6.00/2 – 13.95 * 450.00/1000"));
  EXPECT_EQ(t.calculation("Vu_middle"), "0");
  // Whole-number results such as S2 and the bar count print without decimals as values but with
  // two decimals inside the calculation text.
  EXPECT_EQ(t.calculation("S2"), "150.00");
  EXPECT_EQ(t.calculation("n (rounded)"), "ceil(4.63) = 5.00");
  EXPECT_EQ(t.calculation("X1"), "1.11 - 0.45 = 0.66");
  EXPECT_EQ(t.calculation("Right Side"),
            QString::fromUtf8("0.75 * ((112.50 * 1000) / (300.00 * 450.00) + 0.66 * √25.00) = 3.10"));
  EXPECT_EQ(t.row("Stirrup Control Check").extra, QStringList({"", "Greater than minimum and OK"}));
  const QStringList references{t.row("Tth").extra.value(0), t.row("Right Side").extra.value(0),
                               t.row("Min (2*At/S + Av/S)").extra.value(0), t.row("S_max_Torsion").extra.value(0),
                               t.row("S_max_shear").extra.value(0), t.row("Al").extra.value(0),
                               t.row("Al_min").extra.value(0)};
  EXPECT_EQ(references, QStringList({"9-8-6-2-1", "9-8-6-3-2", "9-11-5-3-2", "9-11-6-5-8", "9-11-6-5-3",
                                     "9-11-5-3-3", "9-11-5-3-3"}));
  EXPECT_EQ(t.row("Tth").unit, "kN.m");
}

TEST(TorsionShearBeamCantilever, WorkedExampleFrame) {
  Inputs in = example();
  in.shear_type = ShearType::frame;
  // The left end takes 1.15·78.60 = 90.39. With 16.20 at midspan its slope is (90.39 − 16.20)/3 =
  // 24.73, so at d it has 79.26 against 69.24 on the right, and the larger one becomes Vu_d.
  expect_values(in, {{"Vmax_R", "78.60"}, {"Vmax_L", "90.39"}, {"Vu_middle", "16.20"}, {"m_R", "20.80"},
                     {"m_L", "24.73"}, {"Vud_R", "69.24"}, {"Vud_L", "79.26"}, {"Vu_d", "79.26"}});
  // The shear type is still frame here; the other span type alone removes the 1.15 increase.
  in.span_type = SpanType::other;
  expect_values(in, {{"Vmax_R", "78.60"}, {"Vmax_L", "78.60"}});
}

TEST(TorsionShearBeamCantilever, ShearSteelSpacingCountsBothTorsionLegs) {
  // A heavier slab load leaves shear to the stirrups: the first form of S applies.
  Inputs in = example();
  in.Wd_Wall = 40;
  Outcome<Design> g = design(in, Language::en);
  ASSERT_TRUE(g.ok()) << g.message().toStdString();
  const torsion_shear::StirrupDesign& s = g->stirrups;
  // Guards the test itself: without shear steel another form of S would apply and the checks below
  // would prove nothing about this one.
  ASSERT_FALSE(s.no_shear_steel);
  EXPECT_DOUBLE_EQ(s.S_initial, (s.Av + 2 * s.At) / (s.Av_over_S + 2 * s.At_over_S));
  // The spacing meets the required total Av/S + 2·At/S; counting At/S once would not.
  EXPECT_GE(2 * s.At / s.S_initial + 1e-12, 2 * s.At_over_S);
  EXPECT_GT((s.Av + 2 * s.At) / (s.Av_over_S + s.At_over_S), s.S_initial);
}

TEST(TorsionShearBeamCantilever, RefusedDesigns) {
  // The change is a plain function pointer, which works because the lambdas capture nothing. The
  // key names the message expected in both languages.
  struct Case {
    const char* name;
    void (*change)(Inputs&);
    const char* key;
  };
  // The core cases give X0 = 300 − 310 + 10 = 0 and Y0 = 200 − 220 + 10 = −10. Tu_d is
  // proportional to Ln/2 − d, which is 0 at 0.9/2 − 0.45 and negative for Ln = 0.5. Spacings are
  // rounded down to steps of 50 mm, so Ph/8 = 340/8 = 42.5 and d/2 = 45 both end at 0.
  const Case cases[] = {
      {"cover leaves no stirrup core (X0 = 0)", [](Inputs& in) { in.Cover = 155; }, "error_no_stirrup_core"},
      {"cover leaves no stirrup core (Y0 < 0)", [](Inputs& in) { in.h = 200, in.hf = 50, in.Cover = 110; },
       "error_no_stirrup_core"},
      {"d at half the span gives Tu_d = 0", [](Inputs& in) { in.Ln = 0.9; }, "error_torsion_at_d"},
      {"d beyond half the span", [](Inputs& in) { in.Ln = 0.5; }, "error_torsion_at_d"},
      {"Ph below 400 mm rounds S to 0", [](Inputs& in) { in.b = 120, in.h = 150, in.hf = 50, in.Cover = 30; },
       "error_zero_spacing"},
      {"tiny d makes S_max_shear below 50", [](Inputs& in) { in.d = 90, in.Ln = 2; }, "error_zero_spacing"},
  };
  for (const Case& c : cases) {
    // A new copy per case, so the changes do not add up.
    Inputs in = example();
    c.change(in);
    for (Language language : {Language::fa, Language::en}) {
      Outcome<ResultSteps> r = steps_of(calculate(in, language));
      ASSERT_FALSE(r.ok()) << c.name;
      EXPECT_EQ(r.message(), texts().text(language, c.key)) << c.name;
    }
  }
}

TEST(TorsionShearBeamCantilever, MessagesFollowTheCalculationLanguage) {
  Inputs in = example();
  Outcome<ResultSteps> fa = steps_of(calculate(in, Language::fa));
  ASSERT_TRUE(fa.ok());
  TorsionTable t{fa.value(), texts().list(Language::fa, "param_names")};
  EXPECT_TRUE(t.calculation(QString::fromUtf8("چک شرط")).endsWith(QString::fromUtf8("طراحی برای پیچش مورد نیاز است.")));
  EXPECT_EQ(t.value(QString::fromUtf8("چک کنترل خاموت")), QString::fromUtf8("بزرگتر از حداقل شده و اوکی هستش"));
  // A section too small for the stress check still shows the full design.
  in.b = 250, in.h = 400, in.d = 350;
  Outcome<ResultSteps> small = steps_of(calculate(in, Language::en));
  ASSERT_TRUE(small.ok()) << small.message().toStdString();
  TorsionTable s{small.value(), texts().list(Language::en, "param_names")};
  // For this failed check the verdict stands in the value, the calculation and the second extra
  // text, unlike the passing case, where the value is empty.
  EXPECT_EQ(s.value("Condition Check"), "Section dimensions must be changed.");
  EXPECT_TRUE(s.calculation("Condition Check").endsWith(" : Section dimensions must be changed."));
  EXPECT_EQ(s.row("Condition Check").extra.value(1), "Section dimensions must be changed.");
  EXPECT_FALSE(s.value("n (rounded)").isEmpty());
}

TEST(TorsionShearBeamCantilever, PlotDataOfTheWorkedExample) {
  const Inputs in = example();
  Outcome<Design> g = design(in, Language::en);
  ASSERT_TRUE(g.ok());
  const TorsionPlotData p = plot_data(g.value(), in);
  EXPECT_DOUBLE_EQ(p.Ln, 6);
  // Lengths along the beam are in metres here, so d = 450 becomes 0.45, while the spacings stay in
  // millimetres.
  EXPECT_DOUBLE_EQ(p.d, 0.45);
  EXPECT_EQ(p.S, 100);
  EXPECT_EQ(p.S2, 150);
  // X1 follows from the wider spacing S2: the torsion falls to Tu_final at 3 − 26.41/13.95 ≈ 1.11,
  // and 1.11 − 0.45 ≈ 0.66. The tolerance of 0.005 matches expected values known to two decimals.
  EXPECT_NEAR(p.X1, 0.66, 0.005);
  EXPECT_NEAR(p.Tu_max, 13.95 * 3, 1e-9);
  EXPECT_NEAR(p.Tu_d, 35.57, 0.005);
  EXPECT_NEAR(p.Tu_final, 26.41, 0.005);
  EXPECT_DOUBLE_EQ(p.Vu_middle, 0);
}

TEST(TorsionShearBeamCantilever, TextsCarryTheSameKeysAndRowNames) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty()) << texts().unmatched_keys().join(", ").toStdString();
  // Both languages need one name per result row, because the table pairs names with rows.
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), row_count);
  EXPECT_EQ(texts().list(Language::en, "param_names").size(), row_count);
}

TEST(TorsionShearBeamCantilever, ExtremeInputsFailWithoutInfinityInAnyCell) {
  struct Case {
    const char* name;
    void (*change)(Inputs&);
  };
  // The slab load and length multiply to 1e616, beyond a double, and the square of the tiny bar
  // diameter underflows to 0, which would make the bar area zero.
  const Case cases[] = {
      {"huge span", [](Inputs& in) { in.Ln = 1e306; }},
      {"huge slab load", [](Inputs& in) { in.qu_L = 1e308, in.L = 1e308; }},
      {"tiny bar", [](Inputs& in) { in.db = 1e-300; }},
  };
  for (const Case& c : cases) {
    Inputs in = example();
    c.change(in);
    Outcome<ResultSteps> r = steps_of(calculate(in, Language::en));
    // Either outcome is accepted: a result must have finite texts, and a refusal must explain
    // itself.
    if (r.ok()) {
      for (const ResultRow& row : r->rows)
        for (const QString& cell : QStringList{row.calculation, row.value})
          EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(cell)) << c.name << ": " << cell.toStdString();
    } else {
      EXPECT_FALSE(r.message().isEmpty()) << c.name;
    }
  }
}

TEST(TorsionShearBeamCantilever, LargeSectionNeedsNoTorsionDesignAndTakesTheWholeCap) {
  Inputs in = example();
  // With cover and stirrups unchanged, X0 = 530 and Y0 = 830, so Ph = 2720. The larger d raises
  // the shear limit to 800/2 = 400, which leaves the torsion cap of 300 to govern S_max.
  in.Ln = 3, in.L = 0.5, in.qu_L = 0, in.Wd_Wall = 0, in.b = 600, in.h = 900, in.d = 800;
  Outcome<ResultSteps> steps = steps_of(calculate(in, Language::en));
  ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
  TorsionTable t{steps.value(), texts().list(Language::en, "param_names")};
  EXPECT_TRUE(t.calculation("Condition Check").endsWith(" : No torsion design required."));
  EXPECT_EQ(t.value("Condition Check"), "");
  EXPECT_EQ(t.value("S_max_Torsion"), "300");  // Ph/8 = 340: the whole-number cap
  EXPECT_EQ(t.calculation("S_max_Torsion"), "min(300, 2720.00/8) = 300.00");
  EXPECT_EQ(t.value("S_max_shear"), "400.00");
  // The cap is already a multiple of 50, so rounding keeps 300 for both S2 and the updated S.
  EXPECT_EQ(t.value("S_max"), "300");
  EXPECT_EQ(t.value("S2"), "300");
  EXPECT_EQ(t.value("S (updated)"), "300");
  EXPECT_FALSE(t.value("Al").isEmpty());  // the torsion steel rows are still filled
}
