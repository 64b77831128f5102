/*
 * Works out the wall's numbers in N and mm in a single pass where each stage feeds later ones:
 * shear limit, α, shear steel, the longitudinal steel derived from it, then boundary steel for the
 * base moment. admitted() must hold first, as it keeps the divisors and the argument of the square
 * root positive. Finite inputs can still overflow when multiplied, hence the checked helpers.
 */
#include <cmath>
#include <initializer_list>
#include <limits>

#include "Wall/02-Shear-Wall/ShearWall/shear_wall.h"
#include "base/math_guard.h"
#include "formulas/beam_flexure.h"
#include "formulas/shear.h"
#include "formulas/slab.h"

namespace corvalen::ShearWall {

namespace {

constexpr double kPhi = 0.75;
constexpr double kPhiFlexure = 0.9;
constexpr double kMinimumRatio = 0.0025;
constexpr double kSpacingStep = 25.0;
// Below 2^53, about 9.007e15, so a double holds the bar count exactly.
constexpr double kMostBars = 1e15;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Two legs or two curtains of one bar over the ratio's share of the thickness.
double two_bar_spacing(double bar_diameter, double rho, double h) {
  if (rho == 0.0) return kInfinity;
  return checked_div(checked_finite(2.0 * formulas::bar_area(1.0, bar_diameter)), rho * h);
}

}  // namespace

bool admitted(const Inputs& in) {
  for (double x : {in.lw, in.hw, in.h, in.fc, in.fy, in.es, in.vu, in.ds, in.db, in.db_border})
    if (!std::isfinite(x) || !(x > 0.0)) return false;
  return true;
}

Design design(const Inputs& in) {
  Design r;
  const double Vu_N = checked_finite(1000.0 * in.vu);
  const double root_fc = std::sqrt(in.fc);
  r.A_cv = checked_finite(in.h * in.lw);
  r.Vn_max = checked_finite(0.66 * root_fc * r.A_cv * kPhi);
  r.shear_ok = !(Vu_N > r.Vn_max);
  if (!r.shear_ok) return r;

  r.ratio = checked_div(in.hw, in.lw);
  // The pieces meet at both ends, 0.25 at 1.5 and 0.17 at 2.0; halfway, at 1.75, 0.25 - 0.08 *
  // 0.25 / 0.5 = 0.21.
  r.alpha = r.ratio >= 2.0 ? 0.17 : r.ratio <= 1.5 ? 0.25 : 0.25 - 0.08 * (r.ratio - 1.5) / 0.5;
  r.Vc = checked_finite(r.alpha * root_fc * r.A_cv);
  r.limit = 0.5 * kPhi * r.Vc;
  r.min_steel_needed = Vu_N > r.limit;
  r.rho_t_calc = checked_div(checked_div(Vu_N, kPhi * r.A_cv) - r.alpha * root_fc, in.fy);
  // Must come before the test for a negative ratio: with Vu between 0.5 Φ Vc and Φ Vc the
  // calculated ratio is negative, yet the minimum applies.
  if (r.min_steel_needed && r.rho_t_calc < kMinimumRatio) {
    r.rho_t = kMinimumRatio;
    r.rho_t_status = RhoT::raised_to_minimum;
  } else if (r.rho_t_calc < 0.0) {
    r.rho_t = 0.0;
    r.rho_t_status = RhoT::zero;
  } else {
    r.rho_t = r.rho_t_calc;
  }
  r.Sv_calc = two_bar_spacing(in.ds, r.rho_t, in.h);
  r.Sv_max_limit = std::min({3.0 * in.h, 350.0, in.lw / 5.0});
  // With ρt = 0 the infinite Sv_calc drops out of the min and the limit alone sets the spacing.
  r.Sv = formulas::floor_to_step(std::min(r.Sv_calc, r.Sv_max_limit), kSpacingStep);

  r.rho_l_calc = checked_finite(kMinimumRatio + 0.5 * (2.5 - r.ratio) * (r.rho_t - kMinimumRatio));
  // With hw/Lw = 1.5 and ρt = 0 the result is 0.0025 - 0.00125 = 0.00125, which is raised to
  // 0.0025. The adopted ρl is therefore never zero.
  r.rho_l_raised = r.rho_l_calc < kMinimumRatio;
  r.rho_l = r.rho_l_raised ? kMinimumRatio : r.rho_l_calc;
  r.Sh_calc = two_bar_spacing(in.db, r.rho_l, in.h);
  r.Sh_max_limit = r.Sv_max_limit;
  r.Sh = formulas::floor_to_step(std::min(r.Sh_calc, r.Sh_max_limit), kSpacingStep);

  r.Mu = checked_finite(Vu_N * in.hw);
  r.d = 0.85 * in.lw;
  r.b = in.h;
  r.beta = formulas::compute_beta(in.fc);
  r.As = formulas::calculate_as(r.Mu / kPhiFlexure, in.fy, in.fc, r.b, r.d, in.es, r.beta);
  r.eps_y = checked_div(in.fy, in.es);
  r.As_max = checked_finite(formulas::compute_rho_max(in.fc, in.fy, r.beta, r.eps_y) * r.b * r.d);
  r.as_ok = !(std::isinf(r.As) || r.As > r.As_max);
  if (std::isinf(r.As)) {
    r.n = kInfinity;
  } else {
    // Tested before bar_count() so that a huge quotient ends as a range error instead of a count.
    if (!(checked_div(r.As, checked_finite(formulas::bar_area(1.0, in.db_border))) < kMostBars))
      throw MathError(kMathRange);
    r.n = static_cast<double>(formulas::bar_count(r.As, in.db_border).bars);
  }
  return r;
}

}  // namespace corvalen::ShearWall
