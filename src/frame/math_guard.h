#pragma once

#include <QString>
#include <cmath>
#include <stdexcept>

#include "frame/outcome.h"

namespace corvalen {

// C++ arithmetic does not raise: computations guard their divisions and roots with these,
// and guarded() turns a MathError into the Failure the window reports.
struct MathError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZero = "float division by zero";
inline constexpr const char* kMathDomain = "math domain error";
inline constexpr const char* kMathRange = "math range error";

inline double checked_div(double numerator, double denominator) {
  if (denominator == 0.0 || std::isnan(denominator)) throw MathError(kDivisionByZero);
  const double q = numerator / denominator;
  if (!std::isfinite(q)) throw MathError(kMathRange);
  return q;
}

inline double checked_sqrt(double x) {
  if (!(x >= 0.0)) throw MathError(kMathDomain);
  return std::sqrt(x);
}

// A value that must be a finite number before it is shown.
inline double checked_finite(double x) {
  if (!std::isfinite(x)) throw MathError(kMathRange);
  return x;
}

template <class F>
auto guarded(F&& body) -> Outcome<decltype(body())> {
  try {
    return body();
  } catch (const MathError& e) {
    return Failure{QString::fromUtf8(e.what())};
  }
}

}  // namespace corvalen
