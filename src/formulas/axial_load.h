#pragma once

// Pure axial capacity of tied and spiral columns. Units: N, mm, MPa. Nothing is checked here:
// callers guard what they show.
namespace corvalen::formulas {

// The transverse reinforcement of a column, in the order of the column-type option lists.
enum class ColumnType { tied, spiral };

// Strength-reduction factor Φ of an axially loaded column: 0.65 tied, 0.75 spiral.
double axial_phi(ColumnType type);
// Accidental-eccentricity factor α on the reduced capacity: 0.8 tied, 0.85 spiral.
double axial_alpha(ColumnType type);

// P0 = 0.85 fc (Ag − Ast) + fy Ast: the bars displace the concrete they occupy.
double pure_axial_capacity(double fc, double fy, double Ag, double Ast);

struct AxialLoad {
  double Ag = 0;      // mm²
  double Ast = 0;     // mm²
  double P0 = 0;      // N
  double phi = 0;
  double Pr0 = 0;     // N, Φ P0
  double alpha = 0;
  double Pr_max = 0;  // N, α Pr0
};

// The capacity of a b × h column with n bars of diameter db (n need not be whole).
AxialLoad calculate_axial_load(double fc, double fy, double b, double h, double n, double db, ColumnType type);

}  // namespace corvalen::formulas
