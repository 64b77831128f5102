/*
 * Pins the punching-shear results for columns on a small slab to numbers that can be worked by
 * hand. The area tests go through areas_of, which hands one column and its capitals to
 * attach_capitals and the outcome to calculate_areas. The record that comes back holds section 0
 * around the column and, where a capital was found, section 1 through the panel and section 2
 * outside it; the governing section is repeated in the record's own fields. Other tests call the
 * input reader, the capacity formula, the capital look-up and the rounding directly. Rounded
 * results are compared exactly, so rounding at another step can break them.
 */
#include <gtest/gtest.h>

#include <random>

#include "formulas/two_way_shear.h"
#include "modeller/calc.h"
#include "modeller/punching_capacity.h"
#include "support/qt_printers.h"

using namespace corvalen::modeller;

namespace {

// Grid lines at x = 0, 5, 10, 15 and y = 0, 4, 8 m under a 0.2 m slab. The worked numbers below
// rest on these spans.
const Grid kDefaultGrid = Grid::from_spans({5, 5, 5}, {4, 4}, 0.2);

// The size w runs along x and d along y, in metres. The default 0.3 × 0.4 m column gives a 450 ×
// 550 mm section at an effective depth of 150 mm.
ColumnRecord column(double x, double y, Alignment alignment = Alignment::center, double w = 0.3, double d = 0.4) {
  ColumnRecord c;
  c.label = QStringLiteral("C1-B");
  c.x = x;
  c.y = y;
  c.w = w;
  c.d = d;
  c.h = 3.0;
  c.alignment = alignment;
  return c;
}

// One extent serves all four sides, measured from the capital's own point, so the default panel is
// 1.0 m square.
CapitalRecord capital(double x, double y, double extent = 0.5, double h = 0.3) {
  return CapitalRecord{0, QStringLiteral("CP1"), x, y, extent, extent, extent, extent, h};
}

// The areas of one column, with the capitals it finds, under the default shear-punch inputs.
std::optional<AreaRecord> areas_of(const ColumnRecord& c, std::vector<CapitalRecord> capitals = {},
                                   const Grid& grid = kDefaultGrid, AreaInputs inputs = {}) {
  // A column without a record gives nullopt, which the tests use to tell "left out" from "no
  // capacity". Taking the front is enough because one column goes in.
  const auto records = calculate_areas(attach_capitals({c}, capitals), grid, inputs);
  if (records.empty()) return std::nullopt;
  return records.front();
}

}  // namespace

