/*
 * Computes the punching shear capacity of a critical section and words it for display. The
 * calculation fills one TwoWayShear record with converted inputs, intermediate values and the
 * governing case, and the text function reads only that record, so the explanation cannot drift
 * from the number.
 */
#include "formulas/two_way_shear.h"

#include <algorithm>
#include <cmath>

#include "base/math_guard.h"
#include "base/number_text.h"
#include "formulas/slab.h"

namespace corvalen::formulas {

TwoWayShear calculate_complex_phi_vc(double d_m, double b0_m, double fc, double beta, double alpha_s,
                                   double lambda, double phi) {
  TwoWayShear r;
  r.beta = beta;
  r.alpha_s = alpha_s;
  r.lambda = lambda;
  r.phi = phi;
  r.d_mm = d_m * 1000.0;
  r.b0_mm = b0_m * 1000.0;
  r.fc = fc;
  // Written as negated comparisons so that NaN is turned away too. Standing before the divisions,
  // it lets an unfilled section return uncomputed even when β is 0.
  if (!(d_m > 0.0) || !(b0_m > 0.0) || !(fc > 0.0)) return r;
  r.computed = true;
  r.lambda_s = compute_lambda_s(r.d_mm);
  r.sqrt_fc = std::sqrt(fc);
  const double base = lambda * r.lambda_s * r.sqrt_fc;
  r.vc1 = 0.33 * base;
  r.vc2 = 0.17 * (1.0 + checked_div(2.0, beta)) * base;
  r.vc3 = 0.083 * (2.0 + alpha_s * checked_div(r.d_mm, r.b0_mm)) * base;
  r.vc = std::min({r.vc1, r.vc2, r.vc3});
  // Exact comparison works because std::min returns one of the three values unchanged; a tie goes
  // to the lower number.
  r.governing = r.vc == r.vc1 ? 1 : r.vc == r.vc2 ? 2 : 3;
  r.phi_Vc = checked_finite(phi * r.vc * r.b0_mm * r.d_mm / 1000.0);
  return r;
}

QString two_way_shear_text(const TwoWayShear& c) {
  if (!c.computed) return QStringLiteral("Error");
  QString governing;
  switch (c.governing) {
    case 1:
      governing = qformat("0.33×λ×λs×√fc' = 0.33×{}×{}×{}", shortest(c.lambda), fixed(c.lambda_s, 2), fixed(c.sqrt_fc, 1));
      break;
    case 2:
      governing = qformat("0.17(1+2/β)λ... = 0.17(1+2/{})...", fixed(c.beta, 1));
      break;
    default:
      // αs is rounded for display only; vc3 used it unrounded.
      governing = qformat("0.083(2+αs.d/b0)... = 0.083(2+{}×{}/{})...", whole(checked_whole(std::round(c.alpha_s))),
                          fixed(c.d_mm, 0), fixed(c.b0_mm, 0));
  }
  // The factors shown are rounded but φVc is not derived from them, so multiplying the printed
  // numbers can miss the printed result slightly.
  return qformat("{} (φ) × {} (vc) × {} (b0) × {} (d) ÷ 1000 = {} kN\nvc_min from: {}", shortest(c.phi),
                 fixed(c.vc, 2), fixed(c.b0_mm, 0), fixed(c.d_mm, 0), fixed(c.phi_Vc, 2), governing);
}

}  // namespace corvalen::formulas
