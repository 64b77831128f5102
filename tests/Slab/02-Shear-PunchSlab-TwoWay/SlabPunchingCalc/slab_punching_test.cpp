/*
 * Checks the punching shear calculation through its table rows, section results and plan, starting
 * from the prefilled inputs and changing a few fields per case. Most tests go through run, which
 * expects success, and section_cells, which turns the rows under one heading into a lookup by
 * parameter name. Refusals are tested on calculate and read_inputs directly, by their exact
 * messages. Inputs are in metres except for the cover in mm, the load in kN and the strength in
 * MPa, while the plan is in mm.
 */
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "base/number_text.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

namespace corvalen::SlabPunchingCalc {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// For inputs that must succeed. A refusal fails the test with its message and returns an empty
// Result, so callers should assert the row count before indexing rows.
Result run(const Inputs& in) {
  const Outcome<Result> out = calculate(in);
  EXPECT_TRUE(out.ok()) << (out.ok() ? "" : out.message().toStdString());
  return out.ok() ? out.value() : Result{};
}

// The value and description cells of the rows after section `section`'s heading (0 or 1).
std::map<QString, std::pair<QString, QString>> section_cells(const Result& r, int section) {
  // Keyed by the trimmed parameter, so a name repeated within a section would keep only its last
  // row. Callers hold the map as non-const because they read with [], which yields empty cells for
  // a missing name and so fails the comparison.
  std::map<QString, std::pair<QString, QString>> cells;
  int heading = -1;
  for (const TableRow& row : r.rows) {
    // Rows are told apart by indentation alone: two leading spaces mark a cell row, anything else
    // is a heading. The counter starts at -1, so the first heading becomes section 0.
    if (!row.parameter.startsWith(u("  "))) {
      ++heading;
      continue;
    }
    if (heading == section) cells[row.parameter.trimmed()] = {row.value, row.description};
  }
  return cells;
}

TEST(SlabPunching, PrefilledInteriorColumn) {
  // d = 300 - 50 = 250 mm, and each side of the section is 500 + 250 = 750 mm, so b0 = 3000 mm.
  // Then 0.75 × 1.65 × 3000 × 250 / 1000 = 928.125 kN, and 1500 / 928.125 = 1.616 fails.
  const Result r = run(Inputs{});
  ASSERT_EQ(r.rows.size(), 9u);
  EXPECT_EQ(r.rows[0].parameter, u("ناحیه بحرانی (بدون کتیبه)"));
  auto c = section_cells(r, 0);
  EXPECT_EQ(c[u("Effective d")], std::make_pair(u("250.0 mm"), u("h - cover")));
  EXPECT_EQ(c[u("Column Type")], std::make_pair(u("Interior"), u("Free Edges: 0 (None)")));
  EXPECT_EQ(c[u("alpha_s")], std::make_pair(u("40"), u("Based on Interior")));
  EXPECT_EQ(c[u("b0")], std::make_pair(u("3.000 m"), u("Perimeter within slab")));
  EXPECT_EQ(c[u("Phi*Vc")].first, u("928.12 kN"));
  EXPECT_EQ(c[u("Phi*Vc")].second, u("0.75 (φ) × 1.65 (vc) × 3000 (b0) × 250 (d) ÷ 1000 = 928.12 kN\n"
                                     "vc_min from: 0.33×λ×λs×√fc' = 0.33×1.0×1.00×5.0"));
  EXPECT_EQ(c[u("Vu")], std::make_pair(u("1500.00 kN"), u("Pu")));
  EXPECT_EQ(c[u("Ratio")], std::make_pair(u("1.616"), u("1500.0 / 928.1")));
  EXPECT_EQ(c[u("Status")].first, u("FAIL"));
  EXPECT_EQ(r.rows.back().status, TableRow::Status::fail);
  EXPECT_EQ(r.rows[2].status, TableRow::Status::none);
  EXPECT_DOUBLE_EQ(r.plan.crit_rect1.width, 750.0);
  // Zero width is how the plan says that there is no second section; cap_l is zero as well without
  // a drop panel.
  EXPECT_DOUBLE_EQ(r.plan.crit_rect2.width, 0.0);
  EXPECT_EQ(r.plan.cap_l, 0.0);
}

// A side is free when its distance is below d/2 = 0.125 m by more than 0.1 mm. It then drops out,
// and the sides meeting it end at the slab edge. With left at 0, the right side gives 750 and top
// and bottom 250 + 375 = 625 each, 2000 in all. The number of free sides sets the type here, so
// left and right together read "Corner" although they are opposite.
TEST(SlabPunching, SlabEdgesDecideTheColumnType) {
  struct Row {
    const char* name;
    double l, r, t, b;
    const char* type;
    const char* alpha;
    const char* b0;
    const char* free;
  } rows[] = {
      {"left distance 0", 0, 5, 5, 5, "Edge", "30", "2.000 m", "Free Edges: 1 (Left (Dist < d/2))"},
      {"left and right 0", 0, 0, 5, 5, "Corner", "20", "1.000 m", "Free Edges: 2 (Left, Right (Dist < d/2))"},
      {"left and top 0", 0, 5, 0, 5, "Corner", "20", "1.250 m", "Free Edges: 2 (Top, Left (Dist < d/2))"},
      {"left 0.12495 stays within 0.1 mm", 0.12495, 5, 5, 5, "Interior", "40", "3.000 m", "Free Edges: 0 (None)"},
      {"left 0.1248 is free", 0.1248, 5, 5, 5, "Edge", "30", "2.250 m", "Free Edges: 1 (Left (Dist < d/2))"},
      {"all four 0", 0, 0, 0, 0, "Corner", "20", "0.000 m", "Free Edges: 4 (Top, Bottom, Left, Right (Dist < d/2))"},
  };
  for (const Row& row : rows) {
    Inputs in;
    in.slab_l = row.l;
    in.slab_r = row.r;
    in.slab_t = row.t;
    in.slab_b = row.b;
    const Result r = run(in);
    auto c = section_cells(r, 0);
    EXPECT_EQ(c[u("Column Type")], std::make_pair(u(row.type), u(row.free))) << row.name;
    EXPECT_EQ(c[u("alpha_s")].first, u(row.alpha)) << row.name;
    EXPECT_EQ(c[u("b0")].first, u(row.b0)) << row.name;
  }
  Inputs edge;
  edge.slab_l = 0;
  // Proportional to the perimeter: 2000 of the 3000 mm remain, and 928.125 × 2/3 = 618.75.
  EXPECT_EQ(section_cells(run(edge), 0)[u("Phi*Vc")].first, u("618.75 kN"));
  // Checked unrounded because the table's 3.000 m hides the clipping: all four sides count, but
  // top and bottom each lose 0.05 mm, so b0 = 3 - 0.0001.
  const CriticalPerimeter p = calculate_b0_geometric(0.5, 0.5, 0.25, 0.12495, 5, 5, 5);
  EXPECT_NEAR(p.b0, 2.9999, 1e-12);
}

// A section with no side within the slab has no capacity: it used to read ratio 0.000 and "OK".
TEST(SlabPunching, NoCapacityIsAFailureNeverOk) {
  Inputs in;
  in.slab_l = in.slab_r = in.slab_t = in.slab_b = 0;
  // The load is tiny on purpose, so the failure can come only from the missing capacity and not
  // from the load's size.
  in.pu = 1;
  const Result r = run(in);
  auto c = section_cells(r, 0);
  EXPECT_EQ(c[u("Phi*Vc")], std::make_pair(u("0.00 kN"), u("Error")));
  EXPECT_EQ(c[u("Ratio")], std::make_pair(u("N/A"), u("No capacity (Phi*Vc = 0)")));
  EXPECT_EQ(c[u("Status")].first, u("FAIL"));
  EXPECT_EQ(r.rows.back().status, TableRow::Status::fail);
  EXPECT_FALSE(r.sections[0].ok);
  // With no capacity the ratio is left unset, so code reading it has to check for a value first.
  EXPECT_FALSE(r.sections[0].ratio.has_value());
}

// With the size factor under the root (λs = √(2/2.8) = 0.8452, not (2/2.8)² = 0.5102), section 1
// of the prefilled drop panel carries 1788.45 kN (1079.66 with the square) and passes.
TEST(SlabPunching, DropPanelSectionsWithMendedSizeFactor) {
  // The panel adds 200 mm under the column, so d = 450 and b0 = 4 × (500 + 450) = 3800 mm for
  // section 1. Section 2 lies outside the panel with d = 250 and b0 = 4 × (1500 + 250) = 7000 mm.
  Inputs in;
  in.has_cap = true;
  const Result r = run(in);
  ASSERT_EQ(r.rows.size(), 16u);
  EXPECT_EQ(r.rows[0].parameter, u("ناحیه 1 (داخل کتیبه)"));
  auto s1 = section_cells(r, 0);
  EXPECT_EQ(s1[u("Effective d")], std::make_pair(u("450.0 mm"), u("h - cover + h_cap")));
  EXPECT_EQ(s1[u("b0")].first, u("3.800 m"));
  EXPECT_EQ(fixed(r.sections[0].capacity.lambda_s, 4), "0.8452");
  EXPECT_EQ(s1[u("Phi*Vc")].first, u("1788.45 kN"));
  EXPECT_EQ(s1[u("Phi*Vc")].second, u("0.75 (φ) × 1.39 (vc) × 3800 (b0) × 450 (d) ÷ 1000 = 1788.45 kN\n"
                                      "vc_min from: 0.33×λ×λs×√fc' = 0.33×1.0×0.85×5.0"));
  EXPECT_EQ(s1[u("Ratio")], std::make_pair(u("0.839"), u("1500.0 / 1788.5")));
  EXPECT_EQ(s1[u("Status")].first, u("OK"));

  // Section 1 takes a heading and eight cell rows, which puts the second heading at index 9. The
  // remaining six rows are section 2's, without a separate column type or alpha_s row.
  EXPECT_EQ(r.rows[9].parameter, u("ناحیه 2 (خارج کتیبه)"));
  auto s2 = section_cells(r, 1);
  EXPECT_EQ(s2[u("Effective d")], std::make_pair(u("250.0 mm"), u("Slab depth")));
  EXPECT_EQ(s2[u("Free Edges")], std::make_pair(u("0"), u("None")));
  EXPECT_EQ(s2[u("b0")].first, u("7.000 m"));
  EXPECT_EQ(fixed(r.sections[1].capacity.vc, 2), "1.42");
  // The long perimeter makes the third expression the lowest: 0.083 × (2 + 40 × 250 / 7000) × 5 =
  // 1.42, below the 1.65 that governs the prefilled column.
  EXPECT_EQ(r.sections[1].capacity.governing, 3);
  EXPECT_EQ(s2[u("Phi*Vc")].first, u("1867.50 kN"));
  EXPECT_EQ(s2[u("Ratio")], std::make_pair(u("0.803"), QString()));
  EXPECT_EQ(s2[u("Status")].first, u("OK"));
  EXPECT_EQ(r.rows.back().status, TableRow::Status::ok);

  EXPECT_DOUBLE_EQ(r.plan.crit_rect1.width, 950.0);
  EXPECT_DOUBLE_EQ(r.plan.crit_rect2.width, 1750.0);
  EXPECT_DOUBLE_EQ(r.plan.crit_rect2.x, 0.0);
}

TEST(SlabPunching, OffCentreDropPanelAndItsFreeSides) {
  Inputs in;
  in.has_cap = true;
  in.cap_l = 0.5;
  in.cap_r = 1.0;
  in.slab_r = 1.05;  // the panel's right face 0.05 m from the edge: section 2's right side is free
  const Result r = run(in);
  // The panel runs from -750 to +1250 mm around the column, so its centre sits at +250. Its width
  // of 2000 plus d gives 2250, not shortened although the right side is free.
  EXPECT_DOUBLE_EQ(r.plan.crit_rect2.x, 250.0);
  EXPECT_DOUBLE_EQ(r.plan.crit_rect2.width, 2250.0);
  auto s2 = section_cells(r, 1);
  EXPECT_EQ(s2[u("Free Edges")], std::make_pair(u("1"), u("Right (Outside Cap)")));
  EXPECT_EQ(r.sections[1].alpha_s, 30);
  // Taken from the panel's sides, 2.0 by 1.5 m, and not from the square column, which would give
  // 1.
  EXPECT_DOUBLE_EQ(r.sections[1].beta, 2.0 / 1.5);
}

TEST(SlabPunching, InvalidInputsAreRefusedNamingTheField) {
  struct Case {
    const char* name;
    // A pointer to member lets each row name the one field it spoils; the others keep their
    // prefilled values, so the message can only concern that field.
    double Inputs::*field;
    double value;
    bool has_cap;
    const char* message;
  } cases[] = {
      {"zero column side", &Inputs::cx, 0.0, false, "ورودی نامعتبر: مقدار «عرض ستون (Cx) [m]» باید بزرگ\u200cتر از صفر باشد"},
      {"negative fc", &Inputs::fc, -25, false, "ورودی نامعتبر: مقدار «مقاومت فشاری بتن (fc') [MPa]» باید بزرگ\u200cتر از صفر باشد"},
      {"zero load", &Inputs::pu, 0.0, false, "ورودی نامعتبر: مقدار «بار محوری نهایی (Pu) [kN]» باید بزرگ\u200cتر از صفر باشد"},
      {"negative distance", &Inputs::slab_t, -0.1, false, "ورودی نامعتبر: مقدار «فاصله دال در بالا (Top) [m]» نباید منفی باشد"},
      {"not a number", &Inputs::cover, std::numeric_limits<double>::quiet_NaN(), false,
       "ورودی نامعتبر: مقدار «کاور تا مرکز آرماتور (cc) [mm]» عدد معتبری نیست"},
      {"zero panel depth", &Inputs::h_cap, 0.0, true, "ورودی نامعتبر: مقدار «ارتفاع افزوده کتیبه (h_cap) [m]» باید بزرگ\u200cتر از صفر باشد"},
      {"negative projection", &Inputs::cap_b, -1, true, "ورودی نامعتبر: مقدار «بیرون\u200cزدگی پایین (Bottom) [m]» نباید منفی باشد"},
      {"cover through the slab", &Inputs::cover, 300, false, "ورودی نامعتبر: عمق موثر نامعتبر"},
      {"overflowing panel depth", &Inputs::h_cap, 1.7e308, true, "خطای ناشناخته: math range error"},
  };
  for (const Case& c : cases) {
    Inputs in;
    // The panel's fields are checked only with this flag on, so the rows that spoil one of them
    // set it.
    in.has_cap = c.has_cap;
    in.*c.field = c.value;
    const Outcome<Result> out = calculate(in);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.message(), u(c.message)) << c.name;
  }
  // Without a drop panel its fields are not read.
  Inputs in;
  in.h_cap = -1;
  EXPECT_TRUE(calculate(in).ok());
}

