/*
 * Finds the design moment of a prestressed section and sets it out as table rows. compute()
 * derives areas and steel ratios first, then takes one of two strength routes, which fill the
 * strand stress, block depth, neutral axis and Mn of a shared Values. The reduction factor comes
 * after that, since it depends on c/de. rows_of() only formats finished values, and calculate()
 * reaches it only when every value has passed the finite check.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment.h"

#include <algorithm>
#include <cmath>

#include "Pre-StressConcrete/small_value_text.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"
#include "formulas/beam_flexure.h"

namespace corvalen::CheckMoment {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Lower bound of control1 in the strand stress formulas; rows_of() compares the raw value with it
// to decide on the warning.
constexpr double kControl1Floor = 0.17;
constexpr double kTensionLimit = 0.375;      // c/de up to which the section is tension controlled
constexpr double kCompressionLimit = 0.6;    // c/de from which it is compression controlled
// 0.225 is the width of the transition, 0.6 - 0.375, and 0.25 the drop from 0.9 to 0.65. A change
// to either limit must be carried into this slope, or φ will jump at the ends.
constexpr double kPhiSlope = -0.25 / 0.225;  // φ from 0.9 down to 0.65 across the transition

// A quotient that is 0 unless its divisor is positive.
double ratio_or_zero(double numerator, double denominator) {
  return denominator > 0.0 ? numerator / denominator : 0.0;
}

// The weighted depth of the strand and bar forces; dp when they sum to 0.
double equivalent_depth(const Inputs& in, double Asp, double fps, double As) {
  // With 1.8e6 N of strand force at 700 mm and 0.4e6 N of bar force at 750 mm the depth is (1260 +
  // 300) / 2.2, about 709 mm.
  const double force = Asp * fps + As * in.fy;
  return force == 0.0 ? in.dp : (Asp * fps * in.dp + As * in.fy * in.ds) / force;
}

double unbonded_fps(const Inputs& in, Values& v) {
  // This division fails for an H of 0 and so ends the whole calculation.
  v.Ln_H = checked_div(in.Ln, in.H);
  const double ratio = in.H > 0.0 ? in.Ln / in.H : 0.0;
  v.span_ratio = ratio <= 35.0 ? SpanRatio::short_span : SpanRatio::long_span;
  const bool short_span = v.span_ratio == SpanRatio::short_span;
  const double rho_term = v.rho_p > 0.0 ? in.fc / ((short_span ? 100.0 : 300.0) * v.rho_p) : 0.0;
  // The smallest of three bounds wins. With fpe 1000, fc 40, rho_p 0.002 and Ln/H 20 the first is
  // 1000 + 70 + 200 = 1270, the second 1420, so fps is 1270 MPa unless fpy is lower. At Ln/H 40
  // the first two become about 1137 and 1210.
  return std::min({in.fpe + 70.0 + rho_term, in.fpe + (short_span ? 420.0 : 210.0), in.fpy});
}

// ACI 318 (and AASHTO LRFD with unbonded tendons, which takes the same formulas).
void aci_strength(const Inputs& in, double bw, double Hf, Values& v) {
  v.fps = in.tendon == Tendon::unbonded
              ? unbonded_fps(in, v)
              : std::min(in.fpu * (1.0 - (v.gamma_p / v.beta1) * v.control1_used), in.fpu);
  const double steel = v.Asp * v.fps + v.As * in.fy;
  // The block is first sized as if the full width b were in compression. 2.2e6 N with fc 40 and b
  // 500 gives about 129 mm: inside a 150 mm flange the section stays rectangular, with a 100 mm
  // flange the T branch runs.
  v.a_rect = ratio_or_zero(steel, 0.85 * in.fc * in.b);
  v.de = equivalent_depth(in, v.Asp, v.fps, v.As);
  v.true_T = in.section == SectionShape::tee && v.a_rect > Hf;
  if (v.true_T) {
    // Compression carried by the flange parts outside the web. It acts at mid-flange, hence the
    // lever arm de - Hf/2 below.
    const double Tnf = 0.85 * in.fc * (in.b - bw) * Hf;
    v.a_T = ratio_or_zero(steel - v.As_prime * in.fy - Tnf, 0.85 * in.fc * bw);
    v.a = v.a_T;
    const double Tnw = steel - Tnf;
    v.Mn_kNm = (Tnf * (v.de - Hf / 2.0) + Tnw * (v.de - v.a_T / 2.0)) / 1e6;
  } else {
    v.a = v.a_rect;
    v.Mn_kNm = (v.Asp * v.fps * (in.dp - v.a / 2.0) + v.As * in.fy * (in.ds - v.a / 2.0)) / 1e6;
  }
  // a holds the depth of whichever branch ran, so c follows it.
  v.c = v.a / v.beta1;
}

void aashto_bonded_strength(const Inputs& in, double bw, double Hf, Values& v) {
  v.fps = in.fpu * (1.0 - (v.K / v.beta1) * v.control1_used);
  // Because fps depends on c here, the strand's share of that dependence moves into the divisor. c
  // then comes out directly, without iteration, from the full fpu in pull. A dp of 0 fails at this
  // line.
  const double strand_term = checked_div(v.K * v.Asp * in.fpu, in.dp);
  const double pull = v.Asp * in.fpu + v.As * in.fy;
  const double c_rect = ratio_or_zero(pull, 0.85 * in.fc * in.b * v.beta1 + strand_term);
  v.a_rect = v.beta1 * c_rect;
  v.true_T = in.section == SectionShape::tee && v.a_rect > Hf;
  double flange = 0.0;
  if (v.true_T) {
    flange = 0.85 * in.fc * (in.b - bw) * Hf;
    const double c_T = ratio_or_zero(pull - v.As_prime * in.fy - flange, 0.85 * in.fc * v.beta1 * bw + strand_term);
    v.c = c_T;
    v.a = v.a_T = v.beta1 * c_T;
    // Once the block reaches the web, the strand stress is taken again from the new c; de and Mn
    // below use this value, so they must come after it.
    v.fps = in.fpu * (1.0 - v.K * c_T / in.dp);
  } else {
    v.c = c_rect;
    v.a = v.a_rect;
  }
  v.de = equivalent_depth(in, v.Asp, v.fps, v.As);
  // Moments are taken about the middle of the block, at a/2. The flange force acts at Hf/2, which
  // leaves it an arm of (a - Hf)/2; N·mm divided by 1e6 gives kN·m.
  v.Mn_kNm = (v.Asp * v.fps * (in.dp - v.a / 2.0) + v.As * in.fy * (in.ds - v.a / 2.0) +
              (v.true_T ? flange * (v.a - Hf) / 2.0 : 0.0)) /
             1e6;
}

Values compute(const Inputs& in) {
  const bool tee = in.section == SectionShape::tee;
  // A rectangle takes its web as wide as b and has no flange, whatever was typed for bw and Hf.
  const double bw = tee ? in.bw : in.b;
  const double Hf = tee ? in.Hf : 0.0;
  Values v;
  v.Asp = in.n_Strand * in.Asp_i;
  v.As = formulas::bar_area(in.nb, in.db);
  v.As_prime = in.db_prime > 0.0 ? formulas::bar_area(in.nb_prime, in.db_prime) : 0.0;
  v.beta1 = formulas::compute_beta(in.fc);
  const double r = checked_div(in.fpy, in.fpu);
  // For fpy 1670 and fpu 1860 the ratio is about 0.898, so gamma_p is 0.40 and K about 0.284. An
  // fpu of 0 has already failed in the division above.
  v.gamma_p = r >= 0.90 ? 0.28 : r >= 0.85 ? 0.40 : 0.55;
  v.K = 2.0 * (1.04 - r);

  v.rho_p = ratio_or_zero(v.Asp, in.b * in.dp);
  // ACI 318 takes the compression steel's ratio over the depth of the tension steel.
  v.rho_prime = ratio_or_zero(v.As_prime, in.b * in.ds);
  v.omega_s = ratio_or_zero(v.As * in.fy, in.b * in.ds * in.fc);
  v.omega_prime = ratio_or_zero(v.rho_prime * in.fy, in.fc);
  v.control1 = ratio_or_zero(v.rho_p * in.fpu, in.fc) +
               (in.dp > 0.0 ? (in.ds / in.dp) * (v.omega_s - v.omega_prime) : 0.0);
  // The raw control1 is kept beside the bounded one for the warning. For example 0.002 * 1860 / 40
  // = 0.093 without bars is raised to 0.17.
  v.control1_used = std::max(v.control1, kControl1Floor);

  // Only bonded tendons under AASHTO LRFD take their own route; the other three combinations share
  // the ACI one.
  if (in.standard == Standard::aashto_lrfd && in.tendon == Tendon::bonded)
    aashto_bonded_strength(in, bw, Hf, v);
  else
    aci_strength(in, bw, Hf, v);

  v.c_de = v.de > 0.0 ? v.c / v.de : 0.0;
  const Reduction reduction = strength_reduction(v.c_de);
  v.phi = reduction.phi;
  v.control = reduction.control;
  v.phi_Mn_kNm = v.phi * v.Mn_kNm;

  // Values a route did not set, such as a_T for a rectangular block, are still 0 and pass.
  for (double value : {v.Asp, v.As, v.As_prime, v.Ln_H, v.gamma_p, v.K, v.rho_p, v.rho_prime, v.omega_s,
                       v.omega_prime, v.control1, v.control1_used, v.fps, v.beta1, v.a_rect, v.a_T, v.a, v.de,
                       v.c, v.c_de, v.phi, v.Mn_kNm, v.phi_Mn_kNm})
    checked_finite(value);
  return v;
}

QString control_key(Control control) {
  switch (control) {
    case Control::tension: return QStringLiteral("status_tension");
    case Control::transition: return QStringLiteral("status_transition");
    case Control::compression: return QStringLiteral("status_compression");
  }
  return {};
}

ResultSteps rows_of(const Inputs& in, const Values& v, Language language) {
  const TextsTable& t = texts();
  auto text = [&](const char* key) { return t.text(language, QString::fromUtf8(key)); };
  const bool bonded = in.tendon == Tendon::bonded;
  const bool aashto = in.standard == Standard::aashto_lrfd;
  const bool aashto_bonded = aashto && bonded;
  const QString dash = QStringLiteral("-");

  QString fps_note;
  if (aashto_bonded) {
    fps_note = text("note_aashto");
  } else {
    if (aashto) fps_note = text("note_aashto_unbonded");
    // Added to the AASHTO remark rather than replacing it, so AASHTO with unbonded tendons shows
    // both.
    if (!bonded)
      fps_note += QStringLiteral(" ") +
                  text(v.span_ratio == SpanRatio::short_span ? "note_unbonded_short" : "note_unbonded_long");
  }
  const QString fps_formula = !bonded ? QStringLiteral("Min(...)")
                                      : aashto ? QStringLiteral("AASHTO Formula") : QStringLiteral("ACI Formula");

  ResultSteps steps;
  // Each row carries its Row value, which picks its name from param_names; the calls follow the
  // enum so that the table keeps that order.
  auto add = [&](Row row, QString formula, QString calculation, QString value, const char* unit, QString note = {}) {
    steps.rows.push_back(make_row(row, std::move(formula), std::move(calculation), std::move(value), u(unit), {note}));
  };
  add(Asp_row, "n_Strand * Asp_i", shortest(in.n_Strand) + "*" + shortest(in.Asp_i), format_val(v.Asp), "mm²");
  add(As_row, "nb * ...", shortest(in.nb) + "*...", format_val(v.As), "mm²");
  add(As_prime_row, "n'b * ...", shortest(in.nb_prime) + "*...", format_val(v.As_prime), "mm²");
  // A dash marks a quantity the chosen tendon type does not use, so its stored 0 is not read as a
  // result.
  add(Ln_H_row, "Ln / H", dash, bonded ? dash : format_val(v.Ln_H), "-");
  if (aashto_bonded)
    add(gamma_K_row, "2*(1.04-fpy/fpu)", dash, format_val(v.K), "-", "K Factor (AASHTO)");
  else
    add(gamma_K_row, "Based on fpy/fpu", dash, bonded ? format_val(v.gamma_p) : dash, "-", "Gamma (ACI)");
  add(rho_p_row, "Asp/(b*dp)", dash, format_val(v.rho_p), "-");
  add(rho_prime_row, "A's/(b*ds)", dash, format_val(v.rho_prime), "-");
  add(omega_s_row, "(As*fy)/(b*ds*fc)", dash, format_val(v.omega_s), "-");
  add(omega_prime_row, u("(ρ'p*fy)/fc"), dash, format_val(v.omega_prime), "-");
  add(control1_row, "Max[Formula, 0.17]", dash, bonded ? format_val(v.control1_used) : dash, "-",
      bonded && v.control1 < kControl1Floor ? text("warning_control1") : QString());
  add(fps_row, fps_formula, dash, format_val(v.fps), "MPa", fps_note);
  add(beta1_row, "Based on fc", dash, format_val(v.beta1), "-");
  add(a_rect_row, "Rect Formula", dash, format_val(v.a_rect), "mm", "Calc as Rect first");
  add(a_T_row, "T-Beam Formula", dash, v.true_T ? format_val(v.a_T) : dash, "mm", "Only if a > Hf");
  add(de_row, "Weighted Depth", dash, format_val(v.de), "mm");
  add(c_row, u("a / β1"), dash, format_val(v.c), "mm");
  add(c_de_row, "c / de", dash, format_val(v.c_de), "-");
  add(status_row, "Limit Check", dash, t.text(language, control_key(v.control)), "-",
      text(v.true_T ? "status_t_behavior" : "status_rect_behavior"));
  add(phi_row, "Interpolation", dash, format_val(v.phi), "-");
  add(Mn_row, v.true_T ? QStringLiteral("T-Shape Eq") : QStringLiteral("Rect Eq"), dash, format_val(v.Mn_kNm), "kN.m",
      v.true_T ? text("note_t_section") : QString());
  add(phi_Mn_row, u("Φ * Mn"), dash, format_val(v.phi_Mn_kNm), "kN.m");
  return steps;
}

}  // namespace

Reduction strength_reduction(double c_de) {
  if (c_de <= kTensionLimit) return {0.9, Control::tension};
  if (c_de >= kCompressionLimit) return {0.65, Control::compression};
  // For c/de 0.45 this gives 0.9 - 0.075 * 1.111, about 0.817.
  return {0.9 + (c_de - kTensionLimit) * kPhiSlope, Control::transition};
}

QString format_val(double value) { return prestressed::small_value_text(value, 3); }

Outcome<Calculated<Values>> calculate(const Inputs& in, Language language) {
  // A failed division or a value that is not finite comes back here as a failure, before any row
  // is made.
  const Outcome<Values> values = guarded([&] { return compute(in); });
  if (!values) return values.failure();
  return Calculated<Values>{rows_of(in, values.value(), language), values.value()};
}

}  // namespace corvalen::CheckMoment