// The three positions share one ratio: halving the section at an outline halves the tributary
// load, the perimeter and the capacity alike.
TEST(ColumnAreas, WorkedExamplesOnTheDefaultGrid) {
  struct Case {
    const char* grid;
    double x, y;
    ColumnType type;
    double w_mm, d_mm, b0_m, trib_m2, half_l, half_r, half_b, half_t, vu0, phi_vc0, ratio0;
  };
  // For B2 the section is 300 + 150 by 400 + 150 mm, so b0 = 2·(0.45 + 0.55) = 2.0 m, Vu = 9.2·(20
  // − 0.2475) = 181.72 kN and φVc = 0.75·0.33·√25·2000·150 N = 371.25 kN. At A1 two sides fall on
  // the outline and do not count: 0.225 + 0.275 = 0.5 m. At B1 one does: 0.45 + 2·0.275 = 1.0 m.
  const std::vector<Case> cases = {
      {"B2", 5, 4, ColumnType::interior, 450, 550, 2.0, 20, 2.5, 2.5, 2, 2, 181.72, 371.25, 0.489},
      {"A1", 0, 0, ColumnType::corner, 225, 275, 0.5, 5, 0, 2.5, 0, 2, 45.43, 92.81, 0.489},
      {"B1", 5, 0, ColumnType::edge, 450, 275, 1.0, 10, 2.5, 2.5, 0, 2, 90.86, 185.63, 0.489},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    const auto r = areas_of(column(c.x, c.y));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->grid, c.grid);
    EXPECT_EQ(r->type, c.type);
    EXPECT_EQ(r->wu, 9.2);
    EXPECT_EQ(r->wu_kn_m2, 9.2);
    EXPECT_EQ(r->section0.punch_w_mm, c.w_mm);
    EXPECT_EQ(r->section0.punch_d_mm, c.d_mm);
    EXPECT_EQ(r->section0.b0_m, c.b0_m);
    EXPECT_EQ(r->bo_mm, c.b0_m * 1000);
    EXPECT_EQ(r->trib_area_m2, c.trib_m2);
    EXPECT_EQ(r->trib_area_mm2, c.trib_m2 * 1e6);
    // Each half reaches half-way to the next grid line and is 0 where the slab ends, as at the
    // left and bottom of A1.
    EXPECT_EQ(r->trib_half_left_m, c.half_l);
    EXPECT_EQ(r->trib_half_right_m, c.half_r);
    EXPECT_EQ(r->trib_half_bottom_m, c.half_b);
    EXPECT_EQ(r->trib_half_top_m, c.half_t);
    EXPECT_EQ(r->section0.lambda_s, 1.0);
    EXPECT_EQ(r->section0.vu_kn, c.vu0);
    EXPECT_EQ(r->section0.phi_vc_kn, c.phi_vc0);
    EXPECT_EQ(r->section0.shear_punch_ratio, c.ratio0);
    EXPECT_FALSE(r->has_capital);
    EXPECT_FALSE(r->section1);
    EXPECT_EQ(r->governing_section, 0);
    EXPECT_EQ(r->vu_kn, c.vu0);
    EXPECT_EQ(r->phi_vc_kn, c.phi_vc0);
    EXPECT_EQ(r->area_mm2, c.w_mm * c.d_mm);
    // The load inside the section does not punch, so this area is the tributary area less the
    // section: 20,000,000 − 247,500 mm² for B2.
    EXPECT_EQ(r->punch_control_area_mm2, c.trib_m2 * 1e6 - c.w_mm * c.d_mm);
    EXPECT_EQ(r->hf_mm, 200.0);
    EXPECT_FALSE(r->fails());
  }
}

// Follows one column through all three sections, whose depths and outlines differ, and then checks
// which of them the record repeats.
TEST(ColumnAreas, InteriorColumnUnderACapital) {
  const auto r = areas_of(column(5, 4), {capital(5, 4)});
  ASSERT_TRUE(r && r->has_capital && r->section1 && r->section2);
  const PunchSection& s1 = *r->section1;
  // Through the panel the depth is 150 + 300 = 450 mm, and half of it is added on each side of the
  // column: 300 + 450 by 400 + 450 mm.
  EXPECT_EQ(s1.punch_w_mm, 750.0);
  EXPECT_EQ(s1.punch_d_mm, 850.0);
  EXPECT_EQ(s1.b0_m, 3.2);
  EXPECT_EQ(s1.vu_kn, 178.13);
  // Under the root size factor √(2/(1 + d/250)) at d = 450 mm; its square would give 0.51 and
  // 909.18 kN (ratio 0.196).
  EXPECT_EQ(s1.lambda_s, 0.845);
  // 0.75·0.33·√25·3200·450 N is 1782 kN, and the unrounded size factor 0.84515 brings it to
  // 1506.06 kN. Multiplying by the rounded 0.845 would give 1505.79 kN.
  EXPECT_EQ(s1.phi_vc_kn, 1506.06);
  EXPECT_EQ(s1.shear_punch_ratio, 0.118);

  // The panel reaches 0.5 m from its own point, as drawn and as the L/6 rule checks it; measured
  // from the column's faces it would be 1450 × 1550 mm with b0 6.0 m, β 1.077, Vu 163.32 kN,
  // φVc 840.38 kN and ratio 0.194.
  const PunchSection& s2 = *r->section2;
  // Outside the panel the slab's own 150 mm counts again: 500 + 500 + 150 = 1150 mm both ways.
  EXPECT_EQ(s2.punch_w_mm, 1150.0);
  EXPECT_EQ(s2.punch_d_mm, 1150.0);
  EXPECT_EQ(s2.b0_m, 4.6);
  EXPECT_EQ(s2.lambda_s, 1.0);
  EXPECT_EQ(s2.vu_kn, 171.83);
  // With b0 = 4600 mm the factor is 0.083·(2 + 40·150/4600) = 0.274, below the 0.33 that governs
  // section 0.
  EXPECT_EQ(s2.phi_vc_kn, 709.65);  // the 0.083 term with αs 40 governs
  EXPECT_EQ(s2.shear_punch_ratio, 0.242);

  // Section 2 governs with 0.242 against 0.118 for section 1. Section 0 would show 0.489, but it
  // does not compete once a capital is attached.
  EXPECT_EQ(r->governing_section, 2);
  EXPECT_EQ(r->vu_kn, 171.83);
  EXPECT_EQ(r->phi_vc_kn, 709.65);
  EXPECT_EQ(r->shear_punch_ratio, 0.242);
  // The drawn rectangle follows the governing section: 5 − 1.15/2 = 4.425 m.
  EXPECT_DOUBLE_EQ(r->punch_x_start, 4.425);
  EXPECT_DOUBLE_EQ(r->punch_len_y, 1.15);
  EXPECT_EQ(r->bo_mm, 2000.0) << "b0 of section 0";
  EXPECT_EQ(r->section0.vu_kn, 181.72);
}

