#pragma once

#include <QString>

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Creep coefficient of a concrete column under a sustained compressive stress,
//   Φ = 3.5 Kc Kf (1.58 − H/120) t^−0.118 (t − ti)^0.6 / (10 + (t − ti)^0.6),
// with the instantaneous strain on the parabolic stress-strain curve of modulus Ect and the
// long-term strain on the same curve with the effective modulus Ect / (1 + Φ).
namespace corvalen::CreepCol {

// The window's whole texts table (labels, buttons, headers, messages, param_names).
const TextsTable& texts();

// Rows in table order; `param` of each row indexes `param_names`.
enum Row {
  Ect_row, eps_c_prime_row, eps_cf_row, V_row, A_row, V_A_row, Kc_row, Kf_row, phi_row, Ec_eff_row,
  eps_c_prime_eff_row, eps_cf_long_row, creep_strain_row, row_count
};

struct Inputs {
  double f_prime_c = 0;        // MPa, concrete strength
  double fc_stress = 0;        // MPa, sustained compressive stress
  double t_load_age = 0;       // days, age at loading
  double t_load_duration = 0;  // days, time under load t − ti
  double H_humidity = 0;       // %, relative humidity
  double b = 0, h = 0, L = 0;  // mm
};

// The quantities of the rows.
struct Values {
  double Ect = 0, epsilon_c_prime = 0, epsilon_cf_short = 0;
  double V = 0, A = 0, V_A = 0;  // A: the four side faces, without the ends
  double t_duration = 0;  // days under load, the time Kc is read at
  double Kc = 0, Kf = 0, term_H = 0, term_t_age = 0, term_t_duration = 0, phi = 0;
  double Ec_eff = 0, epsilon_c_prime_eff = 0, epsilon_cf_long = 0, creep_strain = 0;
};

// Kc at a volume-to-surface ratio (mm) and a time under load (days), from the size-and-time
// chart. A lookup that fails writes "Error in get_kc: " and its description to the console and
// gives 1.0.
double get_kc(double vs_mm, double t_days);

// The value cell: 0 < |x| < 0.001 as 4.4894e-04, anything else with four decimals.
QString format_scientific(double value);

// The 13 rows with their quantities. Fails with `error_invalid_input` when a value is 0 or less,
// with `error_fc_gt_fpc` when fc ≥ f'c, and with the arithmetic failure's description when a
// quantity is not finite (1 + Φ of 0, overflow on huge sizes).
Outcome<Calculated<Values>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::CreepCol
