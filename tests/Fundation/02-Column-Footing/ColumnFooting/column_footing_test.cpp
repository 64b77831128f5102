/*
 * Checks the column footing calculation against worked numbers, from the inputs to the printed
 * table cells. Most tests change a few fields of the default Inputs, run calculate, and read cells
 * by Row and Column; the size factor test also reads the unrounded values from design. The
 * remaining tests cover the section rows and their export, the bar spacing limits, the payload
 * handed to the plan view, the refused inputs and the texts in both languages.
 */
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/finite_texts.h"
#include "support/qt_printers.h"
#include "support/texts_cases.h"
#include "support/result_tables_testing.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::ColumnFooting;

namespace {

// One expected table cell. The text is held as UTF-8 and compared as printed, so rounding and
// number format are part of the expectation.
struct Cell {
  Row row;
  Column column;
  const char* text;
};

// L 3.0 m, qa raised to 250, an edge column; the window's other defaults.
Inputs long_edge_footing() {
  Inputs in;
  in.footing_l_m = 3.0;
  in.qa_kn_m2 = 250;
  in.col_type = ColumnPosition::edge;
  return in;
}

// Runs the full calculation and keeps just the row table; the payload for the plan view has its
// own test.
TableRows rows_of(const Inputs& in, Language language = Language::en) {
  return corvalen::testing::first_table(calculate(in, language));
}

}  // namespace

