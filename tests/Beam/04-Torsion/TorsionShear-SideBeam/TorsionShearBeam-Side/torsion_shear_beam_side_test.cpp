/*
 * Checks the side-beam design without any window: calculate gives the result rows, design gives
 * the raw numbers, and plot_data turns a design into the record for the diagrams. The tests start
 * from one worked example and change single inputs to show which results depend on them. Rows are
 * looked up by their English parameter names, so calculations read through TorsionTable are run in
 * English.
 */
#include <gtest/gtest.h>

#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"
#include "Beam/04-Torsion/torsion_shear_example.h"
#include "Beam/04-Torsion/torsion_table.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::TorsionShearBeamSide;

namespace {
Inputs example() { return torsion_shear_testing::worked_example(3); }
}  // namespace

TEST(TorsionShearBeamSide, WorkedExampleSimplySupportedZeroMiddleShear) {
  // Outcome holds either the rows or a message, so ok() has to be asserted before the rows are
  // read.
  Outcome<ResultSteps> steps = steps_of(calculate(example(), Language::en));
  ASSERT_TRUE(steps.ok()) << steps.message().toStdString();
  ASSERT_EQ(steps->rows.size(), size_t(row_count));
  TorsionTable t{steps.value(), texts().list(Language::en, "param_names")};
  // The values hang together. With Ln = 6, Vmax is 24.45 * 6/2 = 73.35, and at d = 0.45 m it has
  // dropped to 73.35 * 2.55/3 = 62.35. Φ Tcr is 0.75 * 29.42 = 22.06, which Tu_d and Tu_max take
  // over. S = 179.55 exceeds S_max = 165.00, and the spacing kept is 150.
  const std::pair<const char*, const char*> cases[] = {
      {"Wd_Slab", "5.62"}, {"WL_Slab", "4.50"}, {"Wd_Beam", "3.75"}, {"Wu", "24.45"}, {"Tu", "18.34"},
      {"Vmax_R", "73.35"}, {"Vmax_L", "73.35"}, {"Vu_middle", "0"}, {"Vu_d", "62.35"}, {"Tcr", "29.42"},
      {"Φ Tcr", "22.06"}, {"Tu_d", "22.06"}, {"Tu_max", "22.06"}, {"Left Side", "1.81"}, {"Right Side", "3.10"},
      {"Condition Check", ""}, {"Av", "0"}, {"At/S", "0.44"}, {"S", "179.55"}, {"S_max", "165.00"}, {"S2", "150"},
      {"S (updated)", "150"}, {"Tth", "7.40"}, {"Tu_final", "5.55"}, {"X", "2.36"}, {"X1", "1.91"},
      {"Al", "577.40"}, {"Al_min", "485.73"}, {"n", "2.87"}, {"n (rounded)", "3"},
  };
  for (const auto& [parameter, value] : cases)
    EXPECT_EQ(t.value(QString::fromUtf8(parameter)), QString::fromUtf8(value)) << parameter;
  EXPECT_EQ(t.calculation("Condition Check"), "1.81 < 3.10 : Torsion design is required.");
  EXPECT_EQ(t.calculation("Tu_final"), "0.75 * 7.40 = 5.55");
  // In `extra`, index 0 is the reference and index 1 the message; Tth has an empty reference.
  EXPECT_EQ(t.row("Tcr").extra.value(0), "9-8-6-2-1");
  EXPECT_EQ(t.row("Tth").extra.value(0), "");
  EXPECT_EQ(t.row("Stirrup Control Check").extra.value(1), "Greater than minimum and OK");
}

