#include "base/quadratic.h"

#include <algorithm>
#include <cmath>

namespace corvalen {

std::optional<QuadraticRoots> solve_quadratic(double A, double B, double C) {
  if (A == 0.0) {
    if (B == 0.0) return std::nullopt;
    const double x = -C / B;
    if (!std::isfinite(x)) return std::nullopt;
    return QuadraticRoots{x, x};
  }
  const double disc = B * B - 4.0 * A * C;
  if (!std::isfinite(disc) || disc < 0.0) return std::nullopt;
  const double root = std::sqrt(disc);
  const double q = -0.5 * (B + std::copysign(root, B));
  double x1 = q / A;
  // q = 0 only when B = 0 and C = 0: both roots are 0.
  double x2 = q == 0.0 ? 0.0 : C / q;
  if (!std::isfinite(x1) || !std::isfinite(x2)) return std::nullopt;
  return QuadraticRoots{std::min(x1, x2), std::max(x1, x2)};
}

}  // namespace corvalen
