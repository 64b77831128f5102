/*
 * Holds the parts common to the T-section calculators: input declarations, validation, the choice
 * of widths, and the builders of result rows. The width mode runs through all of it, deciding
 * which inputs are visible, which are checked, where be and bw come from, and which rows appear.
 * Validation is meant to come before section_widths, which checks only that be is finite. The row
 * builders calculate nothing beyond unit conversion; they print values already held in
 * SectionNumbers.
 */
#include "Beam/02-Mn-Simple/TShape/tshape_section.h"

#include <algorithm>

#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::tshape {

std::vector<Input<SectionInputs>> flange_width_inputs() {
  const char* mode = "calculation_mode";
  constexpr int automatic = static_cast<int>(WidthMode::automatic);
  constexpr int manual = static_cast<int>(WidthMode::manual);
  // Fields that share a grid row carry opposite mode conditions, so only one of them is visible.
  // The condition compares the index of the list's item, which is why the order of WidthMode must
  // match the list.
  return {option(mode, &SectionInputs::width_mode).at_row(0),
          field("bw", &SectionInputs::bw).at_row(1).shown_when(mode, automatic),
          field("be", &SectionInputs::be).at_row(1).shown_when(mode, manual),
          field("Sw", &SectionInputs::Sw).at_row(2).shown_when(mode, automatic),
          field("bw_manual", &SectionInputs::bw_manual).at_row(2).shown_when(mode, manual),
          field("Ln", &SectionInputs::Ln).at_row(3).shown_when(mode, automatic),
          option("beam_type", &SectionInputs::beam_type).at_row(4).shown_when(mode, automatic)};
}

std::vector<Input<SectionInputs>> section_fields(int first_row) {
  return {field("hf", &SectionInputs::hf).at_row(first_row), field("d", &SectionInputs::d).at_row(first_row + 1),
          field("fy", &SectionInputs::fy).at_row(first_row + 2), field("fc", &SectionInputs::fc).at_row(first_row + 3),
          field("Es", &SectionInputs::Es).at_row(first_row + 4)};
}

// A nan fails too, since every comparison with it is false; an infinity passes and has to be
// caught separately.
bool all_positive(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v > 0.0; });
}

bool section_inputs_valid(const SectionInputs& in) {
  if (!all_positive({in.hf, in.d, in.fy, in.fc, in.Es})) return false;
  // Only the widths of the chosen mode are checked, so an empty or zero field hidden by the other
  // mode does not block the calculation.
  if (in.automatic()) return all_positive({in.bw, in.Sw, in.Ln});
  // A flange exactly as wide as the web is accepted: the section is then a plain rectangle and its
  // overhangs need no steel.
  return all_positive({in.be, in.bw_manual}) && in.be >= in.bw_manual;
}

Widths section_widths(const SectionInputs& in) {
  Widths w;
  // The result is checked because finite inputs can still overflow inside the flange rule. The
  // typed be passes through the same check.
  w.be = checked_finite(in.automatic() ? formulas::calculate_be(in.bw, in.Sw, in.Ln, in.hf, in.beam_type) : in.be);
  w.bw = in.automatic() ? in.bw : in.bw_manual;
  return w;
}

// In the order of SectionRow, whose values index this list; a calculator's own names follow from
// section_row_count on.
QStringList section_param_names() { return {"bw", "Sw", "Ln", "hf", "d", "fy", "fc", "Es"}; }

ResultValue f2(double x) { return ResultValue(x); }
ResultValue f6(double x) { return ResultValue(x, ValueFormat::six_decimals); }

ResultRow& add_row(RowBuilder& add, RowNumber row, QString formula, QString calculation, const ResultValue& value,
                   QString unit) {
  // The list with one empty string is the blank Clause cell; add_be_row calls the builder directly
  // because it has a clause to show.
  return add(row, std::move(formula), std::move(calculation), value, std::move(unit), {QString()});
}

void add_input_row(RowBuilder& add, RowNumber row, const char* name, double value, const QString& unit,
                   const QString& input_text) {
  add_row(add, row, input_text, qformat("{} = {:.2f}", name, value), f2(value), unit);
}

