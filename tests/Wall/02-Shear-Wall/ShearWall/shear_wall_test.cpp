/*
 * Checks the shear wall calculation as its user reads it: inputs go through calculate, and the
 * printed cells are compared as text, so a changed digit, rounding or wording fails here. Many
 * cases start from one passing wall and change a field or two to reach another branch, such as low
 * shear, excess shear or a spacing rounded to 0. The Row enumerators double as indexes into the
 * result rows, while the payload lists the row numbers to highlight.
 */
#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/qt_printers.h"
#include "support/texts_cases.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::ShearWall;

namespace {

// Positional, in the order lw, hw, h, fc, fy, es, vu, ds, db, db_border, so reordering the fields
// of Inputs would shift these numbers without a compile error. Vu is given in kN: 500 appears as
// 500000 in the ρt calculation.
const Inputs kWall{3000, 6000, 200, 30, 400, 200000, 500, 10, 12, 20};

Inputs with_vu(double vu) {
  Inputs in = kWall;
  in.vu = vu;
  return in;
}

// Uses EXPECT because a googletest ASSERT cannot stand in a function that returns a value. After a
// failed calculation the message is reported and a default result goes back to the caller.
Calculated<Highlights> computed(const Inputs& in, Language language = Language::en) {
  const auto out = calculate(in, language);
  EXPECT_TRUE(out.ok()) << out.message().toStdString();
  return out.ok() ? out.value() : Calculated<Highlights>{};
}

struct Expected {
  Row row;
  const char* calculation;  // nullptr: not checked
  const char* value;
};

// The count is asserted first because each expected Row is then used unchecked as an index. A
// failed ASSERT leaves this helper only, and the calling test goes on. Rows that are not listed
// are not compared.
void expect_rows(const std::vector<ResultRow>& rows, const std::vector<Expected>& expected) {
  ASSERT_EQ(rows.size(), static_cast<size_t>(Row::count));
  for (const Expected& e : expected) {
    const ResultRow& r = rows[static_cast<size_t>(e.row)];
    SCOPED_TRACE(r.parameter.toStdString());
    if (e.calculation) {
      EXPECT_EQ(r.calculation, QString::fromUtf8(e.calculation));
    }
    EXPECT_EQ(r.value, QString::fromUtf8(e.value));
  }
}

}  // namespace

// The shear steel, traced: 500000/450000 - 0.170*5.48 = 0.18, and over 400 that is ρt = 4.50e-04,
// which the minimum raises to 0.0025. Two Φ10 legs then allow 157.08/(0.0025*200) = 314.16 mm,
// which is under the 350 limit and rounds down to 300 in steps of 25. The Rho_t calculation cell
// keeps the raw ratio while its value cell shows the raised one.
TEST(ShearWall, WorkedExampleWithMinimumShearSteel) {
  const Calculated<Highlights> out = computed(kWall);
  // Two different quantities print as 314.16 here: the spacing Sv_calc, and the area of one Φ20
  // bar (π*20²/4) that divides As in row n. There 3451.14/314.16 = 10.99 rounds up to 11 bars.
  expect_rows(out.steps.rows,
              {{Row::A_cv, "200.0 * 3000.0 = 600000.0", "600000.00"},
               {Row::Vn_max, "(0.66 * (30.0^0.5) * 600000.0) * 0.75 = 1626.74", "1626.74"},
               {Row::Max_Shear_Check, "500.0 <= 1626.74? Vu <= Vn_max. Section is adequate.",
                "Vu <= Vn_max. Section is adequate."},
               {Row::hw_Lw, "6000.0/3000.0 = 2.00", "2.00"},
               {Row::Alpha, "α = 0.170", "0.17"},
               {Row::Vn_min_check_limit, "0.5 * 0.75 * 0.170 * (30.0^0.5) * 600000.0 = 209.50", "209.50"},
               {Row::Min_Shear_Reinf_Check, nullptr, "Vu > 0.5*Φ*Vc. ρt >= 0.0025 is required."},
               {Row::Rho_t, "((500000/(0.75*600000.0)) - 0.170*5.48) / 400.0 = 4.50e-04", "2.50e-03"},
               {Row::Rho_t_Check, "ρt = 2.50e-03. ρt < ρt_min. ρt increased to 0.0025.",
                "ρt < ρt_min. ρt increased to 0.0025."},
               {Row::Sv_calc, "(2 * 78.54) / (0.002500 * 200.0) = 314.16", "314.16"},
               {Row::Sv_max_limit, "min(3*200.0, 350, 3000.0/5) = 350.00", "350.00"},
               {Row::Sv, "floor(min(314.16, 350.00) / 25) * 25 = 300", "300.00"},
               {Row::Shear_Reinforcement, "Φ10.0 @ 300 (2 legs)", "Φ10.0 @ 300 (2 legs)"},
               {Row::Rho_l, "0.0025 + 0.5*(2.5-2.00)*(0.002500-0.0025) = 2.50e-03", "2.50e-03"},
               {Row::Rho_l_Check, "ρl = 2.50e-03. ρl >= ρl_min", "ρl >= ρl_min"},
               {Row::Sh_calc, nullptr, "452.39"},
               {Row::Sh, nullptr, "350.00"},
               {Row::Longitudinal_Reinforcement, nullptr, "Φ12.0 @ 350 (2 curtains)"},
               {Row::Mu, "(500.0 * 6000.0) / 1000 = 3000.00", "3000.00"},
               {Row::d, "0.85 * 3000.0 = 2550.00", "2550.00"},
               {Row::b, "b = 200.0", "200.00"},
               {Row::Beta, "β = 0.836", "0.84"},
               {Row::As, "As = 3451.14", "3451.14"},
               {Row::Eps_y, "400.0 / 200000.0 = 2.00e-03", "2.00e-03"},
               {Row::As_max, "As_max = 10189.19", "10189.19"},
               {Row::As_Check, "3451.14 <= 10189.19? As <= As_max. OK.", "As <= As_max. OK."},
               {Row::n, "ceil(3451.14 / 314.16) = 11", "11.00"},
               {Row::Border_Reinforcement, "11xΦ20.0", "11xΦ20.0"}});
  // Raising ρt to its minimum is not a failed check, so nothing is highlighted.
  EXPECT_TRUE(out.payload.rows.empty());
  EXPECT_EQ(out.steps.rows[0].parameter, "A_cv");
  EXPECT_EQ(out.steps.rows[30].parameter, "Border Reinforcement");
}

