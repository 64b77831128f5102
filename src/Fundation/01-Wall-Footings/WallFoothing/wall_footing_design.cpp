/*
 * Sizes the strip by iterating on its width. refusal() screens the inputs; design() then turns the
 * net soil pressure into a first width and loops: design_at() does flexure and shear at that width
 * and calls strengthen() when shear fails, and the bar spacing that comes out feeds
 * development_length(). If the bars need more length than available_length() gives, the width
 * grows and the whole pass is repeated, because a new width changes pressure, steel and spacing
 * together. Call design() only on inputs for which refusal() is empty.
 */
#include <cmath>
#include <initializer_list>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"
#include "base/math_guard.h"
#include "formulas/beam_flexure.h"
#include "formulas/shear.h"
#include "formulas/slab.h"

namespace corvalen::WallFoothing {

namespace {

constexpr double kStrip = 1000.0;        // bw, mm: one metre of wall
constexpr double kPhiFlexure = 0.9;
constexpr double kEs = 200000.0;
constexpr double kShearFactor = 0.495;   // φ 0.75 × 0.66
constexpr double kSpacingStep = 25.0;    // mm, also the closest spacing
constexpr double kEdgeCover = 75.0;      // mm from the bar's end to the footing's edge
constexpr double kMostBars = 1e15;       // a count beyond any real footing is no bar count
// Every widening moves b up by at least 0.1 m and the development length can only take as many
// values as the bar spacing can; far fewer passes than this settle any footing.
constexpr int kMostWidenings = 200;

// Works in whole tenths of a metre: 1.01 gives 10.1, then 11, then 1.1 m.
double round_up_tenth(double b) { return checked_finite(std::ceil(b * 10.0) / 10.0); }

// Seven bars give 1000 / 7 = 142.9, floored to 125 mm. More than 40 bars per metre floor to 0,
// which the callers replace with 25 before dividing by it.
long long spacing_of(double bars_per_metre) {
  return formulas::floor_to_step(checked_div(kStrip, bars_per_metre), kSpacingStep);
}

// Capacity in kN, growing with the cube root of the steel ratio. As = 1000 mm², d = 400 mm and fc
// = 25 give rho = 0.0025 and about 134 kN.
double shear_capacity(double As, double d, double fc) {
  const double rho = checked_div(As, kStrip * d);
  return checked_finite(kShearFactor * std::cbrt(rho) * std::sqrt(fc) * kStrip * d / 1000.0);
}

// Adds one bar at a time to n_final, judging the steel by the floored spacing and not by the
// count: 8 bars sit at 125 mm, 9 and 10 both at 100, 11 at 75. The limit As_max is tested before
// shear, so a step that carries Vu with too much steel still fails.
void strengthen(WidthDesign& w, double d, double fc) {
  w.n = w.n_final;
  while (true) {
    ++w.n;
    w.s = spacing_of(static_cast<double>(w.n));
    if (w.s == 0) w.s = static_cast<long long>(kSpacingStep);
    w.As_new = checked_finite(w.bar_area * kStrip / static_cast<double>(w.s));
    w.phi_Vc_new = shear_capacity(w.As_new, d, fc);
    if (w.As_new > w.As_max) {
      w.beyond_As_max = true;
      w.strengthening = Strengthening::fail;
      return;
    }
    if (w.Vu <= w.phi_Vc_new) {
      w.strengthening = Strengthening::success;
      return;
    }
    // At 25 mm further bars no longer change the spacing or the capacity, so without this exit the
    // loop would not end.
    if (w.s == static_cast<long long>(kSpacingStep)) {
      w.strengthening = Strengthening::fail;
      return;
    }
  }
}

WidthDesign design_at(const Inputs& in, double b) {
  WidthDesign w;
  w.b = b;
  const double a_m = in.a / 1000.0;
  const double d_m = in.d / 1000.0;
  w.qu = checked_div(formulas::factored_load(in.D_L, in.L_L, formulas::LoadForm::basic), b);
  w.Mu = checked_finite(w.qu * (b - a_m) * (b - a_m) / 8.0);
  // The shear section lies d outside the wall face: b = 2 m, a = 300 mm and d = 400 mm leave 0.85
  // - 0.4 = 0.45 m of loaded strip. A cantilever shorter than d gives a negative Vu, which passes
  // the check.
  w.Vu = checked_finite(w.qu * ((b - a_m) / 2.0 - d_m));
  w.beta1 = formulas::compute_beta(in.fc);
  w.As = formulas::calculate_as(checked_finite(w.Mu * 1e6) / kPhiFlexure, in.fy, in.fc, kStrip, in.d, kEs, w.beta1);
  w.As_min = checked_finite(formulas::temperature_as_min(kStrip * in.d));
  w.As_max = checked_finite(formulas::compute_rho_max(in.fc, in.fy, w.beta1, in.fy / kEs) * kStrip * in.d);
  // Infinity has to be caught first; in the last branch it would become As_final and leave no
  // finite bar count. A finite As above As_max is kept as it is and only flagged.
  if (std::isinf(w.As)) {
    w.As_final = w.As_max;
    w.as_status = AsStatus::above_max;
  } else if (w.As < w.As_min) {
    w.As_final = w.As_min;
    w.as_status = AsStatus::below_min;
  } else {
    w.As_final = w.As;
    w.as_status = w.As > w.As_max ? AsStatus::above_max : AsStatus::ok;
  }
  w.bar_area = checked_finite(formulas::bar_area(1.0, in.db));
  w.n_req = checked_div(w.As_final, w.bar_area);
  // Must come before the count becomes an integer. Written as a negation so that NaN is rejected
  // too.
  if (!(w.n_req < kMostBars)) throw MathError(kMathRange);
  w.n_final = formulas::bar_count(w.As_final, in.db).bars;
  w.spacing_req = w.n_req == 0.0 ? 0.0 : checked_div(kStrip, w.n_req);
  w.spacing_final = w.n_final == 0 ? 0 : spacing_of(static_cast<double>(w.n_final));
  if (w.spacing_final == 0 && w.n_final > 0) {
    w.spacing_final = static_cast<long long>(kSpacingStep);
    w.spacing_raised = true;
  }
  w.As_provided =
      w.spacing_final == 0 ? 0.0 : checked_finite(w.bar_area * kStrip / static_cast<double>(w.spacing_final));
  w.rho = checked_div(w.As_provided, kStrip * in.d);
  w.phi_Vc = shear_capacity(w.As_provided, in.d, in.fc);
  w.shear_ok = w.Vu <= w.phi_Vc;
  if (!w.shear_ok) strengthen(w, in.d, in.fc);
  return w;
}

formulas::DevelopmentLength development_length(const Inputs& in, long long bar_spacing) {
  formulas::DevelopmentLengthInputs f;
  f.fy = in.fy;
  f.db = in.db;
  f.fc = in.fc;
  f.psi_t = in.psi_t;
  f.psi_e = in.psi_e;
  f.psi_s = in.psi_s;
  f.psi_g = in.psi_g;
  f.ktr_option = in.ktr_option;
  // Under the conservative option fixed values replace these four inputs, which refusal() does not
  // check in that case.
  const bool formula = in.ktr_option == formulas::KtrOption::formula;
  f.ds = formula ? in.ds : 0.0;
  f.n_s = formula ? in.n_s : 0.0;
  f.S = formula ? in.S : 1.0;
  f.n = formula ? in.n : 1.0;
  f.db_space = static_cast<double>(bar_spacing);
  f.db_cover = in.db_cover;
  return formulas::calculate_development_length(f);
}

// For b = 2 m and a = 300 mm: 1700 / 2 - 75 = 775 mm.
double available_length(double b, double a) { return checked_finite((1000.0 * b - a) / 2.0 - kEdgeCover); }

bool positive(double x) { return std::isfinite(x) && x > 0.0; }
bool not_negative(double x) { return std::isfinite(x) && x >= 0.0; }

}  // namespace

// NaN and infinity are refused along with values of the wrong sign.
std::optional<Refusal> refusal(const Inputs& in) {
  for (double x : {in.a, in.D_L, in.qa, in.gamma_soil, in.fc, in.fy, in.gamma_c, in.te, in.d, in.db, in.db_cover,
                   in.psi_t, in.psi_e, in.psi_s, in.psi_g})
    if (!positive(x)) return Refusal::non_positive_input;
  if (!not_negative(in.L_L) || !not_negative(in.S_f)) return Refusal::non_positive_input;
  if (in.ktr_option == formulas::KtrOption::formula)
    for (double x : {in.ds, in.n_s, in.S, in.n})
      if (!positive(x)) return Refusal::non_positive_input;
  const double qe = in.qa - in.S_f * in.gamma_soil - in.te * in.gamma_c;
  if (!(qe > 0.0)) return Refusal::no_net_pressure;
  return std::nullopt;
}

Design design(const Inputs& in) {
  Design r;
  r.qe = checked_finite(in.qa - in.S_f * in.gamma_soil - in.te * in.gamma_c);
  r.p = checked_finite(in.D_L + in.L_L);
  r.b_req = checked_div(r.p, r.qe);
  r.b_rounded = round_up_tenth(r.b_req);
  double b = r.b_rounded;
  while (true) {
    r.width = design_at(in, b);
    r.ld = development_length(in, r.width.bar_spacing());
    r.Ld_n = available_length(b, in.a);
    if (!(r.ld.Ld > r.Ld_n)) return r;
    if (++r.widenings > kMostWidenings) throw MathError(kMathRange);
    // Inverts available_length(): Ld = 900 mm with a = 300 mm needs 2.25 m, rounded to 2.3 m,
    // where 925 mm is available. The new width may alter the spacing and so Ld, hence another
    // pass.
    r.b_new = checked_finite((2.0 * (r.ld.Ld + kEdgeCover) + in.a) / 1000.0);
    b = round_up_tenth(*r.b_new);
  }
}

}  // namespace corvalen::WallFoothing
