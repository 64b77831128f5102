/*
 * Checks the joist design from typed text to printed rows. read_bar_rows() and read_inputs() turn
 * fields into Inputs, and calculate() turns Inputs into either a message or a table of rows with a
 * payload for the plots. Rows are indexed by the Row enum, so its order, the table and the name
 * lists must stay in step. A check that is not met is reported as text in its row, while inputs
 * the design cannot work with make calculate() fail. Most tests start from the worked example and
 * change one or a few inputs, so an expected number can be traced from that one set.
 */
#include "Slab/03-Joist/Joist/joist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Slab/03-Joist/Joist/joist_example.h"
#include "base/number_text.h"
#include "support/finite_texts.h"
#include "support/qt_printers.h"

namespace corvalen::Joist {
namespace {

using joist_testing::worked_example;

QString u(const char* s) { return QString::fromUtf8(s); }

// ASSERT macros return without a value and cannot be used in a function that returns one. A
// failure is therefore recorded with EXPECT, and the caller goes on with a default result.
Calculated<Payload> run(const Inputs& in, Language language = Language::en) {
  const Outcome<Calculated<Payload>> out = calculate(in, language);
  EXPECT_TRUE(out.ok()) << (out.ok() ? "" : out.message().toStdString());
  return out.ok() ? out.value() : Calculated<Payload>{};
}

TEST(Joist, WorkedExampleToThePrintedDigits) {
  const Calculated<Payload> r = run(worked_example());
  const auto& rows = r.steps.rows;
  // Must stop the test on a mismatch, because the loops below index rows by enum value.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(row_count));
  // The values hang together: Mu = 4.19 × 4² / 8 = 8.39 needs 111.22 mm² of steel, which is above
  // the 77.00 minimum and below the 226.19 of two Φ12 bars. The shear of 7.47 kN stays below the
  // 15.43 kN capacity.
  const std::pair<Row, const char*> values[] = {
      {h_min, "194.29"},        {thickness_check, "Thickness is sufficient"},
      {w1, "80.00"},            {w2, "96.00"},
      {w3, "120.00"},           {w_total, "296.00"},
      {d_dl, "446.00"},         {qu, "855.20"},
      {qu_1, "644.00"},         {mu_slab, "0.08"},
      {fr, "3.00"},             {slab_check, "In-situ concrete check OK"},
      {wu, "4.19"},             {mu, "8.39"},
      {as_calc, "111.22"},      {as_min, "77.00"},
      {as_input, "226.19"},     {as_check, "Input As is sufficient"},
      {upper_rebar, "1 Φ 8"},   {as_thermal, "25.00"},
      {s_thermal_max, "250"},   {as_single, "28.27"},
      {thermal_check, "OK"},    {thermal_rebar, "Φ 6.0 @ 250.0"},
      {middle_clafs, "2"},      {middle_claf_rebar, "2 Φ 6"},
      {as_edge, "16.68"},       {slab_negative_rebar, "Φ 6"},
      {l_otka, "800.00"},       {vu, "7.47"},
      {phi_vn, "15.43"},        {shear_check, "Shear OK"},
  };
  for (const auto& [index, value] : values) EXPECT_EQ(rows[index].value, u(value)) << index;
  // Slab bending stress is Mu over the section modulus: 0.0842 × 10⁶ / 416666.67 = 0.20 MPa. It is
  // well below 0.6 × fr = 1.80, which is why the concrete check reads OK.
  EXPECT_EQ(fixed(r.payload.design.slab_stress, 2), "0.20");
  EXPECT_EQ(fixed(0.6 * r.payload.design.fr, 2), "1.80");

  // The formula texts are compared as well as the values, since they show which numbers went in.
  // For qu the second term governs: 1.2 × 446 + 1.6 × 200 = 855.2 against 1.4 × 446 = 624.4. For
  // qu_1 only the 120 kg of topping and the 150 of finishes count as dead load: 1.2 × 270 + 320 =
  // 644 against 378.
  const std::pair<Row, const char*> calculations[] = {
      {h_min, "194.29"},
      {w1, "8.0 / (0.50 * 0.20) = 80.00"},
      {w2, "(0.10) * (0.20) * 2400.0 / (0.50) = 96.00"},
      {w3, "(0.05) * 2400.0 = 120.00"},
      {d_dl, "296.00 + 150.0 = 446.00"},
      {qu, "max(1.4*446.00, 1.2*446.00 + 1.6*200.0) = 855.20"},
      {qu_1, "max(1.4*(0.05*2400.0 + 150.0), ...) = 644.00"},
      {mu_slab, "6.3176 * 0.40**2 /12 = 0.0842"},
      {section_modulus, "1000 * 50.0**2 /6 = 416666.67"},
      {fr, "0.6 * sqrt(25.0) = 3.00"},
      {wu, "0.50 * 855.20 * 0.00981 = 4.19"},
      {mu, "4.19 * 4.00**2 /8 = 8.39"},
      {as_input, "As_input = 226.19"},
      {as_thermal, "0.002 * 250.0 * 50.0 = 25.00"},
      {s_thermal_max, "250"},
      {as_single, "pi * 6.0**2 /4 = 28.27"},
      {as_middle, "111.22 /2 = 55.61"},
      {as_edge, "0.15 * 111.22 = 16.68"},
      {l_otka, "4000.0 / 5 = 800.00"},
      {vu, "4.19 * 4.00 /2 - 4.19 * 0.22 = 7.47"},
      {phi_vn, "0.75 * 1.1 * 0.17 * sqrt(25.0) * 100.0 * 220.0 /1000 = 15.43"},
  };
  for (const auto& [index, text] : calculations) EXPECT_EQ(rows[index].calculation, u(text)) << index;
  EXPECT_EQ(rows[mu_slab].unit, u("kN.m/m"));
  EXPECT_EQ(rows[section_modulus].unit, u("mm³/m"));
  EXPECT_EQ(rows[thickness_check].unit, QString());
  for (const ResultRow& row : rows) EXPECT_FALSE(testing::row_shows_inf_or_nan(row)) << row.parameter.toStdString();

  const PlotValues& p = r.payload.plot;
  EXPECT_EQ(p.top_bar, u("1 Φ 8"));
  // Inputs are in millimetres, while the plot values carry the span and width in metres.
  EXPECT_DOUBLE_EQ(p.ln_m, 4.0);
  EXPECT_DOUBLE_EQ(p.b_m, 0.5);
  EXPECT_EQ(p.bottom_bars.size(), 1u);
}

TEST(Joist, RowsFollowTheLanguage) {
  const Calculated<Payload> r = run(worked_example(), Language::fa);
  EXPECT_EQ(r.steps.rows[thickness_check].parameter, u("کنترل ضخامت"));
  EXPECT_EQ(r.steps.rows[thickness_check].value, u("ضخامت کافی است"));
  EXPECT_EQ(r.steps.rows[shear_check].value, u("برش OK"));
  EXPECT_EQ(r.steps.rows[middle_clafs].parameter, u("تعداد کلاف میانی"));
  // param holds the row's index and does not change with the language, so code can find a row
  // without matching its name.
  EXPECT_EQ(r.steps.rows[middle_clafs].param, static_cast<int>(middle_clafs));
  Inputs long_span = worked_example();
  // Half a millimetre above the 7 m limit of the top bar table. The design still succeeds, and
  // only the row's text says that more work is needed.
  long_span.ln = 7000.5;
  EXPECT_EQ(run(long_span, Language::fa).steps.rows[upper_rebar].value, u("نیاز به محاسبه بیشتر"));
  EXPECT_EQ(run(long_span, Language::en).steps.rows[upper_rebar].value, u("Need further calculation"));
}

TEST(Joist, MiddleClafCountByLiveLoadAndSpan) {
  // The helper takes spans in metres. From 300 to 350 the count rises for 5, 7 and 8 m; from 350
  // to 400 only the 3 m span changes, from 0 to 1.
  const double spans[] = {3.0, 4.0, 5.0, 7.0, 8.0};
  struct Case {
    double ll;
    int counts[5];  // for the spans above
  } cases[] = {
      {300, {0, 2, 1, 1, 1}},
      {350, {0, 2, 2, 2, 3}},
      {400, {1, 2, 2, 2, 3}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(middle_claf_count(c.ll, spans[i]), c.counts[i]) << c.ll << " " << spans[i];
  // The same table reached through calculate(), where the span is given in millimetres: 8000 has
  // to be looked up as 8.0 m.
  Inputs in = worked_example();
  in.ll = 300;
  in.ln = 8000;
  EXPECT_EQ(run(in).steps.rows[middle_clafs].value, u("1"));
}

TEST(Joist, TopBarBySpan) {
  // Each upper limit belongs to the smaller bar: 4.0 m still takes Φ8, 5.5 m Φ10 and 7.0 m Φ12.
  // The values just above a limit catch a < written in place of <=.
  const std::pair<double, TopBar> cases[] = {{4.0, TopBar::phi8},  {4.0000001, TopBar::phi10}, {5.5, TopBar::phi10},
                                             {5.51, TopBar::phi12}, {7.0, TopBar::phi12},       {7.0000001, TopBar::further_calculation}};
  for (const auto& [span, bar] : cases) EXPECT_EQ(top_bar_for_span(span), bar) << span;
}

TEST(Joist, BarDiametersAreEvenAndAtLeastSix) {
  // The diameter comes from √(k × area / π), where k is the second argument: 4 when one bar covers
  // the area, 2 when two share it. The result is rounded up, then up again to an even number. The
  // first case gives 0.8 and is lifted to 6; the last gives 10.5, then 11, then 12.
  EXPECT_EQ(bar_diameter_for(1.0, 2.0), 6);
  EXPECT_EQ(bar_diameter_for(M_PI * 8.5 * 8.5 / 4, 4.0), 10);  // ⌈8.5⌉ = 9 becomes 10
  EXPECT_EQ(bar_diameter_for(M_PI * 10.0 * 10.0 / 4, 4.0), 10);
  // An exact 10, tested just above, must stay 10 and not slip to 12.
  EXPECT_EQ(bar_diameter_for(M_PI * 10.5 * 10.5 / 2, 2.0), 12);
}

TEST(Joist, ChecksAndTheirLimits) {
  // Having no bars is a valid input: the design runs with an area of 0 and the row reports the
  // shortfall.
  Inputs no_bars = worked_example();
  no_bars.bottom_bars.clear();
  const Calculated<Payload> none = run(no_bars);
  EXPECT_EQ(none.steps.rows[as_input].value, u("0"));
  EXPECT_EQ(none.steps.rows[as_input].calculation, u("As_input = 0.00"));
  EXPECT_EQ(none.steps.rows[as_check].value, u("Input As is insufficient, increase rebar"));

  Inputs thin_bar = worked_example();
  thin_bar.b1 = 200;
  thin_bar.h_slab = 80;
  thin_bar.h = 280;  // As_thermal 0.002 × 200 × 80 = 32 > 28.27
  EXPECT_EQ(run(thin_bar).steps.rows[thermal_check].value, u("As_single < As_thermal, change spacing or diameter"));

  Inputs grade = worked_example();
  // A higher grade needs less temperature steel: the ratio is 0.002 in the worked example, 0.0018
  // for s400 and 0.0015 for s500.
  grade.thermal = ThermalGrade::s500;
  EXPECT_EQ(run(grade).steps.rows[as_thermal].calculation, u("0.0015 * 250.0 * 50.0 = 18.75"));
  grade.thermal = ThermalGrade::s400;
  EXPECT_EQ(run(grade).steps.rows[as_thermal].calculation, u("0.0018 * 250.0 * 50.0 = 22.50"));
}

// A spacing b1 above its stated 250 mm maximum used to read "OK" whenever one bar covered the area.
TEST(Joist, ThermalSpacingAboveItsMaximumIsReported) {
  Inputs in = worked_example();
  in.ds_thermal = 8;
  in.b1 = 260;  // one Φ8 (50.27 mm²) covers 0.002 × 260 × 50 = 26 mm²
  const Calculated<Payload> r = run(in);
  EXPECT_EQ(r.steps.rows[thermal_check].value, u("b1 > S_thermal_max (250 mm), reduce the spacing"));
  EXPECT_EQ(r.steps.rows[thermal_rebar].value, u("Φ 8.0 @ 260.0"));
  EXPECT_EQ(run(in, Language::fa).steps.rows[thermal_check].value, u("b1 > S_thermal_max (250 mm), فاصله را کاهش دهید"));
  // The limit itself is allowed: 250 passes because only a larger spacing is reported.
  in.b1 = 250;
  EXPECT_EQ(run(in).steps.rows[thermal_check].value, u("OK"));
}

TEST(Joist, DesignFailures) {
  Inputs thin = worked_example();
  // Just under the 6 mm limit; the worked example sits exactly on it and passes.
  thin.ds_thermal = 5.9;
  EXPECT_EQ(calculate(thin, Language::en).message(), u("ds_thermal must be at least 6 mm"));
  EXPECT_EQ(calculate(thin, Language::fa).message(), u("ds_thermal باید حداقل 6 mm باشد"));
  // The shear section at d lies beyond mid-span: its negative Vu used to read "Shear OK".
  Inputs deep = worked_example();
  deep.ln = 400;
  deep.d = 200.5;
  EXPECT_EQ(calculate(deep, Language::en).message(), u("The effective depth d must not exceed half the span (Ln/2)"));
  EXPECT_EQ(calculate(deep, Language::fa).message(), u("عمق موثر d نباید از نصف دهانه (Ln/2) بیشتر باشد"));
  deep.d = 200;  // at mid-span the shear is zero, a real value
  ASSERT_TRUE(calculate(deep, Language::en).ok());
  EXPECT_EQ(calculate(deep, Language::en).value().steps.rows[vu].value, u("0.00"));
  Inputs heavy = worked_example();
  // Far too much moment for the section: qu is about 80535, so Mu is about 790 kN.m. With R taken
  // as Mu / (b × d²) = 32.6, 2R / (0.85 × 25) is about 3.07 and the term under the root is
  // negative. This message is the same text in both languages.
  heavy.ll = 50000;
  EXPECT_EQ(calculate(heavy, Language::fa).message(),
            u("Math Domain Error: 1 - 2*R / (0.85*fc) is negative. Check inputs (Mu is too high for section)."));
}

// Zero and negative inputs used to go into the design (a negative span read "Shear OK").
TEST(Joist, InputsThatAreNotPositiveAreRefusedByName) {
  // Pairs the name used in the message with the member it stands for, so that one loop can spoil
  // each field in turn.
  struct Field {
    const char* key;
    double Inputs::*member;
  } fields[] = {{"fy", &Inputs::fy},   {"h", &Inputs::h},       {"h_bl", &Inputs::h_bl},       {"h_slab", &Inputs::h_slab},
                {"b", &Inputs::b},     {"b_w", &Inputs::b_w},   {"weight_bl", &Inputs::weight_bl}, {"rho_c", &Inputs::rho_c},
                {"wsw", &Inputs::wsw}, {"ll", &Inputs::ll},     {"ln", &Inputs::ln},           {"fc", &Inputs::fc},
                {"d", &Inputs::d},     {"b1", &Inputs::b1},     {"ds_thermal", &Inputs::ds_thermal}};
  for (const Field& field : fields) {
    // NaN compares false with every number, so a test for value <= 0 alone would let it through,
    // and infinity is positive but no usable size. Both have to be refused like zero.
    for (double value : {0.0, -4000.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
      Inputs in = worked_example();
      in.*field.member = value;
      const Outcome<Calculated<Payload>> out = calculate(in, Language::fa);
      ASSERT_FALSE(out.ok()) << field.key << " " << value;
      EXPECT_EQ(out.message(), QString("Input '%1' must be a positive number.").arg(field.key));
    }
  }
  Inputs bad_bar = worked_example();
  bad_bar.bottom_bars = {{0, 12}};
  EXPECT_EQ(calculate(bad_bar, Language::en).message(), u("Rebar count and diameter must be greater than zero"));
}

// A row counts only when both cells are filled; a blank in either leaves it out without an error.
// The count must be a whole number, so "2.5" and "2e0" are refused, while the diameter may have
// decimals. Surrounding spaces, a plus sign and Persian digits are accepted.
TEST(Joist, BarRowsAsTyped) {
  struct Case {
    const char* count;
    const char* diameter;
    // n and dia matter only for the cases marked bar.
    enum { bar, left_out, not_numbers, not_positive } expected;
    long long n;
    double dia;
  } cases[] = {
      {"2", "12", Case::bar, 2, 12},           {" +3 ", " 10.5 ", Case::bar, 3, 10.5},
      {"۲", "۱۲", Case::bar, 2, 12},           {"", "12", Case::left_out, 0, 0},
      {"2", " ", Case::left_out, 0, 0},        {"2.5", "12", Case::not_numbers, 0, 0},
      {"2e0", "12", Case::not_numbers, 0, 0},  {"2", "abc", Case::not_numbers, 0, 0},
      {"-", "12", Case::not_numbers, 0, 0},    {"0", "12", Case::not_positive, 0, 0},
      {"-1", "12", Case::not_positive, 0, 0},  {"2", "-12", Case::not_positive, 0, 0},
      {"2", "0", Case::not_positive, 0, 0},    {"99999999999999999999", "12", Case::not_numbers, 0, 0},
  };
  for (const Case& c : cases) {
    const Outcome<std::optional<BarRow>> read = read_bar_row(u(c.count), u(c.diameter), Language::en);
    switch (c.expected) {
      case Case::bar:
        ASSERT_TRUE(read.ok() && read.value().has_value()) << c.count;
        EXPECT_EQ(read.value()->count, c.n);
        EXPECT_DOUBLE_EQ(read.value()->diameter, c.dia);
        break;
      case Case::left_out:
        ASSERT_TRUE(read.ok()) << c.count;
        EXPECT_FALSE(read.value().has_value());
        break;
      case Case::not_numbers:
        ASSERT_FALSE(read.ok()) << c.count;
        EXPECT_EQ(read.message(), u("Rebar count and diameter must be numbers"));
        break;
      case Case::not_positive:
        ASSERT_FALSE(read.ok()) << c.count;
        EXPECT_EQ(read.message(), u("Rebar count and diameter must be greater than zero"));
        break;
    }
  }
  EXPECT_EQ(read_bar_row(u("2.5"), u("12"), Language::fa).message(), u("تعداد و قطر میلگرد باید عددی باشد"));
}

TEST(Joist, ReadingTheFields) {
  FrameInputs fields;
  fields.set_field(u("b"), u("500"));
  fields.set_field(u("b_w"), u("100"));
  fields.set_field(u("weight_bl"), u("8"));
  // Several fields are still unset at this point, and the message names fy, the first of them.
  EXPECT_EQ(read_inputs(fields, {}).message(), u("Input 'fy' is empty."));
  // ds_thermal is given a single space, which has to count as empty and not as a bad number.
  const std::pair<const char*, const char*> typed[] = {{"fy", "400"},  {"h", "250"},   {"h_bl", "200"}, {"h_slab", "50"},
                                                       {"rho_c", "2400"}, {"wsw", "150"}, {"ll", "200"}, {"ln", "4000"},
                                                       {"fc", "25"},   {"d", "220"},   {"b1", "250"},   {"ds_thermal", " "}};
  for (const auto& [key, text] : typed) fields.set_field(u(key), u(text));
  EXPECT_EQ(read_inputs(fields, {}).message(), u("Input 'ds_thermal' is empty."));
  fields.set_field(u("ds_thermal"), u("6"));
  fields.set_field(u("h"), u("-"));
  EXPECT_EQ(read_inputs(fields, {}).message(), u("Input 'h' is not a number."));
  fields.set_field(u("h"), u("۲۵۰"));
  fields.set_option(u("thermal_type"), 2, u("S500"));
  fields.set_field(u("rebar1_count"), u("2"));
  fields.set_field(u("rebar1_dia"), u("12"));
  fields.set_field(u("rebar2_count"), u("1"));
  // Bar rows are read first, as read_inputs() takes the finished list as an argument.
  const Outcome<std::vector<BarRow>> bars = read_bar_rows(fields, Language::en);
  ASSERT_TRUE(bars.ok());
  ASSERT_EQ(bars->size(), 1u);  // row 2 has no diameter
  const Outcome<Inputs> in = read_inputs(fields, bars.value());
  ASSERT_TRUE(in.ok()) << in.message().toStdString();
  EXPECT_DOUBLE_EQ(in->h, 250.0);
  EXPECT_EQ(in->thermal, ThermalGrade::s500);
  EXPECT_EQ(in->bottom_bars.size(), 1u);
  // Filling in the second cell brings row 2 back into play, so its bad diameter now fails the
  // whole read.
  fields.set_field(u("rebar2_dia"), u("1.2.3"));
  EXPECT_EQ(read_bar_rows(fields, Language::en).message(), u("Rebar count and diameter must be numbers"));
}

// Puts very small and very large values into one field at a time. A refusal is a fine outcome;
// what must not happen is a success whose rows show inf or nan. The values include 4.9e-324, the
// smallest positive double, and 1.7e308, which overflows when multiplied by a load factor such as
// 1.6.
TEST(Joist, ExtremeInputsFailOrStayFinite) {
  const double extremes[] = {1e-300, 4.9e-324, 1e-6, 1e6, 1e150, 1e300, 1.7e308};
  double Inputs::*const fields[] = {&Inputs::fy, &Inputs::h,  &Inputs::h_bl, &Inputs::h_slab, &Inputs::b,
                                    &Inputs::b_w, &Inputs::ln, &Inputs::fc,   &Inputs::d,      &Inputs::b1,
                                    &Inputs::ll,  &Inputs::rho_c, &Inputs::weight_bl};
  for (double x : extremes) {
    for (double Inputs::*field : fields) {
      Inputs in = worked_example();
      in.*field = x;
      const Outcome<Calculated<Payload>> out = calculate(in, Language::en);
      if (!out.ok()) continue;
      for (const ResultRow& row : out->steps.rows) EXPECT_FALSE(testing::row_shows_inf_or_nan(row)) << x << " " << row.param;
    }
  }
}

TEST(Joist, TextsCoverBothLanguages) {
  EXPECT_TRUE(texts().unmatched_keys().isEmpty()) << texts().unmatched_keys().join(u(", ")).toStdString();
  for (Language language : {Language::fa, Language::en})
    EXPECT_EQ(texts().list(language, u("param_names")).size(), static_cast<int>(row_count));
}

}  // namespace
}  // namespace corvalen::Joist