// Mended: the minimum ratios' value cells show 0.0025 with the digits it has (the Part: "0.00").
TEST(ShearWall, MinimumRatiosShowTheirDigits) {
  for (Language language : {Language::en, Language::fa}) {
    const std::vector<ResultRow> rows = computed(kWall, language).steps.rows;
    for (Row row : {Row::Rho_t_min, Row::Rho_l_min}) {
      EXPECT_EQ(rows[static_cast<size_t>(row)].formula, "0.0025");
      EXPECT_EQ(rows[static_cast<size_t>(row)].calculation, "0.0025");
      EXPECT_EQ(rows[static_cast<size_t>(row)].value, "0.0025");
    }
  }
}

// 100 kN is under the 209.50 limit, so the negative ρt becomes 0 instead of 0.0025. Dividing by
// that 0 gives an infinite spacing, which min() replaces with the 350 limit, so Sv stays finite.
// The zero also pulls ρl down to 0.0025 - 0.25*0.0025 = 0.001875, which its own minimum lifts back
// to 0.0025.
TEST(ShearWall, LowShearNeedsNoShearSteel) {
  expect_rows(computed(with_vu(100)).steps.rows,
              {{Row::Min_Shear_Reinf_Check, nullptr, "Vu <= 0.5*Φ*Vc. Minimum shear reinforcement is not required."},
               {Row::Rho_t, "((100000/(0.75*600000.0)) - 0.170*5.48) / 400.0 = -1.77e-03", "0.000000"},
               {Row::Rho_t_Check, "ρt = 0.000000. ρt_calc < 0, ρt = 0", "ρt_calc < 0, ρt = 0"},
               {Row::Sv_calc, "(2 * 78.54) / (0.000000 * 200.0) = inf", "inf"},
               {Row::Sv, "floor(min(inf, 350.00) / 25) * 25 = 350", "350.00"},
               {Row::Rho_l, "0.0025 + 0.5*(2.5-2.00)*(0.000000-0.0025) = 1.87e-03", "2.50e-03"},
               {Row::Rho_l_Check, nullptr, "ρl < ρl_min. ρl increased to 0.0025."}});
}

