/*
 * Holds the design steps that both shear-and-torsion calculators share. A calculator first builds
 * the shear envelope and sets its terms and Tu_d; keep_section_design then adds concrete shear
 * strength, stress check and stirrups. After the calculator has set Tu_final, complete_design
 * derives the reach and the longitudinal steel, and plot_data copies out what the plots need.
 * Refusals travel back as Failure values, while failed arithmetic throws and relies on the
 * caller's guard.
 */
#include "Beam/04-Torsion/torsion_shear_design.h"

#include <algorithm>
#include <cmath>

#include "formulas/beam_flexure.h"
#include "base/math_guard.h"

namespace corvalen::torsion_shear {

ShearEnvelope shear_envelope(const Inputs& in, double Wu, double live_load) {
  ShearEnvelope e{};
  const double half = in.Ln / 2.0;
  const double d_m = in.d / 1000.0;
  if (in.shear_type == ShearType::frame) {
    e.Vmax_R = 1.0 * Wu * in.Ln / 2.0;
    // In a first span the left end takes 15 % more shear: with Wu = 40 and Ln = 6 it is 138 kN
    // against 120 kN at the right.
    e.Vmax_L = in.span_type == SpanType::first ? 1.15 * Wu * in.Ln / 2.0 : 1.0 * Wu * in.Ln / 2.0;
    e.Vu_middle = live_load * in.Ln / 2.0;
    e.middle_zero = false;
  } else {
    e.Vmax_R = e.Vmax_L = Wu * in.Ln / 2.0;
    e.middle_zero = in.middle_shear == MiddleShear::zero;
    e.Vu_middle = e.middle_zero ? 0.0 : live_load * in.Ln / 8.0;
  }
  // Shear is taken as a straight line from support to mid-span. With Vmax = 120, Vu_middle = 15
  // and Ln = 6 the slope is 35 kN/m, so at d = 500 the shear is 120 - 35 * 0.5 = 102.5 kN.
  e.m_R = checked_div(e.Vmax_R - e.Vu_middle, half);
  e.m_L = checked_div(e.Vmax_L - e.Vu_middle, half);
  e.Vud_R = e.Vmax_R - e.m_R * d_m;
  e.Vud_L = e.Vmax_L - e.m_L * d_m;
  // Outside a frame both ends carry equal shear, so either one serves.
  e.Vu_d = in.shear_type == ShearType::frame ? std::max(e.Vud_R, e.Vud_L) : e.Vud_R;
  return e;
}

Outcome<StirrupDesign> design_stirrups(const Inputs& in, const formulas::TorsionTerms& terms, double Vc, double Vu_d,
                                       double Tu_d, const TextsTable& texts, Language language) {
  StirrupDesign s{};
  s.At = s.Av = formulas::bar_area(1, in.ds);
  double shear_left = Vu_d - kPhi * Vc;
  // When the reduced concrete strength covers the shear, both the remaining shear and Av are set
  // to zero, so the spacing follows from torsion alone. With Vu_d = 100 and Vc = 80, 100 - 0.75 *
  // 80 = 40 kN is left for stirrups.
  s.no_shear_steel = shear_left <= 0.0;
  if (s.no_shear_steel) {
    shear_left = 0.0;
    s.Av = 0.0;
  }
  s.At_over_S = formulas::torsion_at_over_s(terms, Tu_d, in.fyt);
  // The factor 1000 turns kN into N: 40 kN with fyt = 400 and d = 500 needs 40000 / (0.75 * 400 *
  // 500) = 0.267 mm²/mm.
  s.Av_over_S = checked_div(shear_left * 1000.0, kPhi * in.fyt * in.d);
  // Two legs of the closed stirrup carry torsion, so the required total is Av/S + 2·At/S.
  s.S_initial = s.no_shear_steel
                    ? checked_div(2.0 * s.At * kPhi * terms.A0 * in.fyt, Tu_d * 1000000.0)
                    : checked_div(s.Av + 2.0 * s.At, s.Av_over_S + 2.0 * s.At_over_S);
  s.min_combined = formulas::stirrup_av_min(in.fc, in.b, in.fyt);
  s.combined = s.Av_over_S + 2.0 * s.At_over_S;
  s.minimum_met = s.combined > s.min_combined;
  s.Vs = shear_left / kPhi;
  const formulas::SpacingLimit shear_limit = formulas::stirrup_s_max(s.Vs, Vc, in.d);
  s.S_max_shear = shear_limit.mm;
  s.S_max_shear_capped = shear_limit.capped;
  // The smaller limit governs, and its capped flag must go with it; on a tie the torsion limit is
  // taken.
  if (terms.S_max_Torsion <= s.S_max_shear) {
    s.S_max = terms.S_max_Torsion;
    s.S_max_whole = terms.S_max_Torsion_capped;
  } else {
    s.S_max = s.S_max_shear;
    s.S_max_whole = s.S_max_shear_capped;
  }
  // The needed spacing is held to the limit before it is rounded down, so rounding cannot push it
  // past either value.
  s.S = formulas::floor_to_step(s.S_initial > s.S_max ? s.S_max : s.S_initial);
  // Also protects later steps: S2 comes from the limit itself and is at least S, so a positive S
  // keeps it usable as a divisor.
  if (s.S <= 0) return refusal(texts.text(language, "error_zero_spacing"));
  s.S2 = formulas::floor_to_step(s.S_max);
  return s;
}

Outcome<SectionDesign> design_section(const Inputs& in, const formulas::TorsionTerms& terms, double Vu_d,
                                      double Tu_d, const TextsTable& texts, Language language) {
  // Checked first, since the stirrup formulas depend on the enclosed core.
  if (!formulas::has_stirrup_core(terms)) return refusal(texts.text(language, "error_no_stirrup_core"));
  SectionDesign s{};
  s.Vc = formulas::compute_Vc(in.fc, in.b, in.d);
  s.stress = formulas::check_torsion_stress(terms, in.b, in.d, in.fc, Vu_d, Tu_d, s.Vc);
  Outcome<StirrupDesign> stirrups = design_stirrups(in, terms, s.Vc, Vu_d, Tu_d, texts, language);
  if (!stirrups) return stirrups.failure();
  s.stirrups = stirrups.value();
  return s;
}

std::optional<Failure> keep_section_design(TorsionDesign& g, const Inputs& in, const TextsTable& texts,
                                           Language language) {
  Outcome<SectionDesign> section = design_section(in, g.terms, g.shear.Vu_d, g.Tu_d, texts, language);
  if (!section) return section.failure();
  // Assigning through the base part stores Vc, stress and stirrups together and leaves the loads,
  // shear and torsion already in the derived record untouched. On refusal the record is not
  // changed.
  static_cast<SectionDesign&>(g) = section.value();
  return std::nullopt;
}

// Needs Tu_d, Tu_final, the terms and the stirrups to be set already.
void complete_design(TorsionDesign& g, const Inputs& in) {
  g.torsion_needed = g.Tu_d > kPhi * g.terms.Tth;
  g.reach = torsion_reach(in, g.Tu_d, g.Tu_final);
  g.steel = longitudinal_steel(in, g.terms, g.stirrups.At_over_S);
}

TorsionPlotData plot_data(const TorsionDesign& g, const Inputs& in) {
  TorsionPlotData p;
  p.Ln = in.Ln;
  // The plots measure along the beam in metres, so d is converted, while ds stays in mm for the
  // label.
  p.d = in.d / 1000.0;
  p.ds = in.ds;
  p.S = g.stirrups.S;
  p.S2 = g.stirrups.S2;
  p.X1 = g.reach.X1;
  p.Vmax_L = g.shear.Vmax_L;
  p.Vmax_R = g.shear.Vmax_R;
  p.Vud_L = g.shear.Vud_L;
  p.Vud_R = g.shear.Vud_R;
  p.Vu_middle = g.shear.Vu_middle;
  p.Tu_max = g.Tu_max;
  p.Tu_d = g.Tu_d;
  p.Tu_final = g.Tu_final;
  return p;
}

TorsionReach torsion_reach(const Inputs& in, double Tu_d, double Tu_final) {
  const double d_m = in.d / 1000.0;
  TorsionReach r{};
  // Torsion falls in a line from Tu_d at d to zero at mid-span, and X is where it equals Tu_final.
  // With Ln = 6, d = 500, Tu_d = 25 and Tu_final = 10, X = 3 - 2.5 * 0.4 = 2 and X1 = 1.5. If
  // Tu_final exceeds Tu_d, X1 turns negative.
  r.X = in.Ln / 2.0 - (in.Ln / 2.0 - d_m) * checked_div(Tu_final, Tu_d);
  r.X1 = r.X - d_m;
  return r;
}

LongitudinalSteel longitudinal_steel(const Inputs& in, const formulas::TorsionTerms& terms,
                                     double At_over_S) {
  const formulas::TorsionLongitudinal l =
      formulas::torsion_longitudinal_steel(terms, At_over_S, in.b, in.fc, in.fyt, in.fy);
  LongitudinalSteel out{};
  out.Al_min = l.Al_min;
  // The minimum replaces a smaller computed area, and the bar count below uses the raised value.
  out.Al = l.Al < l.Al_min ? l.Al_min : l.Al;
  out.n = checked_finite(checked_div(out.Al, formulas::bar_area(1, in.db)));
  // A count beyond what a whole number holds is no bar count.
  if (out.n > 1e15) throw MathError(kMathRange);
  // Comes after the size check above, because this count is held as a whole number; n keeps the
  // unrounded ratio.
  out.n_rounded = formulas::bar_count(out.Al, in.db).bars;
  return out;
}

}  // namespace corvalen::torsion_shear
