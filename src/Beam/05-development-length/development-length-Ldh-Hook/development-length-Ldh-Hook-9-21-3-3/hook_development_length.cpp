/*
 * Calculates the development length of a hooked bar and looks up the bend diameter and straight
 * extension that go with it. calculate checks the numbers, parses three factors from the chosen
 * items, settles ψc by list index and passes everything to calculate_hook_development_length,
 * which calls the two lookups. A lookup with no value is not an error: it travels as an empty
 * optional and ends as a dash in its row, while an arithmetic failure replaces all rows with a
 * message.
 */
#include "Beam/05-development-length/development-length-Ldh-Hook/development-length-Ldh-Hook-9-21-3-3/hook_development_length.h"

#include <algorithm>
#include <cmath>

#include "Beam/anchorage_texts.h"
#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/option_factor.h"
#include "base/row_builder.h"
#include "formulas/development_length.h"

namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3 {

namespace {

// Both ends count, so 16 and 18 are in range, while a transverse bar of 17 mm matches neither
// neighbouring range.
bool within(double db, double low, double high) { return db >= low && db <= high; }

}  // namespace

// The hook type matters only for longitudinal bars. A transverse 12 mm bar gives 4, hence a 48 mm
// bend; a longitudinal 26 mm bar falls between two ranges and gives none.
std::optional<int> bend_coefficient(BarType bar, HookType hook, double db) {
  if (bar == BarType::transverse) {
    if (within(db, 10, 16)) return 4;
    if (within(db, 18, 25)) return 6;
    return std::nullopt;
  }
  if (hook == HookType::deg135) return std::nullopt;
  if (within(db, 10, 25)) return 6;
  if (within(db, 28, 34)) return 8;
  if (within(db, 36, 55)) return 10;
  return std::nullopt;
}

// The formula text and the length in each result are written separately, so a changed factor or
// minimum has to be changed in both.
std::optional<HookExtension> hook_extension(BarType bar, HookType hook, double db) {
  if (bar == BarType::longitudinal) {
    switch (hook) {
      case HookType::deg90: return HookExtension{"12 * db", 12.0 * db};
      case HookType::deg180: return HookExtension{"4 * db", 4.0 * db};
      case HookType::deg135: return std::nullopt;
    }
    return std::nullopt;
  }
  switch (hook) {
    case HookType::deg90:
      // The minimum governs thin bars: db 10 gives max(60, 75) = 75 mm, db 16 gives 96 mm.
      if (within(db, 10, 16)) return HookExtension{"max(6 * db, 75)", std::max(6.0 * db, 75.0)};
      if (within(db, 18, 25)) return HookExtension{"12 * db", 12.0 * db};
      return std::nullopt;
    case HookType::deg135: return HookExtension{"max(6 * db, 75)", std::max(6.0 * db, 75.0)};
    case HookType::deg180: return HookExtension{"max(4 * db, 65)", std::max(4.0 * db, 65.0)};
  }
  return std::nullopt;
}

HookDevelopmentLength calculate_hook_development_length(double fy, double db, double fc, double psi_e,
                                                        double psi_r, double psi_o, double psi_c, BarType bar,
                                                        HookType hook) {
  HookDevelopmentLength r{};
  r.psi_e = psi_e;
  r.psi_r = psi_r;
  r.psi_o = psi_o;
  r.psi_c = psi_c;
  r.sqrt_fc = formulas::sqrt_fc(fc);
  const double factors = checked_finite(psi_e * psi_r * psi_o * psi_c);
  // With all factors 1, fy 400, db 16 and fc 25 this is 0.043 * 400 * 64 / 5 = 220.16 mm. The
  // power has its own check because an extreme db overflows there.
  r.Ldh = checked_div(checked_finite(factors * 0.043 * fy * checked_finite(std::pow(db, 1.5))), r.sqrt_fc);
  r.coeff_bend = bend_coefficient(bar, hook, db);
  if (r.coeff_bend) r.min_bend_dia = checked_finite(*r.coeff_bend * db);
  r.extension = hook_extension(bar, hook, db);
  // Called only for its throw on overflow; the length is already stored.
  if (r.extension) checked_finite(r.extension->length);
  return r;
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.fy, in.db, in.fc})) return non_finite_input();
  double factors[3];
  // The order fixes the meaning: factors[0] is ψe, [1] is ψr and [2] is ψo, as passed on below.
  const QString* items[3] = {&in.psi_e_item, &in.psi_r_item, &in.psi_o_item};
  for (int i = 0; i < 3; ++i) {
    const Outcome<double> value = read_option_factor(*items[i]);
    if (!value) return value.failure();
    factors[i] = value.value();
  }
  // The first ψc item ends in a formula, not a number, so the index decides; fc 21 gives 0.2 + 0.6
  // = 0.8.
  const bool psi_c_by_formula = in.psi_c_index == 0;
  const auto result = guarded([&] {
    const double psi_c_value = psi_c_by_formula ? in.fc / 105.0 + 0.6 : 1.0;
    // The casts rely on the bar and hook lists keeping the order of their enums.
    return calculate_hook_development_length(in.fy, in.db, in.fc, factors[0], factors[1], factors[2],
                                             checked_finite(psi_c_value), static_cast<BarType>(in.bar_type),
                                             static_cast<HookType>(in.hook_type));
  });
  if (!result) return fail(anchorage::calculation_error(language, result.message()));
  const HookDevelopmentLength& r = result.value();

  const QString factor_reference = QStringLiteral("9-21-3-3-1");
  const QString table_reference = QString::fromUtf8("جدول ۹-۲۱-۱ یا ۹-۲۱-۲");
  const QString from_tables = QString::fromUtf8("از جدول ۹-۲۱-۱ یا ۹-۲۱-۲");
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  auto row = [&](Row param, QString formula, QString calculation, const ResultValue& value, QString unit) {
    // Depends on the Row order: ψe to sqrt_fc cite the clause, later rows the tables.
    add(param, std::move(formula), std::move(calculation), value, std::move(unit),
        {param <= sqrt_fc ? factor_reference : table_reference, QString()});
  };
  row(psi_e, "ψe from selection", in.psi_e_item, r.psi_e, "-");
  row(psi_r, "ψr from selection", in.psi_r_item, r.psi_r, "-");
  row(psi_o, "ψo from selection", in.psi_o_item, r.psi_o, "-");
  row(psi_c, "ψc from selection or fc/105 + 0.6",
      psi_c_by_formula ? qformat("{:.2f}/105 + 0.6 = {:.2f}", in.fc, r.psi_c)
                       : texts().list(language, QStringLiteral("psi_c_combo")).value(in.psi_c_index),
      r.psi_c, "-");
  row(sqrt_fc, "min(sqrt(fc), 8.3)", qformat("min(sqrt({:.2f}), 8.3) = {:.2f}", in.fc, r.sqrt_fc), r.sqrt_fc, "MPa");
  row(Ldh, "Ldh = (ψe * ψr * ψo * ψc) * 0.043 * fy * db^1.5 / sqrt_fc",
      qformat("({:.2f} * {:.2f} * {:.2f} * {:.2f}) * 0.043 * {:.2f} * {:.2f}^1.5 / {:.2f} = {:.2f}", r.psi_e, r.psi_r,
              r.psi_o, r.psi_c, in.fy, in.db, r.sqrt_fc, r.Ldh),
      r.Ldh, "mm");
  // min_bend_dia is set whenever coeff_bend is, so one test covers both dereferences.
  r.coeff_bend ? row(min_bend_dia, from_tables, qformat("{} * db = {:.2f}", *r.coeff_bend, *r.min_bend_dia),
                     *r.min_bend_dia, "mm")
               : row(min_bend_dia, from_tables, "-", "-", "mm");
  r.extension ? row(Lext, from_tables, qformat("{} = {:.2f}", r.extension->formula, r.extension->length),
                    r.extension->length, "mm")
              : row(Lext, from_tables, "-", "-", "mm");
  return steps;
}

}  // namespace corvalen::DevelopmentLengthLdhHook_9_21_3_3
