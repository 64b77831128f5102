/*
 * Works in two stages: refusal screens the raw inputs, then design derives loads, punching shear,
 * one-way shear and bottom bars from an admitted set. The factored pressure qu, found from Pu and
 * the provided area, feeds both one_way and bars, so it has to be known before either runs. Each
 * helper serves both directions and learns from its arguments which width and cantilever apply.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"
#include "base/math_guard.h"
#include "formulas/beam_flexure.h"
#include "formulas/shear.h"
#include "formulas/slab.h"

namespace corvalen::ColumnFooting {

namespace {

constexpr double kPhiFlexure = 0.9;
constexpr double kPhiShear = 0.75;
constexpr double kEs = 200000.0;
constexpr double kSpacingStep = 25.0;  // mm
constexpr double kEndCovers = 150.0;   // mm: 75 mm at each end of a bar row
// Ceiling tested before bar_count runs, so a huge or infinite steel area ends as a range error
// instead of an unusable integer.
constexpr double kMostBars = 1e15;

// A critical section on or beyond the footing's edge leaves no shear. With the default 2.0 m side,
// 0.4 m column and d = 0.35 m, the loaded strip is 0.8 - 0.35 = 0.45 m.
OneWayShear one_way(double qu, double width_m, double cantilever_beyond_d_m, double capacity_per_mm) {
  OneWayShear s;
  s.Vu = cantilever_beyond_d_m > 0.0 ? checked_finite(qu * width_m * cantilever_beyond_d_m) : 0.0;
  s.phi_Vc = checked_finite(capacity_per_mm * 1000.0 * width_m / 1000.0);
  s.ratio = s.phi_Vc == 0.0 ? 0.0 : checked_div(s.Vu, s.phi_Vc);
  return s;
}

// Treats the part beyond the column face as a cantilever under uniform qu: a 0.8 m overhang on a
// 2.0 m width gives Mu = 0.64 qu.
Direction bars(const Inputs& in, double qu, double width_m, double cantilever_m, double d_mm, double db,
               double S_max) {
  Direction r;
  r.Mu = checked_finite(qu * width_m * cantilever_m * cantilever_m / 2.0);
  r.b = 1000.0 * width_m;
  r.d = d_mm;
  r.As_req = formulas::calculate_as(checked_finite(r.Mu * 1e6) / kPhiFlexure, in.fy, in.fc_p, r.b, r.d, kEs,
                                    formulas::compute_beta(in.fc_p));
  // A section whose bars lie below its top has no required area; a moment beyond the section
  // has an infinite one, which no bar count meets.
  if (r.As_req < 0.0) throw MathError(kMathDomain);
  r.As_min = checked_finite(formulas::temperature_as_min(r.b * 1000.0 * in.hf_m));
  r.as_min_applied = r.As_req < r.As_min;
  r.As_final = r.as_min_applied ? r.As_min : r.As_req;
  r.bar_area = checked_finite(formulas::bar_area(1.0, db));
  if (!(checked_div(r.As_final, r.bar_area) < kMostBars)) throw MathError(kMathRange);
  r.n = formulas::bar_count(r.As_final, db).bars;
  // n bars leave n - 1 gaps: 8 bars over 2000 mm give 1850 / 7 = 264.3 mm, floored to 250. A
  // single bar has no gap and keeps 0.
  r.S_req = r.n > 1 ? (r.b - kEndCovers) / static_cast<double>(r.n - 1) : 0.0;
  r.S_final = r.S_req > 0.0 ? formulas::floor_to_step(r.S_req, kSpacingStep) : 0;
  r.beyond_S_max = static_cast<double>(r.S_final) > S_max;
  r.too_close = r.n > 1 && r.S_final == 0;
  return r;
}

bool positive(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

std::optional<Refusal> refusal(const Inputs& in) {
  // Zero is refused as well, so a footing without live load is not admitted.
  for (double x : {in.qa_kn_m2, in.Depth_foundation_m, in.gamma_s_kn_m3, in.col_w_m, in.col_d_m, in.footing_l_m,
                   in.footing_w_m, in.hf_m, in.d_m, in.D_L_kn, in.L_L_kn, in.fc_p, in.fy, in.db_long_mm,
                   in.db_short_mm})
    if (!positive(x)) return Refusal::non_positive_input;
  if (!(in.qa_kn_m2 - in.Depth_foundation_m * in.gamma_s_kn_m3 > 0.0)) return Refusal::no_net_pressure;
  return std::nullopt;
}

Design design(const Inputs& in) {
  Design r;
  const double L = in.footing_l_m, W = in.footing_w_m, d = in.d_m;
  r.P = checked_finite(in.D_L_kn + in.L_L_kn);
  r.qe = checked_finite(in.qa_kn_m2 - in.Depth_foundation_m * in.gamma_s_kn_m3);
  r.A_req = checked_div(r.P, r.qe);
  r.A_prov = checked_finite(L * W);
  r.area_ok = r.A_prov >= r.A_req;

  r.Pu = checked_finite(formulas::factored_load(in.D_L_kn, in.L_L_kn, formulas::LoadForm::basic));
  r.qu = checked_div(r.Pu, r.A_prov);
  r.beta = checked_div(std::max(in.col_w_m, in.col_d_m), std::min(in.col_w_m, in.col_d_m));
  r.b1 = in.col_w_m + d;
  r.b2 = in.col_d_m + d;
  // With the default b1 = b2 = 0.75 m the perimeter b0 is 3.0 m inside, 2.25 m at an edge and 1.5
  // m at a corner.
  switch (in.col_type) {
    case ColumnPosition::interior: r.alpha_s = 40; r.b0 = 2.0 * (r.b1 + r.b2); break;
    case ColumnPosition::edge: r.alpha_s = 30; r.b0 = 2.0 * r.b1 + r.b2; break;
    case ColumnPosition::corner: r.alpha_s = 20; r.b0 = r.b1 + r.b2; break;
  }
  r.b0 = checked_finite(r.b0);
  r.Vu_punch = checked_finite(r.Pu - r.qu * r.b1 * r.b2);
  r.punching = formulas::calculate_complex_phi_vc(d, r.b0, in.fc_p, r.beta, r.alpha_s, 1.0, kPhiShear);
  r.Ratio_punch = r.punching.phi_Vc == 0.0 ? 0.0 : checked_div(r.Vu_punch, r.punching.phi_Vc);

  // N per mm of width: 25 MPa and d = 0.35 m give 223.125, so a 2.0 m width carries 446.25 kN.
  const double capacity_per_mm = checked_finite(kPhiShear * 0.17 * 1.0 * std::sqrt(in.fc_p) * 1000.0 * d);
  r.long_dir = one_way(r.qu, W, (L - in.col_d_m) / 2.0 - d, capacity_per_mm);
  r.short_dir = one_way(r.qu, L, (W - in.col_w_m) / 2.0 - d, capacity_per_mm);

  r.S_max = std::min(3.0 * 1000.0 * in.hf_m, 350.0);
  // The long bars lose one short-bar diameter of depth, as bars resting on the short ones: 350 -
  // 16 = 334 mm by default.
  r.long_bars = bars(in, r.qu, L, (W - in.col_w_m) / 2.0, checked_finite(1000.0 * d - in.db_short_mm), in.db_long_mm,
                     r.S_max);
  r.short_bars = bars(in, r.qu, W, (L - in.col_d_m) / 2.0, checked_finite(1000.0 * d), in.db_short_mm, r.S_max);
  return r;
}

}  // namespace corvalen::ColumnFooting
