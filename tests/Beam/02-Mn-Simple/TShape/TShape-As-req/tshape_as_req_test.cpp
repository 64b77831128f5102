/*
 * Checks the required-steel calculation for a T-section without a window. Two input sets serve as
 * bases: an edge beam whose stress block stays in the flange and a manual width whose block
 * reaches the web. Most tests copy one of them, change a field or two, call calculate and compare
 * the printed rows or the failure message. Others look at the unrounded numbers, the reading of
 * fields by mode, and inputs at the ends of the double range. Results are compared as formatted
 * text, so a changed rounding or row order fails here too.
 */
#include <gtest/gtest.h>

#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"
#include "Beam/02-Mn-Simple/TShape/tshape_rows_text.h"
#include "base/texts_literals.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::TShapeAsReq;
using corvalen::testing::parameter_values;
using corvalen::texts_literals::u;
using formulas::FlangeBeamType;

namespace {

Inputs edge_beam() {
  Inputs in;
  in.width_mode = WidthMode::automatic;
  // be = 250 + min(2000/2, 5000/12, 6*100) = 666.67; the Ln/12 term governs.
  in.bw = 250, in.Sw = 2000, in.Ln = 5000, in.beam_type = FlangeBeamType::edge;
  in.hf = 100, in.d = 400, in.fy = 400, in.fc = 25, in.Es = 200000, in.db = 16, in.Mu = 100;
  return in;
}

Inputs manual_width() {
  Inputs in;
  in.width_mode = WidthMode::manual;
  in.be = 400, in.bw_manual = 200;
  // With a flange only 30 deep, a moment of 90 is enough to push the stress block below it.
  in.hf = 30, in.d = 300, in.fy = 400, in.fc = 25, in.Es = 200000, in.db = 16, in.Mu = 90;
  return in;
}

}  // namespace

TEST(TShapeAsReq, WorkedExampleEdgeBeamActsAsRectangle) {
  const Inputs in = edge_beam();
  const Outcome<ResultSteps> r = calculate(in, Language::en);
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  // Status rows have an empty value because their text stands in the calculation column. The first
  // a comes from As_req and decides the section type; the second comes from the adopted As. They
  // agree at 20.11 here because a rectangular section adopts As_req unchanged.
  EXPECT_EQ(parameter_values(r.value()),
            (QStringList{"bw=250.00", "Sw=2000.00", "Ln=5000.00", "hf=100.00", "d=400.00", "fy=400.00", "fc=25.00",
                         "Es=200000.00", "db=16.00", "Mu=100.00", "be=666.67", u("As_req=712.35"), "a=20.11",
                         "status=", u("As=712.35"), u("As_min=350.00"), "min_steel_status=", u("β=0.85"), "C=23.66",
                         "a=20.11", "Mn=111.11", u("εy=0.002000"), u("εs=0.047712"), "fs=9542.42",
                         u("ρb=0.027094"), u("ρ=0.002671"), "steel_status=", u("ρ_max=0.016934"), "control=",
                         u("Φ=0.90"), "n=3.54", "n_rounded=4"}));
  const auto& rows = r->rows;
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows[9].unit, "kN.m");
  EXPECT_EQ(rows[10].formula,
            "be = bw + min(Sw/2, Ln/12, 6*hf) for Edge, bw + 2*min(Sw/2, Ln/8, 8*hf) for Interior");
  EXPECT_EQ(rows[10].extra, QStringList{u("9-6-3-3-1, جدول 6-9-1")});
  // The moment enters the root in N.mm, so 100 kN.m is printed as 100000000.00.
  EXPECT_EQ(rows[11].calculation,
            u("As_req = 0.85 * (25.00 / 400.00) * 666.67 * (400.00 - sqrt(400.00^2 - (2 * 100000000.00 / "
              "(0.90 * 0.85 * 25.00 * 666.67)))) = 712.35"));
  EXPECT_EQ(rows[11].unit, u("mm²"));
  EXPECT_EQ(rows[13].formula, "Status");
  EXPECT_EQ(rows[13].calculation, "Section behaves like a rectangular beam.");
  EXPECT_EQ(rows[14].formula, "As = As_req");
  // As_min = 1.4*250*400/400 = 350.00 is taken on the web width, not on be.
  EXPECT_EQ(rows[16].calculation, u("As = 712.35, As_min = 350.00 → Minimum steel requirement satisfied"));
  EXPECT_EQ(rows[23].calculation, u("fs = 0.047712 * 200000.00 = 9542.42"));
  EXPECT_EQ(rows[26].calculation, u("ρ = 0.002671, ρb = 0.027094 → Under-reinforced"));
  EXPECT_EQ(rows[27].calculation,
            u("ρ_max = 0.85 * 0.85 * (25.00 / 400.00) * (0.003 / (0.003 + 0.005000)) = 0.016934"));
  EXPECT_EQ(rows[28].calculation, "Tension controlled");
  // One bar of 16 has an area of 201.06, so 3.54 bars are needed and the count is rounded up,
  // never to the nearest.
  EXPECT_EQ(rows[30].calculation, "n = 712.35 / (0.25 * pi * 16.00^2) = 3.54");
  EXPECT_EQ(rows[31].calculation, "n_rounded = ceil(3.54) = 4");
  // be is the one row with a clause reference; the other rows hold a single empty string, not an
  // empty list.
  for (const ResultRow& row : rows) {
    if (row.parameter != "be") {
      EXPECT_EQ(row.extra, QStringList{""}) << row.parameter.toStdString();
    }
  }
}

