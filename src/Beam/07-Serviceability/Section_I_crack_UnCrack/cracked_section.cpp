/*
 * Turns eleven typed texts into the section's inertias, cracking moment and neutral axis depth,
 * with a table row explaining each result. Control runs one way: the texts are read and
 * range-checked, the numbers are computed inside a guard that turns a thrown math error into a
 * failure, and only then are the rows worded. The window-facing entry point runs the same
 * computation and keeps just the rows, so the numeric values and the displayed table come from a
 * single pass.
 */
#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section.h"

#include <cmath>

#include "base/failure_words.h"
#include "base/input_number.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/row_builder.h"
#include "formulas/beam_flexure.h"

namespace corvalen::SectionICrackUnCrack {

// Doubling first makes each half a whole number: 942.478 becomes 1884.956, rounds to 1885 and
// returns 942.5. Ties follow the default rounding mode, so 10.25 gives 10.0 while 10.75 gives
// 11.0.
double round_to_half(double area) { return std::nearbyint(2.0 * area) / 2.0; }

namespace {

struct Numbers {
  double b, h, d, d_prime, n_t, ds, n_prime, ds_prime, fc, fy, Es;
};

Outcome<Numbers> read_numbers(const Inputs& t, Language language) {
  // This array, the keys below and the members of Numbers must keep one order, because values are
  // matched by position alone; swapping two entries in one place would silently swap two
  // quantities.
  const QString* in[] = {&t.b, &t.h, &t.d, &t.d_prime, &t.n_t, &t.ds, &t.n_prime, &t.ds_prime,
                         &t.fc, &t.fy, &t.Es};
  double v[11];
  // All the texts are tested for emptiness before any is parsed, so an empty last field is
  // reported ahead of an unreadable first one.
  for (const QString* text : in)
    if (text->isEmpty()) return fail(texts().text(language, "error_invalid_input"));
  const char* keys[] = {"b", "h", "d", "d_prime", "n_t", "ds", "n_prime", "ds_prime", "fc", "fy", "Es"};
  for (int i = 0; i < 11; ++i) {
    const InputNumber n = parse_input_number(*in[i]);
    if (!n.is_number()) {
      // The label key is built from the input key, as in "d_prime" giving "d_prime_label", so the
      // message can name the field in both languages.
      const QString label = QString::fromLatin1(keys[i]) + QStringLiteral("_label");
      return not_a_number(*in[i], texts().text(Language::en, label), texts().text(Language::fa, label));
    }
    v[i] = n.value;
  }
  Numbers n{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
  // A non-positive size, strength or modulus gives no section: a negative inertia shown as a
  // result would be worse than no result. Bar counts may be 0 (no layer), and a diameter may
  // then be 0 too.
  const bool sizes_positive = n.b > 0 && n.h > 0 && n.d > 0 && n.d_prime > 0 && n.fc > 0 &&
                              n.fy > 0 && n.Es > 0;
  // A layer with bars needs a real diameter: 2 bars of diameter 0 are refused, while 0 bars of
  // diameter 0 pass and contribute no area.
  const bool bars_sound = n.n_t >= 0 && n.n_prime >= 0 && (n.n_t == 0 ? n.ds >= 0 : n.ds > 0) &&
                          (n.n_prime == 0 ? n.ds_prime >= 0 : n.ds_prime > 0);
  if (!sizes_positive || !bars_sound) return fail(texts().text(language, "error_invalid_input"));
  return n;
}

}  // namespace

Outcome<CrackedDesign> calculate_design(const Inputs& texts_in, Language language) {
  const Outcome<Numbers> read = read_numbers(texts_in, language);
  if (!read) return read.failure();
  const Numbers& in = read.value();
  return guarded([&]() -> CrackedDesign {
    using formulas::bar_area;
    const double Ec = formulas::compute_Ec(in.fc);
    const double fr = formulas::compute_fr(in.fc);
    const double n = checked_div(in.Es, Ec);
    // The rounded areas feed every later formula, so the inertias agree with the As and As' shown
    // in the table.
    const double As = round_to_half(bar_area(in.n_t, in.ds));
    const double As_p = round_to_half(bar_area(in.n_prime, in.ds_prime));
    const double b = in.b, h = in.h, d = in.d, dp = in.d_prime;
    const double Ig = b * h * h * h / 12.0;
    const double half_h = h / 2.0;
    // Each bar displaces concrete already counted in Ig, so it adds only n - 1 times its area. The
    // distances are taken from mid-depth, and squaring removes their sign: h = 500 and d = 450
    // give (-200)² = 40000.
    const double Itr = Ig + (n - 1) * As * (half_h - d) * (half_h - d) +
                       (n - 1) * As_p * (half_h - dp) * (half_h - dp);
    const double Mcr = checked_div(Itr * fr, half_h);
    const double rho = checked_div(As, b * d);
    const double rho_p = checked_div(As_p, b * d);
    // A, B and C are the coefficients of the moment balance b c²/2 + (n-1) As' (c - d') = n As (d
    // - c), gathered as A c² + B c + C = 0. Tension steel counts with the full n because the
    // concrete around it is taken as cracked.
    const double A = b / 2.0;
    const double B = (n - 1) * As_p + n * As;
    const double C = -((n - 1) * As_p * dp + n * As * d);
    const double disc = B * B - 4 * A * C;
    // Written as a negated comparison so that a NaN discriminant is refused too, before it reaches
    // the square root.
    if (!(disc >= 0)) throw MathError(kNoRealSolution);
    // The root with the plus sign is the depth wanted: with A above zero, the other root cannot be
    // positive when B is zero or more. With no bars at all B and C are 0, so c and Icr are 0 as
    // well.
    const double c = checked_div(-B + std::sqrt(disc), 2 * A);
    const double Icr = b * c * c * c / 3.0 + (n - 1) * As_p * (c - dp) * (c - dp) +
                       n * As * (d - c) * (d - c);

    CrackedDesign out;
    // The values stand in the order of the Row enum, so a Row can index them.
    out.values = {Ec, fr, n, As, As_p, Ig, Itr, Mcr, rho, rho_p, c, Icr};
    // Checked before any row is worded, so no text is built from an infinite or NaN result.
    for (double v : out.values) checked_finite(v);
    // Typed sizes and h/2 are printed through S and computed results through F. The steel ratios
    // use sci instead, being small: 942.5 / (300 * 450) is about 0.00698.
    const auto S = [](double x) { return shortest(x); };
    const auto F = [](double x) { return fixed(x); };
    ResultSteps steps;
    RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
    auto row = [&add](Row param, const char* formula, QString calculation, QString value, const char* unit) {
      add(param, QString::fromUtf8(formula), std::move(calculation), std::move(value), QString::fromUtf8(unit));
    };
    row(Row::Ec, "Ec = 4700 * sqrt(fc)", qformat("4700 * sqrt({}) = {}", S(in.fc), F(Ec)), F(Ec), "MPa");
    row(Row::fr, "fr = 0.62 * sqrt(fc)", qformat("0.62 * sqrt({}) = {}", S(in.fc), F(fr)), F(fr), "MPa");
    row(Row::n, "n = Es / Ec", qformat("{} / {} = {}", S(in.Es), F(Ec), F(n)), F(n), "");
    row(Row::As, "As = n_t * 0.25 * pi * ds²", qformat("{} * 0.25 * pi * {}² = {}", S(in.n_t), S(in.ds), F(As)), F(As),
        "mm²");
    row(Row::As_prime, "As' = n' * 0.25 * pi * ds'²",
        qformat("{} * 0.25 * pi * {}² = {}", S(in.n_prime), S(in.ds_prime), F(As_p)), F(As_p), "mm²");
    row(Row::I_g, "I_g = b * h³ / 12", qformat("{} * {}³ / 12 = {}", S(b), S(h), F(Ig)), F(Ig), "mm⁴");
    row(Row::I_tr, "I_tr = b * h³ / 12 + (n-1) * As * (h/2 - d)² + (n-1) * As' * (h/2 - d')²",
        qformat("{} * {}³ / 12 + ({}-1) * {} * ({} - {})² + ({}-1) * {} * ({} - {})² = {}", S(b), S(h), F(n), F(As),
                S(half_h), S(d), F(n), F(As_p), S(half_h), S(dp), F(Itr)),
        F(Itr), "mm⁴");
    row(Row::Mcr, "Mcr = I_tr * fr / (h/2)", qformat("{} * {} / ({}) = {}", F(Itr), F(fr), S(half_h), F(Mcr)), F(Mcr),
        "N.mm");
    row(Row::rho, "ρ = As / (b * d)", qformat("{} / ({} * {}) = {}", F(As), S(b), S(d), sci(rho)), sci(rho), "");
    row(Row::rho_prime, "ρ' = As' / (b * d)", qformat("{} / ({} * {}) = {}", F(As_p), S(b), S(d), sci(rho_p)),
        sci(rho_p), "");
    // The calculation cell gives only the root, since c comes from the quadratic above and not
    // from direct substitution.
    row(Row::c, "Solve for c in b * c² / 2 + (n-1) * As' * (c - d') = n * As * (d - c)", qformat("c = {}", F(c)), F(c),
        "mm");
    row(Row::I_cr, "I_cr = b * c³ / 3 + (n-1) * As' * (c - d')² + n * As * (d - c)²",
        qformat("{} * {}³ / 3 + ({}-1) * {} * ({} - {})² + {} * {} * ({} - {})² = {}", S(b), F(c), F(n), F(As_p), F(c),
                S(dp), F(n), F(As), S(d), F(c), F(Icr)),
        F(Icr), "mm⁴");
    out.rows = std::move(steps.rows);
    return out;
  });
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  // Not const, so that the rows can be moved out below instead of copied.
  Outcome<CrackedDesign> design = calculate_design(in, language);
  if (!design) return design.failure();
  ResultSteps steps;
  steps.rows = std::move(design->rows);
  return steps;
}

}  // namespace corvalen::SectionICrackUnCrack
