#pragma once

#include <QString>
#include <map>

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

// The printed ACI 318 station of the default girder at X = 3.0 m, cell by header.
inline std::map<QString, QString> aci_station_at_three_metres() {
  const auto u = [](const char* s) { return QString::fromUtf8(s); };
  return {
      {"X (m)", "3.00"},        {"Vd (kN)", "70.00"},      {"Vu (kN)", "294.00"},     {"Mu (kN.m)", "1071.00"},
      {"dp (mm)", "700.00"},    {u("sin(α)"), "0.033333"}, {"Vp (kN)", "83.33"},      {"Fx (kN)", "2500.00"},
      {"Vi (kN)", "224.00"},    {"Md (kN.m)", "255.00"},   {"Mmax (kN.m)", "816.00"}, {"dp_All (mm)", "800.00"},
      {"e(x) (mm)", "200.00"},  {"Mcre (kN.m)", "897.98"}, {"Vci (kN)", "417.70"},    {"fpc (MPa)", "5.00"},
      {"Vcw (kN)", "1150.25"},  {"Vc (kN)", "417.70"},     {u("ΦVc (kN)"), "313.27"}, {"Vs_req (kN)", "0.00"},
  };
}

}  // namespace corvalen::shear_beam_testing
