#pragma once

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Nominal moment of a rectangular section with one layer of tension and one of compression bars.
namespace corvalen::MomentTopBotBars {

struct Inputs {
  double b = 0, d = 0, d_prime = 0;        // mm; d and d' measured from the compression face
  double d_bar = 0, n_bar = 0;             // tension bars: diameter (mm), count (as typed)
  double d_bar_prime = 0, n_bar_prime = 0; // compression bars
  double fc = 0, fy = 0, Es = 0;           // MPa
};

struct Results {
  double Ec, beta, As, As_prime, rho, rho_prime, eps_y;
  double a1, a2;  // roots of the elastic equilibrium quadratic
  double a, C, fs;
  bool yielded;   // compression bars at fy: a, fs and Mn then come from yielded equilibrium
  double Mn;      // kN·m
};

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { Ec, beta, As, As_prime, rho, rho_prime, eps_y, a1, a2, a, C, fs, yield_status, Mn, row_count };

const TextsTable& texts();

// Fails with the no-valid-a text of `language`, or the description of an arithmetic failure.
Outcome<Results> calculate_mn(const Inputs& in, Language language);
// The 14 rows of the results table, texts in `language`.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::MomentTopBotBars
