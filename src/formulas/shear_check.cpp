/*
 * Checks a given stirrup layout by computing strengths first, then limits, then one combined
 * verdict. The order matters: the spacing limit needs Vs and Vc, and the verdict needs each
 * earlier flag.
 */
#include "formulas/shear_check.h"

#include "formulas/beam_flexure.h"
#include "base/math_guard.h"

namespace corvalen::formulas {

ShearCheck check_stirrup_layout(const StirrupLayout& in, double Vu) {
  const double phi = kShearPhi;
  ShearCheck r;
  r.Vu = checked_finite(Vu);
  r.Vc = checked_finite(compute_Vc(in.fc, in.b, in.d));
  r.As_v = checked_finite(bar_area(in.n, in.ds));
  r.Vs = checked_finite(in.fy * r.As_v * checked_div(in.d, in.S) / 1000.0);
  r.Vn = checked_finite(r.Vc + r.Vs);
  r.Av_s_per_S = checked_div(r.As_v, in.S);
  // The threshold is 0.375 Vc and strict: with Vc = 100, Vu = 37.5 needs no minimum steel.
  r.min_steel_required = Vu > 0.5 * phi * r.Vc;
  if (r.min_steel_required) {
    r.Av_min_per_S = checked_finite(stirrup_av_min(in.fc, in.b, in.fy));
    r.min_steel_ok = r.Av_s_per_S > r.Av_min_per_S;
  } else {
    r.Av_min_per_S = 0.0;
    // Set to true so that a check that does not apply cannot fail the final verdict.
    r.min_steel_ok = true;
  }
  r.S_max = stirrup_s_max(r.Vs, r.Vc, in.d);
  checked_finite(r.S_max.mm);
  r.S_ok = in.S <= r.S_max.mm;
  r.Vs_max = checked_finite(compute_Vs_max(in.fc, in.b, in.d));
  r.Vs_ok = r.Vs <= r.Vs_max;
  r.Vu_max = checked_finite(phi * (r.Vc + r.Vs_max));
  r.Vu_ok = Vu <= r.Vu_max;
  r.Phi_Vn = checked_finite(phi * r.Vn);
  r.sufficient = Vu <= r.Phi_Vn && r.min_steel_ok && r.S_ok && r.Vs_ok && r.Vu_ok;
  return r;
}

}  // namespace corvalen::formulas
