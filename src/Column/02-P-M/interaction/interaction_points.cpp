/*
 * Computes the five points of a column's interaction diagram and tests whether a load lies inside
 * the design curve. Point A comes from the pure axial formulas; B to E each fix a neutral axis
 * depth c, from which the section forces follow. The section forces stay in N and N·mm in the
 * records, while the rows hold kN and kN·m, the units of the inside test. Values that are not
 * finite end the calculation as a failure instead of reaching the results.
 */
#include "Column/02-P-M/interaction/interaction_points.h"

#include <algorithm>
#include <cmath>

#include "base/math_guard.h"

namespace corvalen::interaction {

namespace {

bool all_finite(double fc, double fy, double b, double h, const std::vector<BarLayer>& layers) {
  for (double x : {fc, fy, b, h})
    if (!std::isfinite(x)) return false;
  for (const BarLayer& l : layers)
    for (double x : {l.n, l.db, l.d, l.As})
      if (!std::isfinite(x)) return false;
  return true;
}

// Φ multiplies the forces in N and N·mm before the change of units, so an overflow in that product
// is caught as well. The sign of the moment is dropped here and kept in the record.
DesignRow design_row(const PointRecord& record, double phi) {
  const double Pn = record.Pn / 1000.0, Mn = std::fabs(record.Mn) / 1e6;
  return {checked_finite(Pn), checked_finite(Mn), phi, checked_finite(phi * record.Pn) / 1000.0,
          checked_finite(phi * std::fabs(record.Mn)) / 1e6};
}

// Distance test for the boundary, relative to the polygon's size so kN and kN·m both work.
bool on_segment(double x, double y, double x1, double y1, double x2, double y2, double tolerance) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  // Nearest point of the segment as a fraction t of its length, clamped to the ends. Two equal
  // corners have no length; t = 0 then measures the distance to that corner.
  double t = length2 > 0.0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double px = x1 + t * dx - x, py = y1 + t * dy - y;
  return std::sqrt(px * px + py * py) <= tolerance;
}

}  // namespace

Outcome<InteractionPoints> compute_interaction_points(double fc, double fy, double b, double h,
                                                      const std::vector<BarLayer>& layers, ColumnType type) {
  if (layers.size() < 2) return refusal(QString::fromUtf8(kTooFewLayers));
  if (!all_finite(fc, fy, b, h, layers)) return fail(QString::fromUtf8(kMathRange));
  const std::vector<BarLayer> ordered = ordered_by_depth(layers);
  // Depth order puts the deepest layer last; B, C and D are all derived from its depth.
  const double dn = ordered.back().d;
  const double eps_y = fy / kEs;

  InteractionPoints out;
  for (const BarLayer& layer : ordered) out.Ast += layer.As;
  const double Ag = b * h;

  // E has no closed form: the depth at which Pn is zero is searched for, and a failed search
  // returns its own message before any point is computed.
  const Outcome<double> c_E = find_C_for_Pn0(fc, fy, kEs, b, h, ordered);
  if (!c_E.ok()) return c_E.failure();

  return guarded([&] {
    const double phi_A = formulas::axial_phi(type), alpha = formulas::axial_alpha(type);
    const double P0 = formulas::pure_axial_capacity(fc, fy, Ag, out.Ast);
    const double Pr_max = alpha * (phi_A * P0);
    // The Φ column of A holds the product α Φ, so that Pr = Φ Pn holds in this row as in the
    // others: factors of 0.8 and 0.65 would show 0.52.
    out.rows[A] = {checked_finite(P0) / 1000.0, 0.0, alpha * phi_A, checked_finite(Pr_max) / 1000.0, 0.0};
    PointRecord& record_A = out.records[A];
    record_A.point = QStringLiteral("A");
    record_A.Pn = P0;
    record_A.notes = QStringLiteral("Pure Compression");

    const double phi_compression = type == ColumnType::tied ? 0.65 : 0.75;
    struct Depth {
      Point point;
      const char* name;
      double c;
      double phi;
    };
    // Strain is linear over the depth, so c = dn · εc / (εc + εs), with εc the concrete strain and
    // εs that of the deepest layer. B has εs = 0, hence c = dn; C has the yield strain. D's 3/8 is
    // 0.003 / (0.003 + 0.005) written out, so it does not follow kConcreteStrain: dn = 400 mm
    // gives c = 150 mm.
    const Depth depths[] = {{B, "B", dn, phi_compression},
                            {C, "C", dn / (1.0 + eps_y / kConcreteStrain), phi_compression},
                            {D, "D", 3.0 * dn / 8.0, 0.9},
                            {E, "E", c_E.value(), 0.9}};
    for (const Depth& p : depths) {
      out.records[p.point] = compute_Pn_Mn_details(fc, fy, kEs, b, h, ordered, p.c, QString::fromLatin1(p.name));
      out.rows[p.point] = design_row(out.records[p.point], p.phi);
      const PointRecord& r = out.records[p.point];
      // These values go into the record only, so design_row has not checked them.
      for (double x : {r.C, r.a, r.beta, r.Cs}) checked_finite(x);
    }
    // For example, 2000 mm² of steel in a 400 × 500 mm section gives 1.0 %.
    out.rho_g = checked_finite(checked_div(100.0 * out.Ast, checked_finite(Ag)));
    return out;
  });
}

