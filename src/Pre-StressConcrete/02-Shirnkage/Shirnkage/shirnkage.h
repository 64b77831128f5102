#pragma once

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Shrinkage strain of a concrete member after a drying time t by Collins and Mitchell,
//   εsh = Ks Kh t / (t + 35) × 0.51 × 10⁻³,
// with the size factor Ks from the size-and-time chart of creep and the humidity factor Kh.
namespace corvalen::Shirnkage {

// The window's whole texts table (labels, buttons, headers, param_names).
const TextsTable& texts();

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { V_row, A_row, V_S_row, Ks_row, Kh_row, time_factor_row, epsilon_sh_row, row_count };

struct Inputs {
  double t_days = 0;           // drying time, days
  double H_humidity = 0;       // relative humidity, %
  double b = 0, h = 0, L = 0;  // mm
};

struct Values {
  double V = 0, A = 0, V_S = 0;  // A: the four side faces, without the ends
  double Ks = 0, Kh = 0, time_factor = 0, epsilon_sh = 0;
};

// Ks at a volume-to-surface ratio (mm) and a drying time (days), the chart of Kc. A lookup that
// fails writes "Error in get_ks: " and its description to the console and gives 1.0.
double get_ks(double vs_mm, double t_days);

// Kh by linear interpolation in the humidity table (40 % → 1.43 ... 100 % → 0.00): below 40 %
// 1.43, above 100 % 0.0.
double get_kh(double humidity);

// The 7 rows. The values are not checked (the window's gate keeps them positive); b + h or
// t + 35 of 0 and a quantity that is not finite fail with the arithmetic failure's description.
Outcome<Calculated<Values>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::Shirnkage
