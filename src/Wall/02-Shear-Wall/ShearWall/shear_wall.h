#pragma once

#include <QString>
#include <vector>

#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/texts_table.h"

// Rectangular concrete wall under an in-plane factored shear Vu: the upper shear limit, the
// concrete coefficient α from the aspect ratio, the shear and longitudinal steel ratios with their
// minimum 0.0025 and the spacings of both bar sets, and the boundary flexural steel for the moment
// Vu·hw at the base. Lengths in mm, stresses in MPa, Vu in kN; the formulas work in N and mm.
namespace corvalen::ShearWall {

struct Inputs {
  double lw = 0, hw = 0, h = 0;  // wall length, height and thickness, mm
  double fc = 0, fy = 0;
  double es = 200000;
  double vu = 0;                 // kN
  double ds = 0, db = 0, db_border = 0;  // shear, longitudinal and boundary bars, mm
};

enum class RhoT { ok, raised_to_minimum, zero };

struct Design {
  double A_cv = 0;    // mm²
  double Vn_max = 0;  // N
  bool shear_ok = false;  // Vu <= Vn_max; nothing below is computed otherwise
  double ratio = 0, alpha = 0, Vc = 0, limit = 0;  // limit = 0.5 Φ Vc, N
  bool min_steel_needed = false;
  double rho_t_calc = 0, rho_t = 0;
  RhoT rho_t_status = RhoT::ok;
  double Sv_calc = 0;  // +infinity when ρt = 0
  double Sv_max_limit = 0;
  long long Sv = 0;    // 0: no spacing of 25 mm or more is allowed
  double rho_l_calc = 0, rho_l = 0;
  bool rho_l_raised = false;
  double Sh_calc = 0, Sh_max_limit = 0;
  long long Sh = 0;
  double Mu = 0;       // N·mm
  double d = 0, b = 0, beta = 0;
  double As = 0;       // +infinity when the section cannot develop Mu/0.9
  double eps_y = 0, As_max = 0;
  bool as_ok = false;
  double n = 0;        // a whole number of boundary bars, or +infinity with As
  // A spacing that rounds to 0 leaves no bar layout: the wall is not adequate.
  bool shear_bars_fit() const { return Sv > 0; }
  bool longitudinal_bars_fit() const { return Sh > 0; }
};

// Every input must be a positive number; otherwise the calculation fails with
// `error_invalid_input`.
bool admitted(const Inputs& in);

// The numbers of an admitted input; throws MathError on an overflow.
Design design(const Inputs& in);

// A number of magnitude above 0 and below 0.01 in exponent form ("2.50e-03"), any other with six
// decimals ("0.000000", "inf").
QString format_small_number(double value);

enum class Row {
  A_cv, Vn_max, Max_Shear_Check, hw_Lw, Alpha, Vn_min_check_limit, Min_Shear_Reinf_Check, Rho_t, Rho_t_min,
  Rho_t_Check, Sv_calc, Sv_max_limit, Sv, Shear_Reinforcement, Rho_l, Rho_l_min, Rho_l_Check, Sh_calc, Sh_max_limit,
  Sh, Longitudinal_Reinforcement, Mu, d, b, Beta, As, Eps_y, As_max, As_Check, n, Border_Reinforcement, count
};

// The rows the window shows red with white text: a failed shear limit, steel beyond As_max, and
// a bar set without a spacing.
struct Highlights {
  std::vector<int> rows;
};

// The 31 rows of five texts (Parameter from `param_names` by position), in `language`.
Outcome<Calculated<Highlights>> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::ShearWall
