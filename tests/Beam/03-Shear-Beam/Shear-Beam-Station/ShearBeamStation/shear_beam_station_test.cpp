/*
 * Checks the station shear calculation, which first settles Vu and then runs the same checks as
 * the simple calculator. Vu is either given directly or derived from a uniform load, so a full
 * result has 17 rows: R, Vu and 15 check rows. Many tests start from one worked example and change
 * just the fields they need. The cases cover the Vu formula, values exactly on a limit, both
 * languages and input that overflows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"
#include "formulas/shear.h"
#include "Beam/03-Shear-Beam/shear_check_example.h"
#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::ShearBeamStation;
using corvalen::testing::row_cells;

namespace {

// The uniform load fields are not set here, since direct input needs just Vu; tests of the other
// method fill them in.
Inputs worked_example() {
  Inputs in;
  in.layout = {300, 450, 25, 400, 2, 10, 150};
  in.method = VuMethod::direct_input;
  in.Vu = 200;
  return in;
}

void expect_rows(const ResultSteps& steps, Language language, const std::vector<QStringList>& expected) {
  const QStringList names = texts().list(language, "param_names");
  // A different row count stops the helper before the loop, which indexes both lists. ASSERT
  // leaves this function alone, so the calling test carries on.
  ASSERT_EQ(steps.rows.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(row_cells(steps.rows[i], names), expected[i]) << "row " << i + 1;
}

const char* kNoteRequired = "According to clause 9-11-5-2-1 (if cases in table 9-11-2, control not needed).";

}  // namespace

TEST(ShearBeamStation, WorkedExampleDirectInputEnglish) {
  const Outcome<ResultSteps> r = calculate(worked_example(), Language::en);
  ASSERT_TRUE(r.ok()) << r.message().toStdString();
  // The method text is Persian in an English run too, and R is N/A because no load is involved.
  std::vector<QStringList> expected = {
      {"R", "N/A", "N/A", "N/A", "kN", ""},
      {"Vu", "ورود مستقیم", "Vu = 200.00", "200.00", "kN", ""},
  };
  const auto check_rows = shear_check_testing::worked_check_rows(shear_check_testing::NotesOn::values, kNoteRequired);
  expected.insert(expected.end(), check_rows.begin(), check_rows.end());
  expect_rows(r.value(), Language::en, expected);
}

TEST(ShearBeamStation, UniformLoadWithColumnWidthOnly) {
  Inputs in = worked_example();
  in.method = VuMethod::from_uniform_load;
  in.wu = 60;
  in.L = 6;
  // L_free stays unset and counts as 0: R = 60 * 6 / 2 = 180, less 60 * (400 + 0 + 450) / 1000 =
  // 51, leaves 129.
  in.B_c = 400;
  const Outcome<ResultSteps> r = calculate(in, Language::en);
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
  // R is 180 in all three cases. The last gives 180 - 207 = -27, which must come back negative and
  // not cut to zero.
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
  const Outcome<ResultSteps> r = calculate(in, Language::fa);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->rows[1].value, "-27.00");
  // Vu = -27 is below 0.5 * 0.75 * 112.5 = 42.19, so the minimum is 0 and the check against it in
  // the next row is N/A.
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
  // Equality fails the minimum steel check but passes the checks of S and Vu. For d = 450 the
  // limits are 0.35 * 300 / 400 = 0.2625 for the steel, 450 / 2 = 225 for S and 0.75 * 558 = 418.5
  // for Vu. For d = 1500 half of d is 750, so the cap of 600 applies and prints without decimals.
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
    const Outcome<ResultSteps> r = calculate(in, Language::en);
    ASSERT_TRUE(r.ok()) << c.name;
    EXPECT_EQ(r->rows[c.row - 1].value, c.value) << c.name;
    // A null result leaves the overall verdict unchecked, as such a case is about a single row.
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
  const Outcome<ResultSteps> r = calculate(in, Language::en);
  ASSERT_TRUE(r.ok());
  // The cap prints as 600 in its own row, while the comparison shows both sides with two decimals.
  EXPECT_EQ(r->rows[10].calculation, "600.00 <= 600.00 ? Yes");
}

TEST(ShearBeamStation, PersianVerdictsAndNote) {
  Inputs in = worked_example();
  in.layout.S = 300;  // above S_max = 225
  const Outcome<ResultSteps> r = calculate(in, Language::fa);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->rows[10].value, QString::fromUtf8("خیر"));
  EXPECT_EQ(r->rows[10].calculation, QString::fromUtf8("300.00 <= 225.00 ? خیر"));
  // Minimum steel still passes at this S: 157.08 / 300 = 0.52 against 0.2625.
  EXPECT_EQ(r->rows[8].value, QString::fromUtf8("بله"));
  EXPECT_EQ(r->rows[7].extra[0], QString::fromUtf8("طبق بند 9-11-5-2-1 (اگر موارد جدول 9-11-2 باشد، کنترل لازم نیست.)"));
  EXPECT_EQ(r->rows[16].value, QString::fromUtf8("مقطع برای برش جوابگو نیست! تجدید نظر کنید."));
}

TEST(ShearBeamStation, OverflowIsAFailureNotInf) {
  Inputs in = worked_example();
  // b * d would be 1e616, past the largest double of about 1.8e308.
  in.layout.b = 1e308;
  in.layout.d = 1e308;
  const Outcome<ResultSteps> r = calculate(in, Language::en);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.message(), "math range error");
}

TEST(ShearBeamStation, TextsMatchInBothLanguages) {
  const TextsTable t = texts();
  EXPECT_TRUE(t.unmatched_keys().isEmpty()) << t.unmatched_keys().join(", ").toStdString();
  EXPECT_EQ(t.list(Language::fa, "param_names").size(), 17);
  EXPECT_EQ(t.list(Language::en, "param_names").size(), 17);
}
