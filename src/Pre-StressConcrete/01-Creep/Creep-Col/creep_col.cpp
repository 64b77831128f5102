/*
 * Finds the short-term and long-term strain of a loaded concrete member and takes their difference
 * as the creep strain. calculate refuses unusable inputs, runs compute under a guard and only then
 * lets rows_of turn the numbers into table rows. compute keeps its intermediate terms in Values so
 * that the rows show the same figures the result was built from. The long-term strain reuses the
 * short-term stress shape with a modulus reduced by the creep coefficient phi.
 */
#include "Pre-StressConcrete/01-Creep/Creep-Col/creep_col.h"

#include <cmath>

#include "Pre-StressConcrete/size_time_factor.h"
#include "Pre-StressConcrete/small_value_text.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::CreepCol {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

Values compute(const Inputs& in) {
  Values v;
  v.Ect = 5500.0 * checked_sqrt(in.f_prime_c);
  v.epsilon_c_prime = checked_div(2.0 * in.f_prime_c, v.Ect);
  // Solves the parabolic stress-strain curve for strain as a share of the peak strain: fc = 16 and
  // f'c = 25 give 1 - sqrt(0.36) = 0.4. The stress must not exceed f'c, or the root has no real
  // value.
  const double x = 1.0 - checked_sqrt(1.0 - checked_div(in.fc_stress, in.f_prime_c));
  v.epsilon_cf_short = v.epsilon_c_prime * x;
  v.V = checked_finite(in.b * in.h * in.L);
  v.A = checked_finite(2.0 * in.b * in.L + 2.0 * in.h * in.L);
  // The length cancels out because A counts the four sides and not the ends: a 400 × 400 mm
  // section gives 160000 / 1600 = 100 mm.
  v.V_A = checked_div(in.b * in.h, 2.0 * (in.b + in.h));
  v.t_duration = in.t_load_duration;
  v.Kc = get_kc(v.V_A, v.t_duration);
  v.Kf = checked_div(1.0, 0.67 + in.f_prime_c / 62.0);
  // Falls as humidity rises: 60 gives 1.58 - 0.5 = 1.08, so humidity is entered as a percentage,
  // not a fraction.
  v.term_H = 1.58 - in.H_humidity / 120.0;
  v.term_t_age = std::pow(in.t_load_age, -0.118);
  const double duration = std::pow(in.t_load_duration, 0.6);
  // Grows with the load's duration and approaches 1, which keeps the time effect bounded.
  v.term_t_duration = checked_div(duration, 10.0 + duration);
  v.phi = checked_finite(3.5 * v.Kc * v.Kf * v.term_H * v.term_t_age * v.term_t_duration);
  // Dividing the modulus by 1 + phi multiplies the strain by the same factor, so the creep strain
  // equals phi times the short-term strain. With phi = 2, a strain of 0.000727 becomes 0.002182,
  // of which 0.001455 is creep.
  v.Ec_eff = checked_div(v.Ect, 1.0 + v.phi);
  v.epsilon_c_prime_eff = checked_div(2.0 * in.f_prime_c, v.Ec_eff);
  v.epsilon_cf_long = checked_finite(v.epsilon_c_prime_eff * x);
  v.creep_strain = checked_finite(v.epsilon_cf_long - v.epsilon_cf_short);
  // These four were stored without a check of their own, so they are tested here before the values
  // are returned.
  for (double value : {v.Ect, v.epsilon_cf_short, v.term_H, v.term_t_age}) checked_finite(value);
  return v;
}

