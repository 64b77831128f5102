#include "Beam/02-Mn-Simple/TShape/tshape_section.h"

#include <algorithm>

#include "frame/math_guard.h"
#include "frame/number_text.h"
#include "frame/result_rows.h"

namespace corvalen::tshape {

void read_section_options(const FrameInputs& fields, SectionInputs& in) {
  in.width_mode = fields.option_index("calculation_mode") == 0 ? WidthMode::automatic : WidthMode::manual;
  in.spiral = fields.option_index("spiral_mode") == 0;
}

void read_width_fields(const FrameInputs& fields, NumberReader& read, SectionInputs& in) {
  if (in.automatic()) {
    in.bw = read("bw"), in.Sw = read("Sw"), in.Ln = read("Ln");
    in.beam_type = formulas::flange_beam_type(fields.option_text("beam_type"));
  } else {
    in.be = read("be"), in.bw_manual = read("bw_manual");
  }
}

void read_section_fields(NumberReader& read, SectionInputs& in) {
  in.hf = read("hf"), in.d = read("d"), in.fy = read("fy"), in.fc = read("fc"), in.Es = read("Es");
}

bool all_positive(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v > 0.0; });
}

bool section_inputs_valid(const SectionInputs& in) {
  if (!all_positive({in.hf, in.d, in.fy, in.fc, in.Es})) return false;
  if (in.automatic()) return all_positive({in.bw, in.Sw, in.Ln});
  return all_positive({in.be, in.bw_manual}) && in.be >= in.bw_manual;
}

Widths section_widths(const SectionInputs& in) {
  Widths w;
  w.be = checked_finite(in.automatic() ? formulas::calculate_be(in.bw, in.Sw, in.Ln, in.hf, in.beam_type) : in.be);
  w.bw = in.automatic() ? in.bw : in.bw_manual;
  return w;
}

ResultValue f2(double x) { return ResultValue(x); }
ResultValue f6(double x) { return ResultValue(x, ValueFormat::six_decimals); }

ResultRow named_row(const char* name, QString formula, QString calculation, const ResultValue& value, QString unit) {
  ResultRow row = make_row(-1, std::move(formula), std::move(calculation), value, std::move(unit), {QString()});
  row.parameter = QString::fromUtf8(name);
  return row;
}

ResultRow input_row(const char* name, double value, const QString& unit, const QString& input_text) {
  return named_row(name, input_text, qformat("{} = {:.2f}", name, value), f2(value), unit);
}

void add_section_input_rows(std::vector<ResultRow>& rows, const SectionInputs& in, double bw,
                            const QString& input_text) {
  const QString mm = "mm", mpa = "MPa";
  rows.push_back(input_row("bw", bw, mm, input_text));
  if (in.automatic()) {
    rows.push_back(input_row("Sw", in.Sw, mm, input_text));
    rows.push_back(input_row("Ln", in.Ln, mm, input_text));
  }
  rows.push_back(input_row("hf", in.hf, mm, input_text));
  rows.push_back(input_row("d", in.d, mm, input_text));
  rows.push_back(input_row("fy", in.fy, mpa, input_text));
  rows.push_back(input_row("fc", in.fc, mpa, input_text));
  rows.push_back(input_row("Es", in.Es, mpa, input_text));
}

ResultRow be_row(const SectionInputs& in, double be, const QString& input_text, Language language) {
  ResultRow row = named_row("be", in.automatic() ? formulas::be_formula_text(language) : input_text,
                            qformat("be = {:.2f}", be), f2(be), "mm");
  row.extra = QStringList{formulas::be_clause()};
  return row;
}

}  // namespace corvalen::tshape