TEST(ShearWall, ShearBeyondTheLimitStopsTheDesign) {
  const Calculated<Highlights> out = computed(with_vu(2000));
  const std::vector<ResultRow>& rows = out.steps.rows;
  expect_rows(rows, {{Row::A_cv, "200.0 * 3000.0 = 600000.0", "600000.0"},
                     {Row::Vn_max, nullptr, "1626.74"},
                     {Row::Max_Shear_Check, "2000.0 <= 1626.74? Vu > Vn_max. Wall section is not adequate for this shear!",
                      "Vu > Vn_max. Wall section is not adequate for this shear!"}});
  // The table keeps its full length when the design stops, so a Row still works as an index. The
  // rows after the failed check hold dashes in place of numbers.
  for (size_t i = 3; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].formula, "-");
    EXPECT_EQ(rows[i].calculation, "-");
    EXPECT_EQ(rows[i].value, "-");
    EXPECT_EQ(rows[i].unit, "-");
  }
  EXPECT_EQ(out.payload.rows, std::vector<int>{static_cast<int>(Row::Max_Shear_Check)});
}

// Vu = 600 passes the shear limit of 0.66*5*300000*0.75 = 742.5 kN, so the design goes on to the
// moment, 600*9000/1000 = 5400 kN·m, which this section cannot develop. The infinite As is carried
// into the bar count and the bar text, and only the As check is highlighted.
TEST(ShearWall, MomentWithoutRealSolution) {
  const Calculated<Highlights> out = computed({2000, 9000, 150, 25, 400, 200000, 600, 10, 12, 16});
  expect_rows(out.steps.rows, {{Row::As, "As = inf", "inf"},
                               {Row::As_Check, nullptr, "As > As_max. Warning: Required steel exceeds maximum!"},
                               {Row::n, nullptr, "inf"},
                               {Row::Border_Reinforcement, nullptr, "infxΦ16.0"}});
  EXPECT_EQ(out.payload.rows, std::vector<int>{static_cast<int>(Row::As_Check)});
}

// With lw = 3000 the heights give ratios 1.5, 2, 1.75, 1 and 3. They cover both ends of the
// sloping part, its middle (0.210, halfway between 0.250 and 0.170) and the constant value on each
// side.
TEST(ShearWall, AlphaFollowsTheAspectRatio) {
  for (auto [hw, alpha] : {std::pair{4500.0, "0.250"}, std::pair{6000.0, "0.170"}, std::pair{5250.0, "0.210"},
                           std::pair{3000.0, "0.250"}, std::pair{9000.0, "0.170"}}) {
    Inputs in = kWall;
    in.hw = hw;
    EXPECT_EQ(computed(in).steps.rows[static_cast<size_t>(Row::Alpha)].calculation, QString("α = ") + alpha);
  }
}

// Mended: a spacing limit under 25 mm rounds the spacing to 0; the bar set is reported as no
// layout and the wall as inadequate, highlighted, instead of "@ 0".
TEST(ShearWall, SpacingThatRoundsToZeroLeavesTheWallInadequate) {
  // lw/5 = 20 mm is the smallest limit, and floor(20/25)*25 is 0. Vu = 10 is chosen above this
  // wall's 0.5*Φ*Vc of about 6.98 kN, so ρt is still raised to 0.0025 and Sv_calc stays 314.16.
  // The zero therefore comes from the limit alone.
  Inputs narrow = kWall;
  narrow.lw = 100;
  narrow.vu = 10;
  const Calculated<Highlights> out = computed(narrow);
  const char* inadequate = "Spacing below 25 mm. Wall section is not adequate!";
  expect_rows(out.steps.rows, {{Row::Sv_max_limit, "min(3*200.0, 350, 100.0/5) = 20.00", "20.00"},
                               {Row::Sv, "floor(min(314.16, 20.00) / 25) * 25 = 0", "0.00"},
                               {Row::Shear_Reinforcement, inadequate, inadequate},
                               {Row::Sh, nullptr, "0.00"},
                               {Row::Longitudinal_Reinforcement, inadequate, inadequate}});
  // Vectors compare element by element, so the highlighted rows must come in table order. The As
  // check fails as well, because a wall this short cannot carry the moment of 60 kN·m.
  EXPECT_EQ(out.payload.rows,
            (std::vector<int>{static_cast<int>(Row::Shear_Reinforcement),
                              static_cast<int>(Row::Longitudinal_Reinforcement), static_cast<int>(Row::As_Check)}));
  EXPECT_EQ(computed(narrow, Language::fa).steps.rows[static_cast<size_t>(Row::Shear_Reinforcement)].value,
            QString::fromUtf8("فاصله کمتر از 25 mm است. مقطع دیوار مناسب نیست!"));
}

