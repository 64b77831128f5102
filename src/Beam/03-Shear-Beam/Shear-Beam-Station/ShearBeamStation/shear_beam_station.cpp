#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"

#include "formulas/shear.h"
#include "formulas/shear_check_rows.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_value.h"

namespace corvalen::ShearBeamStation {

ShearAtSection shear_at_section(const Inputs& in) {
  if (in.method == VuMethod::direct_input) return {std::nullopt, in.Vu};
  const double B_c = in.B_c.value_or(0.0);
  const double L_free = in.L_free.value_or(0.0);
  const double R = formulas::simple_span_forces(in.wu, in.L).support_shear();
  return {R, R - in.wu * (B_c / 1000.0 + L_free / 1000.0 + in.layout.d / 1000.0)};
}

Outcome<Values> calculate_values(const Inputs& in) {
  return guarded([&] {
    Values v;
    v.section = shear_at_section(in);
    if (v.section.R) checked_finite(*v.section.R);
    v.check = formulas::check_stirrup_layout(in.layout, checked_finite(v.section.Vu));
    return v;
  });
}

namespace {

std::vector<ResultRow> section_rows(const Inputs& in, const ShearAtSection& s) {
  ResultRow r;
  r.param = 0;
  r.unit = QStringLiteral("kN");
  r.extra = QStringList{QString()};
  ResultRow vu = r;
  vu.param = 1;
  if (in.method == VuMethod::direct_input) {
    r.formula = r.calculation = r.value = QStringLiteral("N/A");
    vu.formula = QStringLiteral("ورود مستقیم");
    vu.calculation = qformat("Vu = {:.2f}", s.Vu);
  } else {
    r.formula = QStringLiteral("R = wu * L / 2");
    r.calculation = qformat("R = {:.2f} * {:.2f} / 2", in.wu, in.L);
    r.value = format_value(*s.R);
    vu.formula = QStringLiteral("Vu = R - wu * (B_c + L_free + d)/1000");
    vu.calculation = qformat("Vu = {:.2f} - {:.2f} * ({:.2f} + {:.2f} + {:.2f})/1000", *s.R, in.wu,
                             in.B_c.value_or(0.0), in.L_free.value_or(0.0), in.layout.d);
  }
  vu.value = format_value(s.Vu);
  return {r, vu};
}

}  // namespace

Outcome<ResultSteps> calculate_shear(const Inputs& in, Language language) {
  const Outcome<Values> values = calculate_values(in);
  if (!values) return values.failure();
  static const TextsTable table = texts();
  ResultSteps steps;
  steps.rows = section_rows(in, values->section);
  const formulas::ShearCheckRowStyle style{2, formulas::CheckNotePlacement::on_values, language};
  for (ResultRow& r : formulas::shear_check_rows(in.layout, values->check, table, language, style))
    steps.rows.push_back(std::move(r));
  return steps;
}

}  // namespace corvalen::ShearBeamStation
