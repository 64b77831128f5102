#pragma once

#include <optional>

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_tables.h"
#include "base/texts_table.h"
#include "formulas/development_length.h"

// Strip footing under a wall, per metre of wall: the width from the net allowable soil pressure,
// the flexural steel at the wall face, one-way shear at d from the face with bars added until the
// concrete carries it, and the development length of the bars. A footing too narrow to develop
// its bars is widened and designed again at the new width, until the bars develop within it, so
// every row describes the footing that is drawn.
// Units: loads kN/m, pressures kN/m², unit weights kN/m³, b and te in m; a, d, db in mm; MPa.
namespace corvalen::WallFoothing {

struct Inputs {
  double a = 0;           // wall thickness, mm
  double D_L = 0;         // dead load, kN/m
  double L_L = 0;         // live load, kN/m (0: none)
  double qa = 0;          // allowable soil pressure, kN/m²
  double gamma_soil = 0;  // kN/m³
  double fc = 0, fy = 0;  // MPa
  double gamma_c = 25;    // kN/m³
  double te = 0;          // footing thickness, m
  double S_f = 0;         // soil on the footing, m (0: none)
  double d = 0;           // effective depth, mm
  double db = 0;          // flexural bar diameter, mm
  // Development length: the factors of the chosen items (the number after their last colon),
  // the Ktr option, and with the formula option the stirrups and bars it counts.
  double psi_t = 1.3, psi_e = 1.5, psi_s = 1.0, psi_g = 1.0;
  formulas::KtrOption ktr_option = formulas::KtrOption::conservative;
  double ds = 0, n_s = 0, S = 1, n = 1;
  double db_cover = 0;  // bar centre to the nearest concrete surface, mm
};

enum class AsStatus { ok, below_min, above_max };
enum class Strengthening { none, success, fail };

// The flexure and shear design of one width b.
struct WidthDesign {
  double b = 0;  // m
  double qu = 0, Mu = 0, Vu = 0;
  double beta1 = 0;
  double As = 0;  // +infinity when the section cannot carry Mu
  double As_min = 0, As_max = 0, As_final = 0;
  AsStatus as_status = AsStatus::ok;
  double bar_area = 0;  // one bar, mm²
  double n_req = 0;
  long long n_final = 0;
  double spacing_req = 0;
  long long spacing_final = 0;  // mm; raised to 25 when the rounding gives 0
  bool spacing_raised = false;
  double As_provided = 0, rho = 0, phi_Vc = 0;
  bool shear_ok = true;
  // Bars added until Vu <= ΦVc_new (only when Vu > ΦVc).
  Strengthening strengthening = Strengthening::none;
  long long n = 0, s = 0;  // the last step's bar count and spacing
  double As_new = 0, phi_Vc_new = 0;
  bool beyond_As_max = false;
  // What the drawing and the development length take: the strengthened bars when they were added.
  long long bars() const { return strengthening == Strengthening::none ? n_final : n; }
  long long bar_spacing() const { return strengthening == Strengthening::none ? spacing_final : s; }
};

struct Design {
  double qe = 0, p = 0, b_req = 0;
  double b_rounded = 0;          // b_req rounded up to 0.1 m
  std::optional<double> b_new;   // the last widening's width before rounding, when widened
  int widenings = 0;
  WidthDesign width;             // at the final width
  formulas::DevelopmentLength ld{};
  double Ld_n = 0;               // mm, at the final width
  bool widened() const { return widenings > 0; }
};

// Inputs the design refuses: a value that must be positive and is not (L_L and S_f may be 0),
// and a net allowable pressure qe <= 0.
enum class Refusal { non_positive_input, no_net_pressure };
std::optional<Refusal> refusal(const Inputs& in);

// The numbers of an admitted input (refusal() is empty); throws MathError on a zero divisor, an
// overflow or a count beyond a whole number.
Design design(const Inputs& in);

// What the drawing shows: the final width, te, a, db and the bar count.
struct View {
  double b = 0, te = 0, a = 0, db = 0;
  long long n = 0;
};

enum class DesignRow {
  qe, p, b_req, b, qu, Mu, Vu, beta_1, As, As_min, As_max, As_final, As_check, n_req, n_final, Spacing_req,
  Spacing_final, As_provided, rho_provided, phi_Vc, Shear_check, Main_Reinf, Shear_Iteration, count
};
enum class LdRow { psi_t, psi_e, psi_s, psi_g, sqrt_fc, Ktr, Atr, Cb, ratio, Ld, Ld_n, Ld_check, count };

// tables[0]: the design rows (22, or 23 with Shear_Iteration after a strengthening);
// tables[1]: the development-length rows (12). Texts of `language`.
Outcome<TabulatedResult<View>> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::WallFoothing
