/*
 * Designs the stirrups of a simply supported beam in one pass from loads to spacings and region
 * lengths. design_guarded finds the shears and the concrete strength first and calls
 * design_regions only while Vs is within Vs_max; each step uses values set before it, so the order
 * matters. calculate then turns the design into rows and plot values, or passes the failure on.
 */
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"

#include <algorithm>
#include <cmath>

#include "formulas/beam_flexure.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::ShearBeamStationPinnedSupport {

using namespace corvalen::formulas;

ResultValue Spacing::value() const {
  return whole ? ResultValue::whole(std::llround(mm)) : ResultValue(mm);
}

QString Spacing::label_text() const { return whole ? corvalen::whole(std::llround(mm)) : shortest(mm); }

namespace {

// A stirrup spacing too small for the spacing step: no design, said in both languages.
struct SpacingRoundsToZero {
  // The spacing before rounding, in mm, kept for the message.
  double S;
};

Failure spacing_failure(double S) {
  Failure f{qformat("stirrup spacing S = {:.2f} mm rounds down to 0 mm", S)};
  f.persian = qformat("فاصله خاموت S = {:.2f} mm به 0 mm گرد می‌شود", S);
  return f;
}

StirrupRegions design_regions(const Inputs& in, const Design& g) {
  StirrupRegions r;
  r.Av_s = checked_finite(bar_area(in.n, in.ds));
  r.S_max = stirrup_s_max(g.Vs, g.Vc, in.d);
  r.min_steel_spacing = checked_finite(stirrup_av_min_spacing(r.Av_s, in.fc, in.bw, in.fyt));
  // Without steel shear the strength asks for no spacing: the limits set it.
  r.S_from_limits = g.Vs <= 0.0;
  // The strength branch divides by Vs, so it is reached only with Vs > 0; the factor 1000 turns kN
  // into N.
  r.S = r.S_from_limits ? std::min(r.S_max.mm, r.min_steel_spacing)
                        : checked_div(r.Av_s * in.fyt * in.d, g.Vs * 1000.0);
  r.S_rounded = floor_to_step(r.S, kSpacingStep);
  if (r.S_rounded <= 0) throw SpacingRoundsToZero{r.S};
  r.S_max_ok = r.S_rounded <= r.S_max.mm;
  // A rounded spacing above the limit gives way to the limit itself, unrounded: 250 against 225.0
  // gives 225.0.
  r.S_final = r.S_max_ok ? Spacing{static_cast<double>(r.S_rounded), true} : Spacing{r.S_max.mm, r.S_max.capped};
  r.min_steel_ok = r.S_rounded <= r.min_steel_spacing;
  r.S_prime = floor_to_step(r.S_max.mm, kSpacingStep);
  // A zero S' is no failure, unlike a zero S_rounded: the division is skipped, V's stays 0 and Vn
  // rests on Vc alone.
  if (r.S_prime > 0) {
    r.V_prime_s_kN = checked_finite(r.Av_s * in.fyt * in.d / static_cast<double>(r.S_prime) / 1000.0);
    r.V_prime_s = r.V_prime_s_kN;
  }
  r.Vn = checked_finite(kShearPhi * (g.Vc + r.V_prime_s_kN));
  const double half = in.Ln / 2.0;
  const double d_m = in.d / 1000.0;
  const double limit = std::max(0.0, half - d_m);
  // The distance from mid-span at which the straight shear line reaches Vn. With Ln = 6, Vu = 120,
  // Vu_middle = 20 and Vn = 70 it is 3 * 50 / 100 = 1.5 m; d = 500 mm then leaves X1 = 2.5 - 1.5 =
  // 1.0 m.
  r.X2_unlimited = checked_finite(in.Ln * 0.5 * checked_div(r.Vn - g.Vu_middle, g.Vu - g.Vu_middle));
  r.X2 = std::clamp(r.X2_unlimited, 0.0, limit);
  // clamp returns a value within the range unchanged, so the exact comparison tells whether a
  // limit acted.
  r.X2_limited = r.X2 != r.X2_unlimited;
  // X1 + X2 = Ln/2 − d, so X1 leaves its range only when d reaches past mid-span.
  r.X1_unlimited = half - r.X2 - d_m;
  // Tested without X2, because rounding could leave X1_unlimited a hair below zero when X2 fills
  // the whole range.
  r.X1_limited = half - d_m < 0.0;
  r.X1 = r.X1_limited ? 0.0 : limit - r.X2;
  return r;
}

}  // namespace

namespace {
Outcome<Design> design_guarded(const Inputs& in) {
  return guarded([&] {
    Design g;
    g.Wu = checked_finite(factored_load(in.Wd, in.WL, LoadForm::basic));
    g.Vu = checked_finite(simple_span_forces(g.Wu, in.Ln).support_shear());
    g.Vu_middle = checked_finite(midspan_live_shear(1.6 * in.WL, in.Ln));
    g.Vu_d = checked_finite(shear_at_d(g.Vu, g.Vu_middle, in.Ln, in.d / 1000.0));
    g.Vc = checked_finite(compute_Vc(in.fc, in.bw, in.d));
    g.need_stirrups = g.Vu_d >= 0.5 * kShearPhi * g.Vc;
    g.Vs = checked_finite(g.Vu_d / kShearPhi - g.Vc);
    g.Vs_max = checked_finite(compute_Vs_max(in.fc, in.bw, in.d));
    if (g.Vs <= g.Vs_max) g.regions = design_regions(in, g);
    return g;
  });
}
}  // namespace

Outcome<Design> design_stirrups(const Inputs& in) {
  try {
    // The handler relies on guarded letting this exception through, so that the message can name
    // the spacing.
    return design_guarded(in);
  } catch (const SpacingRoundsToZero& refused) {
    return spacing_failure(refused.S);
  }
}


PlotValues plot_values(const Inputs& in, const Design& g) {
  PlotValues p{in.Ln, g.Vu, g.Vu_middle, g.Vu_d, in.d / 1000.0, std::nullopt};
  if (g.regions) p.regions = PlotValues::Regions{in.ds, g.regions->S_final, g.regions->S_prime, g.regions->X1, g.regions->X2};
  return p;
}

Outcome<Calculated<PlotValues>> calculate(const Inputs& in, Language language) {
  const Outcome<Design> design = design_stirrups(in);
  if (!design) return design.failure();
  return Calculated<PlotValues>{design_rows(in, design.value(), language), plot_values(in, design.value())};
}

}  // namespace corvalen::ShearBeamStationPinnedSupport
