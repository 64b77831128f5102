#pragma once

#include "formulas/torsion.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Torsion check of a solid rectangular section with given closed stirrups and longitudinal bars:
// section terms, thresholds, the strength the reinforcement provides and the dimensional stress limit.
namespace corvalen::TorsionSimple {

// Rows in table order; `param` of each row indexes `param_names`.
enum Row {
  fc_check, fyt_check, fy_check, X0, Y0, Acp, Pcp, Aoh, Ao, Ph, Tth, Tcr, Phi_Tcr, At, Al, Al_min, Tn, Phi_Tn,
  design_check, stress_heading, Vc, zeta_shear, zeta_torsion, left_side, right_side, control_check, row_count
};

// Inputs in their order on the screen: mm, MPa, kN·m, kN; n is a count read as a real number.
struct Inputs {
  double b = 0, h = 0, S = 0, fyt = 0, Cover = 0, ds = 0, fy = 0, fc = 0, db = 0, n = 0, Tu = 0, d = 0, Vu = 0;
};

struct Check {
  bool fc_ok, fyt_ok, fy_ok;  // √fc ≤ 8.3, fyt < 420, fy < 420
  formulas::TorsionTerms terms;
  double Phi_Tcr;
  double At, Al, Al_min;
  double Tn_stirrups, Tn_longitudinal, Tn, Phi_Tn;
  bool torsion_negligible;  // Tu < 0.75·Tth
  double Vc;
  formulas::TorsionStress stress;
};

const TextsTable& texts();

Outcome<Check> check(const Inputs& in, Language language);
ResultSteps rows(const Check& check, const Inputs& in, Language language);
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::TorsionSimple
