/*
 * Passes the inputs to the shared two-way shear formula and keeps only φVc and λs.
 */
#include "modeller/punching_capacity.h"

#include "formulas/slab.h"
#include "formulas/two_way_shear.h"

namespace corvalen::modeller {

PunchingCapacity punching_capacity(double d_m, double b0_m, double fc, double beta, double alpha_s) {
  PunchingCapacity c;
  // The negated test also returns zeros for a NaN depth.
  if (!(d_m > 0.0)) return c;
  c.lambda_s = formulas::compute_lambda_s(d_m * 1000.0);
  const formulas::TwoWayShear shear = formulas::calculate_complex_phi_vc(d_m, b0_m, fc, beta, alpha_s);
  if (shear.computed) c.phi_vc_kn = shear.phi_Vc;
  return c;
}

}  // namespace corvalen::modeller