TEST(ColumnAreas, TheSectionWithTheLargerRatioGoverns) {
  // A wide, shallow panel: punching through the panel (section 1) is the critical case.
  const auto r = areas_of(column(5, 4), {capital(5, 4, 1.5, 0.05)});
  // The depth in section 1 is only 150 + 50 = 200 mm, so b0 = 2.2 m carries 544.5 kN against
  // 181.24 kN. Section 2 is 3.15 m square and leaves 92.71 kN of load outside it.
  ASSERT_TRUE(r && r->section1 && r->section2);
  EXPECT_EQ(r->section1->shear_punch_ratio, 0.333);
  EXPECT_EQ(r->section2->shear_punch_ratio, 0.064);
  EXPECT_EQ(r->governing_section, 1);
  EXPECT_EQ(r->vu_kn, r->section1->vu_kn);
  EXPECT_EQ(r->phi_vc_kn, r->section1->phi_vc_kn);
  // The sizes and the area follow the governing section too, here 300 + 200 by 400 + 200 mm.
  EXPECT_EQ(r->punch_w_mm, 500.0);
  EXPECT_EQ(r->area_mm2, 500.0 * 600.0);
}

// A missing ratio must count as a failure; read as zero it would pass the column with nothing to
// hold it.
TEST(ColumnAreas, NoCapacityIsAFailureNotAPass) {
  // All four sides of the section on the outline of a 0.4 m square slab: b0 = 0.
  const Grid tiny = Grid::from_spans({0.4}, {0.4}, 0.2);
  const auto boxed = areas_of(column(0.2, 0.2), {}, tiny);
  ASSERT_TRUE(boxed);
  EXPECT_EQ(boxed->section0.b0_m, 0.0);
  EXPECT_EQ(boxed->section0.phi_vc_kn, 0.0);
  // The size factor depends on the depth alone, so it keeps its value although no side is left.
  EXPECT_EQ(boxed->section0.lambda_s, 1.0);
  EXPECT_FALSE(boxed->shear_punch_ratio) << "shown as N/A";
  EXPECT_TRUE(boxed->fails());

  // A negative size typed into a column: the faces cross and the section has no sides.
  const auto crossed = areas_of(column(5, 4, Alignment::center, -0.3));
  // Half the width plus half the depth is −0.15 + 0.075 = −0.075 m, which puts the left side to
  // the right of the right one.
  ASSERT_TRUE(crossed);
  EXPECT_EQ(crossed->section0.b0_m, 0.0);
  EXPECT_TRUE(crossed->fails());

  // Through a panel of no depth the section still has its depth; a panel of negative depth
  // leaves section 1 nothing.
  const auto negative_panel = areas_of(column(5, 4), {capital(5, 4, 0.5, -0.2)});
  ASSERT_TRUE(negative_panel && negative_panel->section1);
  // The depth would be 150 − 200 = −50 mm, for which the size factor is 0 instead of the root
  // formula's value.
  EXPECT_EQ(negative_panel->section1->lambda_s, 0.0);
  EXPECT_FALSE(negative_panel->section1->shear_punch_ratio);
  EXPECT_EQ(negative_panel->governing_section, 1) << "the section without capacity governs";
  EXPECT_TRUE(negative_panel->fails());

  // The limit itself passes: a ratio of exactly 1.0 is still enough, and the next step of the
  // three-decimal rounding fails.
  AreaRecord passing;
  passing.shear_punch_ratio = 1.0;
  EXPECT_FALSE(passing.fails());
  passing.shear_punch_ratio = 1.001;
  EXPECT_TRUE(passing.fails());
}

