#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Tension steel of a simply supported rectangular beam under a uniform load, for an assumed Φ.
namespace corvalen::BeamAsReq {

enum class LoadMethod { direct, from_dead_and_live };  // the load-method list's items in order
enum class MemberType { spiral, other };               // the member-type list's items in order

struct Inputs {
  double b = 0, d = 0;             // mm
  double fc = 0, fy = 0, Es = 0;   // MPa
  double Phi = 0;                  // assumed strength-reduction factor
  double db = 0;                   // bar diameter, mm
  double L = 0;                    // span, m
  double wu = 0, wD = 0, wL = 0;   // kN/m; wu with the direct method, wD and wL otherwise
  MemberType member_type = MemberType::spiral;
  LoadMethod load_method = LoadMethod::direct;
};

// Rows in table order; `param` of each row indexes `param_names`.
enum Row {
  wu, Mu, beta, As_req, rho, rho_max, C, a, Mn, eps_y, eps_ty, eps_s, Phi_new, n_decimal, n_rounded, row_count
};

struct Results {
  double wu, Mu;          // kN/m, kN·m
  double beta, As_req;    // mm²
  double rho, rho_max;
  bool rho_exceeded;      // ρ ≥ ρ_max: nothing below is computed
  double C, a, Mn;        // mm, mm, kN·m
  double eps_y, eps_ty, eps_s;
  double Phi_new;
  bool phi_mismatch;      // |Φ_new − Φ| > 0.01
  double n_decimal;
  long long n_rounded;
};

const TextsTable& texts();

// Fails with "Negative under sqrt, invalid inputs" on a negative radicand, or the description
// of another arithmetic failure (a zero neutral-axis depth under no load, an overflow).
Outcome<Results> calculate_as_req(const Inputs& in);
// The 15 rows, or the stopping ρ warning alone; the Φ mismatch comes as a warning beside the rows.
Outcome<ResultSteps> calculate(const Inputs& in, Language language);

}  // namespace corvalen::BeamAsReq
