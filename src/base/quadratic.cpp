#include "base/quadratic.h"

#include <algorithm>
#include <cmath>

namespace corvalen {

namespace {

std::optional<QuadraticRoots> ordered(double x1, double x2, QuadraticMiss& miss) {
  miss = QuadraticMiss::out_of_range;
  if (!std::isfinite(x1) || !std::isfinite(x2)) return std::nullopt;
  return QuadraticRoots{std::min(x1, x2), std::max(x1, x2)};
}

// How much larger B² is than 4AC, in powers of two, beyond which √(B² − 4AC) rounds to |B|.
constexpr int kNegligibleProduct = 60;

}  // namespace

std::optional<QuadraticRoots> solve_quadratic(double A, double B, double C) {
  QuadraticMiss miss{};
  return solve_quadratic(A, B, C, miss);
}

std::optional<QuadraticRoots> solve_quadratic(double A, double B, double C, QuadraticMiss& miss) {
  miss = QuadraticMiss::out_of_range;
  if (!std::isfinite(A) || !std::isfinite(B) || !std::isfinite(C)) return std::nullopt;
  if (A == 0.0) {
    if (B == 0.0) {
      miss = QuadraticMiss::no_real_root;
      return std::nullopt;
    }
    return ordered(-C / B, -C / B, miss);
  }
  if (C == 0.0) return ordered(0.0, B == 0.0 ? 0.0 : -B / A, miss);

  // x = 2^e·y with 2^e near √|C/A|, so that the equation in y, A y² + (B/2^e) y + C/2^2e = 0, has
  // its outer coefficients alike in size; then all three times 2^−m, the largest near 1. Powers of
  // two scale exactly: B² and 4AC neither overflow nor vanish, and the roots come out as they
  // would in unbounded arithmetic.
  const int ea = std::ilogb(A), ec = std::ilogb(C);
  const int e = (ec - ea) / 2;
  const int eb = B == 0.0 ? ea : std::ilogb(B) - e;
  const int e_outer = std::max(ea, ec - 2 * e);
  // B far above A and C: √disc is |B| to the last digit, the roots −B/A and −C/B.
  if (2 * eb > ea + (ec - 2 * e) + kNegligibleProduct) return ordered(-B / A, -C / B, miss);

  const int m = std::max(e_outer, eb);
  const double a = std::ldexp(A, -m), b = std::ldexp(B, -e - m), c = std::ldexp(C, -2 * e - m);
  const double disc = b * b - 4.0 * a * c;
  if (disc < 0.0) {
    miss = QuadraticMiss::no_real_root;
    return std::nullopt;
  }
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  // q = 0 only when b = 0 and c = 0, which C ≠ 0 rules out.
  return ordered(std::ldexp(q / a, e), std::ldexp(c / q, e), miss);
}

}  // namespace corvalen
