#pragma once

#include <vector>

#include "Beam/02-Mn-Simple/TShape/tshape_section.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "frame/calculator.h"

// The nominal moment of a T-beam: the stress block over the effective flange width, and either the
// rectangular section of width be (block within the flange) or the flange-and-web split.
namespace corvalen::MomentTShape {

using tshape::MemberType;
using tshape::WidthMode;
enum class RebarMode { count_and_diameter, direct_as };  // the rebar-input list's items in order

struct Inputs : tshape::SectionInputs {
  RebarMode rebar_mode = RebarMode::count_and_diameter;
  double n = 0, db = 0;  // count and diameter
  double As = 0;         // direct As
};

// The inputs bound to their members, in grid order: the width inputs, hf to Es, the rebar method
// with n | As and db, the member type.
std::vector<Input<Inputs>> inputs();

// Rows in table order; `param` of each row indexes `param_names`. After a0 come either the
// T-section rows (Asf .. min_steel) or the rectangular ones (beta .. status).
enum Row {
  Ec = tshape::section_row_count, As, be, a0, Asf, Mn1, a_web, Mn2, Mn_total, beta_t, rho_web, eps_y_t, rho_b_t, rho_f,
  rho_s, max_steel, As_min, min_steel, beta, C, a, Mn, eps_y, eps_s, fs, rho_b, rho, rho_max, phi, phi_Mn, status,
  row_count
};

// Every quantity of the rows, in N, mm, MPa and N·mm.
// t_section: a0 > hf. A T-section fills As, be, bw, beta, eps_y, rho_b, a, Mn and rho of the shared
// numbers; a rectangular section all of them.
struct Numbers : tshape::SectionNumbers {
  double Ec = 0, a0 = 0;
  // T-section
  double Asf = 0, Mn1 = 0, Mn2 = 0, rho_f = 0, rho_s = 0, As_min = 0;
  bool max_steel_met = false, min_steel_met = false;
  // rectangular section
  double phi_Mn = 0;
};

// Fails with the invalid-input text when a value is not > 0 or the flange is narrower than the web,
// and with the arithmetic failure when a value overflows.
Outcome<Numbers> compute_moment_tshape(const Inputs& in, Language language);
// The rows: 12 common rows with automatic width, 10 with manual width; then 14 T rows or 13
// rectangular; a T-section says so in an information.
ResultSteps moment_tshape_rows(const Inputs& in, const Numbers& x, Language language);
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::MomentTShape
