/*
 * Carries a column from its section and bars to a usable capacity: the gross and steel areas give
 * P0, phi lowers it to Pr0, and alpha lowers that to Pr_max.
 */
#include "formulas/axial_load.h"

namespace corvalen::formulas {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double axial_phi(ColumnType type) { return type == ColumnType::tied ? 0.65 : 0.75; }
double axial_alpha(ColumnType type) { return type == ColumnType::tied ? 0.8 : 0.85; }

double pure_axial_capacity(double fc, double fy, double Ag, double Ast) {
  return 0.85 * fc * (Ag - Ast) + fy * Ast;
}

AxialLoad calculate_axial_load(double fc, double fy, double b, double h, double n, double db, ColumnType type) {
  AxialLoad r;
  r.Ag = b * h;
  r.Ast = n * 0.25 * kPi * (db * db);
  r.P0 = pure_axial_capacity(fc, fy, r.Ag, r.Ast);
  r.phi = axial_phi(type);
  r.Pr0 = r.phi * r.P0;
  r.alpha = axial_alpha(type);
  // Both factors multiply, so a tied column keeps 0.8 × 0.65 = 0.52 of P0.
  r.Pr_max = r.alpha * r.Pr0;
  return r;
}

}  // namespace corvalen::formulas
