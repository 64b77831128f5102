/*
 * Computes slab flexural steel from a moment, plus the size factor and the minimum thickness, each
 * as an independent function.
 */
#include "formulas/slab.h"

#include <cmath>
#include <limits>

#include "base/math_guard.h"
#include "base/quadratic.h"

namespace corvalen::formulas {

double calculate_as(double Mn, double fy, double fc, double b, double d, double /*Es*/, double /*beta1*/) {
  if (Mn == 0.0) return 0.0;
  // Moment equilibrium rearranged to a·As² − fy·d·As + Mn = 0.
  const double a = checked_div(fy * fy, 1.7 * fc * b);
  const double b_prime = -fy * d;
  const std::optional<QuadraticRoots> roots = solve_quadratic(a, b_prime, Mn);
  if (!roots) return std::numeric_limits<double>::infinity();
  // The smaller positive root is the lesser steel area giving Mn. A negative Mn makes the low root
  // negative, so the high one is returned.
  return roots->low > 0.0 ? roots->low : roots->high;
}

// Continuous at 250, where the root is also 1; d = 750 gives √0.5 ≈ 0.707.
double compute_lambda_s(double d) { return d <= 250.0 ? 1.0 : std::sqrt(2.0 / (1.0 + d / 250.0)); }

double slab_steel_factor(double fy) { return fy == 420.0 ? 1.0 : 0.4 + fy / 700.0; }

double slab_support_coefficient(SlabSupport support) {
  switch (support) {
    case SlabSupport::simply_supported: return 20.0;
    case SlabSupport::one_end_continuous: return 24.0;
    case SlabSupport::both_ends_continuous: return 28.0;
    case SlabSupport::cantilever: return 10.0;
  }
  return 20.0;
}

double slab_h_min(double Ln, double fy, SlabSupport support) {
  return slab_steel_factor(fy) * Ln / slab_support_coefficient(support);
}

}  // namespace corvalen::formulas