TEST(SlabPunching, FieldsThatAreNotNumbersAreRefused) {
  FrameInputs fields;
  const std::pair<const char*, const char*> texts_typed[] = {
      {"cx", "0.5"},    {"cy", "۰٫۵"}, {"h_slab", "0.3"}, {"cover", "50"},  {"pu", "1500"},
      {"fc", "25"},     {"slab_l", "5"}, {"slab_r", "5"}, {"slab_t", "5"}, {"slab_b", "5"},
  };
  for (const auto& [key, text] : texts_typed) fields.set_field(u(key), u(text));
  // The ASCII 0.5 in cx passes while cy is refused for its Persian decimal separator, not for its
  // Persian digits: the same digits with an ordinary point are accepted below.
  Outcome<Inputs> read = read_inputs(fields, false);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.message(), u("ورودی نامعتبر: مقدار «عمق ستون (Cy) [m]» عدد معتبری نیست"));
  fields.set_field(u("cy"), u("۰.۵"));
  read = read_inputs(fields, false);
  ASSERT_TRUE(read.ok()) << read.message().toStdString();
  EXPECT_DOUBLE_EQ(read->cy, 0.5);
  EXPECT_FALSE(read->has_cap);
  // No panel field was ever typed. Reading with the panel on therefore stops at the first of them,
  // while the read without it just succeeded on the same fields.
  read = read_inputs(fields, true);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.message(), u("ورودی نامعتبر: مقدار «ارتفاع افزوده کتیبه (h_cap) [m]» عدد معتبری نیست"));
  fields.set_field(u("slab_b"), u(""));
  EXPECT_EQ(read_inputs(fields, false).message(), u("ورودی نامعتبر: مقدار «فاصله دال در پایین (Bottom) [m]» عدد معتبری نیست"));
}

