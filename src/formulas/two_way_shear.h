#pragma once

#include <QString>

// Two-way (punching) shear capacity of one critical section, shared by the punching-shear
// calculator, the column footing and the slab frame modeller.
namespace corvalen::formulas {

inline constexpr double kTwoWayPhi = 0.75;

struct TwoWayShear {
  bool computed = false;  // false: d, b0 or fc not positive, nothing else computed, phi_Vc = 0
  double d_mm = 0, b0_mm = 0, fc = 0, beta = 0, alpha_s = 0;
  double lambda = 1.0, phi = kTwoWayPhi;
  double lambda_s = 1.0;         // the size factor used
  double sqrt_fc = 0;
  double vc1 = 0, vc2 = 0, vc3 = 0, vc = 0;  // MPa
  int governing = 0;             // 1, 2 or 3: the first of vc1, vc2, vc3 equal to vc
  double phi_Vc = 0;             // kN
};

// φVc = φ·min(vc1, vc2, vc3)·b0·d/1000 kN with d and b0 given in m:
//   vc1 = 0.33 λ λs √fc, vc2 = 0.17 (1 + 2/β) λ λs √fc, vc3 = 0.083 (2 + αs d/b0) λ λs √fc,
// λs = compute_lambda_s(d in mm), the one-way size factor: √(2/(1 + d/250)) ≤ 1.
// With d, b0 or fc ≤ 0 nothing is computed (computed = false, φVc = 0, λs = 1).
// β = 0 is a division by zero (MathError).
TwoWayShear calculate_complex_phi_vc(double d_m, double b0_m, double fc, double beta, double alpha_s,
                                   double lambda = 1.0, double phi = kTwoWayPhi);

// The two-line explanation of a capacity, or "Error" when it was not computed:
//   0.75 (φ) × 1.65 (vc) × 3000 (b0) × 250 (d) ÷ 1000 = 928.12 kN
//   vc_min from: 0.33×λ×λs×√fc' = 0.33×1.0×1.00×5.0
QString two_way_shear_text(const TwoWayShear& capacity);

}  // namespace corvalen::formulas