TEST(TorsionShearBeamSide, DesignTorsionDependsOnTheSectionAlone) {
  Inputs light = example();
  Inputs heavy = example();
  // Raises only the slab length and its live load. The shear must react while Tu_d stays the same,
  // because it is Φ Tcr, a property of the section, and not the load's own torsion Tu.
  heavy.L = 5, heavy.qu_L = 8;
  Outcome<Design> a = design(light, Language::en);
  Outcome<Design> b = design(heavy, Language::en);
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_DOUBLE_EQ(a->Tu_d, b->Tu_d);
  EXPECT_NE(a->shear.Vu_d, b->shear.Vu_d);
  EXPECT_GT(a->Tu_d, 0.75 * a->terms.Tth);  // always about 3.98 times Φ·Tth
}

TEST(TorsionShearBeamSide, MiddleShearTakesTheSlabLiveLoadAlone) {
  Inputs in = example();
  in.middle_shear = torsion_shear::MiddleShear::non_zero;
  Outcome<ResultSteps> simple = steps_of(calculate(in, Language::en));
  ASSERT_TRUE(simple.ok());
  TorsionTable s{simple.value(), texts().list(Language::en, "param_names")};
  // For simple supports the result is 4.50 * 6/8 = 3.375, shown as 3.38. The frame type below
  // gives 13.50, which is 4.50 * 6/2 and so four times as much.
  EXPECT_EQ(s.row("Vu_middle").formula, "Vu_middle = WL_Slab * Ln/8");
  EXPECT_EQ(s.calculation("Vu_middle"), "4.50 * 6.00/8 = 3.38");
  in.shear_type = torsion_shear::ShearType::frame;
  Outcome<ResultSteps> frame = steps_of(calculate(in, Language::en));
  ASSERT_TRUE(frame.ok());
  TorsionTable f{frame.value(), texts().list(Language::en, "param_names")};
  EXPECT_EQ(f.value("Vu_middle"), "13.50");
}

TEST(TorsionShearBeamSide, ZeroSpacingAndRefusals) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing; each one edits its
    // own fresh copy of the example.
    void (*change)(Inputs&);
    const char* key;
  };
  const Case cases[] = {
      {"Ph below 400 mm", [](Inputs& in) { in.b = 120, in.h = 150, in.hf = 50, in.Cover = 30; },
       "error_zero_spacing"},
      {"d below 100 mm", [](Inputs& in) { in.d = 90; }, "error_zero_spacing"},
      {"no stirrup core", [](Inputs& in) { in.Cover = 260; }, "error_no_stirrup_core"},
  };
  for (const Case& c : cases) {
    Inputs in = example();
    c.change(in);
    for (Language language : {Language::fa, Language::en}) {
      Outcome<ResultSteps> r = steps_of(calculate(in, language));
      ASSERT_FALSE(r.ok()) << c.name;
      EXPECT_EQ(r.message(), texts().text(language, c.key)) << c.name;
    }
  }
  // The loop compares messages with the same text lookup that the design uses, so it can't notice
  // a wrong text. This line pins the actual wording.
  EXPECT_EQ(texts().text(Language::en, "error_zero_spacing").left(40), "Stirrup spacing (S) has become zero. Ple");
}

TEST(TorsionShearBeamSide, PlotDataTakesTuDAtTheSupports) {
  const Inputs in = example();
  Outcome<Design> g = design(in, Language::en);
  ASSERT_TRUE(g.ok());
  const TorsionPlotData p = plot_data(g.value(), in);
  // Both ends of the first stretch carry the same torsion, so the diagram is level from the
  // support to d.
  EXPECT_DOUBLE_EQ(p.Tu_max, p.Tu_d);
  EXPECT_DOUBLE_EQ(p.Tu_final, 0.75 * g->terms.Tth);
  EXPECT_EQ(p.S, 150);
  EXPECT_EQ(p.S2, 150);
}

TEST(TorsionShearBeamSide, TextsCarryTheSameKeysAndRowNames) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
  // The row names are matched to result rows by position, so each language needs exactly row_count
  // of them.
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), row_count);
  EXPECT_EQ(texts().list(Language::en, "param_names").size(), row_count);
  EXPECT_EQ(texts().text(Language::en, "L_label"), "L (Edge Slab Length m):");
}
