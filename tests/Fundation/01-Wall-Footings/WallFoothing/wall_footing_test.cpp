/*
 * Runs the wall-footing calculation on worked designs and compares what it shows with known
 * results. Most tests go through calculate() and read the finished rows as text, so a change in
 * rounding or wording fails here just as a wrong number does. Two tests call design() as well, to
 * reach values before they are rounded for display. The enums of rows and columns serve directly
 * as indexes into the tables, 0 for the design and 1 for the development length, so their order
 * must stay that of the rows and cells.
 */
#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_examples.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"
#include "support/texts_cases.h"
#include "support/result_tables_testing.h"

using namespace corvalen;
using namespace corvalen::WallFoothing;

namespace {

using namespace corvalen::testing;

// One expected cell: where it stands in the result and its exact UTF-8 text. Numbers are compared
// as shown, so "4.00" and "4" are different results.
struct Cell {
  int table;
  int row;
  Column column;
  const char* text;
};
// D and L fix the table number by the type of the row, so a row of one table cannot be looked up
// in the other by mistake: passing an LdRow to D does not compile.
Cell D(DesignRow row, Column column, const char* text) { return {0, static_cast<int>(row), column, text}; }
Cell L(LdRow row, Column column, const char* text) { return {1, static_cast<int>(row), column, text}; }

// "Other bars: 1.0" and "Uncoated bars: 1.0": the same footings develop their bars at the width
// the soil pressure gives, so their rows show that width's design.
Inputs uncoated(Inputs in) {
  // The product ψt·ψe falls from 1.3 × 1.5 = 1.95 to 1.0, which brings the first example's Ld from
  // 898.56 to 460.80 mm, below the 575.00 mm available at 1.50 m. The inputs come by value, so the
  // shared examples keep their own factors.
  in.psi_t = 1.0;
  in.psi_e = 1.0;
  return in;
}

// Shared by the tests and const: a test that varies a field works on its own copy.
const Inputs kFirst = wall_footing_testing::first();
const Inputs kSecond = wall_footing_testing::second();
const Inputs kThird = wall_footing_testing::third();
const Inputs kFourth = wall_footing_testing::fourth();

// For inputs the calculation has to accept. Tests that expect a refusal, or allow one, call
// calculate() themselves and look at ok() and message().
TabulatedResult<View> computed(const Inputs& in, Language language = Language::en) {
  return corvalen::testing::succeeded(calculate(in, language));
}

}  // namespace

