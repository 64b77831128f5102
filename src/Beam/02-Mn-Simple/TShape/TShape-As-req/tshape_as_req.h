#pragma once

#include "Beam/02-Mn-Simple/TShape/tshape_section.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "formulas/beam_flexure.h"
#include "frame/calculator.h"

// The tension steel of a T-beam for a factored moment: closed form over the effective width with
// Φ = 0.9, split into flange and web steel when the block reaches below the flange, then the checks
// and the bar count of the steel so found.
namespace corvalen::TShapeAsReq {

using tshape::MemberType;
using tshape::WidthMode;

struct Inputs : tshape::SectionInputs {
  double db = 0;
  double Mu = 0;  // kN·m
};

// Every quantity of the rows; moments in N·mm, areas in mm².
// t_section: a_req > hf.
struct Numbers : tshape::SectionNumbers {
  double Mu = 0;
  double phi_design = 0.9;
  double As_req = 0, a_req = 0;
  double Asf = 0, phi_Mn1 = 0, phi_Mn2 = 0, Aw = 0;
  double As_min = 0;
  bool min_steel_met = false;
  double n = 0;
  long long n_rounded = 0;
};

// The inputs bound to their members, in grid order: the width inputs, hf to Es, db, Mu and the
// member type.
std::vector<Input<Inputs>> inputs();

// Rows in table order; `param` of each row indexes `param_names`. Between a_req and As_min come
// either the T-section rows (status .. As_t) or the rectangular ones (status, As_rect).
enum Row {
  db = tshape::section_row_count, Mu, be, As_req, a_req, status, Asf, phi_Mn1, phi_Mn2, Aw, As_t, As_rect, As_min,
  min_steel_status, beta, C, a, Mn, eps_y, eps_s, fs, rho_b, rho, steel_status, rho_max, control, phi, n, n_rounded,
  row_count
};

// Fails with the invalid-input text when a value is not > 0 or the flange is narrower than the web,
// and with the arithmetic failure when a root is negative or a value overflows.
Outcome<Numbers> compute_tshape_as_req(const Inputs& in, Language language);
// 32 rows (automatic, rectangular), 36 (automatic, T), 30 (manual, rectangular) or 34 (manual, T).
ResultSteps tshape_as_req_rows(const Inputs& in, const Numbers& x, Language language);
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::TShapeAsReq
