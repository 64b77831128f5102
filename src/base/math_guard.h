#pragma once

#include <QString>
#include <cmath>
#include <stdexcept>

#include "base/outcome.h"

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

// A computed double turned into a whole number (a bar count, a number of stations): a value that
// is not finite or lies outside the range of long long is a "math range error", never a wrapped
// or undefined conversion.
inline long long checked_whole(double x) {
  // 2^63 is exactly representable; every double below it converts without overflow.
  constexpr double limit = 9223372036854775808.0;
  if (!std::isfinite(x) || x >= limit || x < -limit) throw MathError(kMathRange);
  return static_cast<long long>(x);
}

inline int checked_int(double x) {
  if (!std::isfinite(x) || x >= 2147483648.0 || x < -2147483648.0) throw MathError(kMathRange);
  return static_cast<int>(x);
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
