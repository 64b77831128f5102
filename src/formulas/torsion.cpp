/*
 * Works out a concrete beam section's torsion terms, its combined shear and torsion stress, and
 * the stirrup and longitudinal steel. compute_torsion_terms runs first, since the stress, stirrup
 * and longitudinal functions read its areas and perimeters; no state is kept between calls. Loads
 * enter in kN and kN·m, are worked in N and mm, and torsions leave in kN·m.
 */
#include "formulas/torsion.h"

#include <algorithm>
#include <cmath>

#include "formulas/shear.h"
#include "base/math_guard.h"

namespace corvalen::formulas {

TorsionTerms compute_torsion_terms(double b, double h, double hf, double cover, double ds, double fc) {
  TorsionTerms t{};
  // With b = 300, h = 500 and hf = 80 the flange counts min(320, 420) = 320 mm, so Acp = 150000 +
  // 25600 = 175600 mm² and Pcp = 1000 + 1240 = 2240 mm.
  t.L1 = hf == 0.0 ? 0.0 : std::min(4.0 * hf, h - hf);
  t.Acp = b * h + t.L1 * hf;
  t.Pcp = 2.0 * h + 2.0 * (b + t.L1);
  t.X0 = b - (cover - ds / 2.0) * 2.0;
  t.Y0 = h - (cover - ds / 2.0) * 2.0;
  t.Aoh = t.X0 * t.Y0;
  t.A0 = 0.85 * t.Aoh;
  t.Ph = 2.0 * (t.X0 + t.Y0);
  const double root_fc = checked_sqrt(fc);
  t.Tth = checked_div(0.083 * root_fc * t.Acp * t.Acp, t.Pcp) / 1000000.0;
  t.Tcr = checked_div(0.33 * root_fc * t.Acp * t.Acp, t.Pcp) / 1000000.0;
  const double eighth = t.Ph / 8.0;
  // Ph = 2400 gives exactly 300 and counts as capped; Ph = 2000 gives 250 and does not.
  t.S_max_Torsion_capped = eighth >= 300.0;
  t.S_max_Torsion = t.S_max_Torsion_capped ? 300.0 : eighth;
  return t;
}

TorsionStress check_torsion_stress(const TorsionTerms& terms, double b, double d, double fc, double Vu,
                                   double Tu, double Vc) {
  TorsionStress s{};
  const double bd = b * d;
  s.zeta_shear = checked_div(Vu * 1000.0, bd);
  s.zeta_torsion = checked_div(Tu * 1000000.0 * terms.Ph, 1.7 * terms.Aoh * terms.Aoh);
  s.left_side = checked_finite(std::sqrt(s.zeta_shear * s.zeta_shear + s.zeta_torsion * s.zeta_torsion));
  s.right_equal = kTorsionPhi * (checked_div(Vc * 1000.0, bd) + 0.66 * checked_sqrt(fc));
  s.condition_met = s.left_side < s.right_equal;
  return s;
}

double torsion_at_over_s(const TorsionTerms& terms, double Tu, double fyt) {
  return checked_div(Tu * 1000000.0, 2.0 * kTorsionPhi * terms.A0 * fyt);
}

double torsion_stirrup_capacity(const TorsionTerms& terms, double At, double S, double fyt) {
  return checked_div(2.0 * terms.A0 * fyt * At, S) / 1000000.0;
}

double torsion_at_over_s_for_al_min(double at_over_s, double bw, double fyt) {
  return std::max(at_over_s, checked_div(0.175 * bw, fyt));
}

TorsionLongitudinal torsion_longitudinal_steel(const TorsionTerms& terms, double at_over_s, double bw,
                                               double fc, double fyt, double fy) {
  TorsionLongitudinal l{};
  const double steel_ratio = checked_div(fyt, fy);
  l.Al = checked_finite(at_over_s * terms.Ph * steel_ratio);
  const double concrete_term = checked_div(0.42 * checked_sqrt(fc) * terms.Acp, fy);
  // Al takes At/S as given; only this term uses the floored value.
  const double stirrup_term = torsion_at_over_s_for_al_min(at_over_s, bw, fyt) * terms.Ph * steel_ratio;
  l.Al_min = checked_finite(std::max(0.0, concrete_term - stirrup_term));
  return l;
}

}  // namespace corvalen::formulas