TEST(WallFooting, WorkedExamples) {
  struct Case {
    const char* name;
    Inputs in;
    std::vector<Cell> cells;
    // 22 rows, or 23 when the shear check fails and the Shear_Iteration row is added at the end.
    size_t design_rows;
    // What the drawing receives, in the order b, te, a, db, n. Here n is the count after any
    // strengthening: 14 in the second example with uncoated bars, although its n_final row still
    // reads 8.
    View view;
  };
  // Steel follows the spacing rounded down to 25 mm, not the bar count itself. In the uncoated
  // second example 8 bars give 125 mm and 1608.50 mm² per metre. At 13 bars floor(1000 / 13 / 25)
  // * 25 is still 75 mm; 14 is the first count that gives 50 mm, hence 20 × 201.06 = 4021.24 mm²
  // and ΦVc 176.38, enough for Vu 168.00. In the fourth example the spacing is 25 mm already, so
  // going from 24 to 25 bars changes neither As nor ΦVc.
  const std::vector<Case> cases = {
      {"first example, bars uncoated: developed at 1.50 m", uncoated(kFirst),
       {D(DesignRow::qe, calculation, "200.0 - 1.0*18.0 - 0.5*25.0 = 169.50"),
        D(DesignRow::b_req, calculation, "250.00 / 169.50 = 1.475"),
        D(DesignRow::b, calculation, "ceil(1.475 * 10) / 10 = 1.50"), D(DesignRow::b, message, "Rounded up"),
        D(DesignRow::Vu, value, "56.67"), D(DesignRow::As, calculation, "From quadratic equation = 335.17"),
        D(DesignRow::As_min, value, "720.00"), D(DesignRow::As_final, value, "720.00"),
        D(DesignRow::As_check, value, "As < As_min, using As_min"),
        D(DesignRow::n_final, calculation, "ceil(3.58) = 4"),
        D(DesignRow::Spacing_final, calculation, "floor(1000 / 4 / 25) * 25 = 250"),
        D(DesignRow::phi_Vc, value, "124.95"), D(DesignRow::Shear_check, value, "Shear capacity is sufficient"),
        D(DesignRow::Main_Reinf, value, "Φ 16 @ 250"), L(LdRow::Ld, value, "460.80"),
        L(LdRow::Ld_n, calculation, "((1.50*1000) - 200) / 2 - 75 = 575.00"),
        L(LdRow::Ld_check, value, "Development length is sufficient")},
       22, {1.5, 0.5, 200, 16, 4}},
      // Mended: Ld 898.56 exceeds Ld_n 575.00 at 1.50 m; the footing is designed again at 2.20 m,
      // so qu, Mu, Vu and As are those of 2.20 m (the Part keeps 1.50 m's Vu 56.67 and As 335.17).
      {"first example, mended: designed again at the widened 2.20 m", kFirst,
       {D(DesignRow::qe, value, "169.50"), D(DesignRow::b_req, calculation, "250.00 / 169.50 = 1.475"),
        D(DesignRow::b, calculation, "ceil(2.147 * 10) / 10 = 2.20"), D(DesignRow::b, value, "2.20"),
        D(DesignRow::b, message, "Rounded up based on Ld"),
        D(DesignRow::qu, calculation, "(1.2*150.0 + 1.6*100.0) / 2.20 = 154.55"),
        D(DesignRow::Mu, calculation, "154.55 * ((2.20 - 0.200)² / 8) = 77.27"),
        D(DesignRow::Vu, calculation, "154.55 * (((2.20 - 0.200) / 2) - 0.400) = 92.73"),
        D(DesignRow::As, value, "543.57"), D(DesignRow::As_final, value, "720.00"),
        D(DesignRow::As_check, message, "As < As_min, using As_min"), D(DesignRow::n_final, value, "4.00"),
        D(DesignRow::Spacing_final, value, "250.00"), D(DesignRow::phi_Vc, value, "124.95"),
        D(DesignRow::Shear_check, calculation, "92.73 kN/m <= 124.95 kN/m?"),
        L(LdRow::psi_t, calculation, "1.3"), L(LdRow::psi_e, value, "1.50"),
        L(LdRow::Ktr, calculation, "0.0"), L(LdRow::Ktr, message, "Conservative"), L(LdRow::Atr, formula, "-"),
        L(LdRow::Atr, value, "0.00"), L(LdRow::Cb, calculation, "min(75.00, 250.00 / 2) = 75.00"),
        L(LdRow::ratio, value, "2.50"),
        L(LdRow::Ld, calculation, "(1.3*1.5*1.0*1.00) * 0.9 * 400 * 16 / (5.00 * 2.50) = 898.56"),
        L(LdRow::Ld_n, calculation, "((2.20*1000) - 200) / 2 - 75 = 925.00 (Adjusted)"),
        L(LdRow::Ld_check, calculation, "898.56 <= 925.00?"),
        L(LdRow::Ld_check, value, "Warning: Ld > Ld_n, available length is insufficient (b adjusted)")},
       22, {2.2, 0.5, 200, 16, 4}},
      {"second example, bars uncoated: strengthened to 14 bars at 50 mm", uncoated(kSecond),
       {D(DesignRow::b, value, "3.00"), D(DesignRow::Vu, value, "168.00"), D(DesignRow::n_final, value, "8.00"),
        D(DesignRow::Spacing_final, value, "125.00"), D(DesignRow::phi_Vc, value, "129.96"),
        D(DesignRow::Shear_check, value, "Warning: Vu > ΦVc. Attempting to strengthen..."),
        D(DesignRow::Main_Reinf, value, "Φ 16 @ 125"),
        D(DesignRow::Shear_Iteration, calculation,
          "n: 8 -> 14, As: 1608.50 -> 4021.24, ΦVc: 129.96 -> 176.38"),
        D(DesignRow::Shear_Iteration, value, "Φ 16 @ 50"),
        D(DesignRow::Shear_Iteration, message, "Shear capacity is sufficient (Strengthened)"),
        L(LdRow::Cb, calculation, "min(75.00, 50.00 / 2) = 25.00"), L(LdRow::Ld, value, "737.28"),
        L(LdRow::Ld_n, value, "1275.00")},
       23, {3.0, 0.5, 300, 16, 14}},
      // Mended: at 3.00 m the strengthened bars (50 mm) need Ld 1437.70 > Ld_n 1275.00; each wider
      // footing needs more and closer bars and so a longer Ld, until 6.30 m, where the bars at the
      // closest spacing develop and the shear no longer holds.
      {"second example, mended: designed again until the bars develop at 6.30 m", kSecond,
       {D(DesignRow::b, calculation, "ceil(6.201 * 10) / 10 = 6.30"), D(DesignRow::qu, value, "76.19"),
        D(DesignRow::Mu, value, "342.86"), D(DesignRow::Vu, value, "205.71"), D(DesignRow::As, value, "3575.73"),
        D(DesignRow::n_final, value, "18.00"), D(DesignRow::Spacing_final, value, "50.00"),
        D(DesignRow::phi_Vc, value, "176.38"),
        D(DesignRow::Shear_Iteration, calculation,
          "n: 18 -> 21, As: 4021.24 -> 8042.48, ΦVc: 176.38 -> 222.22"),
        D(DesignRow::Shear_Iteration, value, "Φ 16 @ 25 (As > As_max)"),
        D(DesignRow::Shear_Iteration, message, "As_max is also insufficient. Increase footing thickness."),
        L(LdRow::Cb, value, "12.50"), L(LdRow::Ld, value, "2875.39"), L(LdRow::Ld_n, value, "2925.00")},
       23, {6.3, 0.5, 300, 16, 21}},
      // Mended as the second example (widened to 6.30 m); the Part's numbers of the last step hold.
      {"third example, mended at 6.30 m: 25 mm passes As_max", kThird,
       {D(DesignRow::b, value, "6.30"), D(DesignRow::As_max, value, "4233.40"),
        D(DesignRow::As_check, value, "Warning: As > As_max"),
        D(DesignRow::Shear_Iteration, calculation,
          "n: 23 -> 24, As: 8042.48 -> 8042.48, ΦVc: 196.79 -> 196.79"),
        D(DesignRow::Shear_Iteration, value, "Φ 16 @ 25 (As > As_max)"),
        D(DesignRow::Shear_Iteration, message, "As_max is also insufficient. Increase footing thickness.")},
       23, {6.3, 0.5, 300, 16, 24}},
      {"fourth example: one step at 25 mm below As_max", kFourth,
       {D(DesignRow::b, value, "4.30"), D(DesignRow::Vu, value, "260.93"), D(DesignRow::n_final, value, "24.00"),
        D(DesignRow::Spacing_final, value, "25.00"), D(DesignRow::phi_Vc, value, "203.29"),
        D(DesignRow::As_max, value, "5926.76"),
        D(DesignRow::Shear_Iteration, calculation,
          "n: 24 -> 25, As: 4523.89 -> 4523.89, ΦVc: 203.29 -> 203.29"),
        D(DesignRow::Shear_Iteration, value, "Φ 12 @ 25"),
        D(DesignRow::Shear_Iteration, message, "As_max is also insufficient. Increase footing thickness."),
        L(LdRow::Ld_check, value, "Development length is sufficient")},
       23, {4.3, 0.6, 300, 12, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TabulatedResult<View> out = computed(c.in);
    // Fatal, because the lines below index both tables. A fatal failure leaves the whole test, so
    // later cases do not run.
    ASSERT_EQ(out.tables.size(), 2u);
    EXPECT_EQ(out.tables[0].size(), c.design_rows);
    // The development-length table has one row for each LdRow whatever the design did; only the
    // design table varies in length.
    EXPECT_EQ(out.tables[1].size(), static_cast<size_t>(LdRow::count));
    for (const Cell& e : c.cells) {
      SCOPED_TRACE(e.text);
      const TableRows& table = out.tables[e.table];
      // Guards the index below: a Shear_Iteration cell expected from a design that needed no
      // strengthening fails here instead of reading past the table.
      ASSERT_LT(static_cast<size_t>(e.row), table.size());
      EXPECT_EQ(table[e.row].cells.value(e.column), QString::fromUtf8(e.text));
    }
    // A case whose view leaves b at 0 is not compared on width.
    if (c.view.b > 0) {
      // The width comes out of a rounding up to 0.1 m, so it gets a tolerance; te, a and db must
      // come through exactly as they were entered.
      EXPECT_NEAR(out.payload.b, c.view.b, 1e-9);
    }
    EXPECT_EQ(out.payload.te, c.view.te);
    EXPECT_EQ(out.payload.a, c.view.a);
    EXPECT_EQ(out.payload.db, c.view.db);
    EXPECT_EQ(out.payload.n, c.view.n);
  }
}

// Widening changes the load on the bars, their spacing and so Ld itself. The numbers in design()
// must therefore all belong to the last width, not to the one the soil pressure asked for first.
TEST(WallFooting, EveryRowDescribesTheFinalWidth) {
  for (const Inputs& in : {kFirst, kSecond, kThird, kFourth}) {
    const Design r = design(in);
    // The new width is the one that houses Ld: for the first example (2 × (898.56 + 75) + 200) /
    // 1000 = 2.147 m, rounded up to 2.20 m. The bars must then fit, even where the closer spacing
    // of a wider footing has lengthened Ld.
    EXPECT_LE(r.ld.Ld, r.Ld_n);
    // Width in m, the rest in mm; 75 is the examples' db_cover. First example: (2200 - 200) / 2 -
    // 75 = 925 mm.
    EXPECT_NEAR(r.Ld_n, (1000.0 * r.width.b - in.a) / 2.0 - 75.0, 1e-9);
    // First example: (1.2 × 150 + 1.6 × 100) / 2.20 = 154.55; left at 1.50 m it would be 226.67.
    EXPECT_NEAR(r.width.qu, (1.2 * in.D_L + 1.6 * in.L_L) / r.width.b, 1e-9);
  }
}

TEST(WallFooting, RowsNameTheirKeysAndSpeakTheCalculationsLanguage) {
  const TabulatedResult<View> out = computed(kFirst, Language::fa);
  // The English list on purpose, against a Persian calculation: the design rows keep the same
  // names in both languages, while the Ld rows below take theirs from the Persian list.
  const QStringList design_params = texts().list(Language::en, "design_params");
  for (int i = 0; i < design_params.size(); ++i) EXPECT_EQ(out.tables[0][i].cells[0], design_params[i]);
  const QStringList ld_params = texts().list(Language::fa, "ld_params");
  for (size_t i = 0; i < out.tables[1].size(); ++i) EXPECT_EQ(out.tables[1][i].cells[0], ld_params[int(i)]);
  EXPECT_EQ(out.tables[0][int(DesignRow::As_check)].cells[value], QString::fromUtf8("As < As_min, استفاده از As_min"));
  EXPECT_EQ(out.tables[0][int(DesignRow::b)].cells[message], QString::fromUtf8("رند شده بر اساس Ld"));
  EXPECT_TRUE(out.tables[1][int(LdRow::Ld_check)].cells[value].endsWith(QString::fromUtf8(" (b تنظیم شد)")));
  // The added row is the last one, and its name is not translated either.
  EXPECT_EQ(computed(uncoated(kSecond), Language::fa).tables[0].back().cells[0], "Shear_Iteration");
}

TEST(WallFooting, DevelopmentLengthRows) {
  // The stirrup fields count only with the formula option. Atr = 2 × 0.25 × π × 10² = 157.08, then
  // Ktr = 40 × 157.08 / (150 × 4) = 10.47. The n set here is an input of that formula, apart from
  // the bar count the design finds.
  Inputs with_ktr = uncoated(kFirst);
  with_ktr.ktr_option = formulas::KtrOption::formula;
  with_ktr.ds = 10;
  with_ktr.n_s = 2;
  with_ktr.S = 150;
  with_ktr.n = 4;
  const TableRows ld = computed(with_ktr).tables[1];
  EXPECT_EQ(ld[int(LdRow::Ktr)].cells[formula], "40 * Atr / (S * n)");
  EXPECT_EQ(ld[int(LdRow::Ktr)].cells[calculation], "40 * 157.08 / (150.00 * 4) = 10.47");
  EXPECT_EQ(ld[int(LdRow::Atr)].cells[calculation], QString::fromUtf8("2 * 0.25 * π * 10.00² = 157.08"));
  EXPECT_EQ(ld[int(LdRow::Atr)].cells[value], "157.08");
  // The "Conservative" note belongs to the option that takes Ktr as 0, so it must be gone here.
  EXPECT_EQ(ld[int(LdRow::Ktr)].cells[message], "");

  // Thin bars with a low ψs fall under the 300 mm minimum: 0.8 × 0.9 × 400 × 10 / (5.00 × 2.50) =
  // 230.40. The value becomes 300.00 and the message says why, while the calculation cell keeps
  // the 230.40 it worked out.
  Inputs short_bars = uncoated(kFirst);
  short_bars.db = 10;
  short_bars.psi_s = 0.8;
  const TableRows minimum = computed(short_bars).tables[1];
  EXPECT_EQ(minimum[int(LdRow::Ld)].cells[value], "300.00");
  EXPECT_EQ(minimum[int(LdRow::Ld)].cells[message], "Minimum Ld (300mm) applied");
  EXPECT_TRUE(minimum[int(LdRow::Ld)].cells[calculation].endsWith("= 230.40"));
}

TEST(WallFooting, MomentBeyondTheSection) {
  Inputs thin = uncoated(kFirst);
  // With so small a depth the quadratic for As has no real solution at any width the design may
  // reach, since Mu grows with the width. As then reads "inf", and As_final falls back to As_max
  // so that bars can still be chosen.
  thin.d = 30;
  const TableRows rows = computed(thin).tables[0];
  EXPECT_EQ(rows[int(DesignRow::As)].cells[value], "inf");
  EXPECT_EQ(rows[int(DesignRow::As_final)].cells[value], rows[int(DesignRow::As_max)].cells[value]);
  EXPECT_EQ(rows[int(DesignRow::As_check)].cells[value], "Warning: As > As_max");
}

// Mended: the calculation refuses what would give a negative width or a pressure check on no
// pressure; a live load and a soil cover of 0 are designs of their own.
TEST(WallFooting, RefusesNonPositiveInputsAndNoNetPressure) {
  double Inputs::*const must_be_positive[] = {&Inputs::a,  &Inputs::D_L, &Inputs::qa, &Inputs::gamma_soil,
                                              &Inputs::fc, &Inputs::fy,  &Inputs::gamma_c, &Inputs::te,
                                              &Inputs::d,  &Inputs::db,  &Inputs::db_cover};
  // Each round spoils one field of a fresh copy, so a refusal can only come from that field. NaN
  // is in the list because it compares false with everything: a check written as x <= 0 would let
  // it pass.
  for (double Inputs::*field : must_be_positive)
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
      Inputs in = kFirst;
      in.*field = bad;
      const auto out = calculate(in, Language::en);
      ASSERT_FALSE(out.ok());
      EXPECT_EQ(out.message(), "Inputs must be positive numbers!");
    }
  // Zero is a real design for these two and a negative value is not, so both sides of the limit
  // are tried.
  for (double Inputs::*field : {&Inputs::L_L, &Inputs::S_f}) {
    Inputs in = kFirst;
    in.*field = 0;
    EXPECT_TRUE(calculate(in, Language::en).ok());
    in.*field = -1;
    EXPECT_FALSE(calculate(in, Language::en).ok());
  }
  // The stirrup fields are left unset: the same inputs pass with Ktr = 0, but choosing the formula
  // makes those fields count. The message must also come in the language asked for.
  Inputs with_ktr = kFirst;
  with_ktr.ktr_option = formulas::KtrOption::formula;
  EXPECT_EQ(calculate(with_ktr, Language::fa).message(), QString::fromUtf8("ورودی\u200cها باید اعداد مثبت باشند!"));

  Inputs no_pressure = kFirst;
  // Exactly zero has to be refused along with negative values, because the required width divides
  // the load by qe.
  no_pressure.qa = 30.5;  // 1.0 × 18 + 0.5 × 25: the soil and the footing use it all
  EXPECT_EQ(calculate(no_pressure, Language::en).message(),
            "Net allowable soil pressure qe = 0.00 kN/m² is not positive: review qa, S_f or te.");
  // Here qe is 10 - 30.5 = -20.5, which would lead to a negative width.
  no_pressure.qa = 10;
  EXPECT_FALSE(calculate(no_pressure, Language::en).ok());
}

// Mended: 25 mm, the closest spacing, is kept where the bars would need less, but the row says
// the bars then give less steel than the design needs.
TEST(WallFooting, ClosestSpacingThatPlacesTooLittleSteelSaysSo) {
  // Bars of 8 mm have about 50 mm² each, so even 40 per metre, one every 25 mm, give only some
  // 2011 mm². The design asks for more than 40, for which floor(1000 / n / 25) * 25 is 0, and the
  // spacing is raised to 25 mm.
  Inputs small_bars = uncoated(kFourth);
  small_bars.db = 8;
  const Design r = design(small_bars);
  // These two make sure the example still reaches the case under test; otherwise the message below
  // would be checked on an ordinary design.
  ASSERT_TRUE(r.width.spacing_raised);
  ASSERT_LT(r.width.As_provided, r.width.As_final);
  const TableRows rows = computed(small_bars).tables[0];
  EXPECT_EQ(rows[int(DesignRow::Spacing_final)].cells[value], "25.00");
  EXPECT_EQ(rows[int(DesignRow::Spacing_final)].cells[message],
            "Even at 25 mm the bars give less than As_final: choose a larger diameter.");
  // The warning must stay away when the chosen spacing gives enough steel.
  EXPECT_EQ(computed(kFirst).tables[0][int(DesignRow::Spacing_final)].cells[message], "");
}

TEST(WallFooting, ExtremeInputsFailOrShowOnlyFiniteNumbers) {
  // Values that push intermediate results out of the range of a double: 1e300 squared overflows to
  // infinity, 1e-300 squared falls to zero and may then be divided by.
  const double extremes[] = {1e-300, 1e-12, 1e12, 1e300, std::numeric_limits<double>::infinity()};
  for (double Inputs::*field : {&Inputs::a, &Inputs::D_L, &Inputs::L_L, &Inputs::qa, &Inputs::fc, &Inputs::fy,
                                &Inputs::te, &Inputs::d, &Inputs::db, &Inputs::db_cover})
    for (double x : extremes) {
      Inputs in = kFirst;
      in.*field = x;
      const auto out = calculate(in, Language::en);
      // A refusal is a good answer to such inputs; only a result that is shown has to be finite.
      if (!out) continue;
      for (const TableRows& table : out->tables)
        for (const TableRow& row : table) {
          if (row.cells[0] == "As" || row.cells[0] == "As_final") continue;  // As may be inf
          for (const QString& cell : row.cells) EXPECT_FALSE(corvalen::testing::shows_inf_or_nan(cell)) << cell.toStdString();
        }
    }
}

TEST(WallFooting, TextsHaveBothLanguages) {
  // Each entry is a key, its Persian text and its English text.
  expect_texts(texts(), {{"window_title", "طراحی پی دیواری", "Wall Footing Design"},
                         {"tab_ld_inputs", "طول مهاری (Ld)", "Development Length (Ld)"},
                         {"view_button", "نمایش پی", "View Footing"},
                         {"n_s_label", "n_s (تعداد خاموت\u200cهای مشارکت\u200cکننده):",
                          "n_s (Number of Participating Stirrups):"},
                         {"b_adjusted", " (b تنظیم شد)", " (b adjusted)"}});
  // The current language comes first in its own list, so the language combo rests on index 0 after
  // every switch and index 1 is the other language.
  EXPECT_EQ(texts().list(Language::fa, "language_combo_items"), (QStringList{"فارسی", "English"}));
  EXPECT_EQ(texts().list(Language::en, "language_combo_items"), (QStringList{"English", "فارسی"}));
  // Position matters: the first item is the one that takes Ktr as 0, the window's starting choice.
  EXPECT_EQ(texts().list(Language::fa, "ktr_option_combo")[0], QString::fromUtf8("محافظه\u200cکاری (Ktr=0)"));
  // The headers stand in the order of a row's cells, so moving one would put it over the wrong
  // column.
  EXPECT_EQ(texts().list(Language::en, "ld_table_headers"),
            (QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit", "Message"}));
}
