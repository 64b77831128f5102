#pragma once

#include <QString>
#include <cmath>
#include <initializer_list>

#include "base/math_guard.h"
#include "base/outcome.h"

namespace corvalen {

// A window's gate hands a computation finite numbers only; a computation handed anything else (an
// infinity, a nan) fails with "math range error" before a row can echo it as an input.
inline bool finite_inputs(std::initializer_list<double> inputs) {
  for (double x : inputs)
    if (!std::isfinite(x)) return false;
  return true;
}

inline Failure non_finite_input() { return fail(QString::fromLatin1(kMathRange)); }

}  // namespace corvalen
