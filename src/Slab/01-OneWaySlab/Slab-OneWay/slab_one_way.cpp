/*
 * Turns the inputs into the numbers of a design; the only texts it touches are two failure
 * messages. Bad inputs are refused first, then one Design is filled in dependency order: loads,
 * steel limits and the spacing cap come before the sections, because each section is sized from
 * the partly filled Design and reads beta1, as_min, as_max and s_max from it. The moments give the
 * sections, and the sections' steel gives rho_w. The shear verdict comes last, from whichever
 * shear the span type selected.
 */
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"

#include <algorithm>
#include <cmath>

#include "base/math_guard.h"
#include "formulas/beam_flexure.h"
#include "formulas/shear.h"

namespace corvalen::SlabOneWay {

namespace f = corvalen::formulas;

ResultValue Spacing::value() const {
  return whole ? ResultValue::whole(checked_whole(mm)) : ResultValue(mm);
}

namespace {

constexpr double kMaxSpacingMain = 450.0;
constexpr double kMaxSpacingTemperature = 450.0;

// min(3h, limit): the constant, shown as a whole number, wherever it is not above 3h.
Spacing thickness_limited(double h, double limit) {
  // With h = 120 the result is 360 as a real number; with h = 150 both sides are 450 and the
  // constant is kept, shown whole.
  const double three_h = 3.0 * h;
  return limit <= three_h ? Spacing{limit, true} : Spacing{three_h, false};
}

// A 12 mm bar (113.1 mm²) for 565.5 mm²/m gives 200 mm. An area of 0 gives 0 instead of a division
// by zero.
double bar_spacing(double bar_area, double area_per_metre) {
  return area_per_metre > 0.0 ? checked_finite(bar_area / area_per_metre * 1000.0) : 0.0;
}

SectionDesign design_section(double mu, const Inputs& in, const Design& common) {
  SectionDesign s;
  s.mu = mu;
  s.mn = mu / kFlexurePhi;
  // The factor 1e6 turns kN·m into N·mm, to match strengths in MPa and lengths in mm.
  s.as_calc = f::calculate_as(checked_finite(s.mn * 1e6), in.fy, in.fc, kStripWidth, in.d, in.es, common.beta1);
  s.as = std::max(s.as_calc, common.as_min);
  if (std::isinf(s.as_calc)) {
    s.check = SectionDesign::Check::no_root;
    return s;  // no spacing places an infinite area: S_bar 0, final 0, "N/A"
  }
  s.check = s.as > common.as_max ? SectionDesign::Check::above_max : SectionDesign::Check::ok;
  s.s_required = bar_spacing(f::bar_area(1.0, in.db), s.as);
  // The required spacing, capped by the maximum and rounded down: never less steel than needed.
  s.s_bar = s.s_required > common.s_max.mm ? common.s_max : Spacing{s.s_required, false};
  s.s_final = f::floor_to_step(s.s_bar.mm, kSpacingStep);
  // Judged on the required spacing, not on the capped one, so a small 3h limit alone never asks
  // for a larger bar. A required 118 mm floors to 100 and passes; 99 mm floors to 75 and is
  // flagged.
  s.larger_bar = f::floor_to_step(s.s_required, kSpacingStep) < kPracticalMinSpacing;
  return s;
}

TemperatureSteel design_temperature(const Inputs& in, double ag) {
  TemperatureSteel t;
  t.ash_min = f::temperature_as_min(ag);
  t.ash_face = 0.5 * t.ash_min;
  t.s_calc = bar_spacing(f::bar_area(1.0, in.ds), t.ash_face);
  t.s_max = thickness_limited(in.h, kMaxSpacingTemperature);
  t.s = t.s_calc > t.s_max.mm ? t.s_max : Spacing{t.s_calc, false};
  t.s_final = f::floor_to_step(t.s.mm, kSpacingStep);
  t.larger_bar = t.s_calc > 0.0 && f::floor_to_step(t.s_calc, kSpacingStep) < kPracticalMinSpacing;
  return t;
}

}  // namespace

bool inputs_valid(const Inputs& in) {
  // The negated comparison also refuses a NaN, for which x > 0 is false. Only nu may be zero or
  // negative.
  for (double x : {in.h, in.fy, in.ln, in.fc, in.rho_c, in.wsus_d, in.wl, in.d, in.db, in.ds, in.cc, in.es})
    if (!(x > 0.0) || !std::isfinite(x)) return false;
  return std::isfinite(in.nu);
}

Outcome<Design> design(const Inputs& in, Language language) {
  if (!inputs_valid(in)) return fail(texts().text(language, QStringLiteral("error_invalid_input")));
  // Over two spans the shear is checked at d from the interior support: beyond mid-span that
  // section does not exist, and the negative shear there would read as sufficient.
  if (in.span == SpanType::two_spans && in.d > in.ln / 2.0)
    return fail(texts().text(language, QStringLiteral("error_d_beyond_midspan")));
  return guarded([&]() -> Design {
    const double b = kStripWidth;
    Design r;
    r.span = in.span;
    r.steel_factor = f::slab_steel_factor(in.fy);
    r.h_min = checked_finite(f::slab_h_min(in.ln, in.fy, in.support));
    r.thickness_ok = in.h >= r.h_min;

    r.wsw = checked_finite(in.rho_c * in.h / 1000.0);
    r.wd = checked_finite(r.wsw + in.wsus_d);
    r.wu = checked_finite(f::factored_load(r.wd, in.wl, f::LoadForm::basic));
    r.wu_kn = r.wu * f::g;
    r.ln_m = in.ln / 1000.0;

    r.beta1 = f::compute_beta(in.fc);
    r.as_min = checked_finite(f::temperature_as_min(b * in.h));
    r.eps_y = checked_div(in.fy, in.es);
    r.as_max = checked_finite(f::compute_rho_max(in.fc, in.fy, r.beta1, r.eps_y) * b * in.d);
    r.s_max = thickness_limited(in.h, kMaxSpacingMain);
    r.lambda_s = f::compute_lambda_s(in.d);

    r.ag = checked_finite(b * in.h);
    const double sqrt_fc = std::sqrt(in.fc);
    // The factor 1000 turns nu from kN into N. A negative nu can outweigh the concrete term, hence
    // the floor at 0. With fc = 25, d = 100, lambda_s = 1 and nu = 0 this gives 85000 N, below the
    // 210000 N cap, so vc is 85 kN/m.
    r.vc_n = std::max(0.0, checked_finite((0.17 * r.lambda_s * sqrt_fc + 1000.0 * in.nu / (6.0 * r.ag)) * b * in.d));
    r.vc_max_n = checked_finite(0.42 * sqrt_fc * b * in.d);
    r.vc = std::min(r.vc_n, r.vc_max_n) / 1000.0;
    r.temperature = design_temperature(in, r.ag);
    r.vu_mid = checked_finite(f::midspan_live_shear(1.6 * in.wl * f::g, r.ln_m));

    const double wl2 = checked_finite(r.wu_kn * r.ln_m * r.ln_m);
    if (in.span == SpanType::one_span) {
      r.mu = wl2 / 8.0;
      r.vu = r.wu_kn * r.ln_m / 2.0;
      r.sections.push_back(design_section(r.mu, in, r));
      r.shear_vu = r.vu;
      r.rho_w = r.sections[0].as > 0.0 ? r.sections[0].as / (b * in.d) : 0.0;
    } else {
      r.mu_neg_ext = wl2 / 24.0;
      r.mu_pos_mid = wl2 / 14.0;
      r.mu_neg_int = wl2 / 9.0;
      r.vu_int_face = 1.15 * r.wu_kn * r.ln_m / 2.0;
      // The load within d of the face is taken off: 10 kN/m on a 4 m span gives 23 at the face,
      // and 21.5 at d = 150 mm.
      r.vu_d = r.vu_int_face - r.wu_kn * in.d / 1000.0;
      // The rows and the drawings pick sections by position, so this order must match theirs.
      for (double mu : {r.mu_neg_ext, r.mu_pos_mid, r.mu_neg_int}) r.sections.push_back(design_section(mu, in, r));
      r.shear_vu = r.vu_d;
      double largest = 0.0;
      for (const SectionDesign& s : r.sections) largest = std::max(largest, s.as);
      r.rho_w = largest / (b * in.d);
    }
    r.shear_ok = r.shear_vu <= kShearPhi * r.vc;
    return r;
  });
}

}  // namespace corvalen::SlabOneWay
