/*
 * Checks the bearing wall calculation without a window: Inputs and a language go in, and either a
 * refusal message or a table of texts with a View payload comes out. Most tests copy kExample,
 * change one or two fields and compare single cells picked by Row and Column. The remaining ones
 * cover the limits: thresholds met exactly, walls too thin or too slender, refused values and
 * magnitudes near the ends of the double range.
 */
#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/finite_texts.h"
#include "support/qt_printers.h"
#include "support/texts_cases.h"
#include "support/result_tables_testing.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::BearingWall;

namespace {

// In order: Lc, Lw, t, fc, fy, P_d, P_L, K, db, ds. The initialiser is positional, so reordering
// the fields of Inputs would silently change every test here.
const Inputs kExample{3000, 4000, 200, 25, 400, 200, 100, 0.8, 12, 10};

TableRows rows_of(const Inputs& in, Language language = Language::en) {
  return corvalen::testing::first_table(calculate(in, language));
}

}  // namespace

TEST(BearingWall, WorkedExample) {
  const TableRows rows = rows_of(kExample);
  // Row::count closes the enumeration, so its value is the number of rows. The loop below then
  // ties each row to the name at the same index, which is what allows cells to be addressed by
  // Row.
  ASSERT_EQ(rows.size(), static_cast<size_t>(Row::count));
  const QStringList params = texts().list(Language::en, "params");
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].cells[0], params[int(i)]);
  // The calculation texts are compared whole, so formatting counts as much as arithmetic. For
  // Sh_final, π × 10² / 4 / (0.0025 × 200) = 157.08 is rounded down to a multiple of 25, giving
  // 150; Sv_calc's 377.0 is first capped at 350, which already is such a multiple.
  const struct {
    Row row;
    Column column;
    const char* text;
  } expected[] = {
      {Row::t_min, calculation, "max(100, min(3000/25, 4000/25)) = 120.00"},
      {Row::t_eff, calculation, "max(200, 120.00) = 200.00"},
      {Row::t_eff, message, "t is adequate."},
      {Row::Ag, value, "200000.00"},
      {Row::K, calculation, "0.8"},
      {Row::K, value, "0.80"},
      {Row::Pu, calculation, "max(1.4*200.00, 1.2*200.00 + 1.6*100.00) = 400.00"},
      {Row::Phi_Pn, calculation, "0.55*0.65*25.0*200000*(1 - ((0.8*3000)/(32*200))^2) = 1536132.81 N/m"},
      {Row::Phi_Pn, value, "1536.13"},
      {Row::Load_Check, calculation, "1536.13 kN/m > 400.00 kN/m?"},
      {Row::Load_Check, value, "OK"},
      {Row::Load_Check, message, "Capacity is adequate (ΦPn > Pu)."},
      {Row::rho_l_min, calculation, "Other case -> 0.0015"},
      {Row::rho_l_min, value, "0.0015"},
      {Row::rho_t_min, value, "0.0025"},
      {Row::S_max, calculation, "min(3 * 200, 350) = 350"},
      {Row::Sv_calc, calculation, "(0.25*π*12²)/(0.0015*200) = 377.0"},
      {Row::Sv_final, calculation, "floor(min(377.0, 350) / 25) * 25 = 350"},
      {Row::Sv_final, value, "350.00"},
      {Row::Sv_final, message, "Spacing exceeded S_max, S_max was applied."},
      {Row::Sh_calc, value, "157.08"},
      {Row::Sh_final, value, "150.00"},
      {Row::Sh_final, message, "Spacing is adequate."},
      {Row::Vert_Reinf, value, "Φ 12 @ 350 mm"},
      {Row::Horiz_Reinf, calculation, "Φ 10 @ 150 mm"},
  };
  for (const auto& e : expected) EXPECT_EQ(cell(rows, e.row, e.column), QString::fromUtf8(e.text)) << e.text;
  const View view = calculate(kExample, Language::en)->payload;
  EXPECT_EQ(view.Lw, 4000);
  EXPECT_EQ(view.t, 200);
  // The payload carries the final spacing of 350, not the calculated 377.0, since it describes the
  // wall as it would be built.
  EXPECT_EQ(view.Sv, 350);
  EXPECT_EQ(view.db, 12);
  EXPECT_EQ(view.ds, 10);
}

