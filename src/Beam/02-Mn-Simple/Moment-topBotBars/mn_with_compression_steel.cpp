/*
 * Computes the nominal moment of a beam with tension and compression bars, then lays the numbers
 * out as table rows. calculate refuses non-finite inputs, calls calculate_mn for the numbers and
 * formats them. calculate_mn first assumes elastic compression bars and solves a quadratic for the
 * block depth a; if the resulting stress reaches fy, it solves again with the bars at fy.
 * Arithmetic errors travel as MathError and become a Failure before calculate_mn returns.
 */
#include "Beam/02-Mn-Simple/Moment-topBotBars/mn_with_compression_steel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/quadratic.h"
#include "base/number_text.h"
#include "base/result_value.h"
#include "base/row_builder.h"
#include "formulas/beam_flexure.h"

namespace corvalen::MomentTopBotBars {

namespace f = corvalen::formulas;

namespace {

// The compression bars count as yielded once their elastic stress reaches fy (within 1e-6 MPa).
constexpr double kYieldTolerance = 1e-6;
// Es × 0.003 of the default steel: the elastic compression-steel term of the quadratic.
constexpr double kSteelTerm = 600.0;

// Both bounds are strict, and a nan fails both comparisons, so it counts as outside.
bool inside_section(double a, double d) { return a > 0.0 && a < d; }

struct Quadratic {
  double a1, a2;
};

// A a² + B a + C = 0 from 0.85 fc b a + As' 600 (a - β d') / a = As fy.
Quadratic elastic_roots(const Inputs& in, double beta, double As, double As_prime) {
  // The equilibrium is multiplied through by a to get these coefficients. With b = 300, d' = 60,
  // fc = 28, fy = 400, β = 0.85, As = 2000 and As' = 500: A = 7140, B = -500000, C = -15300000, so
  // a1 ≈ 93.06 and a2 ≈ -23.03.
  const double A = 0.85 * in.fc * in.b;
  const double B = kSteelTerm * As_prime - in.fy * As;
  const double C = -kSteelTerm * beta * in.d_prime * As_prime;
  // Tested before solving because b = 0 or fc = 0 leaves no quadratic term to divide by.
  if (A == 0.0 || std::isnan(A)) throw MathError(kDivisionByZero);
  QuadraticMiss miss{};
  const std::optional<QuadraticRoots> roots = solve_quadratic(A, B, C, miss);
  if (!roots) throw MathError(miss == QuadraticMiss::no_real_root ? kMathDomain : kMathRange);
  // a1 takes +√(B² − 4AC): the larger root over a positive 2A, the smaller over a negative one.
  return A > 0.0 ? Quadratic{roots->high, roots->low} : Quadratic{roots->low, roots->high};
}

}  // namespace

Outcome<Results> calculate_mn(const Inputs& in, Language language) {
  // Shared by the two places where a can fall outside the section: after the quadratic and after
  // the yielded solution.
  auto no_valid_a = [language] { return Failure{texts().text(language, QStringLiteral("error_no_valid_a"))}; };
  try {
    Results r{};
    // Ec = 4700·√fc: a negative fc has no modulus.
    if (!(in.fc >= 0.0)) throw MathError(kMathDomain);
    r.Ec = f::compute_Ec(in.fc);
    r.beta = f::compute_beta(in.fc);
    r.As = checked_finite(f::bar_area(in.n_bar, in.d_bar));
    r.As_prime = checked_finite(f::bar_area(in.n_bar_prime, in.d_bar_prime));
    // Both steel ratios use the effective area b·d, not the full concrete section.
    const double bd = checked_finite(in.b * in.d);
    r.rho = checked_div(r.As, bd);
    r.rho_prime = checked_div(r.As_prime, bd);
    r.eps_y = checked_div(in.fy, in.Es);

    const Quadratic q = elastic_roots(in, r.beta, r.As, r.As_prime);
    r.a1 = q.a1;
    r.a2 = q.a2;
    const bool a1_valid = inside_section(r.a1, in.d);
    const bool a2_valid = inside_section(r.a2, in.d);
    if (!a1_valid && !a2_valid) return no_valid_a();
    // With positive A, β, d' and As' the product of the roots, C / A, is negative, so at most one
    // root is positive. The larger is taken for inputs where both fit.
    r.a = a1_valid && a2_valid ? std::max(r.a1, r.a2) : (a1_valid ? r.a1 : r.a2);

    r.C = checked_div(r.a, r.beta);
    // Strain varies linearly from 0.003 at the compression face to zero at depth C. For a = 93.06,
    // β = 0.85, d' = 60 and Es = 200000: C ≈ 109.5 and fs ≈ 271 MPa, below fy = 400, so the
    // elastic solution stands.
    r.fs = checked_finite(in.Es * checked_div(r.C - in.d_prime, r.C) * f::kConcreteStrain);
    r.yielded = r.fs >= in.fy - kYieldTolerance;
    // Raising As to 4000 in the same section gives a ≈ 193.2 and fs ≈ 442 MPa, so the bars yield
    // and a becomes 3500 · 400 / 7140 ≈ 196.1. The depth has to be checked again: As ≤ As' would
    // make it zero or negative. a1 and a2 keep the elastic roots for their rows.
    if (r.yielded) {
      // Yielded compression steel carries fy: equilibrium is then linear in a.
      r.fs = in.fy;
      r.a = checked_div((r.As - r.As_prime) * in.fy, 0.85 * in.fc * in.b);
      if (!inside_section(r.a, in.d)) return no_valid_a();
      r.C = checked_div(r.a, r.beta);
    }
    const double concrete = 0.85 * in.fc * in.b * r.a * (in.d - r.a / 2.0);
    const double steel = r.fs * r.As_prime * (in.d - in.d_prime);
    // Moments are taken about the tension bars, so their own force adds nothing; 1e-6 turns N·mm
    // into kN·m.
    r.Mn = checked_finite((concrete + steel) * 1e-6);
    return r;
  } catch (const MathError& e) {
    return fail(QString::fromUtf8(e.what()));
  }
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  // Runs ahead of calculate_mn, which has no such check on its raw inputs.
  if (!finite_inputs({in.b, in.d, in.d_prime, in.d_bar, in.n_bar, in.d_bar_prime, in.n_bar_prime, in.fc, in.fy,
                      in.Es}))
    return non_finite_input();
  const Outcome<Results> out = calculate_mn(in, language);
  if (!out) return out.failure();
  const Results& r = out.value();

  ResultSteps steps;
  // The Row value passed to each add call picks the name from param_names.
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  const auto sci_value = ValueFormat::scientific;
  const QString status = texts().text(
      language, r.yielded ? QStringLiteral("compression_yielded") : QStringLiteral("compression_not_yielded"));

  add(Ec, "Ec = 4700 * √(fc)", qformat("Ec = 4700 * √({:.2f})", in.fc), r.Ec, "MPa");
  add(beta, "β = 0.85 if fc≤28, 0.65 if fc≥56, else 0.85 - 0.05*(fc-28)/7", qformat("β = {:.2f}", r.beta), r.beta, "");
  add(As, "As = n_bar * π * (d_bar² / 4)", qformat("As = {:.2f} * π * ({:.2f}² / 4)", in.n_bar, in.d_bar), r.As, "mm²");
  add(As_prime, "As' = n_bar' * π * (d_bar'² / 4)",
      qformat("As' = {:.2f} * π * ({:.2f}² / 4)", in.n_bar_prime, in.d_bar_prime), r.As_prime, "mm²");
  add(rho, "ρ = As / (b * d)", qformat("ρ = {:.2f} / ({:.2f} * {:.2f})", r.As, in.b, in.d), {r.rho, sci_value}, "");
  add(rho_prime, "ρ' = As' / (b * d)", qformat("ρ' = {:.2f} / ({:.2f} * {:.2f})", r.As_prime, in.b, in.d),
      {r.rho_prime, sci_value}, "");
  add(eps_y, "εy = fy / Es", qformat("εy = {:.2f} / {:.2f}", in.fy, in.Es), {r.eps_y, sci_value}, "");
  add(a1, "a1 = (-B + √(B² - 4AC)) / (2A)", qformat("a1 = {:.2f}", r.a1), r.a1, "mm");
  add(a2, "a2 = (-B - √(B² - 4AC)) / (2A)", qformat("a2 = {:.2f}", r.a2), r.a2, "mm");
  // The a and fs rows show the formula of the branch that calculate_mn took, so the texts must
  // change together with that branch.
  if (r.yielded)
    add(a, "a = (As - As') * fy / (0.85 * fc * b)",
        qformat("a = ({:.2f} - {:.2f}) * {:.2f} / (0.85 * {:.2f} * {:.2f})", r.As, r.As_prime, in.fy, in.fc, in.b), r.a,
        "mm");
  else
    add(a, "a = max valid from a1, a2", qformat("a = {:.2f}", r.a), r.a, "mm");
  add(C, "C = a / β", qformat("C = {:.2f} / {:.2f}", r.a, r.beta), r.C, "mm");
  if (r.yielded)
    add(fs, "fs = fy", qformat("fs = {:.2f}", in.fy), r.fs, "MPa");
  else
    add(fs, "fs = Es * ((C - d') / C) * 0.003",
        qformat("fs = {:.2f} * (({:.2f} - {:.2f}) / {:.2f}) * 0.003", in.Es, r.C, in.d_prime, r.C), r.fs, "MPa");
  add(yield_status, "اگر fs == fy: تسلیم شده else: تسلیم نشده", status, status, "");
  add(Mn, "Mn = (0.85 * fc * b * a) * (d - a/2) + fs * As' * (d - d')",
      qformat("Mn = (0.85 * {:.2f} * {:.2f} * {:.2f}) * ({:.2f} - {:.2f}) + {:.2f} * {:.2f} * ({:.2f} - {:.2f})", in.fc,
              in.b, r.a, in.d, r.a / 2.0, r.fs, r.As_prime, in.d, in.d_prime),
      r.Mn, "kN.m");
  return steps;
}

}  // namespace corvalen::MomentTopBotBars
