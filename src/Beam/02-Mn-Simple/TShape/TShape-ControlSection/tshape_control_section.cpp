#include "Beam/02-Mn-Simple/TShape/TShape-ControlSection/tshape_control_section.h"

#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::TShapeControlSection {

namespace {
const QString kInput = QString::fromUtf8("ورودی");
const QString kMm = QStringLiteral("mm");

ResultRow input_row(int param, const char* name, double x) {
  return make_row(param, kInput, qformat("{} = {:.2f}", name, x), x, kMm, {QString()});
}
}  // namespace

Outcome<ResultSteps> calculate_effective_width(const Inputs& in) {
  return guarded([&] {
    const double be = checked_finite(formulas::calculate_be(in.bw, in.Sw, in.Ln, in.hf, in.beam_type));
    ResultSteps steps;
    steps.rows = {input_row(0, "bw", in.bw), input_row(1, "Sw", in.Sw), input_row(2, "Ln", in.Ln),
                  input_row(3, "hf", in.hf)};
    // This calculator names the beam types in Persian whatever the window's language.
    steps.rows.push_back(make_row(4, formulas::be_formula_text(Language::fa), qformat("be = {:.2f}", be), be, kMm,
                                  {formulas::be_clause()}));
    return steps;
  });
}

}  // namespace corvalen::TShapeControlSection
