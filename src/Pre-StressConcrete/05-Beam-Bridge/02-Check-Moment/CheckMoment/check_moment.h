#pragma once

#include <QString>

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Flexural strength of a prestressed rectangular or flanged section with strands (bonded or
// unbonded), tension bars and compression bars, by ACI 318 or AASHTO LRFD: the strand stress at
// nominal strength, the stress block, the strength-reduction factor and Mn, φMn.
// Units: N, mm, MPa inside; the moment rows show kN·m.
namespace corvalen::CheckMoment {

// The window's whole texts table (labels, selectors, buttons, headers, statuses, notes, param_names).
const TextsTable& texts();

// Rows in table order; `param` of each row indexes `param_names`.
enum Row {
  Asp_row, As_row, As_prime_row, Ln_H_row, gamma_K_row, rho_p_row, rho_prime_row, omega_s_row,
  omega_prime_row, control1_row, fps_row, beta1_row, a_rect_row, a_T_row, de_row, c_row, c_de_row,
  status_row, phi_row, Mn_row, phi_Mn_row, row_count
};

// The selectors, in the order of their items.
enum class Standard { aci_318, aashto_lrfd };
enum class Tendon { bonded, unbonded };
enum class SectionShape { rectangular, tee };

struct Inputs {
  Standard standard = Standard::aci_318;
  Tendon tendon = Tendon::bonded;
  SectionShape section = SectionShape::rectangular;
  double Ln = 0;                      // mm, span (unbonded tendons)
  double b = 0, bw = 0, Hf = 0;       // mm; bw and Hf as typed, used for a T-section only
  double H = 0;                       // mm, total height (unbonded tendons)
  double n_Strand = 0, Asp_i = 0;     // strands, mm² each
  double dp = 0;                      // mm, strand centroid
  double nb = 0, db = 0, ds = 0;      // tension bars: count, mm, mm
  double nb_prime = 0, db_prime = 0, ds_prime = 0;  // compression bars
  double fc = 0, fy = 0;              // MPa
  double fpe = 0, fpu = 0, fpy = 0;   // MPa: effective prestress, strand strengths
};

enum class Control { tension, transition, compression };
enum class SpanRatio { short_span, long_span };  // Ln/H up to 35, and above

struct Values {
  double Asp = 0, As = 0, As_prime = 0;  // mm²
  double Ln_H = 0;                       // unbonded only
  double gamma_p = 0, K = 0;
  double rho_p = 0;
  double rho_prime = 0;                  // A's / (b ds), ds the depth of the tension bars
  double omega_s = 0, omega_prime = 0;
  double control1 = 0, control1_used = 0;  // used: at least 0.17
  double fps = 0, beta1 = 0;
  double a_rect = 0, a_T = 0, a = 0, de = 0, c = 0, c_de = 0;
  double phi = 0, Mn_kNm = 0, phi_Mn_kNm = 0;
  bool true_T = false;                   // a T-section whose block reaches below the flange
  Control control = Control::tension;
  SpanRatio span_ratio = SpanRatio::short_span;
};

// φ by the neutral-axis ratio c/de: 0.9 up to 0.375 (tension controlled), 0.65 from 0.6
// (compression controlled), linear between them.
struct Reduction {
  double phi = 0;
  Control control = Control::tension;
};
Reduction strength_reduction(double c_de);

// The value cell: 0 < |x| < 0.001 as 1.2300e-04, anything else with three decimals.
QString format_val(double value);

// The 21 rows with their values. fpu of 0, H of 0 with unbonded tendons and dp of 0 with AASHTO
// LRFD and bonded tendons fail ("float division by zero"), as does any value that is not finite;
// every other zero is absorbed by the guards of the formulas.
Outcome<Calculated<Values>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::CheckMoment
