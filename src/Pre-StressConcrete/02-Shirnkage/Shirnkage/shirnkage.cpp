/*
 * Computes shrinkage strain as a product of size, humidity and time factors and lays the steps out
 * as table rows. calculate runs compute under a guard that turns arithmetic errors into a failed
 * outcome, and only then has rows_of format the finished values. The rows take their numbers from
 * the same Values that are returned, so the text and the kept results cannot differ.
 */
#include "Pre-StressConcrete/02-Shirnkage/Shirnkage/shirnkage.h"

#include <array>

#include "Pre-StressConcrete/size_time_factor.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::Shirnkage {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr std::array<double, 7> kHumidity{40, 50, 60, 70, 80, 90, 100};  // %
constexpr std::array<double, 7> kKh{1.43, 1.29, 1.14, 1.00, 0.86, 0.43, 0.00};

Values compute(const Inputs& in) {
  // The rows show every input; one that is not finite (a humidity of 1e400 typed) is no result.
  for (double value : {in.t_days, in.H_humidity, in.b, in.h, in.L}) checked_finite(value);
  Values v;
  v.V = checked_finite(in.b * in.h * in.L);
  v.A = checked_finite(2.0 * in.b * in.L + 2.0 * in.h * in.L);
  // V / A with the length cancelled out, so L does not affect the strain: b = 300 and h = 500 give
  // 150000 / 1600 = 93.75 mm.
  v.V_S = checked_div(in.b * in.h, 2.0 * (in.b + in.h));
  // A failed chart lookup does not stop the calculation; it goes on with a factor of 1.0.
  v.Ks = get_ks(v.V_S, in.t_days);
  v.Kh = checked_finite(get_kh(in.H_humidity));
  // Rises towards 1 with drying time: 365 days give 365 / 400 = 0.9125.
  v.time_factor = checked_div(in.t_days, in.t_days + 35.0);
  v.epsilon_sh = checked_finite(v.Ks * v.Kh * v.time_factor * 0.51 * 0.001);
  return v;
}

// Adds the rows in Row order. The factors in the calculation texts are rounded for display, so
// multiplying the printed numbers can differ slightly from the strain shown, which comes from the
// unrounded values.
ResultSteps rows_of(const Inputs& in, const Values& v) {
  const QString b = shortest(in.b), h = shortest(in.h), L = shortest(in.L), t = shortest(in.t_days);
  ResultSteps steps;
  auto add = [&](Row row, const char* formula, QString calculation, QString value, const char* unit) {
    steps.rows.push_back(make_row(row, u(formula), std::move(calculation), std::move(value), u(unit)));
  };
  add(V_row, "b * h * L", qformat("{} * {} * {}", b, h, L), qformat("{:.2e}", v.V), "mm³");
  add(A_row, "2*b*L + 2*h*L", qformat("2*{}*{} + 2*{}*{}", b, L, h, L), qformat("{:.2e}", v.A), "mm²");
  add(V_S_row, "(b*h) / (2*(b+h))", qformat("({}*{}) / (2*({}+{}))", b, h, b, h), fixed(v.V_S, 2), "mm");
  add(Ks_row, "Func(V/S, t) [Source: chart script Ks]", qformat("get_ks({:.2f}, {})", v.V_S, t), fixed(v.Ks, 3),
      "-");
  add(Kh_row, "Interp(Humidity Table)", qformat("Table({}%)", shortest(in.H_humidity)), fixed(v.Kh, 3), "-");
  add(time_factor_row, "t / (t + 35)", qformat("{} / ({} + 35)", t, t), fixed(v.time_factor, 4), "-");
  add(epsilon_sh_row, "Ks * Kh * T_Fac * 0.51 * 1e-3",
      qformat("{:.3f} * {:.3f} * {:.3f} * 0.51 * 0.001", v.Ks, v.Kh, v.time_factor), qformat("{:.4e}", v.epsilon_sh),
      "-");
  return steps;
}

}  // namespace

double get_ks(double vs_mm, double t_days) {
  return prestressed::size_time_factor_or_one(vs_mm, t_days, "Error in get_ks: ");
}

// Finds the table interval that holds the humidity and weights its two ends. For 75 % the search
// stops at i = 3 (70 %), w = 5 / 10 = 0.5, and Kh = 1.00 * 0.5 + 0.86 * 0.5 = 0.93.
double get_kh(double humidity) {
  if (humidity < kHumidity.front()) return kKh.front();
  if (humidity > kHumidity.back()) return 0.0;
  // The search stops at the last but one entry so that i + 1 stays inside the table; 100 % then
  // falls in the last interval with w = 1 and gives 0.00.
  std::size_t i = 0;
  while (i + 2 < kHumidity.size() && humidity >= kHumidity[i + 1]) ++i;
  const double w = (humidity - kHumidity[i]) / (kHumidity[i + 1] - kHumidity[i]);
  return kKh[i] * (1.0 - w) + kKh[i + 1] * w;
}

Outcome<Calculated<Values>> calculate(const Inputs& in, Language) {
  const Outcome<Values> values = guarded([&] { return compute(in); });
  if (!values) return values.failure();
  return Calculated<Values>{rows_of(in, values.value()), values.value()};
}

}  // namespace corvalen::Shirnkage
