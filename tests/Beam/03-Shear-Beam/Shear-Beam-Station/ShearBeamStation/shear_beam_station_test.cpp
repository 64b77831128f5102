#include <gtest/gtest.h>

#include <cmath>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "formulas/shear.h"
#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::ShearBeamStation;
using corvalen::testing::row_cells;

namespace {

Inputs worked_example() {
  Inputs in;
  in.layout = {300, 450, 25, 400, 2, 10, 150};
  in.method = VuMethod::direct_input;
  in.Vu = 200;
  return in;
}

void expect_rows(const ResultSteps& steps, Language language, const std::vector<QStringList>& expected) {
  const QStringList names = texts().list(language, "param_names");
  ASSERT_EQ(steps.rows.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(row_cells(steps.rows[i], names), expected[i]) << "row " << i + 1;
}

const char* kNoteRequired = "According to clause 9-11-5-2-1 (if cases in table 9-11-2, control not needed).";

}  // namespace

TEST(ShearBeamStation, WorkedExampleDirectInputEnglish) {
  const Outcome<ResultSteps> r = calculate_shear(worked_example(), Language::en);
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  expect_rows(r.value(), Language::en, {
      {"R", "N/A", "N/A", "N/A", "kN", ""},
      {"Vu", "ورود مستقیم", "Vu = 200.00", "200.00", "kN", ""},
      {"Vc", "Vc = (1/6) * √fc * b * d", "Vc = (1/6) * √25.00 * 300.00 * 450.00", "112.50", "kN", ""},
      {"As_v", "As_v = n * (π * ds² / 4)", "As_v = 2.00 * (π * 10.00² / 4)", "157.08", "mm²", ""},
      {"Vs", "Vs = fy * As_v * (d / S)", "Vs = 400.00 * 157.08 * (450.00 / 150.00)", "188.50", "kN", "9-8-4-1-2"},
      {"Vn", "Vn = Vc + Vs", "Vn = 112.50 + 188.50", "301.00", "kN", ""},
      {"Av_s/S", "Av_s/S = As_v / S", "Av_s/S = 157.08 / 150.00", "1.05", "mm", ""},
      {"Av_min/S", "Av_min/S = max(0.062 * b * √fc / fy, 0.35 * b / fy)",
       "Av_min/S = max(0.062 * 300.00 * √25.00 / 400.00, 0.35 * 300.00 / 400.00)", "0.26", "mm", kNoteRequired},
      {"Min Reinf Check", "Av_s/S > Av_min/S ?", "1.05 > 0.26 ? Yes", "Yes", "", ""},
      {"S_max", "اگر Vs <= 2*Vc: min(d/2, 600) وگرنه min(d/4, 300)",
       "Vs=188.50 <= 2*Vc=225.00 ? min(225.00, 600) وگرنه min(112.50, 300)", "225.00", "mm", "9-11-6-5-3"},
      {"S Check", "S <= S_max ?", "150.00 <= 225.00 ? Yes", "Yes", "", ""},
      {"Vs_max", "Vs_max = 0.66 * √fc * b * d", "Vs_max = 0.66 * √25.00 * 300.00 * 450.00", "445.50", "kN", "9-8-4-1-3"},
      {"Vs Check", "Vs <= Vs_max ?", "188.50 <= 445.50 ? Yes", "Yes", "", ""},
      {"Vu_max", "Vu_max = Φ * (Vc + 0.66 * √fc * b * d)",
       "Vu_max = 0.75 * (112.50 + 0.66 * √25.00 * 300.00 * 450.00)", "418.50", "kN", "9-8-4-1-3"},
      {"Vu Check", "Vu <= Vu_max ?", "200.00 <= 418.50 ? Yes", "Yes", "", ""},
      {"ΦVn", "ΦVn = 0.75 * Vn", "ΦVn = 0.75 * 301.00", "225.75", "kN", ""},
      {"Result", "چک: Vu <= ΦVn و چک حداقل و چک S و چک Vs و چک Vu",
       "Vu = 200.00 <= 225.75 و چکها: Section is sufficient for shear.", "Section is sufficient for shear.", "", ""},
  });
}

TEST(ShearBeamStation, UniformLoadWithColumnWidthOnly) {
  Inputs in = worked_example();
  in.method = VuMethod::from_uniform_load;
  in.wu = 60;
  in.L = 6;
  in.B_c = 400;
  const Outcome<ResultSteps> r = calculate_shear(in, Language::en);
  ASSERT_TRUE(r.ok());
  const QStringList names = texts().list(Language::en, "param_names");
  EXPECT_EQ(row_cells(r->rows[0], names), (QStringList{"R", "R = wu * L / 2", "R = 60.00 * 6.00 / 2", "180.00", "kN", ""}));
  EXPECT_EQ(row_cells(r->rows[1], names),
            (QStringList{"Vu", "Vu = R - wu * (B_c + L_free + d)/1000",
                         "Vu = 180.00 - 60.00 * (400.00 + 0.00 + 450.00)/1000", "129.00", "kN", ""}));
  EXPECT_EQ(r->rows[16].value, "Section is sufficient for shear.");
}

TEST(ShearBeamStation, VuAtTheSection) {
  struct Case {
    const char* name;
    std::optional<double> B_c, L_free;
    double Vu;
  };
  const Case cases[] = {
      {"both excluded: R - wu d", std::nullopt, std::nullopt, 180 - 60 * 0.45},
      {"both included", 400.0, 200.0, 180 - 60 * 1.05},
      {"longer than half the span: negative Vu", 2000.0, 1000.0, 180 - 60 * 3.45},
  };
  for (const Case& c : cases) {
    Inputs in = worked_example();
    in.method = VuMethod::from_uniform_load;
    in.wu = 60;
    in.L = 6;
    in.B_c = c.B_c;
    in.L_free = c.L_free;
    EXPECT_NEAR(shear_at_section(in).Vu, c.Vu, 1e-9) << c.name;
  }
}

TEST(ShearBeamStation, NegativeVuNeedsNoMinimumSteel) {
  Inputs in = worked_example();
  in.method = VuMethod::from_uniform_load;
  in.wu = 60;
  in.L = 6;
  in.B_c = 2000;
  in.L_free = 1000;
  const Outcome<ResultSteps> r = calculate_shear(in, Language::fa);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->rows[1].value, "-27.00");
  EXPECT_EQ(r->rows[7].value, "0");
  EXPECT_EQ(r->rows[7].extra[0], QString::fromUtf8("کنترل لازم نیست زیرا Vu <= 0.5 * Φ * Vc"));
  EXPECT_EQ(r->rows[8].value, "N/A");
  EXPECT_EQ(r->rows[16].value, QString::fromUtf8("مقطع برای برش جوابگو است."));
}

