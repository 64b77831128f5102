#pragma once

// Gross, transformed and cracked moments of inertia and the cracking moment of a doubly
// reinforced rectangular section. Lengths in mm, stresses in MPa, moments in N·mm.

#include <QString>
#include <vector>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

namespace corvalen::SectionICrackUnCrack {

// The eleven texts as typed, in the window's order (the computation reads them itself).
struct Inputs {
  QString b, h, d, d_prime, n_t, ds, n_prime, ds_prime, fc, fy, Es;
};

// Rows in table order; `param` of each row indexes `param_names`.
enum Row { Ec, fr, n, As, As_prime, I_g, I_tr, Mcr, rho, rho_prime, c, I_cr, row_count };

// The twelve rows (Ec, fr, n, As, As', I_g, I_tr, Mcr, ρ, ρ', c, I_cr) and their values.
struct CrackedDesign {
  std::vector<double> values;
  std::vector<ResultRow> rows;  // param indexes `param_names`
};

// Fails with error_invalid_input for an empty text or a value out of range (a dimension,
// strength or modulus not above zero, a bar count below zero), with the conversion's description
// for a text that is not a number, and with "No real solution for c" when the cracked neutral
// axis has no real depth.
Outcome<CrackedDesign> calculate_design(const Inputs& texts, Language language);
// The rows of calculate_design.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

// An area rounded to the nearest 0.5 mm² (an exact quarter goes to the even half).
double round_to_half(double area);

const TextsTable& texts();

inline constexpr const char* kNoRealSolution = "No real solution for c";

}  // namespace corvalen::SectionICrackUnCrack
