#pragma once

// The torsion design terms shared by the shear-and-torsion calculators and the torsion check.
// Units: mm, mm², MPa, kN, kN·m. Divisions are guarded: a zero divisor throws MathError.
namespace corvalen::formulas {

// Strength-reduction factor of torsion (the torsion calculators use it for shear as well).
inline constexpr double kTorsionPhi = 0.75;

// The section terms of one beam section with at most one flange (hf = 0 for a rectangle).
struct TorsionTerms {
  double L1;   // counted flange width, mm
  double Acp;  // area enclosed by the outside perimeter, mm²
  double Pcp;  // outside perimeter, mm
  double X0;   // width of the closed stirrup's centreline, mm
  double Y0;   // height of the closed stirrup's centreline, mm
  double Aoh;  // X0·Y0, mm²
  double A0;   // 0.85·Aoh, mm²
  double Ph;   // 2·(X0 + Y0), mm
  double Tth;  // threshold torsion, kN·m
  double Tcr;  // cracking torsion, kN·m
  double S_max_Torsion;               // min(300, Ph/8), mm
  bool S_max_Torsion_capped = false;  // the whole number 300 was taken
};

TorsionTerms compute_torsion_terms(double b, double h, double hf, double cover, double ds, double fc);

// Whether the stirrup core is a real section: a cover too large against b or h leaves none.
inline bool has_stirrup_core(const TorsionTerms& t) { return t.X0 > 0.0 && t.Y0 > 0.0; }

// The combined shear and torsion stress check of the section (MPa).
struct TorsionStress {
  double zeta_shear;
  double zeta_torsion;
  double left_side;
  double right_equal;
  bool condition_met;  // left_side < right_equal, equality fails
};
TorsionStress check_torsion_stress(const TorsionTerms& terms, double b, double d, double fc, double Vu,
                                   double Tu, double Vc);

// Area of one closed-stirrup leg per unit spacing, mm²/mm, for a torsion Tu (kN·m).
double torsion_at_over_s(const TorsionTerms& terms, double Tu, double fyt);

// Nominal torsional strength of closed stirrups with one-leg area At at spacing S, kN·m.
double torsion_stirrup_capacity(const TorsionTerms& terms, double At, double S, double fyt);

struct TorsionLongitudinal {
  double Al;      // (At/S)·Ph·fyt/fy
  double Al_min;  // never below zero
};
// Al,min = 0.42·√fc·Acp/fy − (At/S)·Ph·fyt/fy with At/S taken at least 0.175·bw/fyt; a section whose
// stirrups already exceed that need has no minimum, so a negative result is taken as zero.
TorsionLongitudinal torsion_longitudinal_steel(const TorsionTerms& terms, double at_over_s, double bw,
                                               double fc, double fyt, double fy);

// The At/S that enters Al,min: the stirrups' own, but at least 0.175·bw/fyt.
double torsion_at_over_s_for_al_min(double at_over_s, double bw, double fyt);

}  // namespace corvalen::formulas
