#pragma once

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam.h"

namespace corvalen::shear_beam_testing {

// The window's default girder: a 400 × 1000 mm web over a 20 m span, 2500 kN harped from
// e0 100 mm to e_mid 300 mm over 6 m, d 900 mm, f'c 40 MPa.
inline ShearBeam::Inputs default_girder(ShearBeam::Method method = ShearBeam::Method::aci_318) {
  ShearBeam::Inputs in;
  in.method = method;
  in.bw = 400;
  in.h = 1000;
  in.A = 500000;
  in.I = 5e10;
  in.yt = 500;
  in.yb = 500;
  in.Zt = 8e7;
  in.Zb = 8e7;
  in.d = 900;
  in.fc = 40;
  in.Fpu = 1860;
  in.fy = 400;
  in.Es = 200000;
  in.As = 0;
  in.Wg = 10;
  in.wL = 15;
  in.wSD = 5;
  in.Ln = 20;
  in.F = 2500;
  in.L1 = 6;
  in.e0 = 100;
  in.e_mid = 300;
  in.Aps = 987.1;
  in.fp0 = 1302;
  in.k = 0.28;
  in.beta_in = 0.8;
  in.Phi_c = 0.9;
  in.bf = 1220;
  in.Ep = 195000;
  return in;
}

}  // namespace corvalen::shear_beam_testing
