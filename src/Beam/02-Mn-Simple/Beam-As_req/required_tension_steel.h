#pragma once

#include <QString>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Tension steel of a simply supported rectangular beam under a uniform load, for an assumed Φ.
namespace corvalen::BeamAsReq {

struct Inputs {
  double b = 0, d = 0;             // mm
  double fc = 0, fy = 0, Es = 0;   // MPa
  double Phi = 0;                  // assumed strength-reduction factor
  double db = 0;                   // bar diameter, mm
  double L = 0;                    // span, m
  double wu = 0, wD = 0, wL = 0;   // kN/m; wu with the direct method, wD and wL otherwise
  QString member_type;             // the member-type item: "Spiral" / "دورپیچ" is spiral
  QString load_method;             // the load-method item: "Direct wu" / "Wu مستقیم" is direct
};

bool is_direct_method(const QString& load_method_item);
bool is_spiral_member(const QString& member_type_item);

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
Outcome<ResultSteps> as_req_steps(const Inputs& in, Language language);

}  // namespace corvalen::BeamAsReq