TEST(BearingWall, MinimumRatiosByStrengthAndDiameter) {
  const struct {
    double fy, db;
    const char* calc;
    const char* rho_l;
    // The first case sits exactly on both limits, 420 and 16, and still gets the lower ratios. The
    // other two each miss one condition. The horizontal ratio follows db as well: ds stays 10
    // throughout, yet 18 mm vertical bars raise it to 0.0025.
    const char* rho_t;
  } cases[] = {{420, 16, "fy>=420 & db<=16 -> 0.0012", "0.0012", "0.0020"},
               {420, 18, "Other case -> 0.0015", "0.0015", "0.0025"},
               {400, 12, "Other case -> 0.0015", "0.0015", "0.0025"}};
  for (const auto& c : cases) {
    Inputs in = kExample;
    in.fy = c.fy;
    in.db = c.db;
    const TableRows rows = rows_of(in);
    EXPECT_EQ(cell(rows, Row::rho_l_min, calculation), c.calc);
    EXPECT_EQ(cell(rows, Row::rho_l_min, value), c.rho_l);
    EXPECT_EQ(cell(rows, Row::rho_t_min, value), c.rho_t);
  }
  Inputs small = kExample;
  small.fy = 420;
  small.db = 16;
  // The calculation text prints the ratio as 0.002, while the value column pads it to 0.0020.
  EXPECT_EQ(cell(rows_of(small), Row::rho_t_min, calculation), "fy>=420 & db<=16 -> 0.002");
}

TEST(BearingWall, ThinAndSlenderWalls) {
  Inputs thin = kExample;
  // 80 is below t_min = max(100, min(3000/25, 4000/25)) = 120, so 120 is used from here on: Ag is
  // 120 × 1000 = 120000, not 80000.
  thin.t = 80;
  const TableRows replaced = rows_of(thin);
  EXPECT_EQ(cell(replaced, Row::t_eff, value), "120.00");
  EXPECT_EQ(cell(replaced, Row::t_eff, message), "t was less than t_min, t_min was used.");
  EXPECT_EQ(cell(replaced, Row::Ag, value), "120000.00");

  // t is still 80, so the ratio uses the replaced thickness of 120. At 1 or more the capacity is
  // set to zero and the load check fails, but the calculation still returns a full table.
  thin.K = 2.0;  // k = 2.0 × 3000 / (32 × 120) = 1.5625
  const TableRows slender = rows_of(thin);
  EXPECT_EQ(cell(slender, Row::Phi_Pn, calculation), "Error: (K*Lc)/(32*t) = 1.56 >= 1.0");
  EXPECT_EQ(cell(slender, Row::Phi_Pn, value), "0.00");
  EXPECT_EQ(cell(slender, Row::Load_Check, value), "FAIL");
  EXPECT_EQ(cell(slender, Row::Load_Check, message), "Capacity inadequate (Pu > ΦPn). Increase dimensions.");

  Inputs exactly_one = kExample;
  exactly_one.K = 1.0;
  // t_min becomes min(6400/25, 4000/25) = 160, which leaves t at 200 and the ratio at exactly 1.0.
  // The limit itself therefore counts as too slender.
  exactly_one.Lc = 6400;  // 32 × 200
  EXPECT_EQ(cell(rows_of(exactly_one), Row::Phi_Pn, value), "0.00");
  EXPECT_EQ(cell(rows_of(exactly_one), Row::Load_Check, value), "FAIL");
}

