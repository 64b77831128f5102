/*
 * Analyses a rectangular section with given bars: moment strength, strains, steel ratios and the
 * reduced strength Φ·Mn. compute_quantities does the arithmetic in dependency order, since the
 * neutral axis needs the final steel area and Φ needs the strain. calculate checks the inputs,
 * calls it, and turns the Quantities into warnings and rows. Steel above the balanced ratio ends
 * the work early, with warnings and no rows.
 */
#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/row_builder.h"

namespace corvalen::MomentSimple {

namespace f = corvalen::formulas;

namespace {

// The row texts hold Greek and Persian letters, so they must be read as UTF-8.
QString u(const char* s) { return QString::fromUtf8(s); }

// The shared formulas check nothing; their divisors are checked here first.
void require_divisor(double divisor) {
  // Zero, infinity and NaN all end with the same division error; negative divisors pass.
  if (divisor == 0.0 || !std::isfinite(divisor)) throw MathError(kDivisionByZero);
}

}  // namespace

Outcome<Quantities> compute_quantities(const Inputs& in) {
  return guarded([&]() -> Quantities {
    Quantities q;
    q.As_typed = checked_finite(f::bar_area(in.n_bar, in.d_bar));
    // beam_as_min divides by fy, so this must come before the call.
    require_divisor(in.fy);
    const f::AsMin as_min = f::beam_as_min(in.b, in.d, in.fc, in.fy);
    q.As_min = checked_finite(as_min.as_min);
    q.rho_min = checked_finite(as_min.rho_min);
    // As_typed keeps the bars as entered, while As is the area used from here on. Two 16 mm bars
    // give 402.1 mm²; for b = 300, d = 450, fc = 25 and fy = 400 the minimum is 472.5 mm², so with
    // the check applied As becomes 472.5.
    q.As = q.As_typed;
    if (in.as_min_check == AsMinCheck::apply && q.As < q.As_min) {
      q.As = q.As_min;
      q.as_min_used = true;
    }
    q.Ec = checked_finite(f::compute_Ec(in.fc));
    q.beta1 = f::compute_beta(in.fc);

    // The same product divides As·fy in the formula for C, so it is tested before compute_Mn_rect
    // runs.
    require_divisor(0.85 * in.fc * in.b * q.beta1);
    const f::MnRect mn = f::compute_Mn_rect(q.As, in.fy, in.fc, in.b, in.d, q.beta1, in.Es);
    q.C = checked_finite(mn.C);
    // C divides both in the strain and in the curvature. A zero C, from no steel for instance,
    // must stop here before eps_s or 0.003 / C is used.
    require_divisor(q.C);
    q.a = checked_finite(mn.a);
    q.Mn_kNm = checked_finite(mn.Mn) / 1e6;
    q.eps_s = checked_finite(mn.eps_s);
    q.fs = checked_finite(mn.fs);

    q.eps_y = checked_div(in.fy, in.Es);
    q.eps_ty = q.eps_y + 0.003;
    // The balanced ratio uses εy and ρ_max the larger εty, so ρ_max is lower: 0.0271 against
    // 0.0169 for fc = 25, fy = 400 and Es = 200000.
    q.rho_b = checked_finite(f::compute_rho_b(in.fc, in.fy, q.beta1, q.eps_y));
    q.rho = checked_div(q.As, checked_finite(in.b * in.d));
    q.rho_max = checked_finite(f::compute_rho_max(in.fc, in.fy, q.beta1, q.eps_y));
    q.curvature = checked_div(0.003, q.C);
    // At exact equality the section is not under-reinforced, yet the test below does not stop it,
    // so it still gets its rows.
    q.under_reinforced = q.rho < q.rho_b;
    // The stop is at ρb, not at ρ_max: with the ratios above, ρ = 0.02 goes on, and ρ_max is only
    // shown for comparison. The return comes before Φ and Φ·Mn are set, so they must not be read
    // when rho_exceeded is true.
    if (q.rho > q.rho_b) {
      q.rho_exceeded = true;
      return q;
    }
    // Four 20 mm bars in the section above give C = 92.8 and εs = 0.0116, beyond εty = 0.005, so Φ
    // = 0.9 and Mn = 206.4 becomes 185.7 kN·m.
    const f::StrainPhi phi = f::phi_by_strain(q.eps_s, q.eps_y, in.member_type == MemberType::spiral);
    q.phi = phi.phi;
    q.control = phi.control;
    q.control_clause = f::strain_control_clause(phi.control);
    q.phi_Mn_kNm = checked_finite(q.phi * q.Mn_kNm);
    return q;
  });
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.b, in.d, in.d_bar, in.n_bar, in.fc, in.fy, in.Es})) return non_finite_input();
  const Outcome<Quantities> outcome = compute_quantities(in);
  if (!outcome.ok()) return outcome.failure();
  const Quantities& q = outcome.value();
  const TextsTable& t = texts();

  ResultSteps steps;
  // Added before the ratio test, so a stopped run can still say that the minimum steel replaced
  // the typed bars.
  if (q.as_min_used) steps.warnings << t.text(language, QStringLiteral("warning_as_min"));
  if (q.rho_exceeded) {
    steps.warnings << t.text(language, QStringLiteral("warning_rho_exceed"));
    steps.stopped = true;
    return steps;
  }

  const ValueFormat e = ValueFormat::scientific;
  const QString mm2 = u("mm²"), mm = u("mm"), mpa = u("MPa"), knm = u("kN.m");
  // compute_quantities took only the numbers of the minimum-steel rule. The same inputs give the
  // same clause again, and fy has already passed its divisor check.
  const QString as_min_clause = f::beam_as_min(in.b, in.d, in.fc, in.fy).clause;
  const QString control = q.control_clause;
  const QString steel =
      t.text(language, q.under_reinforced ? QStringLiteral("state_under") : QStringLiteral("state_over"));
  const QString control_text = f::strain_control_text(q.control, language);
  RowBuilder add(steps, t.list(language, QStringLiteral("param_names")));
  // Shows the typed bars, to agree with the printed formula. The rows for C, Mn and ρ print q.As,
  // which is larger when the minimum was applied.
  add(As, u("As = n_bar * π * (d_bar² / 4)"), qformat("As = {:.2f} * π * ({:.2f}² / 4)", in.n_bar, in.d_bar),
      q.As_typed, mm2);
  add(As_min, u("As_min = max(0.25 * b * d * √(fc) / fy, 1.4 * b * d / fy)"),
      qformat("As_min = max(0.25 * {:.2f} * {:.2f} * √({:.2f}) / {:.2f}, 1.4 * {:.2f} * {:.2f} / {:.2f})", in.b, in.d,
              in.fc, in.fy, in.b, in.d, in.fy),
      q.As_min, mm2, {as_min_clause});
  add(Ec, u("Ec = 4700 * √(fc)"), qformat("Ec = 4700 * √({:.2f})", in.fc), q.Ec, mpa);
  add(beta, u("β = 0.85 if fc≤28, 0.65 if fc≥56, else 0.85 - 0.05*(fc-28)/7"), qformat("β = {:.2f}", q.beta1), q.beta1);
  add(C, u("C = As * fy / (0.85 * fc * b * β)"),
      qformat("C = {:.2f} * {:.2f} / (0.85 * {:.2f} * {:.2f} * {:.2f})", q.As, in.fy, in.fc, in.b, q.beta1), q.C, mm);
  add(a, u("a = β * C"), qformat("a = {:.2f} * {:.2f}", q.beta1, q.C), q.a, mm);
  add(Mn, u("Mn = As * fy * (d - a/2) / 1e6"),
      qformat("Mn = {:.2f} * {:.2f} * ({:.2f} - {:.2f}) / 1e6", q.As, in.fy, in.d, q.a / 2), q.Mn_kNm, knm);
  add(eps_y, u("εy = fy / Es"), qformat("εy = {:.2f} / {:.2f}", in.fy, in.Es), {q.eps_y, e});
  add(eps_ty, u("εty = εy + 0.003"), qformat("εty = {} + 0.003", sci(q.eps_y)), {q.eps_ty, e});
  add(eps_s, u("εs = (d - C) * 0.003 / C"), qformat("εs = ({:.2f} - {:.2f}) * 0.003 / {:.2f}", in.d, q.C, q.C),
      {q.eps_s, e});
  add(fs, u("fs = εs * Es"), qformat("fs = {:.2f} * {:.2f}", q.eps_s, in.Es), q.fs, mpa);
  add(rho_b, u("ρb = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εy))"),
      qformat("ρb = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.2f}))", q.beta1, in.fc, in.fy, q.eps_y),
      {q.rho_b, e});
  add(rho, u("ρ = As / (b * d)"), qformat("ρ = {:.2f} / ({:.2f} * {:.2f})", q.As, in.b, in.d), {q.rho, e});
  add(rho_min, u("ρ_min = max(0.25 * √(fc) / fy, 1.4 / fy)"),
      qformat("ρ_min = max(0.25 * √({:.2f}) / {:.2f}, 1.4 / {:.2f})", in.fc, in.fy, in.fy), {q.rho_min, e}, QString(),
      {as_min_clause});
  add(rho_max, u("ρ_max = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εty))"),
      qformat("ρ_max = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.2f}))", q.beta1, in.fc, in.fy,
              q.eps_ty),
      {q.rho_max, e});
  add(curvature, u("phi = 0.003 / C"), qformat("phi = 0.003 / {:.2f}", q.C), {q.curvature, e}, u("rad/mm"));
  // The state is a word, not a number, so the same text fills the calculation and value columns.
  add(steel_status, u("کم فولاد if ρ < ρb else پر فولاد"), steel, steel);
  // The clause that goes with the strain class is attached here and again to the Φ row, because
  // both rest on the same classification.
  add(control_status, u("کشش کنترل if εs > εty, فشار کنترل if εs < εy, else انتقالی"), control_text, control_text,
      QString(), {control});
  add(phi, u("Φ = 0.9 if کشش کنترل, 0.65 if فشار کنترل, else depending on member type"), qformat("Φ = {:.2f}", q.phi),
      q.phi, QString(), {control});
  add(phi_Mn, u("Φ * Mn"), qformat("Φ * Mn = {:.2f}", q.phi_Mn_kNm), q.phi_Mn_kNm, knm);
  return steps;
}

}  // namespace corvalen::MomentSimple
