#pragma once

#include <QString>

#include "base/language.h"

// The flexural design formulas the beam calculators share. Units: MPa, mm, mm², N, N·mm.
// They check nothing: callers guard their inputs (every one > 0) and report failures.
namespace corvalen::formulas {

inline constexpr double kConcreteStrain = 0.003;

// β1 of the rectangular stress block.
double compute_beta(double fc);

enum class StrainControl { tension, transition, compression };

struct StrainPhi {
  double phi;
  StrainControl control;
};
// φ from the net tensile strain; the tension-controlled limit is εy + 0.003.
StrainPhi phi_by_strain(double eps_s, double eps_y, bool spiral);
// The clause of a strain control: "9-7-4-2" (tension), "9-7-4-4" (transition), "9-7-4-3".
QLatin1String strain_control_clause(StrainControl control);

struct PhiByStrain {
  double phi;
  StrainControl control;
  QString status;  // in the window's language
  QString clause;  // strain_control_clause
};
// phi_by_strain with the control's words in a language.
PhiByStrain compute_phi_by_strain(double eps_s, double eps_y, bool spiral, Language language);
QString strain_control_text(StrainControl control, Language language);

double compute_Ec(double fc);                  // 4700 √fc
double modular_ratio(double Es, double Ec);    // Es / Ec
double compute_fr(double fc);                  // 0.62 √fc
double bar_area(double n, double db);          // n π db² / 4

struct BarCount {
  double exact;     // As / (π db² / 4)
  long long bars;   // rounded up; a whole quotient is not raised
};
// A quotient that is not finite or beyond a whole number is a "math range error" (MathError).
BarCount bar_count(double As, double db);

struct AsMin {
  double as_min;
  double rho_min;
  QString clause;  // "9-11-5-1-2"
};
AsMin beam_as_min(double b, double d, double fc, double fy);

double compute_rho_b(double fc, double fy, double beta1, double eps_y);
double compute_rho_max(double fc, double fy, double beta1, double eps_y);

struct MnRect {
  double C;      // neutral-axis depth, mm
  double a;      // stress-block depth, mm
  double Mn;     // N·mm, steel taken as yielding
  double eps_s;  // steel strain
  double fs;     // εs·Es, not limited to fy
};
MnRect compute_Mn_rect(double As, double fy, double fc, double b, double d, double beta1, double Es);

enum class LoadForm { envelope, basic };
// envelope: max(1.4 D, 1.2 D + 1.6 L); basic: 1.2 D + 1.6 L.
double factored_load(double D, double L, LoadForm form);

}  // namespace corvalen::formulas
