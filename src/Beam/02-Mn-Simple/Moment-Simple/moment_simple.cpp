#include "Beam/02-Mn-Simple/Moment-Simple/moment_simple.h"

#include "formulas/beam_flexure.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::MomentSimple {

namespace f = corvalen::formulas;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The shared formulas check nothing; their divisors are checked here first.
void require_divisor(double divisor) {
  if (divisor == 0.0 || !std::isfinite(divisor)) throw MathError(kDivisionByZero);
}

}  // namespace

bool is_first_item(const QString& item, const QString& list_key) {
  const TextsTable& texts = moment_simple_texts();
  for (Language language : {Language::fa, Language::en})
    if (item == texts.list(language, list_key).value(0)) return true;
  return false;
}

bool is_spiral(const QString& member_type) { return is_first_item(member_type, QStringLiteral("member_type_combo")); }

Outcome<MnQuantities> compute_mn_quantities(const MnInput& in, Language language) {
  return guarded([&]() -> MnQuantities {
    const TextsTable& texts = moment_simple_texts();
    MnQuantities q;
    q.As_typed = checked_finite(f::bar_area(in.n_bar, in.d_bar));
    require_divisor(in.fy);
    const f::AsMin as_min = f::beam_as_min(in.b, in.d, in.fc, in.fy);
    q.As_min = checked_finite(as_min.as_min);
    q.rho_min = checked_finite(as_min.rho_min);
    q.as_min_clause = as_min.clause;
    q.As = q.As_typed;
    if (in.apply_as_min && q.As < q.As_min) {
      q.As = q.As_min;
      q.warning_as_min = texts.text(language, QStringLiteral("warning_as_min"));
    }
    q.Ec = checked_finite(f::compute_Ec(in.fc));
    q.beta1 = f::compute_beta(in.fc);

    require_divisor(0.85 * in.fc * in.b * q.beta1);
    const f::MnRect mn = f::compute_Mn_rect(q.As, in.fy, in.fc, in.b, in.d, q.beta1, in.Es);
    q.C = checked_finite(mn.C);
    require_divisor(q.C);
    q.a = checked_finite(mn.a);
    q.Mn_kNm = checked_finite(mn.Mn) / 1e6;
    q.eps_s = checked_finite(mn.eps_s);
    q.fs = checked_finite(mn.fs);

    q.eps_y = checked_div(in.fy, in.Es);
    q.eps_ty = q.eps_y + 0.003;
    q.rho_b = checked_finite(f::compute_rho_b(in.fc, in.fy, q.beta1, q.eps_y));
    q.rho = checked_div(q.As, checked_finite(in.b * in.d));
    q.rho_max = checked_finite(f::compute_rho_max(in.fc, in.fy, q.beta1, q.eps_y));
    q.curvature = checked_div(0.003, q.C);
    q.steel_status = texts.text(language, q.rho < q.rho_b ? QStringLiteral("state_under")
                                                          : QStringLiteral("state_over"));
    if (q.rho > q.rho_b) {
      q.warning_rho_exceed = texts.text(language, QStringLiteral("warning_rho_exceed"));
      return q;
    }
    const f::PhiByStrain phi = f::compute_phi_by_strain(q.eps_s, q.eps_y, is_spiral(in.member_type), language);
    q.phi = phi.phi;
    q.control_status = phi.status;
    q.control_clause = phi.clause;
    q.phi_Mn_kNm = checked_finite(q.phi * q.Mn_kNm);
    return q;
  });
}

