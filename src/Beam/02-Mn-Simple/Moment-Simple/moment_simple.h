#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Nominal and design moment of a rectangular section with one layer of tension bars.
namespace corvalen::MomentSimple {

struct MnInput {
  double b = 0;      // mm
  double d = 0;      // mm, effective depth
  double d_bar = 0;  // mm
  double n_bar = 0;  // bars, not rounded
  double fc = 0;     // MPa
  double fy = 0;     // MPa
  double Es = 0;     // MPa
  QString member_type;  // text of the chosen member-type item: "Spiral" / "دورپیچ" is spiral
  bool apply_as_min = true;
};

// The quantities of the result rows, N·mm turned into kN·m where the rows say so.
struct MnQuantities {
  double As_typed = 0, As = 0, As_min = 0, rho_min = 0, Ec = 0, beta1 = 0;
  double C = 0, a = 0, Mn_kNm = 0, eps_y = 0, eps_ty = 0, eps_s = 0, fs = 0;
  double rho_b = 0, rho = 0, rho_max = 0, curvature = 0, phi = 0, phi_Mn_kNm = 0;
  QString steel_status, control_status, control_clause, as_min_clause;
  QString warning_as_min;      // empty when none
  QString warning_rho_exceed;  // set: no quantities beyond the ratios
};

// The window's texts in both languages.
const TextsTable& moment_simple_texts();

// Whether an item text is the first item of an option list ("member_type_combo", ...) in either
// language: the member is spiral on "Spiral" / "دورپیچ", minimum steel applies on "Apply As_min".
bool is_first_item(const QString& item, const QString& list_key);
bool is_spiral(const QString& member_type);

// The computation; a numeric overflow or a zero divisor on extreme inputs is a Failure.
Outcome<MnQuantities> compute_mn_quantities(const MnInput& in, Language language);

// The 20 result rows with the warnings in their order: the minimum-steel warning first; the
// steel-ratio warning stops the calculation (no rows).
Outcome<ResultSteps> calculate_mn(const MnInput& in, Language language);

}  // namespace corvalen::MomentSimple