TEST(ShearWall, BothLanguagesComputeTheSameNumbers) {
  const std::vector<ResultRow> en = computed(kWall, Language::en).steps.rows;
  const std::vector<ResultRow> fa = computed(kWall, Language::fa).steps.rows;
  const QStringList names = texts().list(Language::fa, "param_names");
  // The param number equals the row index in either language, so a row can be identified without
  // its translated name.
  for (size_t i = 0; i < en.size(); ++i) {
    EXPECT_EQ(fa[i].parameter, names[int(i)]);
    EXPECT_EQ(fa[i].param, int(i));
    if (i == size_t(Row::Max_Shear_Check) || i == size_t(Row::Min_Shear_Reinf_Check) || i == size_t(Row::Rho_t_Check) ||
        i == size_t(Row::Rho_l_Check) || i == size_t(Row::As_Check))
      continue;  // status texts
    EXPECT_EQ(fa[i].value, en[i].value);
  }
  EXPECT_EQ(fa[size_t(Row::Rho_t_Check)].value, QString::fromUtf8("ρt < ρt_min. مقدار ρt به 0.0025 افزایش یافت."));
  EXPECT_EQ(fa[size_t(Row::Eps_y)].value, "2.00e-03");
}

// Small magnitudes switch to exponent form, negative ones included: 0.0025 does, 0.01 does not.
// Zero keeps six decimals, and infinity prints as "inf".
TEST(ShearWall, SmallNumbers) {
  for (auto [x, text] : {std::pair{0.0025, "2.50e-03"}, std::pair{-0.00177, "-1.77e-03"}, std::pair{0.0, "0.000000"},
                         std::pair{0.01, "0.010000"}, std::pair{1.5, "1.500000"},
                         std::pair{std::numeric_limits<double>::infinity(), "inf"}})
    EXPECT_EQ(format_small_number(x), text);
}

TEST(ShearWall, RefusesNonPositiveInputs) {
  double Inputs::*const fields[] = {&Inputs::lw, &Inputs::hw, &Inputs::h,  &Inputs::fc, &Inputs::fy,
                                    &Inputs::es, &Inputs::vu, &Inputs::ds, &Inputs::db, &Inputs::db_border};
  // Each field is spoiled alone, so a field left out of the check would show up. NaN is included
  // because it compares false with everything: a test written as x <= 0 would let it through.
  for (double Inputs::*field : fields)
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
      Inputs in = kWall;
      in.*field = bad;
      EXPECT_EQ(calculate(in, Language::en).message(), "Inputs must be positive numbers!");
    }
}

TEST(ShearWall, TextsHaveBothLanguages) {
  expect_texts(texts(), {{"window_title", "طراحی دیوار برشی", "Shear Wall Design"},
                         {"es_label", "مدول الاستیسیته فولاد (Es) (MPa):", "Steel Modulus (Es) (MPa):"}});
  // The names are looked up by row index, so each language needs as many as there are rows.
  EXPECT_EQ(texts().list(Language::fa, "param_names").size(), 31);
  EXPECT_EQ(texts().list(Language::en, "param_names").size(), 31);
  EXPECT_EQ(texts().text(Language::fa, "tab_inputs"), QString::fromUtf8("ورودی\u200cها"));
  EXPECT_EQ(texts().list(Language::en, "language_combo"), (QStringList{"English", "فارسی"}));
}

// Infinity is shown only where the design has no finite value (a spacing without steel, steel
// without a solution); not-a-number never.
TEST(ShearWall, ExtremeInputsFailOrShowNoNotANumber) {
  double Inputs::*const fields[] = {&Inputs::lw, &Inputs::hw, &Inputs::h, &Inputs::fc, &Inputs::vu, &Inputs::db_border};
  for (double Inputs::*field : fields)
    for (double x : {1e-300, 1e-9, 1e9, 1e300}) {
      Inputs in = kWall;
      in.*field = x;
      const auto out = calculate(in, Language::en);
      // Refusing an extreme input is an accepted outcome. Only a calculation that succeeds has its
      // cells searched for "nan".
      if (!out) continue;
      for (const ResultRow& row : out->steps.rows)
        for (const QString* text : {&row.calculation, &row.value})
          EXPECT_FALSE(text->contains("nan", Qt::CaseInsensitive)) << text->toStdString();
    }
}