// One message answers a bad value in whichever field it stands, and nothing is replaced by a
// default.
TEST(ColumnAreas, InputsThatLeaveNoCapacityAreRefused) {
  const QString refusal = "Please enter valid numbers for d (mm), Wd, WL, fc' (MPa), and slab thickness (m).";
  // The texts stand in the order of the message: d, Wd, WL, fc' and the slab thickness. The depth
  // is typed in millimetres and kept in metres.
  const AreaInputTexts good{"150", "5.0", "2.0", "25.0", "0.2"};
  const auto read = read_area_inputs(good);
  ASSERT_TRUE(read.ok());
  EXPECT_DOUBLE_EQ(read->deff_m, 0.15);
  EXPECT_EQ(read->fc, 25.0);
  EXPECT_EQ(read_area_inputs({"۱۵۰", "5", "0", "25", "0.2"}).ok(), true) << "no live load is a load case";
  // Covers text, zero, negative, blank and overflowing input. Zero is refused for d and fc', while
  // the live load may be zero but not negative; 1e999 is beyond the range of a double.
  for (const AreaInputTexts& bad : {AreaInputTexts{"abc", "5", "2", "25", "0.2"}, AreaInputTexts{"0", "5", "2", "25", "0.2"},
                                    AreaInputTexts{"-150", "5", "2", "25", "0.2"}, AreaInputTexts{"150", "5", "2", "0", "0.2"},
                                    AreaInputTexts{"150", "-5", "2", "25", "0.2"}, AreaInputTexts{"150", "5", "-2", "25", "0.2"},
                                    AreaInputTexts{"150", "5", "2", "25", ""}, AreaInputTexts{"150", "1e999", "2", "25", "0.2"}}) {
    SCOPED_TRACE(bad.deff_mm.toStdString() + " " + bad.wd.toStdString() + " " + bad.fc.toStdString());
    const auto refused = read_area_inputs(bad);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), refusal);
  }
}

TEST(ColumnAreas, CapacityVariantOverTheSharedFormula) {
  const auto shared = corvalen::formulas::calculate_complex_phi_vc(0.25, 3.0, 25, 1, 40);
  // 0.75·0.33·√25·3000·250 N = 928.125 kN, shown as 928.12.
  const PunchingCapacity c = punching_capacity(0.25, 3.0, 25, 1, 40);
  EXPECT_EQ(c.phi_vc_kn, shared.phi_Vc);
  EXPECT_EQ(round_to(c.phi_vc_kn, 2), 928.12);
  EXPECT_EQ(c.lambda_s, 1.0);

  struct Case {
    double d, b0, fc, phi_vc, lambda_s;
  };
  // A depth of zero or less gives no size factor. With d = 0.3 m the factor is √(2/2.2) = 0.953463
  // even when b0 or fc' leaves no capacity.
  for (const Case& k : {Case{0, 3.0, 25, 0, 0}, Case{-0.1, 3.0, 25, 0, 0}, Case{0.3, 0, 25, 0, 0.953463},
                        Case{0.3, 3.0, 0, 0, 0.953463}, Case{0.3, -1, 25, 0, 0.953463}}) {
    SCOPED_TRACE(k.d);
    const PunchingCapacity p = punching_capacity(k.d, k.b0, k.fc, 1, 40);
    EXPECT_EQ(p.phi_vc_kn, k.phi_vc);
    EXPECT_NEAR(p.lambda_s, k.lambda_s, 1e-6) << "λs is computed also without a capacity";
  }
}

