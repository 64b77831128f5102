#pragma once

#include <array>
#include <vector>

#include "Column/02-P-M/interaction/section_forces.h"
#include "base/outcome.h"
#include "formulas/axial_load.h"

namespace corvalen::interaction {

using formulas::ColumnType;

// The five points in their order.
enum Point { A, B, C, D, E, point_count };

// One point as the results table shows it: forces in kN, moments in kN·m as magnitudes.
struct DesignRow {
  double Pn = 0;
  double Mn = 0;
  double phi = 0;
  double Pr = 0;
  double Mr = 0;
};

struct InteractionPoints {
  std::array<DesignRow, point_count> rows;       // A to E
  std::array<PointRecord, point_count> records;  // A to E, moments signed, N and N·mm
  double Ast = 0;    // mm²
  double rho_g = 0;  // %, 100 Ast / (b h)
};

// Refused before the engine runs: a diagram needs two layers at least.
inline constexpr const char* kTooFewLayers = "At least two reinforcement layers are required!";

// A pure compression (from the column's pure axial capacity), B zero strain in the deepest
// layer, C balanced, D strain 0.005 in the deepest layer, E pure bending. Φ is fixed per point
// (α Φ at A; 0.65 tied or 0.75 spiral at B and C; 0.9 at D and E); Pr of B to E is not limited to
// the capacity of A. The layers may come in any order: they are ordered by depth first.
// Failures: fewer than two layers, a search for E without an answer (its own English message), or
// a value that is not finite ("math range error").
Outcome<InteractionPoints> compute_interaction_points(double fc, double fy, double b, double h,
                                                      const std::vector<BarLayer>& layers, ColumnType type);

// Whether (mu, pu) lies inside the design polygon through the origin, the points (Mr, Pr) from A
// to E, (largest Mr, 0) and back to the origin; a point on the boundary counts as inside.
// pu in kN, mu in kN·m; pr_points and mr_points of the same length, in the order A to E.
bool is_point_inside_curve(double pu, double mu, const std::vector<double>& pr_points,
                           const std::vector<double>& mr_points);
bool is_point_inside_curve(double pu, double mu, const InteractionPoints& points);

}  // namespace corvalen::interaction
