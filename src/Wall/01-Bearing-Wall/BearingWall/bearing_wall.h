#pragma once

#include "base/language.h"
#include "base/outcome.h"
#include "base/result_tables.h"
#include "base/texts_table.h"

// Concrete bearing wall by the empirical method, per metre of wall: the minimum thickness, the
// design axial strength ΦPn against the factored line load, the minimum vertical and horizontal
// steel ratios and the bar spacings they give. Lengths in mm, stresses in MPa, line loads and
// strengths in kN/m.
namespace corvalen::BearingWall {

struct Inputs {
  double Lc = 0;   // wall height, mm
  double Lw = 0;   // wall width, mm
  double t = 0;    // wall thickness, mm
  double fc = 0, fy = 0;
  double P_d = 0;  // dead line load, kN/m
  double P_L = 0;  // live line load, kN/m (0: none)
  double K = 0.8;  // effective length factor of the chosen item (the number after its last colon)
  double db = 0;   // vertical (longitudinal) bar, mm
  double ds = 0;   // horizontal (transverse) bar, mm
};

enum class SpacingStatus { ok, limited, below_minimum };

struct Spacing {
  double calc = 0;       // the spacing at which one bar gives the minimum ratio, mm
  long long final = 0;   // rounded down to 25 mm, at most S_max; 25 at the least
  SpacingStatus status = SpacingStatus::ok;
};

struct Design {
  double t_min = 0, t_eff = 0;
  bool t_min_applied = false;
  double Ag = 0;      // mm²/m
  double Pu = 0;      // kN/m
  double k = 0;       // K Lc / (32 t_eff)
  bool slender = false;  // k >= 1: no empirical strength
  double Phi_Pn_N = 0;   // N/m
  double Phi_Pn = 0;     // kN/m
  bool load_ok = false;
  bool high_strength_small_bars = false;  // fy >= 420 and db <= 16
  double rho_l_min = 0, rho_t_min = 0;
  double S_max = 0;
  Spacing vertical, horizontal;
};

// Every value must be positive, the live load may be 0: otherwise the calculation is refused
// with the window's invalid-input text.
bool admitted(const Inputs& in);

// The numbers of an admitted input; throws MathError on an overflow.
Design design(const Inputs& in);

// What the wall section drawing shows: Lw as typed, the effective thickness, the vertical bar
// spacing and both diameters.
struct View {
  double Lw = 0, t = 0, Sv = 0, db = 0, ds = 0;
};

enum class Row {
  t_min, t_eff, Ag, K, Pu, Phi_Pn, Load_Check, rho_l_min, rho_t_min, S_max, Sv_calc, Sh_calc, Sv_final, Sh_final,
  Vert_Reinf, Horiz_Reinf, count
};

// tables[0]: the 16 rows, texts of `language`. A refusal's message is `error_invalid_input`
// itself, shown alone.
Outcome<TabulatedResult<View>> calculate(const Inputs& in, Language language);

const TextsTable& texts();

}  // namespace corvalen::BearingWall
