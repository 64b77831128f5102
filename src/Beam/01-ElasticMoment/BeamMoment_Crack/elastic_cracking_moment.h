#pragma once

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Uncracked transformed section of a singly reinforced rectangle: elastic stresses and curvature
// under an applied moment, and the cracking moment.
namespace corvalen::BeamMomentCrack {

struct Inputs {
  double b = 0, h = 0, d = 0;  // mm
  double As = 0;               // mm²
  double fc = 0, Es = 0;       // MPa
  double Mu = 0;               // kN·m
};

struct Results {
  double Ec;
  double n;        // Es / Ec as computed
  double N;        // n rounded half to even: the ratio the section uses
  double At, Yt, It;
  double ft_max, fc_max, f_cr, fr, fs;
  double phi;      // rad/mm under Mu
  double M_cr;     // kN·m
  double Phi_cr;   // rad/mm at cracking
};

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { Ec, n, At, Yt, It, ft_max, fc_max, f_cr, fr, fs, phi, M_cr, Phi_cr, row_count };

const TextsTable& texts();

Outcome<Results> calculate_elastic_moment(const Inputs& in);
// The 13 rows of the results table.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::BeamMomentCrack
