#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "formulas/beam_flexure.h"
#include "formulas/effective_flange_width.h"
#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/number_reader.h"
#include "base/result_row.h"
#include "base/result_value.h"

// What the T-section moment and steel calculators share: the section inputs, their reading and
// checks, the effective and web widths, and the first rows of their results.
namespace corvalen::tshape {

constexpr double kNmmPerKNm = 1e6;

enum class WidthMode { automatic, manual };

struct SectionInputs {
  WidthMode width_mode = WidthMode::automatic;
  double bw = 0, Sw = 0, Ln = 0;  // automatic width
  formulas::FlangeBeamType beam_type = formulas::FlangeBeamType::edge;
  double be = 0, bw_manual = 0;  // manual width
  double hf = 0, d = 0, fy = 0, fc = 0, Es = 0;
  bool spiral = true;

  bool automatic() const { return width_mode == WidthMode::automatic; }
};

// The width method and the member type by their lists' positions.
void read_section_options(const FrameInputs& fields, SectionInputs& in);
// The width fields of the chosen method (bw, Sw, Ln and the beam type by its item; or be, bw_manual).
void read_width_fields(const FrameInputs& fields, NumberReader& read, SectionInputs& in);
// hf, d, fy, fc and Es.
void read_section_fields(NumberReader& read, SectionInputs& in);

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

ResultValue f2(double x);
ResultValue f6(double x);
// A row named by its own Parameter text, with an empty Clause cell.
ResultRow named_row(const char* name, QString formula, QString calculation, const ResultValue& value = QString(),
                    QString unit = {});
// An input's row: "Input", "name = value".
ResultRow input_row(const char* name, double value, const QString& unit, const QString& input_text);

// The rows of bw, Sw and Ln (automatic width only), hf, d, fy, fc and Es.
void add_section_input_rows(std::vector<ResultRow>& rows, const SectionInputs& in, double bw,
                            const QString& input_text);
// The row of be, with its formula (automatic) or "Input" (manual) and its clause.
ResultRow be_row(const SectionInputs& in, double be, const QString& input_text, Language language);

ResultRow eps_y_row(const SectionInputs& in, const SectionNumbers& x);
ResultRow rho_b_row(const SectionInputs& in, const SectionNumbers& x);
// The rows of the rectangular section of width be that follow C: a, Mn, εy, εs, fs, ρb and ρ.
void add_rectangular_block_rows(std::vector<ResultRow>& rows, const SectionInputs& in, const SectionNumbers& x);
ResultRow rho_max_row(const SectionInputs& in, const SectionNumbers& x);
// The text key of a strain control: tension_controlled, compression_controlled or transition.
const char* control_key(formulas::StrainControl control);

}  // namespace corvalen::tshape
