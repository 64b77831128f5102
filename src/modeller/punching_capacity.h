#pragma once

// The modeller's reading of the shared two-way shear capacity: no explanatory text, λs reported
// also where no capacity is computed (0 for d ≤ 0), and φVc = 0 when d, b0 or f'c is not positive.

namespace corvalen::modeller {

struct PunchingCapacity {
  double phi_vc_kn = 0;
  double lambda_s = 0;
};

PunchingCapacity punching_capacity(double d_m, double b0_m, double fc, double beta, double alpha_s);

}  // namespace corvalen::modeller