TEST(TShapeAsReq, WorkedExampleManualWidthActsAsTSection) {
  const Inputs in = manual_width();
  const Outcome<ResultSteps> r = calculate(in, Language::fa);
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  // The first pass over the full flange gives As_req = 896.35 and a = 42.18, more than hf = 30.
  // That brings in the four rows Asf, ΦMn1, ΦMn2 and Aw, and As becomes 902.77 instead of As_req.
  EXPECT_EQ(parameter_values(r.value()),
            (QStringList{"bw=200.00", "hf=30.00", "d=300.00", "fy=400.00", "fc=25.00", "Es=200000.00", "db=16.00",
                         "Mu=90.00", "be=400.00", u("As_req=896.35"), "a=42.18", "status=", u("Asf=318.75"),
                         u("ΦMn1=32.70"), u("ΦMn2=57.30"), u("Aw=584.02"), u("As=902.77"), u("As_min=210.00"),
                         "min_steel_status=", u("β=0.85"), "C=49.98", "a=42.48", "Mn=100.66", u("εy=0.002000"),
                         u("εs=0.015007"), "fs=3001.40", u("ρb=0.027094"), u("ρ=0.007523"), "steel_status=",
                         u("ρ_max=0.016934"), "control=", u("Φ=0.90"), "n=4.49", "n_rounded=5"}));
  const auto& rows = r->rows;
  ASSERT_EQ(rows.size(), 34u);
  // A manual width is entered, not derived, so the formula column says it is an input; the clause
  // reference stays.
  EXPECT_EQ(rows[8].formula, u("ورودی"));
  EXPECT_EQ(rows[8].extra, QStringList{u("9-6-3-3-1, جدول 6-9-1")});
  EXPECT_EQ(rows[11].formula, u("وضعیت"));
  EXPECT_EQ(rows[11].calculation, u("مقطع عملکرد T شکل دارد (a > hf)."));
  EXPECT_EQ(rows[12].calculation, "Asf = (0.85 * 25.00 * (400.00 - 200.00) * 30.00) / 400.00 = 318.75");
  EXPECT_EQ(rows[13].calculation, u("ΦMn1 = 0.90 * 318.75 * 400.00 * (300.00 - 30.00/2) = 32.70"));
  EXPECT_EQ(rows[14].calculation, u("ΦMn2 = 90.00 - 32.70 = 57.30"));
  // The rest of the moment is carried on unrounded: 90000000 - 32703750 = 57296250, not the 57.30
  // shown in the row before.
  EXPECT_EQ(rows[15].calculation,
            u("Aw = 0.85 * (25.00 / 400.00) * 200.00 * (300.00 - sqrt(300.00^2 - (2 * 57296250.00 / "
              "(0.90 * 0.85 * 25.00 * 200.00)))) = 584.02"));
  EXPECT_EQ(rows[16].calculation, "As = 318.75 + 584.02 = 902.77");
  EXPECT_EQ(rows[30].calculation, u("کشش کنترل"));
}

