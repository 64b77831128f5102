#pragma once

#include "base/math_guard.h"
#include "base/result_value.h"

// One-way shear of reinforced-concrete beams, shared by the shear and torsion calculators.
// Units: fc, fy in MPa; b, d, spacings and diameters in mm; forces in kN; loads in kN/m; spans in m.
// Normal-weight concrete, √fc not capped. A zero divisor or the root of a negative number throws
// MathError (frame/math_guard.h); callers run inside guarded() and report it as a failure.
namespace corvalen::formulas {

inline constexpr double kShearPhi = 0.75;
inline constexpr double kSpacingStep = 50.0;

// (1/6) √fc b d / 1000, kN.
double compute_Vc(double fc, double b, double d);
// 0.66 √fc b d / 1000, kN (0.66, not 4/6).
double compute_Vs_max(double fc, double b, double d);

// Av_min/S = max(0.062 √fc b / fy, 0.35 b / fy), mm²/mm.
double stirrup_av_min(double fc, double b, double fy);
// The spacing form used in design: the largest spacing at which a stirrup of area Av still meets the
// minimum, min(Av fy / (0.062 √fc b), Av fy / (0.35 b)), mm.
double stirrup_av_min_spacing(double Av, double fc, double b, double fy);

// A spacing limit that keeps its kind: the real d/2 (d/4), or the whole cap 600 (300) when the cap
// is strictly smaller.
struct SpacingLimit {
  double mm = 0.0;
  bool capped = false;
  ResultValue value() const { return capped ? ResultValue::whole(checked_whole(mm)) : ResultValue(mm); }
};
// min(d/2, 600) when Vs ≤ 2 Vc (not strict), else min(d/4, 300).
SpacingLimit stirrup_s_max(double Vs, double Vc, double d);

// Forces along a simply supported span L (m) under a uniform load w (kN/m), x from the left support.
struct SimpleSpanForces {
  double w = 0.0;
  double L = 0.0;

  double support_shear() const;          // w L / 2
  double shear_at(double x) const;       // w L / 2 − w x
  double moment_at(double x) const;      // w L x / 2 − w x² / 2, kN·m
  double midspan_moment() const;         // w L² / 8
};
SimpleSpanForces simple_span_forces(double w, double L);

// The shear at d (m) from the support on the straight envelope between V_sup and V_mid over L/2:
// V_mid + (V_sup − V_mid) (L/2 − d) / (L/2).
double shear_at_d(double V_sup, double V_mid, double L, double d_m);
// Mid-span shear of a live load wL (already factored by the caller) on half the span: wL L / 8.
double midspan_live_shear(double wL, double L);

// The largest whole multiple of step not above x (towards minus infinity): 163.27 -> 150, −120 -> −150.
// A non-finite x or a zero step throws MathError.
long long floor_to_step(double x, double step = kSpacingStep);

}  // namespace corvalen::formulas
