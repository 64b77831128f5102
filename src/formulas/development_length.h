#pragma once

#include <optional>

// Development length of straight deformed bars in tension, shared by the anchorage calculators
// and the footings. Units: MPa, mm, mm². Concrete is normal-weight (no λ).
namespace corvalen::formulas {

// √fc capped at 8.3 MPa (the cap is 8.3 itself, not √69). fc > 0.
double sqrt_fc(double fc);

inline constexpr double kMinimumLd = 300.0;  // mm

enum class KtrOption { conservative = 0, formula = 1 };

struct DevelopmentLengthInputs {
  double fy = 0;  // MPa
  double db = 0;  // mm
  double fc = 0;  // MPa
  double psi_t = 1, psi_e = 1, psi_s = 1, psi_g = 1;
  KtrOption ktr_option = KtrOption::conservative;
  // Read only with the formula option.
  double ds = 0;   // stirrup diameter, mm
  double n_s = 0;  // participating stirrups
  double S = 0;    // stirrup spacing, mm
  double n = 0;    // longitudinal bars
  double db_space = 0;  // centre-to-centre spacing of the developed bars, mm
  double db_cover = 0;  // bar centre to the nearest concrete surface, mm
};

struct DevelopmentLength {
  double psi_t, psi_e, psi_s, psi_g;
  double sqrt_fc;
  double Ktr;                 // 0 under the conservative option
  std::optional<double> Atr;  // only with the formula option
  double Cb;
  double ratio;               // (Cb + Ktr) / db, at most 2.5
  double Ld_before_minimum;   // the formula's length, before the 300 mm minimum
  double Ld;                  // after the 300 mm minimum
  bool minimum_governs;       // Ld is the 300 mm minimum
};

// Throws MathError on a zero divisor or an overflow; call it through guarded().
DevelopmentLength calculate_development_length(const DevelopmentLengthInputs& in);

}  // namespace corvalen::formulas