Outcome<ResultSteps> calculate_mn(const MnInput& in, Language language) {
  const Outcome<MnQuantities> outcome = compute_mn_quantities(in, language);
  if (!outcome.ok()) return outcome.failure();
  const MnQuantities& q = outcome.value();

  ResultSteps steps;
  if (!q.warning_as_min.isEmpty()) steps.warnings << q.warning_as_min;
  if (!q.warning_rho_exceed.isEmpty()) {
    steps.warnings << q.warning_rho_exceed;
    steps.stopped = true;
    return steps;
  }

  const ValueFormat e = ValueFormat::scientific;
  const QString mm2 = u("mm²"), mm = u("mm"), mpa = u("MPa"), knm = u("kN.m");
  const QString& control = q.control_clause;
  auto& rows = steps.rows;
  rows.push_back(make_row(0, u("As = n_bar * π * (d_bar² / 4)"),
                          qformat("As = {:.2f} * π * ({:.2f}² / 4)", in.n_bar, in.d_bar), q.As_typed, mm2));
  rows.push_back(make_row(1, u("As_min = max(0.25 * b * d * √(fc) / fy, 1.4 * b * d / fy)"),
                          qformat("As_min = max(0.25 * {:.2f} * {:.2f} * √({:.2f}) / {:.2f}, 1.4 * {:.2f} * {:.2f} / {:.2f})",
                                  in.b, in.d, in.fc, in.fy, in.b, in.d, in.fy),
                          q.As_min, mm2, {q.as_min_clause}));
  rows.push_back(make_row(2, u("Ec = 4700 * √(fc)"), qformat("Ec = 4700 * √({:.2f})", in.fc), q.Ec, mpa));
  rows.push_back(make_row(3, u("β = 0.85 if fc≤28, 0.65 if fc≥56, else 0.85 - 0.05*(fc-28)/7"),
                          qformat("β = {:.2f}", q.beta1), q.beta1));
  rows.push_back(make_row(4, u("C = As * fy / (0.85 * fc * b * β)"),
                          qformat("C = {:.2f} * {:.2f} / (0.85 * {:.2f} * {:.2f} * {:.2f})", q.As, in.fy, in.fc,
                                  in.b, q.beta1),
                          q.C, mm));
  rows.push_back(make_row(5, u("a = β * C"), qformat("a = {:.2f} * {:.2f}", q.beta1, q.C), q.a, mm));
  rows.push_back(make_row(6, u("Mn = As * fy * (d - a/2) / 1e6"),
                          qformat("Mn = {:.2f} * {:.2f} * ({:.2f} - {:.2f}) / 1e6", q.As, in.fy, in.d, q.a / 2),
                          q.Mn_kNm, knm));
  rows.push_back(make_row(7, u("εy = fy / Es"), qformat("εy = {:.2f} / {:.2f}", in.fy, in.Es), {q.eps_y, e}));
  rows.push_back(make_row(8, u("εty = εy + 0.003"), qformat("εty = {} + 0.003", sci(q.eps_y)), {q.eps_ty, e}));
  rows.push_back(make_row(9, u("εs = (d - C) * 0.003 / C"),
                          qformat("εs = ({:.2f} - {:.2f}) * 0.003 / {:.2f}", in.d, q.C, q.C), {q.eps_s, e}));
  rows.push_back(make_row(10, u("fs = εs * Es"), qformat("fs = {:.2f} * {:.2f}", q.eps_s, in.Es), q.fs, mpa));
  rows.push_back(make_row(11, u("ρb = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εy))"),
                          qformat("ρb = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.2f}))", q.beta1,
                                  in.fc, in.fy, q.eps_y),
                          {q.rho_b, e}));
  rows.push_back(make_row(12, u("ρ = As / (b * d)"), qformat("ρ = {:.2f} / ({:.2f} * {:.2f})", q.As, in.b, in.d),
                          {q.rho, e}));
  rows.push_back(make_row(13, u("ρ_min = max(0.25 * √(fc) / fy, 1.4 / fy)"),
                          qformat("ρ_min = max(0.25 * √({:.2f}) / {:.2f}, 1.4 / {:.2f})", in.fc, in.fy, in.fy),
                          {q.rho_min, e}, QString(), {q.as_min_clause}));
  rows.push_back(make_row(14, u("ρ_max = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εty))"),
                          qformat("ρ_max = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.2f}))", q.beta1,
                                  in.fc, in.fy, q.eps_ty),
                          {q.rho_max, e}));
  rows.push_back(make_row(15, u("phi = 0.003 / C"), qformat("phi = 0.003 / {:.2f}", q.C), {q.curvature, e},
                          u("rad/mm")));
  rows.push_back(make_row(16, u("کم فولاد if ρ < ρb else پر فولاد"), q.steel_status, q.steel_status));
  rows.push_back(make_row(17, u("کشش کنترل if εs > εty, فشار کنترل if εs < εy, else انتقالی"), q.control_status,
                          q.control_status, QString(), {control}));
  rows.push_back(make_row(18, u("Φ = 0.9 if کشش کنترل, 0.65 if فشار کنترل, else depending on member type"),
                          qformat("Φ = {:.2f}", q.phi), q.phi, QString(), {control}));
  rows.push_back(make_row(19, u("Φ * Mn"), qformat("Φ * Mn = {:.2f}", q.phi_Mn_kNm), q.phi_Mn_kNm, knm));
  return steps;
}

}  // namespace corvalen::MomentSimple
