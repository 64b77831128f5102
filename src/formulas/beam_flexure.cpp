/*
 * Supplies the arithmetic of beam flexure as stateless functions. A caller takes beta1 from
 * compute_beta, passes it to the steel-ratio limits and to compute_Mn_rect, and can hand the
 * resulting steel strain to phi_by_strain. compute_phi_by_strain wraps that last step with display
 * text and a clause.
 */
#include "formulas/beam_flexure.h"

#include <algorithm>
#include <cmath>

#include "base/math_guard.h"

namespace corvalen::formulas {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

double compute_beta(double fc) {
  if (fc <= 28.0) return 0.85;
  if (fc >= 56.0) return 0.65;
  // Falls 0.05 per 7 MPa and meets both plateaus without a jump: 35 MPa gives 0.80 and 56 MPa
  // gives 0.65.
  return 0.85 - 0.05 * (fc - 28.0) / 7.0;
}

QString strain_control_text(StrainControl control, Language language) {
  const bool fa = language == Language::fa;
  switch (control) {
    case StrainControl::tension: return fa ? QString::fromUtf8("کشش کنترل") : QStringLiteral("Tension Controlled");
    case StrainControl::transition: return fa ? QString::fromUtf8("انتقالی") : QStringLiteral("Transition");
    case StrainControl::compression: break;
  }
  return fa ? QString::fromUtf8("فشار کنترل") : QStringLiteral("Compression Controlled");
}

StrainPhi phi_by_strain(double eps_s, double eps_y, bool spiral) {
  const double eps_ty = eps_y + kConcreteStrain;
  if (eps_s > eps_ty) return {0.9, StrainControl::tension};
  // A compression-controlled spiral member keeps 0.75, so φ does not jump at εy.
  if (eps_s < eps_y) return {spiral ? 0.75 : 0.65, StrainControl::compression};
  // Both ramps end at 0.9 when eps_s reaches eps_y + 0.003. Halfway, a non-spiral member has 0.65
  // + 0.25 × 0.5 = 0.775. Strains equal to either limit land here, because the tests above are
  // strict.
  const double phi = spiral ? 0.75 + 0.15 * (eps_s - eps_y) / kConcreteStrain
                            : 0.65 + 0.25 * (eps_s - eps_y) / kConcreteStrain;
  return {phi, StrainControl::transition};
}

QLatin1String strain_control_clause(StrainControl control) {
  switch (control) {
    case StrainControl::tension:
      return QLatin1String("9-7-4-2");
    case StrainControl::transition:
      return QLatin1String("9-7-4-4");
    case StrainControl::compression:
      break;
  }
  return QLatin1String("9-7-4-3");
}

PhiByStrain compute_phi_by_strain(double eps_s, double eps_y, bool spiral, Language language) {
  const StrainPhi p = phi_by_strain(eps_s, eps_y, spiral);
  return {p.phi, p.control, strain_control_text(p.control, language), strain_control_clause(p.control)};
}

double compute_Ec(double fc) { return 4700.0 * std::sqrt(fc); }
double modular_ratio(double Es, double Ec) { return Es / Ec; }
double compute_fr(double fc) { return 0.62 * std::sqrt(fc); }
double bar_area(double n, double db) { return n * kPi * db * db / 4.0; }

BarCount bar_count(double As, double db) {
  const double exact = As / (kPi * db * db / 4.0);
  // A quotient a rounding hair above a whole number is that whole number (2π·100/4 over π·100/4).
  const double nearest = std::round(exact);
  // The tolerance is relative for large counts and absolute below one bar. A quotient of 3.2 fails
  // it and becomes 4.
  const double bars = std::fabs(exact - nearest) <= 1e-9 * std::max(1.0, nearest) ? nearest : std::ceil(exact);
  return {exact, checked_whole(bars)};
}

AsMin beam_as_min(double b, double d, double fc, double fy) {
  const double root = std::sqrt(fc);
  // The 1.4 term governs while 0.25 √fc is below 1.4, that is for fc under 31.36 MPa.
  return {std::max(0.25 * root * b * d / fy, 1.4 * b * d / fy), std::max(0.25 * root / fy, 1.4 / fy),
          QStringLiteral("9-11-5-1-2")};
}

double compute_rho_b(double fc, double fy, double beta1, double eps_y) {
  return 0.85 * beta1 * (fc / fy) * kConcreteStrain / (kConcreteStrain + eps_y);
}

double compute_rho_max(double fc, double fy, double beta1, double eps_y) {
  const double eps_ty = eps_y + kConcreteStrain;
  // Same balance as compute_rho_b with the steel strain raised by 0.003: for eps_y = 0.002 the
  // strain fraction drops from 0.6 to 0.375.
  return 0.85 * beta1 * (fc / fy) * kConcreteStrain / (kConcreteStrain + eps_ty);
}

MnRect compute_Mn_rect(double As, double fy, double fc, double b, double d, double beta1, double Es) {
  MnRect r{};
  // Equates steel tension As fy with block compression 0.85 fc b beta1 C. C is a divisor below, so
  // As must not be zero.
  r.C = As * fy / (0.85 * fc * b * beta1);
  r.a = beta1 * r.C;
  r.Mn = As * fy * (d - r.a / 2.0);
  r.eps_s = (d - r.C) * kConcreteStrain / r.C;
  r.fs = r.eps_s * Es;
  return r;
}

double factored_load(double D, double L, LoadForm form) {
  const double basic = 1.2 * D + 1.6 * L;
  // 1.4 D wins only when L is under D/8: D = 10 and L = 1 give 14 against 13.6.
  return form == LoadForm::envelope ? std::max(1.4 * D, basic) : basic;
}

}  // namespace corvalen::formulas