// Mended: a minimum-steel spacing under 25 mm still becomes 25 mm, but the row no longer calls a
// layout with less than the minimum ratio adequate.
TEST(BearingWall, ClosestSpacingBelowTheMinimumRatioSaysSo) {
  Inputs tiny_bars = kExample;
  // The bar area of 3.14 over 0.0015 × 200 asks for a spacing of 10.5, which rounds down to 0 and
  // is raised to 25. The horizontal bars keep 10 mm, so their message stays the ordinary one.
  tiny_bars.db = 2;
  const TableRows rows = rows_of(tiny_bars, Language::fa);
  EXPECT_EQ(cell(rows, Row::Sv_final, value), "25.00");
  EXPECT_EQ(cell(rows, Row::Sv_final, message),
            QString::fromUtf8("حتی با فاصله 25 mm نسبت آرماتور کمتر از حداقل است؛ قطر بزرگ\u200cتر انتخاب کنید."));
  EXPECT_EQ(cell(rows, Row::Vert_Reinf, value), QString::fromUtf8("Φ 2 @ 25 mm"));
  EXPECT_EQ(cell(rows, Row::Sh_final, message), QString::fromUtf8("فاصله\u200cگذاری مناسب است."));
}

TEST(BearingWall, RefusalsAndTheLiveLoadThatMayBeZero) {
  Inputs no_live = kExample;
  no_live.P_L = 0;
  // Without live load the first combination governs: 1.4 × 200 = 280 against 1.2 × 200 = 240.
  EXPECT_EQ(cell(rows_of(no_live), Row::Pu, value), "280.00");
  // Pointers to members let one loop spoil each field in turn. P_L is left out because zero is
  // allowed there; its negative case follows separately.
  double Inputs::*const positive[] = {&Inputs::Lc, &Inputs::Lw, &Inputs::t,  &Inputs::fc,
                                      &Inputs::fy, &Inputs::P_d, &Inputs::db, &Inputs::ds};
  for (double Inputs::*field : positive)
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity()}) {
      Inputs in = kExample;
      in.*field = bad;
      EXPECT_EQ(calculate(in, Language::fa).message(), QString::fromUtf8("ورودی\u200cها باید اعداد مثبت باشند!"));
    }
  Inputs negative_live = kExample;
  negative_live.P_L = -1;
  EXPECT_EQ(calculate(negative_live, Language::en).message(), "Inputs must be positive numbers!");
}

TEST(BearingWall, TextsHaveBothLanguages) {
  // Each entry gives a key, its Persian text and its English text. The sheet name is deliberately
  // the same in both.
  expect_texts(texts(), {{"window_title", "طراحی دیوار باربر", "Bearing Wall Design"},
                         {"sheet_name", "Bearing Wall Design", "Bearing Wall Design"},
                         {"view_button", "نمایش مقطع دیوار", "View Wall Section"},
                         {"error_invalid_input", "ورودی\u200cها باید اعداد مثبت باشند!",
                          "Inputs must be positive numbers!"}});
  EXPECT_EQ(texts().list(Language::fa, "K_combo")[2], QString::fromUtf8("مهار نشده برای حرکت جانبی: 2.0"));
}

TEST(BearingWall, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  // At 1e300 the square of db exceeds the largest double, and at 1e-300 it underflows to zero, so
  // infinities and divisions by zero are within reach.
  for (double Inputs::*field : {&Inputs::Lc, &Inputs::Lw, &Inputs::t, &Inputs::fc, &Inputs::P_d, &Inputs::db})
    for (double x : {1e-300, 1e-9, 1e9, 1e300}) {
      Inputs in = kExample;
      in.*field = x;
      const auto out = calculate(in, Language::en);
      // A refusal is an accepted outcome; only a table that is actually returned must be free of
      // inf and nan.
      if (!out) continue;
      for (const TableRow& row : out->tables[0])
        for (const QString& text : row.cells) EXPECT_FALSE(shows_inf_or_nan(text)) << text.toStdString();
    }
}
