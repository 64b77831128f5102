#include "formulas/development_length.h"

#include <algorithm>
#include <cmath>

#include "formulas/beam_flexure.h"
#include "base/math_guard.h"

namespace corvalen::formulas {

namespace {
constexpr double kSqrtFcCap = 8.3;
constexpr double kRatioCap = 2.5;
}  // namespace

double sqrt_fc(double fc) { return std::min(checked_sqrt(fc), kSqrtFcCap); }

DevelopmentLength calculate_development_length(const DevelopmentLengthInputs& in) {
  DevelopmentLength r{};
  r.psi_t = in.psi_t;
  r.psi_e = in.psi_e;
  r.psi_s = in.psi_s;
  r.psi_g = in.psi_g;
  r.sqrt_fc = sqrt_fc(in.fc);
  r.Cb = std::min(checked_finite(in.db_cover), checked_finite(in.db_space) / 2.0);
  if (in.ktr_option == KtrOption::formula) {
    const double Atr = checked_finite(bar_area(in.n_s, in.ds));
    r.Atr = Atr;
    r.Ktr = checked_div(40.0 * Atr, checked_finite(in.S * in.n));
  } else {
    r.Ktr = 0.0;
  }
  if (in.db == 0.0) throw MathError(kDivisionByZero);
  // A quotient that overflows on a vanishing db is still capped at 2.5.
  // A vanishing db sends the ratio to +inf, which the cap holds; below −DBL_MAX it is no ratio.
  const double ratio = checked_finite(r.Cb + r.Ktr) / in.db;
  if (std::isnan(ratio) || ratio == -HUGE_VAL) throw MathError(kMathRange);
  r.ratio = std::min(ratio, kRatioCap);
  const double factors = checked_finite(in.psi_t * in.psi_e * in.psi_s * in.psi_g);
  const double Ld = checked_div(checked_finite(factors * 0.9 * in.fy * in.db), r.sqrt_fc * r.ratio);
  r.Ld_before_minimum = Ld;
  r.minimum_governs = Ld < kMinimumLd;
  r.Ld = r.minimum_governs ? kMinimumLd : Ld;
  return r;
}

}  // namespace corvalen::formulas
