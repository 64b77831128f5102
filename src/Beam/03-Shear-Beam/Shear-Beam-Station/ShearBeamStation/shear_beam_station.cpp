/*
 * Finds the factored shear at one section, typed in or derived from a uniform load, and checks a
 * stirrup layout against it. Non-finite inputs are refused first, then the section shear and the
 * check run under one guard. The rows are written last, in the order of the Row enum.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station.h"

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "formulas/shear.h"

namespace corvalen::ShearBeamStation {

ShearAtSection shear_at_section(const Inputs& in) {
  if (in.method == VuMethod::direct_input) return {std::nullopt, in.Vu};
  // A length left out of the calculation counts as zero.
  const double B_c = in.B_c.value_or(0.0);
  const double L_free = in.L_free.value_or(0.0);
  const double R = formulas::simple_span_forces(in.wu, in.L).support_shear();
  // Lengths in mm are brought to m to suit wu in kN/m. With wu = 20, L = 6, B_c = 400, no L_free
  // and d = 500, R = 60 and Vu = 60 - 20 * 0.9 = 42 kN.
  return {R, R - in.wu * (B_c / 1000.0 + L_free / 1000.0 + in.layout.d / 1000.0)};
}

Outcome<Values> calculate_values(const Inputs& in) {
  return guarded([&] {
    Values v;
    v.section = shear_at_section(in);
    // R exists only when it came from the load, so a typed Vu skips this test.
    if (v.section.R) checked_finite(*v.section.R);
    v.check = formulas::check_stirrup_layout(in.layout, checked_finite(v.section.Vu));
    return v;
  });
}

namespace {

void add_section_rows(RowBuilder& add, const Inputs& in, const ShearAtSection& s) {
  const QString kN = QStringLiteral("kN");
  if (in.method == VuMethod::direct_input) {
    const QString none = QStringLiteral("N/A");
    // R keeps its row even without a value, so the check rows start at first_check = 2 in both
    // methods.
    add(R, none, none, none, kN, {QString()});
    add(Vu, QString::fromUtf8("ورود مستقیم"), qformat("Vu = {:.2f}", s.Vu), s.Vu, kN, {QString()});
    return;
  }
  add(R, QStringLiteral("R = wu * L / 2"), qformat("R = {:.2f} * {:.2f} / 2", in.wu, in.L), *s.R, kN, {QString()});
  add(Vu, QStringLiteral("Vu = R - wu * (B_c + L_free + d)/1000"),
      qformat("Vu = {:.2f} - {:.2f} * ({:.2f} + {:.2f} + {:.2f})/1000", *s.R, in.wu, in.B_c.value_or(0.0),
              in.L_free.value_or(0.0), in.layout.d),
      s.Vu, kN, {QString()});
}

}  // namespace

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.layout.b, in.layout.d, in.layout.fc, in.layout.fy, in.layout.n, in.layout.ds, in.layout.S,
                      in.Vu, in.wu, in.L, in.B_c.value_or(0.0), in.L_free.value_or(0.0)}))
    return non_finite_input();
  const Outcome<Values> values = calculate_values(in);
  if (!values) return values.failure();
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  add_section_rows(add, in, values->section);
  const shear_check::RowStyle style{first_check, shear_check::NotePlacement::on_values, language};
  shear_check::add_check_rows(add, in.layout, values->check, texts(), language, style);
  return steps;
}

}  // namespace corvalen::ShearBeamStation
