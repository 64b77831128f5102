/*
 * Checks a stirrup layout against a given Vu and turns the result into table rows. Non-finite
 * inputs are refused before the guarded check runs, and rows are built only from a check that
 * succeeded.
 */
#include "Beam/03-Shear-Beam/SHearSimple/shear_simple.h"

#include "base/finite_inputs.h"
#include "base/math_guard.h"

namespace corvalen::SHearSimple {

Outcome<formulas::ShearCheck> calculate_values(const Inputs& in) {
  return guarded([&] { return formulas::check_stirrup_layout(in.layout, in.Vu); });
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.layout.b, in.layout.d, in.layout.fc, in.layout.fy, in.layout.n, in.layout.ds, in.layout.S,
                      in.Vu}))
    return non_finite_input();
  const Outcome<formulas::ShearCheck> check = calculate_values(in);
  if (!check) return check.failure();
  // Index 0, because no rows stand before the check rows here.
  const shear_check::RowStyle style{0, shear_check::NotePlacement::on_checks, Language::fa};
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  shear_check::add_check_rows(add, in.layout, check.value(), texts(), language, style);
  return steps;
}

}  // namespace corvalen::SHearSimple