TEST(ColumnFooting, WorkedExamples) {
  struct Case {
    const char* name;
    Inputs in;
    std::vector<Cell> cells;
  };
  // Tracing the defaults: qe = 120 gives A_req = 800 / 120 = 6.667 m² against 2 × 2 = 4 m², yet
  // the calculation goes on with qu = 1080 / 4 = 270. The interior column has four critical sides,
  // b0 = 4 × (0.4 + 0.35) = 3.0 m, and Vu = 270 × (4 - 0.75²) = 928.125 kN. The edge column has
  // three sides, b0 = 2.25 m. There the long bars are spread over L, so their minimum is 0.0018 ×
  // 3000 × 450 = 2430 mm², while the short bars need 2498.198 mm², above their minimum of 1620,
  // hence the empty message.
  const std::vector<Case> cases = {
      // Mended: the punching capacity takes λs = √(2/(1 + 350/250)) = 0.913 and prints it; the
      // Part's 1299.375 kN and ratio 0.714 are the capacity with λs = 1.0.
      {"defaults, mended punching at λs 0.913",
       Inputs{},
       {{Row::P_kn, value, "800.000"},
        {Row::qe_kn_m2, calculation, "150.0 - (1.5 * 20.0) = 120.00"},
        {Row::qe_kn_m2, message, "Common assumption for soil/concrete"},
        {Row::A_req_m2, value, "6.667"},
        {Row::A_prov_m2, value, "4.000"},
        {Row::Area_Check, value, "Insufficient (A_prov < A_req)"},
        {Row::Pu_kn, value, "1080.000"},
        {Row::qu_kn_m2, value, "270.000"},
        {Row::beta, value, "1.000"},
        {Row::col_type_str, value, "Interior"},
        {Row::alpha_s, calculation, "بر اساس نوع ستون = 40"},
        {Row::alpha_s, value, "40.000"},
        {Row::b0_m, value, "3.000"},
        {Row::Vu_punch_kn, value, "928.125"},
        {Row::lambda_s, calculation, "min(1, sqrt(2 / (1 + 350.0/250))) = 0.913"},
        {Row::lambda_s, value, "0.913"},
        {Row::phi_Vc_punch_kn, value, "1186.162"},
        {Row::Ratio_punch, value, "0.782"},
        {Row::Punch_Check, value, "OK"},
        {Row::Vu_1way_long, calculation, "270.00 * 2.0 * ((2.0 - 0.4)/2 - 0.35) = 243.00"},
        {Row::phi_Vc_1way_long, value, "446.250"},
        {Row::Ratio_1way_long, value, "0.545"},
        {Row::one_way_check_long, value, "OK"},
        {Row::Vu_1way_short, value, "243.000"},
        {Row::phi_Vc_1way_short, value, "446.250"},
        {Row::Ratio_1way_short, value, "0.545"},
        {Row::Mu_long, calculation, "(270.00 * 2.0) * ((2.0 - 0.4)/2)^2 / 2 = 172.80"},
        {Row::d_long_mm, calculation, "(0.35*1000) - 16.0 = 334.0"},
        {Row::As_req_long, value, "1467.467"},
        {Row::As_min_long, calculation, "0.0018 * 2000 * 450 = 1620.00"},
        {Row::As_final_long, message, "As_min applied"},
        {Row::n_final_long, calculation, "ceil(1620.00 / 201.06) = 9"},
        {Row::S_final_long, calculation, "floor((2000 - 150) / (9 - 1) / 25) * 25 = 225"},
        {Row::S_final_long, message, "OK"},
        {Row::S_max_mm_long, value, "350.000"},
        {Row::Reinf_Long, value, "9 Φ 16 (S=225 mm)"},
        {Row::Mu_short, value, "172.800"},
        {Row::d_short_mm, calculation, "350.0"},
        {Row::As_req_short, value, "1397.695"},
        {Row::As_final_short, value, "1620.000"},
        {Row::Reinf_Short, value, "9 Φ 16 (S=225 mm)"}}},
      // Mended as above: the Part's 974.531 kN and ratio 1.004 are λs = 1.0's; the check reads
      // "Not OK" either way.
      {"long edge footing, mended punching at λs 0.913",
       long_edge_footing(),
       {{Row::A_req_m2, value, "3.636"},
        {Row::Area_Check, value, "OK"},
        {Row::col_type_str, value, "Edge"},
        {Row::alpha_s, value, "30.000"},
        {Row::b0_m, value, "2.250"},
        {Row::Vu_punch_kn, value, "978.750"},
        {Row::phi_Vc_punch_kn, value, "889.621"},
        {Row::Ratio_punch, value, "1.100"},
        {Row::Punch_Check, value, "Not OK (Review required)"},
        {Row::Punch_Check, message, "Not OK (Review required)"},
        {Row::Vu_1way_long, value, "342.000"},
        {Row::phi_Vc_1way_long, value, "446.250"},
        {Row::Vu_1way_short, value, "243.000"},
        {Row::phi_Vc_1way_short, value, "669.375"},
        {Row::As_min_long, value, "2430.000"},
        {Row::As_final_long, message, "As_min applied"},
        {Row::Reinf_Long, value, "13 Φ 16 (S=225 mm)"},
        {Row::As_req_short, value, "2498.198"},
        {Row::As_final_short, message, ""},
        {Row::Reinf_Short, value, "13 Φ 16 (S=150 mm)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TableRows rows = rows_of(c.in);
    // Cells are looked up by Row, so the table must have one entry for every enumerator before the
    // loop below reads it.
    ASSERT_EQ(rows.size(), static_cast<size_t>(Row::count));
    for (const Cell& e : c.cells) EXPECT_EQ(cell(rows, e.row, e.column), QString::fromUtf8(e.text)) << e.text;
  }
}

// The Part's punching capacities with λs = 1.0 are the mended ones over the factor used.
TEST(ColumnFooting, PunchingUsesTheSizeFactorItPrints) {
  // Dividing the capacity by its own factor must give back the capacity at a factor of one. This
  // ties the printed λs to the one that enters phi_Vc: 1186.162 / 0.913 comes back to 1299.375.
  // The tolerance of 5e-4 is half of the last printed digit.
  for (auto [in, capacity_at_one] : {std::pair{Inputs{}, 1299.375}, std::pair{long_edge_footing(), 974.531}}) {
    const Design r = design(in);
    EXPECT_NEAR(r.punching.lambda_s, std::sqrt(2.0 / (1.0 + 350.0 / 250.0)), 1e-12);
    EXPECT_NEAR(r.punching.phi_Vc / r.punching.lambda_s, capacity_at_one, 5e-4);
  }
  Inputs shallow;
  // At d = 250 mm the root is sqrt(2 / 2) = 1, the point where the min() in the formula starts to
  // hold the factor at 1.
  shallow.d_m = 0.25;
  EXPECT_EQ(design(shallow).punching.lambda_s, 1.0);
  EXPECT_EQ(cell(rows_of(shallow), Row::lambda_s, calculation), "min(1, sqrt(2 / (1 + 250.0/250))) = 1.000");
}

TEST(ColumnFooting, SectionRowsSpanTheTableAndStayOutOfTheExport) {
  const TableRows rows = rows_of(Inputs{}, Language::fa);
  const QStringList params = texts().list(Language::fa, "design_params");
  // The parameter list runs parallel to the table, with a slot for the section rows too, so row i
  // takes its name from entry i. Adding a row in one place alone shifts the names after it.
  ASSERT_EQ(params.size(), 47);
  std::vector<QString> titles;
  for (size_t i = 0; i < rows.size(); ++i) {
    // A section row carries its title in the first cell and leaves the other five empty.
    if (rows[i].section) {
      titles.push_back(rows[i].cells[0]);
      for (int c = 1; c < 6; ++c) EXPECT_TRUE(rows[i].cells[c].isEmpty());
    } else {
      EXPECT_EQ(rows[i].cells[0], params[int(i)]);
    }
  }
  EXPECT_EQ(titles, (std::vector<QString>{"کنترل ابعاد پی (بهره\u200cبرداری)", "برش پانچ (دوطرفه)",
                                          "برش یک\u200cطرفه (در جهت طولی پی)", "برش یک\u200cطرفه (در جهت عرضی پی)",
                                          "کنترل خمش و آرماتورگذاری"}));
  const std::vector<QStringList> exported = exported_rows(rows);
  // 47 rows less the 5 section titles leave 42, and the first one exported is P_kn because the
  // title above it is gone.
  ASSERT_EQ(exported.size(), 42u);
  EXPECT_EQ(exported[0][0], "P_kn");
  EXPECT_TRUE(std::any_of(exported.begin(), exported.end(), [](const QStringList& r) { return r[0] == "Punch_Check"; }));
  EXPECT_EQ(cell(rows, Row::Punch_Check, value), "کافی است");
}

TEST(ColumnFooting, BarsAndSpacings) {
  Inputs narrow;  // footing no wider than the column plus 2d across L
  // 1.1 m is exactly 0.4 + 2 × 0.35, so the shear section falls on the footing's edge: (1.1 - 0.4)
  // / 2 - 0.35 = 0. Both the shear and its ratio must then print as zero.
  narrow.footing_l_m = 1.1;
  EXPECT_EQ(cell(rows_of(narrow), Row::Vu_1way_long, value), "0.000");
  EXPECT_EQ(cell(rows_of(narrow), Row::Ratio_1way_long, value), "0.000");

  Inputs one_bar;
  // A 50 mm bar has about 1963 mm², more than the steel needed, so one bar is enough. With no
  // second bar there is no spacing, and S = 0 must still read "OK" here.
  one_bar.db_long_mm = 50;
  const TableRows single = rows_of(one_bar);
  EXPECT_EQ(cell(single, Row::n_final_long, value), "1.000");
  EXPECT_EQ(cell(single, Row::S_final_long, value), "0.000");
  EXPECT_EQ(cell(single, Row::S_final_long, message), "OK");

  Inputs wide;
  // A 32 mm bar has about 804 mm²: ceil(1620 / 804) = 3 bars, and (2000 - 150) / 2 = 925 mm, far
  // over the 350 mm limit. The As_final message has to carry both remarks at once.
  wide.db_long_mm = 32;
  const TableRows sparse = rows_of(wide);
  EXPECT_EQ(cell(sparse, Row::S_final_long, value), "925.000");
  EXPECT_EQ(cell(sparse, Row::S_final_long, message), "S > S_max");
  EXPECT_EQ(cell(sparse, Row::As_final_long, message), "As_min applied (S > S_max)");

  // Mended: bars closer than 25 mm do not fit; the row says so instead of "OK" at S = 0.
  Inputs thin;
  // A 5 mm bar has about 19.6 mm², so 1620 mm² takes 83 bars. Their spacing is 1850 / 82 = 22.6
  // mm, which rounds down to 0 in steps of 25. The message is what tells this zero from that of a
  // single bar.
  thin.db_long_mm = 5;
  const TableRows crowded = rows_of(thin);
  EXPECT_EQ(cell(crowded, Row::n_final_long, value), "83.000");
  EXPECT_EQ(cell(crowded, Row::S_final_long, value), "0.000");
  EXPECT_EQ(cell(crowded, Row::S_final_long, message), "S < 25 mm: the bars do not fit, choose a larger diameter");
}

TEST(ColumnFooting, ViewDataOfTheCalculation) {
  // The plan view draws from this payload, so it must carry the dimensions as entered and the same
  // bar counts as the table, 13 and 13.
  const auto out = calculate(long_edge_footing(), Language::en);
  ASSERT_TRUE(out.ok());
  const View& v = out->payload;
  EXPECT_EQ(v.footing_l_m, 3.0);
  EXPECT_EQ(v.footing_w_m, 2.0);
  EXPECT_EQ(v.col_d_m, 0.4);
  EXPECT_EQ(v.col_w_m, 0.4);
  EXPECT_EQ(v.n_final_long, 13);
  EXPECT_EQ(v.n_final_short, 13);
}

TEST(ColumnFooting, Failures) {
  // The service load is 8000 kN, ten times the default 800, on a depth cut from 0.35 to 0.2 m. All
  // inputs are positive, so the failure comes from the calculation itself.
  Inputs heavy;
  heavy.D_L_kn = 5000;
  heavy.L_L_kn = 3000;
  heavy.d_m = 0.2;
  EXPECT_EQ(calculate(heavy, Language::en).message(), "math range error");

  // Mended: zero, negative or not-a-number inputs and no net pressure are refused.
  double Inputs::*const fields[] = {&Inputs::qa_kn_m2, &Inputs::Depth_foundation_m, &Inputs::gamma_s_kn_m3,
                                    &Inputs::col_w_m,  &Inputs::col_d_m,            &Inputs::footing_l_m,
                                    &Inputs::footing_w_m, &Inputs::hf_m,            &Inputs::d_m,
                                    &Inputs::D_L_kn,   &Inputs::L_L_kn,             &Inputs::fc_p,
                                    &Inputs::fy,       &Inputs::db_long_mm,         &Inputs::db_short_mm};
  // Each field is spoiled on its own in fresh defaults, so a field left out of the check shows up.
  // Not-a-number needs its own case: it compares false with everything, so a test for x <= 0 would
  // let it through.
  for (double Inputs::*field : fields)
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
      Inputs in;
      in.*field = bad;
      EXPECT_EQ(calculate(in, Language::en).message(), "Inputs must be positive numbers!");
    }
  // The boundary itself is refused: at qe = 0 the required area P / qe has no value.
  Inputs deep;
  deep.Depth_foundation_m = 7.5;  // 7.5 × 20 = 150 = qa
  EXPECT_EQ(calculate(deep, Language::en).message(),
            "Net allowable soil pressure qe = 0.00 kN/m² is not positive: review qa or the foundation depth.");
}

TEST(ColumnFooting, TextsHaveBothLanguages) {
  expect_texts(texts(), {{"window_title", "محاسبه برش پانچ پی ستونی", "Column Footing Punching Shear Calculation"},
                         {"tab_design_inputs", "ورودی\u200cهای طراحی", "Design Inputs"},
                         {"tab_design_results", "نتایج محاسبات برشی", "Shear Calculation Results"},
                         {"footing_view_title", "نمای پی", "Footing View"}});
  EXPECT_EQ(texts().list(Language::en, "design_table_headers")[1], "Formula / Logic");
  // The window tests choose the column type by position, 1 for edge and 2 for corner, so the order
  // of these three entries matters as well as their number.
  EXPECT_EQ(texts().list(Language::fa, "col_type_combo").size(), 3);
}

TEST(ColumnFooting, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  // The values are positive, so the check for positive numbers does not stop them; infinity passes
  // such a comparison too.
  const double extremes[] = {1e-300, 1e-9, 1e9, 1e300, std::numeric_limits<double>::infinity()};
  double Inputs::*const fields[] = {&Inputs::qa_kn_m2, &Inputs::col_w_m, &Inputs::footing_l_m, &Inputs::hf_m,
                                    &Inputs::d_m,      &Inputs::D_L_kn,  &Inputs::fc_p,        &Inputs::db_long_mm};
  for (double Inputs::*field : fields)
    for (double x : extremes) {
      Inputs in;
      in.*field = x;
      const auto out = calculate(in, Language::en);
      // A refusal is a valid outcome here. When a result does come back, no cell of its table may
      // print an infinity or a not-a-number.
      if (!out) continue;
      for (const TableRow& row : out->tables[0])
        for (const QString& text : row.cells) EXPECT_FALSE(shows_inf_or_nan(text)) << text.toStdString();
    }
}
