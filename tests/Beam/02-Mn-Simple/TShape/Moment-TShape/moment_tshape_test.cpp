/*
 * Checks the moment strength of a flanged beam, from reading the fields to the printed rows.
 * compute_moment_tshape produces the numbers and moment_tshape_rows turns them into text, while
 * calculate does both in one call. Two choices shape each result: flange width automatic or typed
 * in, and steel given as bars or directly as an area. A trial stress block then decides whether
 * the section acts as a rectangle or as a T, and this changes which rows appear. Tests that use
 * row indexes therefore depend on the mode and the branch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"
#include "Beam/02-Mn-Simple/TShape/tshape_rows_text.h"
#include "base/texts_literals.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::MomentTShape;
using corvalen::testing::parameter_values;
using corvalen::texts_literals::u;
using formulas::FlangeBeamType;

namespace {

// The automatic flange width is 300 + 2·min(3000/2, 6000/8, 8·100) = 300 + 2·750 = 1800 mm,
// governed by the span.
Inputs interior_with_bars() {
  Inputs in;
  in.width_mode = WidthMode::automatic;
  in.bw = 300, in.Sw = 3000, in.Ln = 6000, in.beam_type = FlangeBeamType::interior;
  in.hf = 100, in.d = 500, in.fy = 400, in.fc = 25, in.Es = 200000;
  in.rebar_mode = RebarMode::count_and_diameter, in.n = 4, in.db = 20;
  return in;
}

// Fixes d = 500, fy = 400, fc = 25 and Es = 200000, so a caller varies only the flange, the web
// and the steel.
Inputs manual_direct(double be, double bw, double hf, double As) {
  Inputs in;
  in.width_mode = WidthMode::manual;
  in.be = be, in.bw_manual = bw;
  in.hf = hf, in.d = 500, in.fy = 400, in.fc = 25, in.Es = 200000;
  in.rebar_mode = RebarMode::direct_as, in.As = As;
  return in;
}

}  // namespace

TEST(MomentTShape, WorkedExampleInteriorBeamActsAsRectangle) {
  const Inputs in = interior_with_bars();
  const Outcome<Numbers> x = compute_moment_tshape(in, Language::en);
  ASSERT_TRUE(x.ok()) << x.message().toStdString();
  // The trial block is 1256.64·400/(0.85·25·1800) = 13.14 mm, well inside the 100 mm flange, so
  // the web plays no separate part.
  EXPECT_FALSE(x->t_section);
  const ResultSteps steps = moment_tshape_rows(in, x.value(), Language::en);
  EXPECT_EQ(parameter_values(steps),
            (QStringList{"bw=300.00", "Sw=3000.00", "Ln=6000.00", "hf=100.00", "d=500.00", "fy=400.00", "fc=25.00",
                         "Es=200000.00", "Ec=23500.00", u("As=1256.64"), "be=1800.00", "a=13.14", u("β=0.85"),
                         "C=15.46", "a=13.14", "Mn=248.02", u("εy=0.002000"), u("εs=0.094022"), "fs=18804.47",
                         u("ρb=0.027094"), u("ρ=0.001396"), u("ρ_max=0.016934"), u("Φ=0.90"), u("ΦMn=223.22"),
                         "status="}));
  // The parameter a appears twice, at rows 11 and 14, so the checks below go by index and not by
  // name.
  ASSERT_EQ(steps.rows.size(), 25u);
  EXPECT_EQ(steps.rows[9].formula, "As = n * 0.25 * pi * db^2");
  EXPECT_EQ(steps.rows[10].formula,
            "be = bw + min(Sw/2, Ln/12, 6*hf) for Edge, bw + 2*min(Sw/2, Ln/8, 8*hf) for Interior");
  EXPECT_EQ(steps.rows[10].extra, QStringList{u("9-6-3-3-1, جدول 6-9-1")});
  EXPECT_EQ(steps.rows[11].calculation, "a = (1256.64 * 400.00) / (0.85 * 25.00 * 1800.00) = 13.14");
  EXPECT_EQ(steps.rows[12].formula, u("β based on fc"));
  EXPECT_EQ(steps.rows[18].calculation, u("fs = 0.094022 * 200000.00 = 18804.47"));
  EXPECT_EQ(steps.rows[18].unit, "MPa");
  EXPECT_EQ(steps.rows[19].calculation,
            u("ρb = 0.85 * 0.85 * (25.00 / 400.00) * (0.003 / (0.003 + 0.002000)) = 0.027094"));
  EXPECT_EQ(steps.rows[21].calculation,
            u("ρ_max = 0.85 * 0.85 * (25.00 / 400.00) * (0.003 / (0.003 + 0.005000)) = 0.016934"));
  EXPECT_EQ(steps.rows[23].calculation, u("ΦMn = 0.90 * 248.02 = 223.22"));
  EXPECT_EQ(steps.rows[24].formula, "Status");
  EXPECT_EQ(steps.rows[24].calculation,
            "Section behaves like a rectangular beam. - Under-reinforced - Tension controlled");
  for (const ResultRow& r : steps.rows) {
    if (r.parameter != "be") {
      // Rows without a reference hold one empty string, not an empty list, and the comparison
      // depends on that difference.
      EXPECT_EQ(r.extra, QStringList{""}) << r.parameter.toStdString();
    }
  }
}

TEST(MomentTShape, WorkedExampleManualWidthActsAsTSection) {
  const Inputs in = manual_direct(800, 300, 80, 4000);
  const Outcome<Numbers> x = compute_moment_tshape(in, Language::fa);
  ASSERT_TRUE(x.ok());
  // The trial block 4000·400/(0.85·25·800) = 94.12 mm is deeper than the 80 mm flange. The
  // overhangs then take Asf = 2125 mm² of the steel, and the remaining 1875 mm² works with the 300
  // mm web, giving a second a of 117.65.
  EXPECT_TRUE(x->t_section);
  const ResultSteps steps = moment_tshape_rows(in, x.value(), Language::fa);
  EXPECT_EQ(parameter_values(steps),
            (QStringList{"bw=300.00", "hf=80.00", "d=500.00", "fy=400.00", "fc=25.00", "Es=200000.00", "Ec=23500.00",
                         u("As=4000.00"), "be=800.00", "a=94.12", u("Asf=2125.00"), "Mn1=391.00", "a=117.65",
                         "Mn2=330.88", "Mn=721.88", u("β=0.85"), u("ρ=0.026667"), u("εy=0.002000"),
                         u("ρb=0.027094"), u("ρf=0.014167"), u("ρs=0.026667"), "Max Steel Compliance=",
                         "As,min=525.00", "Min Steel Compliance="}));
  // Manual mode leaves out the Sw and Ln rows, so As sits at row 7 here and at row 9 in automatic
  // mode.
  ASSERT_EQ(steps.rows.size(), 24u);
  EXPECT_EQ(steps.rows[7].formula, u("ورودی"));
  EXPECT_EQ(steps.rows[8].formula, u("ورودی"));
  EXPECT_EQ(steps.rows[8].extra, QStringList{u("9-6-3-3-1, جدول 6-9-1")});
  EXPECT_EQ(steps.rows[10].calculation, "Asf = (0.85 * 25.00 * (800.00 - 300.00) * 80.00) / 400.00 = 2125.00");
  EXPECT_EQ(steps.rows[11].calculation, "Mn1 = 2125.00 * 400.00 * (500.00 - 80.00/2) = 391.00");
  EXPECT_EQ(steps.rows[11].unit, "kN.m");
  EXPECT_EQ(steps.rows[12].calculation, "a = (4000.00 - 2125.00) * 400.00 / (0.85 * 25.00 * 300.00) = 117.65");
  EXPECT_EQ(steps.rows[14].calculation, "Mn = 391.00 + 330.88 = 721.88");
  EXPECT_EQ(steps.rows[15].formula, u("β بر اساس fc"));
  // The limit is ρb + ρf = 0.041260, computed before rounding; adding the two printed values would
  // give 0.041261.
  EXPECT_EQ(steps.rows[21].calculation,
            u("ρs = 0.026667, ρb + ρf = 0.041260 → مقدار فولاد حداکثر رعایت شده است"));
  // The two minimums are 468.75 and 525.00 mm², so the second governs.
  EXPECT_EQ(steps.rows[22].calculation,
            "As,min = max(0.25 * 300.00 * 500.00 * sqrt(25.00) / 400.00, 1.4 * 300.00 * 500.00 / 400.00) = 525.00");
  EXPECT_EQ(steps.rows[23].calculation, u("As = 4000.00, As,min = 525.00 → مقدار فولاد حداقل رعایت شده است"));
  EXPECT_EQ(steps.rows[23].value, "");
}

TEST(MomentTShape, RowCountsOfEachModeAndBranch) {
  struct Case {
    const char* name;
    Inputs in;
    size_t rows;
  };
  // Forty bars of 20 give As = 12566 mm² and a trial block of about 131 mm, past the 100 mm
  // flange, which turns the same beam into a T section.
  Inputs auto_t = interior_with_bars();
  auto_t.n = 40;  // a0 well below the flange no longer
  Inputs manual_rect = manual_direct(800, 300, 80, 1000);
  // Automatic width adds two input rows, Sw and Ln, and the T branch has one row more than the
  // rectangular one: 23, 24, 25 and 26.
  const Case cases[] = {{"automatic, rectangular", interior_with_bars(), 25},
                        {"automatic, T", auto_t, 26},
                        {"manual, T", manual_direct(800, 300, 80, 4000), 24},
                        {"manual, rectangular", manual_rect, 23}};
  for (const Case& c : cases) {
    const Outcome<ResultSteps> r = calculate(c.in, Language::en);
    ASSERT_TRUE(r.ok()) << c.name;
    EXPECT_EQ(r->rows.size(), c.rows) << c.name;
  }
}

TEST(MomentTShape, StressBlockEqualToFlangeDepthIsRectangular) {
  const Inputs in = manual_direct(500, 300, 80, 2125);
  const Outcome<Numbers> x = compute_moment_tshape(in, Language::en);
  ASSERT_TRUE(x.ok());
  // 2125·400/(0.85·25·500) is exactly 80, the flange depth. The exact comparison is intended: only
  // a block deeper than the flange makes a T section, so equality stays rectangular.
  EXPECT_EQ(x->a0, 80.0);
  EXPECT_FALSE(x->t_section);
  EXPECT_EQ(moment_tshape_rows(in, x.value(), Language::en).rows.size(), 23u);
}

TEST(MomentTShape, FractionalBarCount) {
  Inputs in = interior_with_bars();
  in.n = 2.5;
  // 2.5·π·20²/4 = 785.40; the count is neither rounded nor truncated.
  EXPECT_EQ(calculate(in, Language::en)->rows[9].value, "785.40");
}

TEST(MomentTShape, RejectsNonPositiveValuesAndAFlangeNarrowerThanItsWeb) {
  struct Case {
    const char* name;
    Inputs in;
  };
  Inputs zero_d = interior_with_bars();
  zero_d.d = 0;
  Inputs negative_Ln = interior_with_bars();
  negative_Ln.Ln = -6000;
  // Every ordering comparison with a NaN is false, so a check written as "value <= 0" would let it
  // through. It has to be refused along with zero and negative values.
  Inputs nan_fc = interior_with_bars();
  nan_fc.fc = std::numeric_limits<double>::quiet_NaN();
  Inputs zero_As = manual_direct(800, 300, 80, 0);
  const Case cases[] = {{"d = 0", zero_d},
                        {"negative Ln", negative_Ln},
                        {"fc not a number", nan_fc},
                        {"As = 0", zero_As},
                        {"be < bw", manual_direct(250, 300, 80, 4000)}};
  for (const Case& c : cases) {
    const Outcome<ResultSteps> r = calculate(c.in, Language::en);
    ASSERT_FALSE(r.ok()) << c.name;
    // A flange narrower than its web shares the general message, although its numbers are all
    // positive.
    EXPECT_EQ(r.message(), "Inputs must be positive numbers!") << c.name;
  }
  EXPECT_EQ(calculate(manual_direct(250, 300, 80, 4000), Language::fa).message(), u("ورودیها باید اعداد مثبت باشند!"));
  // A flange as wide as its web is a plain rectangle: no overhang steel.
  const Outcome<Numbers> web_only = compute_moment_tshape(manual_direct(300, 300, 80, 4000), Language::en);
  ASSERT_TRUE(web_only.ok());
  // Asf is proportional to be − bw, which is zero here, so equal widths are accepted while be < bw
  // is refused above.
  EXPECT_EQ(web_only->Asf, 0.0);
}

TEST(MomentTShape, OverflowFailsInsteadOfShowingInfinity) {
  Inputs in = manual_direct(800, 300, 80, 4000);
  // As·fy becomes 1e315, beyond the largest double of about 1.8e308.
  in.As = 1e305;
  in.fy = 1e10;
  const Outcome<ResultSteps> r = calculate(in, Language::en);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message(), "math range error");
}

TEST(MomentTShape, TextsHaveTheSameKeysInBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty()) << texts().unmatched_keys().join(", ").toStdString();
}

TEST(MomentTShape, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  const double values[] = {1e-300, 1e-9, 1.0, 1e9, 1e150, 1e300};
  for (double v : values) {
    for (int field = 0; field < 6; ++field) {
      // Even indexes start from the manual section and odd ones from the automatic beam, so the
      // extreme values reach both modes. The inputs are rebuilt on each pass, leaving one field
      // changed at a time.
      Inputs in = field % 2 ? interior_with_bars() : manual_direct(800, 300, 80, 4000);
      double* targets[] = {&in.fc, &in.fy, &in.d, &in.hf, &in.Es, field % 2 ? &in.db : &in.As};
      *targets[field] = v;
      const Outcome<ResultSteps> r = calculate(in, Language::en);
      // A refusal is a valid outcome; only a result that claims success must be free of inf and
      // nan.
      if (!r.ok()) continue;
      for (const ResultRow& row : r->rows)
        EXPECT_FALSE(corvalen::testing::row_shows_inf_or_nan(row)) << v << " in field " << field << ": "
                                                         << row.calculation.toStdString();
    }
  }
}

TEST(MomentTShape, ReadsOnlyTheFieldsOfTheChosenModes) {
  FrameInputs fields;
  // The number is the option's index, the text its label. Sw, Ln, bw, n and db are left unset on
  // purpose: manual width and direct area must not ask for them.
  fields.set_option("calculation_mode", 1, "Manual");
  fields.set_option("rebar_mode", 1, "Direct As");
  fields.set_option("spiral_mode", 1, "Other");
  fields.set_option("beam_type", 0, "Edge");
  // Naming std::pair in the first element fixes the type, which lets the rest be plain braces.
  for (const auto& [key, text] : {std::pair{"be", "800"}, {"bw_manual", "300"}, {"hf", "80"}, {"d", "500"},
                                  {"fy", "400"}, {"fc", "25"}, {"Es", "200000"}, {"As", "4000"}})
    fields.set_field(key, text);
  const Outcome<Inputs> in = read_inputs(inputs(), fields);
  ASSERT_TRUE(in.ok()) << in.message().toStdString();
  EXPECT_EQ(in->width_mode, WidthMode::manual);
  EXPECT_EQ(in->rebar_mode, RebarMode::direct_as);
  EXPECT_FALSE(in->spiral());
  EXPECT_EQ(in->bw_manual, 300.0);
  EXPECT_EQ(in->As, 4000.0);

  // Changing the steel mode alone makes n required, and the As still present does not replace it.
  fields.set_option("rebar_mode", 0, "Count and Diameter");  // n and db are not among the fields
  const Outcome<Inputs> missing = read_inputs(inputs(), fields);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), "n: '' is not a number");
  fields.set_field("n", "4x");
  // db is missing as well, but the message names n: the first unreadable field is the one
  // reported.
  EXPECT_EQ(read_inputs(inputs(), fields).message(), "n: '4x' is not a number");
}

// A thick flange holding the whole block with the steel short of yield: compression controlled.
// Φ comes from the shared strain rule, which keeps 0.75 for a spiral member below εy.
TEST(MomentTShape, CompressionControlledFactorFollowsTheSharedStrainRule) {
  // The trial block is 2500·400/(0.85·25·300) = 156.9 mm, within the 190 mm flange. C = 184.5 mm
  // then leaves a steel strain of 0.003·(200 − 184.5)/184.5 = 0.00025, far below εy = 0.002.
  Inputs in = manual_direct(300, 300, 190, 2500);
  in.d = 200;
  for (const auto& [spiral, phi] : {std::pair{true, "0.75"}, {false, "0.65"}}) {
    in.member_type = spiral ? MemberType::spiral : MemberType::other;
    const Outcome<ResultSteps> r = calculate(in, Language::en);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r->rows.size(), 23u);
    // Row 20 holds Φ and row 22 the status only in the manual rectangular layout, which is why the
    // count of 23 is asserted first.
    EXPECT_EQ(r->rows[20].parameter, u("Φ"));
    EXPECT_EQ(r->rows[20].value, phi) << "spiral " << spiral;
    EXPECT_TRUE(r->rows[22].calculation.endsWith("Compression controlled"));
  }
}

// Handed an infinite input (which the window's gate never passes; a nan or -inf is no positive
// number), the computation fails before its input rows could show "Sw = inf".
TEST(MomentTShape, AnInfiniteInputIsARangeErrorNotAnEchoedInfinity) {
  // Pointers to members let one loop spoil a different field of a fresh Inputs each time.
  double Inputs::*const fields[] = {&Inputs::Sw, &Inputs::fc, &Inputs::db};
  for (double Inputs::*field : fields) {
    Inputs in = interior_with_bars();
    // Positive infinity is greater than zero, so a check for positive values alone would accept
    // it; the different message shows that it is caught as a range error.
    in.*field = HUGE_VAL;
    const Outcome<ResultSteps> r = calculate(in, Language::en);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.message(), "math range error");
  }
}
