#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "base/language.h"
#include "base/result_row.h"
#include "base/result_value.h"
#include "base/row_builder.h"
#include "formulas/beam_flexure.h"
#include "formulas/effective_flange_width.h"
#include "frame/calculator.h"

// What the T-section moment and steel calculators share: the section inputs and their
// declaration, their checks, the effective and web widths, and the first rows of their results.
namespace corvalen::tshape {

constexpr double kNmmPerKNm = 1e6;

enum class WidthMode { automatic, manual };  // the width-method list's items in order
enum class MemberType { spiral, other };     // the member-type list's items in order

struct SectionInputs {
  WidthMode width_mode = WidthMode::automatic;
  double bw = 0, Sw = 0, Ln = 0;  // automatic width
  formulas::FlangeBeamType beam_type = formulas::FlangeBeamType::edge;
  double be = 0, bw_manual = 0;  // manual width
  double hf = 0, d = 0, fy = 0, fc = 0, Es = 0;
  MemberType member_type = MemberType::spiral;

  bool automatic() const { return width_mode == WidthMode::automatic; }
  bool spiral() const { return member_type == MemberType::spiral; }
};

// The width inputs in grid rows 0 to 4: the method list, then bw | be, Sw | bw_manual, Ln and the
// beam-type list, the automatic ones shown with the method's first item, the manual ones with its
// second.
std::vector<Input<SectionInputs>> flange_width_inputs();
// hf, d, fy, fc and Es from grid row `first_row` on.
std::vector<Input<SectionInputs>> section_fields(int first_row);

// A failure leaves no rows on screen; the rows carry texts of the language they were calculated
// in, so a language switch calculates them again.
inline void share_rules(RoadRules& rules) {
  rules.failure_display = FailureDisplay::empty_table;
  rules.language_switch = LanguageSwitch::recalculate;
}

bool all_positive(std::initializer_list<double> values);
// Every shared value > 0, and a typed flange no narrower than its web (a narrower one would give
// a negative flange steel and moment).
bool section_inputs_valid(const SectionInputs& in);

struct Widths {
  double be = 0, bw = 0;
};
// be by the flange rule or as typed, and the web width of the method; throws MathError on overflow.
Widths section_widths(const SectionInputs& in);

// The quantities of the section both calculators show; moments in N·mm, areas in mm².
struct SectionNumbers {
  double As = 0, be = 0, bw = 0;
  bool t_section = false;
  double beta = 0, C = 0, a = 0, Mn = 0;
  double eps_y = 0, eps_s = 0, fs = 0, rho_b = 0, rho = 0, eps_ty = 0, rho_max = 0, phi = 0;
  bool under_reinforced = false;
  formulas::StrainControl control = formulas::StrainControl::tension;
};

// The rows both calculators begin with, numbered alike in their Row enums.
enum SectionRow { bw_row, Sw_row, Ln_row, hf_row, d_row, fy_row, fc_row, Es_row, section_row_count };
// The Parameter texts of those rows.
QStringList section_param_names();

ResultValue f2(double x);
ResultValue f6(double x);
// A row of these calculators: an empty Clause cell unless given one.
ResultRow& add_row(RowBuilder& add, RowNumber row, QString formula, QString calculation,
                   const ResultValue& value = QString(), QString unit = {});
// An input's row: "Input", "name = value".
void add_input_row(RowBuilder& add, RowNumber row, const char* name, double value, const QString& unit,
                   const QString& input_text);

// The rows of bw, Sw and Ln (automatic width only), hf, d, fy, fc and Es.
void add_section_input_rows(RowBuilder& add, const SectionInputs& in, double bw, const QString& input_text);
// The row of be, with its formula (automatic) or "Input" (manual) and its clause.
void add_be_row(RowBuilder& add, RowNumber row, const SectionInputs& in, double be, const QString& input_text,
                Language language);

void add_eps_y_row(RowBuilder& add, RowNumber row, const SectionInputs& in, const SectionNumbers& x);
void add_rho_b_row(RowBuilder& add, RowNumber row, const SectionInputs& in, const SectionNumbers& x);
// The rows of the rectangular section of width be that follow C, from row `first` on: a, Mn, εy,
// εs, fs, ρb and ρ.
void add_rectangular_block_rows(RowBuilder& add, RowNumber first, const SectionInputs& in, const SectionNumbers& x);
void add_rho_max_row(RowBuilder& add, RowNumber row, const SectionInputs& in, const SectionNumbers& x);
// The text key of a strain control: tension_controlled, compression_controlled or transition.
const char* control_key(formulas::StrainControl control);

}  // namespace corvalen::tshape
