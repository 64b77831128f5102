#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"

#include "formulas/shear_check_rows.h"
#include "base/math_guard.h"

namespace corvalen::SHearSimple {

Outcome<formulas::ShearCheck> calculate_values(const Inputs& in) {
  return guarded([&] { return formulas::check_stirrup_layout(in.layout, in.Vu); });
}

Outcome<ResultSteps> calculate_shear(const Inputs& in, Language language) {
  const Outcome<formulas::ShearCheck> check = calculate_values(in);
  if (!check) return check.failure();
  static const TextsTable table = texts();
  const formulas::ShearCheckRowStyle style{0, formulas::CheckNotePlacement::on_checks, Language::fa};
  ResultSteps steps;
  steps.rows = formulas::shear_check_rows(in.layout, check.value(), table, language, style);
  return steps;
}

}  // namespace corvalen::SHearSimple
