/*
 * Provides the shear strengths, stirrup limits and span forces that a beam shear design combines.
 * Vc and Vs together select the spacing limit, while the span functions supply the demand.
 */
#include "formulas/shear.h"

#include <algorithm>
#include <cmath>

#include "base/math_guard.h"

namespace corvalen::formulas {

double compute_Vc(double fc, double b, double d) { return (1.0 / 6.0) * checked_sqrt(fc) * b * d / 1000.0; }

double compute_Vs_max(double fc, double b, double d) { return 0.66 * checked_sqrt(fc) * b * d / 1000.0; }

double stirrup_av_min(double fc, double b, double fy) {
  return std::max(checked_div(0.062 * checked_sqrt(fc) * b, fy), checked_div(0.35 * b, fy));
}

double stirrup_av_min_spacing(double Av, double fc, double b, double fy) {
  // Inverts stirrup_av_min for a known Av, so the larger required area becomes the smaller allowed
  // spacing.
  return std::min(checked_div(Av * fy, 0.062 * checked_sqrt(fc) * b), checked_div(Av * fy, 0.35 * b));
}

SpacingLimit stirrup_s_max(double Vs, double Vc, double d) {
  const bool wide = Vs <= 2.0 * Vc;
  const double share = wide ? d / 2.0 : d / 4.0;
  const double cap = wide ? 600.0 : 300.0;
  // With d = 1300 in the wide case, 650 exceeds 600 and the cap is returned; at d = 1200 they tie
  // and the result stays uncapped.
  if (cap < share) return {cap, true};
  return {share, false};
}

double SimpleSpanForces::support_shear() const { return w * L / 2.0; }
double SimpleSpanForces::shear_at(double x) const { return w * L / 2.0 - w * x; }
double SimpleSpanForces::moment_at(double x) const { return w * L * x / 2.0 - w * x * x / 2.0; }
double SimpleSpanForces::midspan_moment() const { return w * L * L / 8.0; }

SimpleSpanForces simple_span_forces(double w, double L) { return {w, L}; }

double shear_at_d(double V_sup, double V_mid, double L, double d_m) {
  return V_mid + checked_div((V_sup - V_mid) * (L / 2.0 - d_m), L / 2.0);
}

double midspan_live_shear(double wL, double L) { return wL * L / 8.0; }

long long floor_to_step(double x, double step) {
  const double steps = std::floor(checked_div(checked_finite(x), step));
  // The bound lies just under 2^53, up to which a double holds each integer exactly.
  if (std::fabs(steps * step) > 9.0e15) throw MathError(kMathRange);
  return checked_whole(steps * step);
}

}  // namespace corvalen::formulas
