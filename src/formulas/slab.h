#pragma once

// Flexural, minimum and temperature steel, size factor and minimum thickness of slabs, shared by
// the slab, joist, footing and wall calculators. Units: N, mm, MPa.
namespace corvalen::formulas {

// kN per kilogram of mass: kg/m² × g = kN/m², kg/m³ × g = kN/m³.
inline constexpr double g = 0.00981;
inline constexpr double kTemperatureRatio = 0.0018;

// Tension steel (mm²) that develops Mn (N·mm, already divided by φ) in a rectangular section with
// the rectangular stress block: the root of As·fy·(d − As·fy/(1.7·fc·b)) = Mn. Exactly 0 for
// Mn = 0; +infinity when no real root exists (Mn > 0.425·fc·b·d²). fy, fc or b equal to 0 is a
// division by zero (MathError). Es and β1 do not enter the result; callers pass them as the
// other slab designs do.
double calculate_as(double Mn, double fy, double fc, double b, double d, double Es, double beta1);

// One-way size factor: 1 for d ≤ 250 mm, else √(2/(1 + d/250)); no lower bound.
double compute_lambda_s(double d);

// Minimum or temperature steel over a concrete area (mm²).
inline double temperature_as_min(double area, double ratio = kTemperatureRatio) { return ratio * area; }

// The support types of the minimum-thickness rule, in the order of the option lists.
enum class SlabSupport { simply_supported, one_end_continuous, both_ends_continuous, cantilever };

// The steel factor of the minimum-thickness rule: 1 at fy = 420, else 0.4 + fy/700.
double slab_steel_factor(double fy);
// The support coefficient: 20, 24, 28 or 10.
double slab_support_coefficient(SlabSupport support);
// h_min = factor × Ln / coefficient, mm.
double slab_h_min(double Ln, double fy, SlabSupport support);

}  // namespace corvalen::formulas