ResultSteps rows_of(const Inputs& in, const Values& v) {
  const QString fpc = shortest(in.f_prime_c), fc = shortest(in.fc_stress);
  const QString b = shortest(in.b), h = shortest(in.h), L = shortest(in.L);
  ResultSteps steps;
  // Rows appear in the order of the calls below. The unit defaults to empty for strains and
  // factors, and u() reads the literals as UTF-8 so that symbols such as ε and ³ survive.
  auto add = [&](Row row, const char* formula, QString calculation, double value, const char* unit = "") {
    steps.rows.push_back(make_row(row, u(formula), std::move(calculation), format_scientific(value), u(unit)));
  };
  add(Ect_row, "5500 * (f'c ^ 0.5)", qformat("5500 * ({} ^ 0.5) = {:.2f}", fpc, v.Ect), v.Ect, "MPa");
  add(eps_c_prime_row, "2 * f'c / Ect", qformat("(2 * {}) / {:.2f} = {:.4e}", fpc, v.Ect, v.epsilon_c_prime),
      v.epsilon_c_prime);
  add(eps_cf_row, "ε'c * (1 - sqrt(1 - fc / f'c))  (Model درجه 2)",
      qformat("{:.4e} * (1 - sqrt(1 - {}/{})) = {:.4e}", v.epsilon_c_prime, fc, fpc, v.epsilon_cf_short),
      v.epsilon_cf_short);
  add(V_row, "b * h * L", qformat("{} * {} * {} = {:.2e}", b, h, L, v.V), v.V, "mm³");
  add(A_row, "2*b*L + 2*h*L", qformat("2*{}*{} + 2*{}*{} = {:.2e}", b, L, h, L, v.A), v.A, "mm²");
  add(V_A_row, "(b*h) / (2*(b+h))", qformat("({}*{}) / (2*({}+{})) = {:.2f}", b, h, b, h, v.V_A), v.V_A, "mm");
  // Shows the duration as entered, not the age at loading, because Kc depends on how long the load
  // acts.
  add(Kc_row, "Interpolated from graph(V/A, t-ti)",
      qformat("Kc({:.2f}, {}) = {:.3f}", v.V_A, shortest(in.t_load_duration), v.Kc), v.Kc);
  add(Kf_row, "1 / (0.67 + f'c / 62)", qformat("1 / (0.67 + {} / 62) = {:.3f}", fpc, v.Kf), v.Kf);
  add(phi_row, "3.5 * Kc * Kf * (1.58-H/120) * (t^-0.118) * ((t-ti)^0.6)/(10+(t-ti)^0.6)",
      qformat("3.5 * {:.3f} * {:.3f} * ({:.3f}) * ({:.3f}) * ({:.3f}) = {:.3f}", v.Kc, v.Kf, v.term_H,
              v.term_t_age, v.term_t_duration, v.phi),
      v.phi);
  add(Ec_eff_row, "Ect / (1 + Φ)", qformat("{:.2f} / (1 + {:.3f}) = {:.2f}", v.Ect, v.phi, v.Ec_eff), v.Ec_eff,
      "MPa");
  add(eps_c_prime_eff_row, "2 * f'c / Ec_eff",
      qformat("(2 * {}) / {:.2f} = {:.4e}", fpc, v.Ec_eff, v.epsilon_c_prime_eff), v.epsilon_c_prime_eff);
  add(eps_cf_long_row, "ε'c_eff * (1 - sqrt(1 - fc / f'c))",
      qformat("{:.4e} * (1 - sqrt(1 - {}/{})) = {:.4e}", v.epsilon_c_prime_eff, fc, fpc, v.epsilon_cf_long),
      v.epsilon_cf_long);
  add(creep_strain_row, "εcf_ti - εcf",
      qformat("{:.4e} - {:.4e} = {:.4e}", v.epsilon_cf_long, v.epsilon_cf_short, v.creep_strain), v.creep_strain);
  return steps;
}

}  // namespace

double get_kc(double vs_mm, double t_days) {
  return prestressed::size_time_factor_or_one(vs_mm, t_days, "Error in get_kc: ");
}

QString format_scientific(double value) { return prestressed::small_value_text(value, 4); }

Outcome<Calculated<Values>> calculate(const Inputs& in, Language language) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  for (double value : {in.f_prime_c, in.fc_stress, in.t_load_age, in.t_load_duration, in.H_humidity, in.b, in.h,
                       in.L})
    if (!(value > 0.0)) return fail(texts().text(language, QStringLiteral("error_invalid_input")));
  // Equality is refused too: fc = 25 with f'c = 25 would put the member exactly at the peak of the
  // curve.
  if (in.fc_stress >= in.f_prime_c) return fail(texts().text(language, QStringLiteral("error_fc_gt_fpc")));
  // A math failure inside compute comes back as a failed outcome, so no rows are built from
  // partial values.
  const Outcome<Values> values = guarded([&] { return compute(in); });
  if (!values) return values.failure();
  return Calculated<Values>{rows_of(in, values.value()), values.value()};
}

}  // namespace corvalen::CreepCol
