/*
 * Designs the tension steel of a simply supported beam for an assumed Φ, then analyses the section
 * with that steel to see which Φ it really earns. calculate_as_req runs from load to moment, steel
 * area, ratio limit, strain and bar count. calculate checks the inputs first, then turns the
 * result into a failure, a lone stopping warning, or the full rows with a possible Φ warning.
 * Loads and moments are in kN and m, the section in N and mm, so factors of 1e6 stand where they
 * meet.
 */
#include "Beam/02-Mn-Simple/Beam-As_req/required_tension_steel.h"

#include <cmath>

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_value.h"
#include "base/row_builder.h"
#include "formulas/beam_flexure.h"

namespace corvalen::BeamAsReq {

namespace f = corvalen::formulas;

namespace {
// An assumed 0.9 against a computed 0.65 is flagged; differences up to about 0.01 are taken as
// agreement.
constexpr double kPhiTolerance = 0.01;
const char* const kNegativeRadicand = "Negative under sqrt, invalid inputs";
}  // namespace

// The try block spans the whole computation, so a MathError thrown at any step comes back as a
// failure carrying its text.
Outcome<Results> calculate_as_req(const Inputs& in) {
  try {
    Results r{};
    // The direct method takes wu as given and ignores wD and wL. Otherwise wD = 20 and wL = 10
    // give max(28, 40) = 40 kN/m.
    r.wu = in.load_method == LoadMethod::direct ? in.wu
                                                : checked_finite(f::factored_load(in.wD, in.wL, f::LoadForm::envelope));
    // Midspan moment of a uniform load: 40 kN/m over 6 m gives 180 kN·m.
    r.Mu = checked_finite(r.wu * in.L * in.L / 8.0);
    r.beta = f::compute_beta(in.fc);
    // Radicand of the quadratic that sets Φ·Mn equal to Mu. With Φ = 0.9, fc = 25, b = 300, d =
    // 450 and Mu = 180: 202500 − 62745 = 139755.
    const double R =
        checked_finite(in.d * in.d - checked_div(2.0 * r.Mu * 1e6, checked_finite(in.Phi * 0.85 * in.fc * in.b)));
    // Negative means that no stress block within this section can balance Mu, whatever the steel:
    // Mu = 600 above would subtract 209150 from 202500.
    if (R < 0.0) return fail(QString::fromLatin1(kNegativeRadicand));
    // √R ≤ d in exact arithmetic; a d whose square lies among the subnormals loses the digits
    // that keep it so, and the steel would come out negative.
    const double root = std::sqrt(R);
    if (root > in.d) throw MathError(kMathRange);
    // d − √R is the depth of the stress block. Here it is 450 − 373.84 = 76.16 mm, and fy = 400
    // gives As_req = 1213.8 mm².
    r.As_req = checked_finite(0.85 * in.b * checked_div(in.fc, in.fy) * (in.d - root));
    // The radicand does not contain fy, so a negative fy gets past the tests above and shows only
    // here.
    if (r.As_req < 0.0) throw MathError(kMathRange);
    r.rho = checked_div(r.As_req, checked_finite(in.b * in.d));
    r.eps_y = checked_div(in.fy, in.Es);
    r.eps_ty = r.eps_y + f::kConcreteStrain;
    r.rho_max = checked_finite(f::compute_rho_max(in.fc, in.fy, r.beta, r.eps_y));
    r.rho_exceeded = r.rho >= r.rho_max;
    // This is a successful outcome with the later fields still zero from r{}, so a caller must
    // look at rho_exceeded before using them. Equality with ρ_max stops too.
    if (r.rho_exceeded) return r;

    const f::MnRect m = f::compute_Mn_rect(r.As_req, in.fy, in.fc, in.b, in.d, r.beta, in.Es);
    // No load gives no steel and no neutral axis: the strain (d - C)·0.003 / C has no value.
    if (m.C == 0.0) throw MathError(kDivisionByZero);
    // The analysis retraces the design: the steel above gives C = 89.6, a = 76.16 again and Mn =
    // 200 kN·m, which is Mu / Φ.
    r.C = checked_finite(m.C);
    r.a = checked_finite(m.a);
    r.Mn = checked_finite(m.Mn) / 1e6;
    r.eps_s = checked_finite(m.eps_s);
    // Φ now follows from the steel strain and the member type instead of the assumption; εs =
    // 0.0121 in the example is well past εty = 0.005.
    r.Phi_new = f::phi_by_strain(r.eps_s, r.eps_y, in.member_type == MemberType::spiral).phi;
    r.phi_mismatch = std::fabs(r.Phi_new - in.Phi) > kPhiTolerance;
    // The quotient is checked before it is rounded: a count beyond any real beam (or a bar too
    // thin to have an area) would not fit a whole number.
    if (!(checked_div(r.As_req, f::bar_area(1.0, in.db)) < 1e15)) throw MathError(kMathRange);
    // One 20 mm bar has 314.16 mm², so 1213.8 mm² needs 3.86 bars, rounded up to 4.
    const f::BarCount bars = f::bar_count(r.As_req, in.db);
    r.n_decimal = bars.exact;
    r.n_rounded = bars.bars;
    return r;
  } catch (const MathError& e) {
    return fail(QString::fromUtf8(e.what()));
  }
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  // All three loads must be finite, including those the chosen load method does not use.
  if (!finite_inputs({in.b, in.d, in.fc, in.fy, in.Es, in.Phi, in.db, in.L, in.wu, in.wD, in.wL}))
    return non_finite_input();
  const Outcome<Results> out = calculate_as_req(in);
  if (!out) return out.failure();
  const Results& r = out.value();

  ResultSteps steps;
  // Tested before any row is built, because C, Mn and the bar count were not computed in this
  // case.
  if (r.rho_exceeded) {
    steps.warnings << texts().text(language, QStringLiteral("warning_rho_exceed"));
    steps.stopped = true;
    return steps;
  }
  // Only a notice: the rows still follow, and As_req stays the value found with the typed Φ.
  if (r.phi_mismatch) steps.warnings << texts().text(language, QStringLiteral("warning_phi_mismatch"));

  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  const auto sci_value = ValueFormat::scientific;

  add(wu, "wu = max(1.4*wD, 1.2*wD + 1.6*wL) or direct wu", qformat("wu = {:.2f}", r.wu), r.wu, "kN/m");
  add(Mu, "Mu = wu * L² / 8", qformat("Mu = {:.2f} * {:.2f}² / 8", r.wu, in.L), r.Mu, "kN.m");
  add(beta, "β = 0.85 if fc≤28, 0.65 if fc≥56, else 0.85 - 0.05*(fc-28)/7", qformat("β = {:.2f}", r.beta), r.beta, "");
  add(As_req, "As_req = 0.85 * b * (fc / fy) * (d - √(d² - (2 * Mu) / (Φ * 0.85 * fc * b)))",
      qformat("As_req = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * ({:.2f} - √({:.2f}² - (2 * {:.2f}) / ({:.2f} * 0.85 * "
              "{:.2f} * {:.2f})))",
              in.b, in.fc, in.fy, in.d, in.d, r.Mu, in.Phi, in.fc, in.b),
      r.As_req, "mm²");
  add(rho, "ρ = As_req / (b * d)", qformat("ρ = {:.2f} / ({:.2f} * {:.2f})", r.As_req, in.b, in.d), {r.rho, sci_value},
      "");
  add(rho_max, "ρ_max = 0.85 * β * (fc / fy) * (0.003 / (0.003 + εty))",
      qformat("ρ_max = 0.85 * {:.2f} * ({:.2f} / {:.2f}) * (0.003 / (0.003 + {:.2e}))", r.beta, in.fc, in.fy, r.eps_ty),
      {r.rho_max, sci_value}, "");
  add(C, "C = As_req * fy / (0.85 * fc * b * β)",
      qformat("C = {:.2f} * {:.2f} / (0.85 * {:.2f} * {:.2f} * {:.2f})", r.As_req, in.fy, in.fc, in.b, r.beta), r.C,
      "mm");
  add(a, "a = β * C", qformat("a = {:.2f} * {:.2f}", r.beta, r.C), r.a, "mm");
  add(Mn, "Mn = As_req * fy * (d - a/2)",
      qformat("Mn = {:.2f} * {:.2f} * ({:.2f} - {:.2f})", r.As_req, in.fy, in.d, r.a / 2.0), r.Mn, "kN.m");
  add(eps_y, "εy = fy / Es", qformat("εy = {:.2f} / {:.2f}", in.fy, in.Es), {r.eps_y, sci_value}, "");
  add(eps_ty, "εty = εy + 0.003", qformat("εty = {:.2e} + 0.003", r.eps_y), {r.eps_ty, sci_value}, "");
  add(eps_s, "εs = (d - C) * 0.003 / C", qformat("εs = ({:.2f} - {:.2f}) * 0.003 / {:.2f}", in.d, r.C, r.C),
      {r.eps_s, sci_value}, "");
  add(Phi_new, "Phi_new based on εs", qformat("Phi_new = {:.2f}", r.Phi_new), r.Phi_new, "");
  add(n_decimal, "n_decimal = As_req / (π * db² / 4)",
      qformat("n_decimal = {:.2f} / (π * {:.2f}² / 4)", r.As_req, in.db), r.n_decimal, "");
  // The count is a long long and goes in as a whole number, not through the double format of the
  // other rows.
  add(n_rounded, "n_rounded = ceil(n_decimal)", qformat("n_rounded = {}", r.n_rounded), ResultValue::whole(r.n_rounded),
      "");
  return steps;
}

}  // namespace corvalen::BeamAsReq