TEST(ColumnAreas, ColumnsSetNorthOrSouthOfAnEdgeIntersection) {
  // South of B1: the centre 0.2 m inside the outline, the section's bottom on it.
  const auto south = areas_of(column(5, 0.2, Alignment::south), {capital(5, 0)});
  ASSERT_TRUE(south && south->section1 && south->section2);
  EXPECT_EQ(south->grid, "Unknown");
  // The type follows the grid position, not the distance to the slab's edge: neither outer line
  // passes through the centre, so the column is not an edge column.
  EXPECT_EQ(south->type, ColumnType::interior);
  // The bottom would lie at 0.2 − 0.275 = −0.075 m and is cut to 0, which leaves sides of 0.475 m
  // and drops the one on the outline.
  EXPECT_EQ(south->section0.b0_m, round_to(0.45 + 2 * 0.475, 2)) << "section 0 keeps the free-side rule";
  EXPECT_EQ(south->section1->b0_m, round_to(2 * (0.75 + 0.625), 2)) << "four sides counted";
  EXPECT_EQ(south->section2->b0_m, round_to(2 * (1.15 + 0.575), 2));

  // North of B1 its top face lies on the outline: no record.
  EXPECT_FALSE(areas_of(column(5, -0.2, Alignment::north), {capital(5, 0)}));
}

TEST(ColumnAreas, OffTheGridAndAcrossTheOutline) {
  // The lines on either side are 4.8 m and 0.2 m away, so the tributary strip runs from 2.4 to 4.9
  // m.
  const auto off = areas_of(column(4.8, 4));
  ASSERT_TRUE(off);
  EXPECT_EQ(off->grid, "Unknown");
  EXPECT_EQ(off->trib_half_left_m, 2.4);
  EXPECT_EQ(off->trib_half_right_m, 0.1) << "only half-way to the line 0.2 m away";
  EXPECT_DOUBLE_EQ(off->trib_x_start, 2.4);
  EXPECT_DOUBLE_EQ(off->trib_len_x, 2.5);

  EXPECT_FALSE(areas_of(column(-1, 4))) << "wholly outside";
  EXPECT_FALSE(areas_of(column(-0.15, 4))) << "its right face on the outline";
  // The right face is at 0.05 m, inside the slab, so a record is made. Its section ends at −0.1 +
  // 0.225 = 0.125 m and starts at the outline.
  const auto partly = areas_of(column(-0.1, 4));
  ASSERT_TRUE(partly);
  EXPECT_EQ(partly->trib_x_start, 0.0);
  EXPECT_EQ(partly->section0.rect.x_start, 0.0);
  EXPECT_EQ(partly->section0.punch_w_mm, 125.0);

  // A grid without spans has no outline to place a column in, so the result is an empty list.
  EXPECT_TRUE(calculate_areas(attach_capitals({column(5, 4)}, {}), Grid{}, {}).empty());
  ColumnRecord nan = column(5, 4);
  // A NaN coordinate compares false with everything, so a column that has one must be left out
  // explicitly or by a test it cannot pass.
  nan.x = std::nan("");
  EXPECT_TRUE(calculate_areas(attach_capitals({nan}, {}), kDefaultGrid, {}).empty());
}

// A small drop panel set just off the slab's edge beside an edge column: the section outside it
// lies beyond the outline and is empty (no width, no area, no capacity), never a negative one.
TEST(ColumnAreas, SectionBeyondTheOutlineIsEmpty) {
  // The panel's right side is at −0.13 m and the section's at −0.13 + 0.075 = −0.055 m, short of
  // the slab that starts at 0. The panel still attaches, being 0.14 m from the column.
  CapitalRecord off_edge = capital(-0.14, 4, 0.01);
  const auto r = areas_of(column(0, 4), {off_edge});
  ASSERT_TRUE(r && r->section2);
  EXPECT_EQ(r->section2->punch_w_mm, 0.0);
  EXPECT_EQ(r->section2->area_mm2, 0.0);
  EXPECT_EQ(r->section2->b0_m, 0.0);
  EXPECT_FALSE(r->section2->shear_punch_ratio);
  // A section without a ratio governs over section 1, which has one.
  EXPECT_EQ(r->governing_section, 2);
  EXPECT_EQ(r->area_mm2, 0.0);
  EXPECT_GE(r->punch_len_x, 0.0);
  EXPECT_EQ(r->vu_kn, round_to(r->wu * r->trib_area_m2, 2)) << "nothing of the load is inside an empty section";
  EXPECT_TRUE(r->fails());
}

