/*
 * Checks the inputs and computes the wall design from them. admitted must have accepted the inputs
 * before design runs. design settles the effective thickness first, since area, slenderness,
 * strength and both spacings depend on it.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"
#include "base/math_guard.h"
#include "formulas/beam_flexure.h"
#include "formulas/shear.h"

namespace corvalen::BearingWall {

namespace {

constexpr double kEmpiricalFactor = 0.3575;  // 0.55 × 0.65
constexpr double kSpacingStep = 25.0;        // mm, also the closest spacing

Spacing spacing(double bar_diameter, double rho, double t_eff, double S_max) {
  Spacing s;
  // With a 12 mm bar, rho 0.0012 and t_eff 150 this is 113.1 / 0.18 = 628 mm. S_max is 350, so
  // final becomes 350 and the status limited.
  s.calc = checked_div(checked_finite(formulas::bar_area(1.0, bar_diameter)), rho * t_eff);
  s.final = formulas::floor_to_step(std::min(s.calc, S_max), kSpacingStep);
  if (s.final == 0) {
    // One bar at the closest spacing still gives less than the minimum ratio.
    s.final = static_cast<long long>(kSpacingStep);
    s.status = SpacingStatus::below_minimum;
  } else {
    s.status = s.calc > S_max ? SpacingStatus::limited : SpacingStatus::ok;
  }
  return s;
}

}  // namespace

bool admitted(const Inputs& in) {
  // P_L is left out of the list because it alone may be 0.
  for (double x : {in.Lc, in.Lw, in.t, in.fc, in.fy, in.P_d, in.K, in.db, in.ds})
    if (!std::isfinite(x) || !(x > 0.0)) return false;
  return std::isfinite(in.P_L) && in.P_L >= 0.0;
}

Design design(const Inputs& in) {
  Design r;
  r.t_min = std::max(100.0, std::min(in.Lc / 25.0, in.Lw / 25.0));
  r.t_min_applied = in.t < r.t_min;
  r.t_eff = std::max(in.t, r.t_min);
  r.Ag = checked_finite(1000.0 * r.t_eff);
  r.Pu = checked_finite(formulas::factored_load(in.P_d, in.P_L, formulas::LoadForm::envelope));
  r.k = checked_div(in.K * in.Lc, 32.0 * r.t_eff);
  r.slender = r.k >= 1.0;
  // From k = 1 on, the factor 1 - k² is zero or negative, so the strength stays 0 and load_ok
  // comes out false.
  if (!r.slender) {
    r.Phi_Pn_N = checked_finite(kEmpiricalFactor * in.fc * r.Ag * (1.0 - r.k * r.k));
    r.Phi_Pn = r.Phi_Pn_N / 1000.0;
  }
  r.load_ok = r.Phi_Pn > r.Pu;
  r.high_strength_small_bars = in.fy >= 420.0 && in.db <= 16.0;
  r.rho_l_min = r.high_strength_small_bars ? 0.0012 : 0.0015;
  r.rho_t_min = r.high_strength_small_bars ? 0.0020 : 0.0025;
  r.S_max = std::min(3.0 * r.t_eff, 350.0);
  r.vertical = spacing(in.db, r.rho_l_min, r.t_eff, r.S_max);
  r.horizontal = spacing(in.ds, r.rho_t_min, r.t_eff, r.S_max);
  return r;
}

}  // namespace corvalen::BearingWall