TEST(ShearBeamStation, ChecksAtTheirBounds) {
  struct Case {
    const char* name;
    formulas::StirrupLayout layout;
    double Vu;
    int row;  // 1-based
    const char* value;
    const char* result;
  };
  const double half_phi_vc = 0.5 * 0.75 * formulas::compute_Vc(25, 300, 450);
  const Case cases[] = {
      {"Vu exactly 0.5 φ Vc: no minimum steel", {300, 450, 25, 400, 2, 10, 150}, half_phi_vc, 9, "N/A", nullptr},
      // 157.08 / S = 0.2625 at S = 598.4: also above S_max, so insufficient either way; the check itself fails.
      {"Av_s/S equal to Av_min/S fails", {300, 450, 25, 400, 2, 10, 2 * 0.25 * M_PI * 100 / 0.2625}, 200, 9, "No",
       "Section is insufficient for shear! Revise."},
      {"S exactly S_max passes", {300, 450, 25, 400, 2, 10, 225}, 150, 11, "Yes", nullptr},
      {"d above 1200 with Vs below 2 Vc: whole 600", {300, 1500, 25, 400, 2, 10, 600}, 300, 10, "600", nullptr},
      {"Vu above Vu_max fails", {300, 450, 25, 400, 2, 10, 150}, 418.6, 15, "No",
       "Section is insufficient for shear! Revise."},
      {"Vu exactly Vu_max passes its check", {300, 450, 25, 400, 2, 10, 150}, 0.75 * (112.5 + 445.5), 15, "Yes",
       nullptr},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.layout = c.layout;
    in.method = VuMethod::direct_input;
    in.Vu = c.Vu;
    const Outcome<ResultSteps> r = calculate_shear(in, Language::en);
    ASSERT_TRUE(r.ok()) << c.name;
    EXPECT_EQ(r->rows[c.row - 1].value, c.value) << c.name;
    if (c.result) {
      EXPECT_EQ(r->rows[16].value, c.result) << c.name;
    }
  }
}

TEST(ShearBeamStation, WholeCapShowsDecimalsInTheCheckText) {
  Inputs in;
  in.layout = {300, 1500, 25, 400, 2, 10, 600};
  in.method = VuMethod::direct_input;
  in.Vu = 300;
  const Outcome<ResultSteps> r = calculate_shear(in, Language::en);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->rows[10].calculation, "600.00 <= 600.00 ? Yes");
}

TEST(ShearBeamStation, PersianVerdictsAndNote) {
  Inputs in = worked_example();
  in.layout.S = 300;  // above S_max = 225
  const Outcome<ResultSteps> r = calculate_shear(in, Language::fa);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->rows[10].value, QString::fromUtf8("خیر"));
  EXPECT_EQ(r->rows[10].calculation, QString::fromUtf8("300.00 <= 225.00 ? خیر"));
  EXPECT_EQ(r->rows[8].value, QString::fromUtf8("بله"));
  EXPECT_EQ(r->rows[7].extra[0], QString::fromUtf8("طبق بند 9-11-5-2-1 (اگر موارد جدول 9-11-2 باشد، کنترل لازم نیست.)"));
  EXPECT_EQ(r->rows[16].value, QString::fromUtf8("مقطع برای برش جوابگو نیست! تجدید نظر کنید."));
}

TEST(ShearBeamStation, OverflowIsAFailureNotInf) {
  Inputs in = worked_example();
  in.layout.b = 1e308;
  in.layout.d = 1e308;
  const Outcome<ResultSteps> r = calculate_shear(in, Language::en);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message(), "math range error");
}

TEST(ShearBeamStation, TextsMatchInBothLanguages) {
  const TextsTable t = texts();
  EXPECT_TRUE(t.unmatched_keys().isEmpty()) << t.unmatched_keys().join(", ").toStdString();
  EXPECT_EQ(t.list(Language::fa, "param_names").size(), 17);
  EXPECT_EQ(t.list(Language::en, "param_names").size(), 17);
}
