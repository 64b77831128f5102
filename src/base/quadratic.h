#pragma once

#include <optional>

namespace corvalen {

// The real roots of A·x² + B·x + C = 0, the smaller first.
struct QuadraticRoots {
  double low = 0;
  double high = 0;
};

// Solved in the cancellation-free form q = −(B + sign(B)·√(B² − 4AC))/2, roots q/A and C/q, so a
// small root next to a large one keeps its digits; the coefficients are first scaled by powers of
// two, so B² and 4AC neither overflow nor vanish however large or small they are. No real root (a
// negative discriminant, or A = B = 0), a root beyond the double range, or a coefficient that is
// not finite: nullopt. With A = 0 the single root −C/B is both.
std::optional<QuadraticRoots> solve_quadratic(double A, double B, double C);

// Why an equation has no roots: no real one (a negative discriminant, or A = B = 0), or a
// coefficient or a root beyond the double range.
enum class QuadraticMiss { no_real_root, out_of_range };
std::optional<QuadraticRoots> solve_quadratic(double A, double B, double C, QuadraticMiss& miss);

}  // namespace corvalen
