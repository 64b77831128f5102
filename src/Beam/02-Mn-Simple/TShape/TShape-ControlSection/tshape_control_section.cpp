#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"

#include "frame/math_guard.h"
#include "frame/number_text.h"
#include "frame/step_row.h"

namespace corvalen::TShapeControlSection {

namespace {
const QString kInput = QString::fromUtf8("ورودی");
const QString kMm = QStringLiteral("mm");

ResultRow input_row(int param, const char* name, double x) {
  ResultRow row = step_row(QString::fromUtf8(name), kInput, qformat("{} = {:.2f}", name, x), fixed(x), kMm);
  row.param = param;
  return row;
}
}  // namespace

Outcome<ResultSteps> calculate_effective_width(const Inputs& in) {
  return guarded([&] {
    const double be = checked_finite(formulas::calculate_be(in.bw, in.Sw, in.Ln, in.hf, in.beam_type));
    ResultSteps steps;
    steps.rows = {input_row(0, "bw", in.bw), input_row(1, "Sw", in.Sw), input_row(2, "Ln", in.Ln),
                  input_row(3, "hf", in.hf)};
    // This calculator names the beam types in Persian whatever the window's language.
    ResultRow be_row = step_row("be", formulas::be_formula_text(Language::fa), qformat("be = {:.2f}", be),
                                fixed(be), kMm, formulas::be_clause());
    be_row.param = 4;
    steps.rows.push_back(be_row);
    return steps;
  });
}

}  // namespace corvalen::TShapeControlSection