TEST(SlabPunching, ExtremeInputsFailOrShowFiniteCells) {
  // The values run from the smallest positive double to nearly the largest, so that products and
  // unit conversions underflow or overflow.
  const double extremes[] = {1e-300, 4.9e-324, 1e-6, 1e6, 1e150, 1e300, 1.7e308};
  double Inputs::*const fields[] = {&Inputs::cx,     &Inputs::cy,     &Inputs::h_slab, &Inputs::pu,    &Inputs::fc,
                                    &Inputs::slab_l, &Inputs::slab_t, &Inputs::h_cap,  &Inputs::cap_r, &Inputs::cap_b};
  for (double x : extremes) {
    for (double Inputs::*field : fields) {
      Inputs in;
      // Without the panel its three fields in the list would not be read and their extremes would
      // test nothing.
      in.has_cap = true;
      in.*field = x;
      const Outcome<Result> out = calculate(in);
      // A refusal is an acceptable answer for an extreme value. Only a calculation that claims
      // success must show finite text in every value and description cell.
      if (!out.ok()) continue;
      for (const TableRow& row : out->rows) {
        EXPECT_FALSE(testing::shows_inf_or_nan(row.value)) << x << row.parameter.toStdString();
        EXPECT_FALSE(testing::shows_inf_or_nan(row.description)) << x << row.parameter.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace corvalen::SlabPunchingCalc