// bw comes as an argument because its source depends on the mode. In manual mode the Sw and Ln
// rows are left out, yet hf and the later rows keep their names, since these go by enum value and
// not by position in the table.
void add_section_input_rows(RowBuilder& add, const SectionInputs& in, double bw, const QString& input_text) {
  const QString mm = "mm", mpa = "MPa";
  add_input_row(add, bw_row, "bw", bw, mm, input_text);
  if (in.automatic()) {
    add_input_row(add, Sw_row, "Sw", in.Sw, mm, input_text);
    add_input_row(add, Ln_row, "Ln", in.Ln, mm, input_text);
  }
  add_input_row(add, hf_row, "hf", in.hf, mm, input_text);
  add_input_row(add, d_row, "d", in.d, mm, input_text);
  add_input_row(add, fy_row, "fy", in.fy, mpa, input_text);
  add_input_row(add, fc_row, "fc", in.fc, mpa, input_text);
  add_input_row(add, Es_row, "Es", in.Es, mpa, input_text);
}

void add_be_row(RowBuilder& add, RowNumber row, const SectionInputs& in, double be, const QString& input_text,
                Language language) {
  // A typed be has no formula to show, so its row reads as an input, though it still cites the
  // clause.
  add(row, in.automatic() ? formulas::be_formula_text(language) : input_text, qformat("be = {:.2f}", be), f2(be), "mm",
      {formulas::be_clause()});
}

void add_eps_y_row(RowBuilder& add, RowNumber row, const SectionInputs& in, const SectionNumbers& x) {
  add_row(add, row, "εy = fy / Es", qformat("εy = {:.2f} / {:.2f} = {:.6f}", in.fy, in.Es, x.eps_y), f6(x.eps_y));
}

void add_rho_b_row(RowBuilder& add, RowNumber row, const SectionInputs& in, const SectionNumbers& x) {
  // With β = 0.85, fc = 25, fy = 400 and εy = 0.002 the formula gives 0.85 * 0.85 * 0.0625 * 0.6 =
  // 0.027094. Ratios and strains get six decimals because two would round them to almost nothing.
  add_row(add, row, "ρb = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εy))",
          qformat("ρb = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.6f})) = {:.6f}", x.beta, in.fc, in.fy,
                  x.eps_y, x.rho_b),
          f6(x.rho_b));
}

// Takes seven consecutive row numbers from first, so a caller's Row enum must list these
// quantities in the order of the calls below. Mn is turned from N·mm into kN·m for its row only.
void add_rectangular_block_rows(RowBuilder& add, RowNumber first, const SectionInputs& in, const SectionNumbers& x) {
  const double d = in.d, Mn = x.Mn / kNmmPerKNm;
  int row = first.value();
  add_row(add, row++, "a = β * C", qformat("a = {:.2f} * {:.2f} = {:.2f}", x.beta, x.C, x.a), f2(x.a), "mm");
  add_row(add, row++, "Mn = As * fy * (d - a/2)",
          qformat("Mn = {:.2f} * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", x.As, in.fy, d, x.a, Mn), f2(Mn), "kN.m");
  add_eps_y_row(add, row++, in, x);
  add_row(add, row++, "εs = (d - C) * 0.003 / C",
          qformat("εs = ({:.2f} - {:.2f}) * 0.003 / {:.2f} = {:.6f}", d, x.C, x.C, x.eps_s), f6(x.eps_s));
  add_row(add, row++, "fs = εs * Es", qformat("fs = {:.6f} * {:.2f} = {:.2f}", x.eps_s, in.Es, x.fs), f2(x.fs), "MPa");
  add_rho_b_row(add, row++, in, x);
  add_row(add, row, "ρ = As / (be * d)", qformat("ρ = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.As, x.be, d, x.rho),
          f6(x.rho));
}

void add_rho_max_row(RowBuilder& add, RowNumber row, const SectionInputs& in, const SectionNumbers& x) {
  // Same form as ρb with the larger strain εty, so the limit is lower: εty = 0.005 with the
  // numbers above gives 0.85 * 0.85 * 0.0625 * 0.375 = 0.016934.
  add_row(add, row, "ρ_max = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εty))",
          qformat("ρ_max = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.6f})) = {:.6f}", x.beta, in.fc,
                  in.fy, x.eps_ty, x.rho_max),
          f6(x.rho_max));
}

const char* control_key(formulas::StrainControl control) {
  // Whatever is neither tension nor compression falls to "transition", so a new StrainControl
  // value would silently take that text. The strings are keys of the text table and must match it.
  return control == formulas::StrainControl::tension       ? "tension_controlled"
         : control == formulas::StrainControl::compression ? "compression_controlled"
                                                           : "transition";
}

}  // namespace corvalen::tshape
