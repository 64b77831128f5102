#include "Beam/02-Mn-Simple/TShape/tshape_section.h"

#include <algorithm>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"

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

ResultRow eps_y_row(const SectionInputs& in, const SectionNumbers& x) {
  return named_row("εy", "εy = fy / Es", qformat("εy = {:.2f} / {:.2f} = {:.6f}", in.fy, in.Es, x.eps_y), f6(x.eps_y));
}

ResultRow rho_b_row(const SectionInputs& in, const SectionNumbers& x) {
  return named_row("ρb", "ρb = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εy))",
                   qformat("ρb = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.6f})) = {:.6f}", x.beta,
                           in.fc, in.fy, x.eps_y, x.rho_b),
                   f6(x.rho_b));
}

void add_rectangular_block_rows(std::vector<ResultRow>& rows, const SectionInputs& in, const SectionNumbers& x) {
  const double d = in.d, Mn = x.Mn / kNmmPerKNm;
  rows.push_back(named_row("a", "a = β * C", qformat("a = {:.2f} * {:.2f} = {:.2f}", x.beta, x.C, x.a), f2(x.a), "mm"));
  rows.push_back(named_row("Mn", "Mn = As * fy * (d - a/2)",
                           qformat("Mn = {:.2f} * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", x.As, in.fy, d, x.a, Mn),
                           f2(Mn), "kN.m"));
  rows.push_back(eps_y_row(in, x));
  rows.push_back(named_row("εs", "εs = (d - C) * 0.003 / C",
                           qformat("εs = ({:.2f} - {:.2f}) * 0.003 / {:.2f} = {:.6f}", d, x.C, x.C, x.eps_s),
                           f6(x.eps_s)));
  rows.push_back(named_row("fs", "fs = εs * Es", qformat("fs = {:.6f} * {:.2f} = {:.2f}", x.eps_s, in.Es, x.fs),
                           f2(x.fs), "MPa"));
  rows.push_back(rho_b_row(in, x));
  rows.push_back(named_row("ρ", "ρ = As / (be * d)",
                           qformat("ρ = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.As, x.be, d, x.rho), f6(x.rho)));
}

ResultRow rho_max_row(const SectionInputs& in, const SectionNumbers& x) {
  return named_row("ρ_max", "ρ_max = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εty))",
                   qformat("ρ_max = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.6f})) = {:.6f}", x.beta,
                           in.fc, in.fy, x.eps_ty, x.rho_max),
                   f6(x.rho_max));
}

const char* control_key(formulas::StrainControl control) {
  return control == formulas::StrainControl::tension       ? "tension_controlled"
         : control == formulas::StrainControl::compression ? "compression_controlled"
                                                           : "transition";
}

}  // namespace corvalen::tshape
