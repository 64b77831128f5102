#pragma once

#include <QString>
#include <vector>

#include "Column/02-P-M/interaction/bar_layer.h"
#include "base/outcome.h"

namespace corvalen::interaction {

inline constexpr double kEs = 200000.0;              // MPa, never an input
inline constexpr double kConcreteStrain = 0.003;     // at the compression face

// Axial force (N) and moment about mid-depth (N·mm) of the section for one neutral-axis depth.
struct SectionForces {
  double Pn = 0;
  double Mn = 0;
};

// One point of the diagram with the quantities behind it.
struct PointRecord {
  QString point;  // "A" to "E"
  double C = 0;     // neutral-axis depth, mm
  double a = 0;     // stress-block depth, mm
  double beta = 0;  // β1
  double Cs = 0;    // concrete compression, N
  double Pn = 0;    // N
  double Mn = 0;    // N·mm, signed
  QString notes;
};

// The forces for a neutral-axis depth c: the stress block a = β1 c is limited to h (c is not);
// each layer's strain 0.003 (c − d)/c (0 at c = 0) gives a stress limited to ±fy; the bars displace
// no concrete. A compressive force between mid-depth and the compression face gives a positive
// moment.
SectionForces compute_Pn_Mn(double fc, double fy, double Es, double b, double h, const std::vector<BarLayer>& layers,
                            double c);

// The same with its intermediate values; `notes` is empty.
PointRecord compute_Pn_Mn_details(double fc, double fy, double Es, double b, double h,
                                  const std::vector<BarLayer>& layers, double c, const QString& point_name);

// The search's two failures; English in both languages.
inline constexpr const char* kBisectionNoSignChange =
    "Bisection search failed: f(low) and f(high) must have opposite signs.";
inline constexpr const char* kBisectionNoConvergence = "Could not converge to Pn=0 after 100 iterations";

// The neutral-axis depth of pure bending: bisection on c between 0.001 mm and 2h for Pn = 0,
// accepted once |Pn| < 1 N, at most 100 halvings.
Outcome<double> find_C_for_Pn0(double fc, double fy, double Es, double b, double h,
                               const std::vector<BarLayer>& layers);

}  // namespace corvalen::interaction