TEST(ColumnAreas, CapitalsAttachToEveryColumnWithinReach) {
  const std::vector<ColumnRecord> columns = {column(5, 4), column(5.3, 4), column(10, 4)};
  const std::vector<CapitalRecord> capitals = {capital(10.2, 4.2), capital(5.15, 4), capital(5, 4)};
  // The reach of these columns is 0.2 m in x and in y separately. The capital at 5.15 is 0.15 m
  // from both of the first two columns, so it wins over the one exactly under the first.
  const auto attached = attach_capitals(columns, capitals);
  ASSERT_EQ(attached.size(), 3u);
  ASSERT_TRUE(attached[0].capital && attached[1].capital && attached[2].capital);
  EXPECT_EQ(attached[0].capital->x, 5.15) << "the first in list order, not the nearest";
  EXPECT_EQ(attached[1].capital->x, 5.15) << "one capital serves two columns";
  EXPECT_EQ(attached[2].capital->x, 10.2) << "within max(w, d)/2 = 0.2 m both ways";
  EXPECT_FALSE(attach_capitals({column(10, 4)}, {capital(10.21, 4)})[0].capital);
}

// Compares the look-up with a plain search over the whole list, which defines the right answer:
// the first capital in list order within reach. The seed is fixed so that a failing run can be
// repeated.
TEST(ColumnAreas, CapitalLookUpAgreesWithComparingEveryPair) {
  std::mt19937 random(20);
  std::uniform_real_distribution<double> place(0, 20), size(0.05, 1.5);
  std::vector<ColumnRecord> columns;
  std::vector<CapitalRecord> capitals;
  for (int k = 0; k < 400; ++k) columns.push_back(column(place(random), place(random), Alignment::center, size(random), size(random)));
  for (int k = 0; k < 400; ++k) capitals.push_back(capital(place(random), place(random)));
  // Coordinates this large overflow an integer cell index, yet the pair at the same point must
  // still be matched.
  capitals.push_back(capital(1e300, -1e300));
  columns.push_back(column(1e300, -1e300));
  columns.push_back(column(3e17, 1e-300));  // cells too fine for the coordinate: compared one by one
  capitals.push_back(capital(3e17, 0));
  const auto attached = attach_capitals(columns, capitals);
  int found = 0;
  for (std::size_t n = 0; n < columns.size(); ++n) {
    const ColumnRecord& c = columns[n];
    // The small tolerance keeps a capital exactly at the limit within reach despite rounding of
    // the coordinates.
    const double t = std::max(c.w, c.d) / 2 + 1e-6;
    std::optional<double> expected;
    for (const CapitalRecord& cap : capitals)
      if (std::abs(cap.x - c.x) <= t && std::abs(cap.y - c.y) <= t) {
        expected = cap.x;
        break;
      }
    ASSERT_EQ(attached[n].capital.has_value(), expected.has_value()) << n;
    if (expected) {
      EXPECT_EQ(attached[n].capital->x, *expected) << n;
      ++found;
    }
  }
  // Guards against a run in which hardly a column finds a capital and the comparison proves
  // little.
  EXPECT_GT(found, 50);
}

// The halves 0.125, 0.375 and 185.625 are exact in binary, so they show the tie rule. For 2.675,
// multiplying by 100 first would give exactly 267.5 and hence 2.68, which is why the stored value
// itself has to decide.
TEST(ColumnAreas, RoundingFromTheExactValue) {
  EXPECT_EQ(round_to(0.125, 2), 0.12);      // an exact half goes to the even neighbour
  EXPECT_EQ(round_to(0.375, 2), 0.38);
  EXPECT_EQ(round_to(185.625, 2), 185.62);
  EXPECT_EQ(round_to(2.675, 2), 2.67);      // 2.675 is stored just below the half
  EXPECT_EQ(round_to(-1.5, 0), -2.0);
  EXPECT_TRUE(std::isinf(round_to(INFINITY, 2)));
}
