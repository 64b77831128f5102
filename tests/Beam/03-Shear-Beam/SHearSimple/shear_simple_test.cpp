#include <gtest/gtest.h>

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"
#include "support/qt_printers.h"
#include "support/result_cells.h"

using namespace corvalen;
using namespace corvalen::SHearSimple;
using corvalen::testing::row_cells;

namespace {
const Inputs kExample{{300, 450, 25, 400, 2, 10, 150}, 200};
const char* kPersianNoteRequired = "طبق بند 9-11-5-2-1 (اگر موارد جدول 9-11-2 باشد، کنترل لازم نیست.)";
}  // namespace

TEST(SHearSimple, WorkedExampleMovesClauseAndNoteToTheirRows) {
  const Outcome<ResultSteps> r = calculate_shear(kExample, Language::en);
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r->rows.size(), 15u);
  const QStringList names = texts().list(Language::en, "param_names");
  const std::vector<QStringList> expected = {
      {"Vc", "Vc = (1/6) * √fc * b * d", "Vc = (1/6) * √25.00 * 300.00 * 450.00", "112.50", "kN", ""},
      {"As_v", "As_v = n * (π * ds² / 4)", "As_v = 2.00 * (π * 10.00² / 4)", "157.08", "mm²", ""},
      {"Vs", "Vs = fy * As_v * (d / S)", "Vs = 400.00 * 157.08 * (450.00 / 150.00)", "188.50", "kN", ""},
      {"Vn", "Vn = Vc + Vs", "Vn = 112.50 + 188.50", "301.00", "kN", "9-8-4-1-2"},
      {"Av_s/S", "Av_s/S = As_v / S", "Av_s/S = 157.08 / 150.00", "1.05", "mm", ""},
      {"Av_min/S", "Av_min/S = max(0.062 * b * √fc / fy, 0.35 * b / fy)",
       "Av_min/S = max(0.062 * 300.00 * √25.00 / 400.00, 0.35 * 300.00 / 400.00)", "0.26", "mm", ""},
      // The simple check shows its minimum-steel note in Persian in both languages.
      {"Min Reinf Check", "Av_s/S > Av_min/S ?", "1.05 > 0.26 ? Yes", "Yes", "", kPersianNoteRequired},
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
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(row_cells(r->rows[i], names), expected[i]) << "row " << i + 1;
}

TEST(SHearSimple, PersianParameterNamesAndResult) {
  const Outcome<ResultSteps> r = calculate_shear(kExample, Language::fa);
  ASSERT_TRUE(r.ok());
  const QStringList names = texts().list(Language::fa, "param_names");
  ASSERT_EQ(names.size(), 15);
  EXPECT_EQ(names[r->rows[6].param], QString::fromUtf8("چک حداقل آرماتور"));
  EXPECT_EQ(names[r->rows[14].param], QString::fromUtf8("نتیجه"));
  EXPECT_EQ(r->rows[14].value, QString::fromUtf8("مقطع برای برش جوابگو است."));
  EXPECT_TRUE(texts().unmatched_keys().isEmpty());
}
