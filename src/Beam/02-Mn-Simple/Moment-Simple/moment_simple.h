#pragma once

#include <QLatin1String>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"
#include "formulas/beam_flexure.h"

// Nominal and design moment of a rectangular section with one layer of tension bars.
namespace corvalen::MomentSimple {

enum class MemberType { spiral, other };  // the member-type list's items in order
enum class AsMinCheck { apply, ignore };  // the minimum-steel list's items in order

struct Inputs {
  double b = 0;      // mm
  double d = 0;      // mm, effective depth
  double d_bar = 0;  // mm
  double n_bar = 0;  // bars, not rounded
  double fc = 0;     // MPa
  double fy = 0;     // MPa
  double Es = 0;     // MPa
  MemberType member_type = MemberType::spiral;
  AsMinCheck as_min_check = AsMinCheck::apply;
};

// Rows in table order; `param` of each row indexes `param_names`.
enum Row {
  As, As_min, Ec, beta, C, a, Mn, eps_y, eps_ty, eps_s, fs, rho_b, rho, rho_min, rho_max, curvature, steel_status,
  control_status, phi, phi_Mn, row_count
};

// The numbers of the result rows, N·mm turned into kN·m where the rows say so.
struct Quantities {
  double As_typed = 0, As = 0, As_min = 0, rho_min = 0, Ec = 0, beta1 = 0;
  double C = 0, a = 0, Mn_kNm = 0, eps_y = 0, eps_ty = 0, eps_s = 0, fs = 0;
  double rho_b = 0, rho = 0, rho_max = 0, curvature = 0, phi = 0, phi_Mn_kNm = 0;
  bool as_min_used = false;   // As < As_min with the check applied: As_min replaces As
  bool rho_exceeded = false;  // ρ > ρb: nothing beyond the ratios is computed
  bool under_reinforced = false;
  formulas::StrainControl control = formulas::StrainControl::tension;
  QLatin1String control_clause{""};
};

const TextsTable& texts();

// The numbers; a numeric overflow or a zero divisor on extreme inputs is a Failure.
Outcome<Quantities> compute_quantities(const Inputs& in);

// The 20 result rows with the warnings in their order: the minimum-steel warning first; the
// steel-ratio warning stops the calculation (no rows).
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::MomentSimple
