#pragma once

#include "formulas/beam_flexure.h"
#include "formulas/effective_flange_width.h"
#include "frame/language.h"
#include "frame/outcome.h"
#include "frame/result_row.h"
#include "frame/texts_table.h"

// The nominal moment of a T-beam: the stress block over the effective flange width, and either the
// rectangular section of width be (block within the flange) or the flange-and-web split.
namespace corvalen::MomentTShape {

enum class WidthMode { automatic, manual };
enum class RebarMode { count_and_diameter, direct_as };

struct Inputs {
  WidthMode width_mode = WidthMode::automatic;
  double bw = 0, Sw = 0, Ln = 0;  // automatic width
  formulas::FlangeBeamType beam_type = formulas::FlangeBeamType::edge;
  double be = 0, bw_manual = 0;  // manual width
  double hf = 0, d = 0, fy = 0, fc = 0, Es = 0;
  RebarMode rebar_mode = RebarMode::count_and_diameter;
  double n = 0, db = 0;  // count and diameter
  double As = 0;         // direct As
  bool spiral = true;
};

// Every quantity of the rows, in N, mm, MPa and N·mm.
struct Numbers {
  double As = 0, Ec = 0, be = 0, bw = 0, a0 = 0;
  bool t_section = false;  // a0 > hf
  double beta = 0, eps_y = 0, rho_b = 0;
  // T-section
  double Asf = 0, Mn1 = 0, a = 0, Mn2 = 0, Mn = 0, rho = 0, rho_f = 0, rho_s = 0, As_min = 0;
  bool max_steel_met = false, min_steel_met = false;
  // rectangular section (a and Mn above are shared)
  double C = 0, eps_s = 0, fs = 0, eps_ty = 0, rho_max = 0, phi = 0, phi_Mn = 0;
  bool under_reinforced = false;
  formulas::StrainControl control = formulas::StrainControl::tension;
};

// Fails with the invalid-input text when a value is not > 0 or the flange is narrower than the web,
// and with the arithmetic failure when a value overflows.
Outcome<Numbers> compute_moment_tshape(const Inputs& in, Language language);
// The rows: 12 common rows with automatic width, 10 with manual width; then 14 T rows or 13 rectangular.
ResultSteps moment_tshape_rows(const Inputs& in, const Numbers& x, Language language);
Outcome<ResultSteps> calculate_moment_tshape(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::MomentTShape