bool is_point_inside_curve(double pu, double mu, const std::vector<double>& pr_points,
                           const std::vector<double>& mr_points) {
  const std::size_t n = std::min(pr_points.size(), mr_points.size());
  if (n == 0 || !std::isfinite(pu) || !std::isfinite(mu)) return false;
  std::vector<double> xs{0.0}, ys{0.0};
  double largest_mr = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    xs.push_back(mr_points[i]);
    ys.push_back(pr_points[i]);
    largest_mr = std::max(largest_mr, mr_points[i]);
  }
  // Closes the polygon at zero axial force below the largest moment, wherever on the curve that
  // moment occurs.
  xs.push_back(largest_mr);
  ys.push_back(0.0);

  double scale = 1.0;
  // Starting from 1 keeps the tolerance above zero for a polygon shrunk to the origin; a largest
  // coordinate of 3000 gives 3e-6.
  for (std::size_t i = 0; i < xs.size(); ++i) scale = std::max({scale, std::fabs(xs[i]), std::fabs(ys[i])});
  const double tolerance = 1e-9 * scale;
  const std::size_t corners = xs.size();
  bool inside = false;
  // j trails i by one corner and starts at the last, so the closing edge back to the origin is
  // tested too.
  for (std::size_t i = 0, j = corners - 1; i < corners; j = i++) {
    if (on_segment(mu, pu, xs[j], ys[j], xs[i], ys[i], tolerance)) return true;
    // Even-odd crossing of a ray towards +M.
    if ((ys[i] > pu) != (ys[j] > pu)) {
      // The ends lie on different sides of pu, so the divisor is not zero. On the edge from (100,
      // 0) to (0, 1000), pu = 500 crosses at 50: mu = 30 toggles inside, mu = 60 does not.
      const double x_cross = xs[j] + (pu - ys[j]) * (xs[i] - xs[j]) / (ys[i] - ys[j]);
      if (mu < x_cross) inside = !inside;
    }
  }
  return inside;
}

// Takes the design rows, already in kN and kN·m, not the records in N and N·mm.
bool is_point_inside_curve(double pu, double mu, const InteractionPoints& points) {
  std::vector<double> pr, mr;
  for (const DesignRow& row : points.rows) {
    pr.push_back(row.Pr);
    mr.push_back(row.Mr);
  }
  return is_point_inside_curve(pu, mu, pr, mr);
}

}  // namespace corvalen::interaction