TEST(TShapeAsReq, RowCountsOfEachModeAndBranch) {
  Inputs auto_t = edge_beam();
  // Gives a of about 100.98, just past hf = 100, so the edge beam becomes a T-section.
  auto_t.Mu = 450;
  Inputs manual_rect = manual_width();
  // Gives a of about 8.85, inside hf = 30, so the manual width acts as a rectangle.
  manual_rect.Mu = 20;
  struct Case {
    const char* name;
    Inputs in;
    size_t rows;
  };
  // Automatic mode prints Sw and Ln, which manual mode does not have: two rows more. A T-section
  // adds Asf, ΦMn1, ΦMn2 and Aw: four rows more. Hence 30, 32, 34 and 36.
  const Case cases[] = {{"automatic, rectangular", edge_beam(), 32},
                        {"automatic, T", auto_t, 36},
                        {"manual, rectangular", manual_rect, 30},
                        {"manual, T", manual_width(), 34}};
  for (const Case& c : cases) {
    const Outcome<ResultSteps> r = calculate(c.in, Language::en);
    ASSERT_TRUE(r.ok()) << c.name << ": " << r.message().toStdString();
    EXPECT_EQ(r->rows.size(), c.rows) << c.name;
  }
}

TEST(TShapeAsReq, StressBlockEqualToFlangeDepthIsRectangular) {
  Inputs in = manual_width();
  // The moment is chosen to put the block exactly at the flange depth: 2*535500000 /
  // (0.90*0.85*25*800) = 70000, and a = 400 - sqrt(160000 - 70000) = 100.
  in.be = 800, in.bw_manual = 300, in.hf = 100, in.d = 400, in.Mu = 535.5;
  const Outcome<Numbers> x = compute_tshape_as_req(in, Language::en);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x->a_req, 100.0);
  // The boundary belongs to the rectangle, so changing the comparison from a > hf to a >= hf would
  // fail here.
  EXPECT_FALSE(x->t_section);
  EXPECT_EQ(x->As, x->As_req);
}

TEST(TShapeAsReq, FailuresOfTheDesign) {
  struct Case {
    const char* name;
    Inputs in;
    const char* message;
  };
  Inputs too_large = edge_beam();
  // The term under the root is 400^2 - 784314, which is negative, so the first pass already has no
  // solution.
  too_large.Mu = 5000;  // beyond the whole flange
  Inputs web_too_weak = manual_width();
  // The full flange still has a root, 90000 - 78431, and gives a block deeper than 30. After the
  // flange's 32.70 the web must carry 267.30, and its root needs 90000 - 139763.
  web_too_weak.Mu = 300;  // the flange steps in, the web cannot carry the rest
  Inputs narrow_flange = manual_width();
  narrow_flange.be = 150;
  Inputs zero_db = edge_beam();
  // Without this refusal the bar count would divide by a zero bar area.
  zero_db.db = 0;
  const Case cases[] = {{"moment too large for the flange", too_large, "math domain error"},
                        {"web cannot carry the rest", web_too_weak, "math domain error"},
                        {"be < bw", narrow_flange, "Inputs must be positive numbers!"},
                        {"db = 0", zero_db, "Inputs must be positive numbers!"}};
  for (const Case& c : cases) {
    const Outcome<ResultSteps> r = calculate(c.in, Language::en);
    ASSERT_FALSE(r.ok()) << c.name;
    EXPECT_EQ(r.message(), c.message) << c.name;
  }
}

