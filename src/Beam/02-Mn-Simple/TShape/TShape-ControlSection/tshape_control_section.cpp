/*
 * Computes the effective flange width from four dimensions and the beam type, then lists the
 * inputs and the result as five rows. The width is worked out before any row is built, so an
 * overflow fails the whole calculation.
 */
#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/row_builder.h"

namespace corvalen::TShapeControlSection {

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.bw, in.Sw, in.Ln, in.hf})) return non_finite_input();
  return guarded([&] {
    const double width = checked_finite(formulas::calculate_be(in.bw, in.Sw, in.Ln, in.hf, in.beam_type));
    // Fixed in Persian like the beam type below, and the row names are the same in both languages,
    // so the rows come out alike whichever language is passed.
    const QString input = QString::fromUtf8("ورودی");
    const QString mm = QStringLiteral("mm");
    ResultSteps steps;
    const QStringList names = texts().list(language, QStringLiteral("param_names"));
    RowBuilder add(steps, names);
    const std::pair<Row, double> inputs[] = {{bw, in.bw}, {Sw, in.Sw}, {Ln, in.Ln}, {hf, in.hf}};
    for (const auto& [row, value] : inputs)
      add(row, input, qformat("{} = {:.2f}", names.value(row), value), value, mm, {QString()});
    // This calculator names the beam types in Persian whatever the window's language.
    add(be, formulas::be_formula_text(Language::fa), qformat("be = {:.2f}", width), width, mm, {formulas::be_clause()});
    return steps;
  });
}

}  // namespace corvalen::TShapeControlSection
