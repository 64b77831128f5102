/*
 * Computes the axial force and moment of a rectangular column section from its neutral-axis depth,
 * and searches for the depth where the axial force vanishes. The search and the short form
 * compute_Pn_Mn both go through compute_Pn_Mn_details, so they follow the same force rules as a
 * detailed record.
 */
#include "Column/02-P-M/interaction/section_forces.h"

#include <algorithm>
#include <cmath>

#include "formulas/beam_flexure.h"

namespace corvalen::interaction {

PointRecord compute_Pn_Mn_details(double fc, double fy, double Es, double b, double h,
                                  const std::vector<BarLayer>& layers, double c, const QString& point_name) {
  PointRecord r;
  r.point = point_name;
  r.C = c;
  r.beta = formulas::compute_beta(fc);
  r.a = r.beta * c;
  // Only the block depth is cut to h; the strains below still use the full c, so bar stresses keep
  // changing after the whole section is in compression.
  if (r.a > h) r.a = h;
  r.Cs = 0.85 * fc * b * r.a;
  r.Pn = r.Cs;
  r.Mn = r.Cs * (h / 2.0 - r.a / 2.0);
  for (const BarLayer& layer : layers) {
    // Compression is positive. With c = 300 and d = 450 the strain is 0.003 * (-150) / 300 =
    // -0.0015, which at Es = 200000 gives 300 MPa of tension, or fy if that is smaller. The test
    // for c = 0 avoids a division by zero.
    const double eps = c == 0.0 ? 0.0 : kConcreteStrain * (c - layer.d) / c;
    const double magnitude = std::min(std::fabs(eps) * Es, fy);
    const double fs = eps > 0.0 ? magnitude : eps < 0.0 ? -magnitude : 0.0;
    r.Pn += fs * layer.As;
    r.Mn += fs * layer.As * (h / 2.0 - layer.d);
  }
  return r;
}

SectionForces compute_Pn_Mn(double fc, double fy, double Es, double b, double h, const std::vector<BarLayer>& layers,
                            double c) {
  const PointRecord r = compute_Pn_Mn_details(fc, fy, Es, b, h, layers, c, QString());
  return {r.Pn, r.Mn};
}

Outcome<double> find_C_for_Pn0(double fc, double fy, double Es, double b, double h,
                               const std::vector<BarLayer>& layers) {
  auto Pn = [&](double c) { return compute_Pn_Mn(fc, fy, Es, b, h, layers, c).Pn; };
  double low = 0.001, high = 2.0 * h;
  const double f_low = Pn(low), f_high = Pn(high);
  // Signs compared directly: the product of two large or two tiny forces would overflow or vanish.
  const bool opposite = (f_low < 0.0 && f_high > 0.0) || (f_low > 0.0 && f_high < 0.0);
  if (!opposite) return refusal(QString::fromUtf8(kBisectionNoSignChange));
  for (int i = 0; i < 100; ++i) {
    const double mid = (low + high) / 2.0;
    const double f_mid = Pn(mid);
    if (std::fabs(f_mid) < 1.0) return mid;
    // Net tension means the neutral axis is too shallow, so the lower bound moves down to mid;
    // otherwise the upper bound comes in.
    if (f_mid < 0.0)
      low = mid;
    else
      high = mid;
  }
  return refusal(QString::fromUtf8(kBisectionNoConvergence));
}

}  // namespace corvalen::interaction