TEST(TShapeAsReq, TextsHaveTheSameKeysInBothLanguages) {
  // A key present in one language alone is named in the failure text.
  EXPECT_TRUE(texts().unmatched_keys().isEmpty()) << texts().unmatched_keys().join(", ").toStdString();
}

TEST(TShapeAsReq, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  // The values run from ones whose products underflow to ones whose products overflow.
  const double values[] = {1e-300, 1e-9, 1.0, 1e9, 1e150, 1e300};
  for (double v : values) {
    for (int field = 0; field < 7; ++field) {
      // Even fields (fc, d, Es, Mu) vary the manual beam and odd ones (fy, hf, db) the edge beam,
      // so both width modes are covered.
      Inputs in = field % 2 ? edge_beam() : manual_width();
      double* targets[] = {&in.fc, &in.fy, &in.d, &in.hf, &in.Es, &in.db, &in.Mu};
      *targets[field] = v;
      const Outcome<ResultSteps> r = calculate(in, Language::en);
      // A refusal is an acceptable answer; the rule concerns what a successful result shows.
      if (!r.ok()) continue;
      for (const ResultRow& row : r->rows)
        EXPECT_FALSE(corvalen::testing::row_shows_inf_or_nan(row)) << v << " in field " << field << ": "
                                                         << row.calculation.toStdString();
    }
  }
}

TEST(TShapeAsReq, ReadsTheWidthFieldsOfTheChosenMode) {
  FrameInputs fields;
  fields.set_option("calculation_mode", 0, "Automatic");
  fields.set_option("beam_type", 1, "Interior");
  fields.set_option("spiral_mode", 0, "Spiral");
  // be and bw_manual are left out on purpose: automatic mode must succeed without them, and manual
  // mode must then complain about be.
  for (const auto& [key, text] : {std::pair{"bw", "250"}, {"Sw", "2000"}, {"Ln", "5000"}, {"hf", "100"},
                                  {"d", "400"}, {"fy", "400"}, {"fc", "25"}, {"Es", "200000"}, {"db", "16"},
                                  {"Mu", "100"}})
    fields.set_field(key, text);
  const Outcome<Inputs> in = read_inputs(inputs(), fields);
  ASSERT_TRUE(in.ok()) << in.message().toStdString();
  EXPECT_EQ(in->beam_type, FlangeBeamType::interior);
  EXPECT_TRUE(in->spiral());
  EXPECT_EQ(in->Mu, 100.0);
  fields.set_option("calculation_mode", 1, "Manual");
  EXPECT_EQ(read_inputs(inputs(), fields).message(), "be: '' is not a number");
}

// A bar of 1e-150 mm (every field > 0, so the gate admits it) would need a count beyond any whole
// number: a "math range error", never a wrapped count such as -9223372036854775808.
TEST(TShapeAsReq, ABarCountBeyondWholeNumbersIsARangeError) {
  for (Inputs in : {manual_width(), edge_beam()}) {
    // The bar area, about 7.9e-301, is still above zero and 902.77 divided by it is about 1.1e303,
    // a finite double. A check for infinity would let it pass; only the range of whole numbers
    // stops it.
    in.db = 1e-150;
    const Outcome<ResultSteps> r = calculate(in, Language::en);
    // The streamed text is evaluated only when the assertion fails, that is when r does hold a
    // value.
    ASSERT_FALSE(r.ok()) << parameter_values(r.value()).join(" ").toStdString();
    EXPECT_EQ(r.message(), "math range error");
  }
}
