#pragma once

#include "formulas/shear.h"
#include "base/result_value.h"

// The check of a stirrup layout (n bars of ds at S) against a factored shear Vu at one section of a
// rectangular beam, shared by the two shear-check calculators. Throws MathError (run it guarded).
namespace corvalen::formulas {

struct StirrupLayout {
  double b = 0.0;   // mm
  double d = 0.0;   // mm
  double fc = 0.0;  // MPa
  double fy = 0.0;  // MPa, of the stirrups
  double n = 0.0;   // stirrup bars, not necessarily whole
  double ds = 0.0;  // mm
  double S = 0.0;   // mm
};

struct ShearCheck {
  double Vu = 0.0;
  double Vc = 0.0;
  double As_v = 0.0;
  double Vs = 0.0;
  double Vn = 0.0;
  double Av_s_per_S = 0.0;
  bool min_steel_required = false;
  double Av_min_per_S = 0.0;  // whole 0 when not required
  bool min_steel_ok = false;  // true when not required
  SpacingLimit S_max;
  bool S_ok = false;
  double Vs_max = 0.0;
  bool Vs_ok = false;
  double Vu_max = 0.0;
  bool Vu_ok = false;
  double Phi_Vn = 0.0;
  bool sufficient = false;

  ResultValue av_min_value() const { return min_steel_required ? ResultValue(Av_min_per_S) : ResultValue::whole(0); }
};

ShearCheck check_stirrup_layout(const StirrupLayout& layout, double Vu);

}  // namespace corvalen::formulas
