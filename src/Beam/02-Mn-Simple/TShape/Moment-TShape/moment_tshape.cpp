/*
 * Computes the nominal moment of a T-beam and turns it into table rows. compute_moment_tshape
 * validates the inputs, finds a trial block depth over the flange width and follows either the
 * flange-and-web split or the rectangular section. moment_tshape_rows reads t_section to print the
 * rows of the same branch, so the two functions must change together. calculate runs them in that
 * order and passes a failure on unchanged.
 */
#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::MomentTShape {

using namespace tshape;

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The shared section inputs are bound to SectionInputs; the iterator-range copy converts them one
// by one to Input<Inputs>, the derived struct, before the bar inputs are joined on.
std::vector<Input<Inputs>> inputs() {
  const char* mode = "rebar_mode";
  // Visibility is tied to the list position, so the enum order and the items of rebar_mode_combo
  // must agree. n and As can share grid row 11 because they are shown for different modes.
  constexpr int by_count = static_cast<int>(RebarMode::count_and_diameter);
  constexpr int direct = static_cast<int>(RebarMode::direct_as);
  const std::vector<Input<SectionInputs>> section = joined(flange_width_inputs(), section_fields(5));
  return joined(
      std::vector<Input<Inputs>>(section.begin(), section.end()),
      {option(mode, &Inputs::rebar_mode).at_row(10), field("n", &Inputs::n).at_row(11).shown_when(mode, by_count),
       field("As", &Inputs::As).at_row(11).shown_when(mode, direct),
       field("db", &Inputs::db).at_row(12).shown_when(mode, by_count),
       option("spiral_mode", &Inputs::member_type).at_row(13)});
}

Outcome<Numbers> compute_moment_tshape(const Inputs& in, Language language) {
  const bool by_count = in.rebar_mode == RebarMode::count_and_diameter;
  // The positive-value rule covers just the bar inputs of the selected method, so a zero left in
  // the other method's field does no harm. The finite check below covers both methods.
  if (!section_inputs_valid(in) || (by_count ? !all_positive({in.n, in.db}) : !all_positive({in.As})))
    return fail(texts().text(language, "error_invalid_input"));
  // Past the positive-number rule (which refuses a nan): an infinity is out of range.
  if (!finite_inputs({in.bw, in.Sw, in.Ln, in.be, in.bw_manual, in.hf, in.d, in.fy, in.fc, in.Es, in.n, in.db, in.As}))
    return non_finite_input();

  return guarded([&]() -> Numbers {
    Numbers x;
    x.As = checked_finite(by_count ? in.n * 0.25 * kPi * in.db * in.db : in.As);
    x.Ec = checked_finite(formulas::compute_Ec(in.fc));
    const Widths widths = section_widths(in);
    x.be = widths.be, x.bw = widths.bw;
    const double fy = in.fy, fc = in.fc, d = in.d, hf = in.hf, Es = in.Es;
    // Trial depth with the whole block in the flange. For be = 1000, fc = 28 and fy = 400, As =
    // 2000 gives 33.6 mm and As = 8000 gives 134.5 mm; with hf = 100 only the second is a
    // T-section. A depth equal to hf stays rectangular.
    x.a0 = checked_div(x.As * fy, 0.85 * fc * x.be);
    x.t_section = x.a0 > hf;
    x.beta = formulas::compute_beta(fc);
    x.eps_y = checked_div(fy, Es);
    // The balanced ratio serves both branches, so it is computed before they part. With β = 0.85,
    // fc = 28, fy = 400 and εy = 0.002 it is 0.0303.
    x.rho_b = checked_finite(0.85 * x.beta * checked_div(fc, fy) * checked_div(0.003, 0.003 + x.eps_y));

    if (x.t_section) {
      // Asf is the steel that balances the flange overhangs: with bw = 300 and As = 8000 in the
      // example above, 0.85 · 28 · 700 · 100 / 400 = 4165 mm². Its force acts at hf / 2.
      x.Asf = checked_div(0.85 * fc * (x.be - x.bw) * hf, fy);
      x.Mn1 = checked_finite(x.Asf * fy * (d - hf / 2.0));
      // The remaining 3835 mm² works against the web alone, giving a ≈ 214.9 mm. As - Asf cannot
      // be negative here, because a0 > hf means the steel force exceeds that of the full flange.
      x.a = checked_div((x.As - x.Asf) * fy, 0.85 * fc * x.bw);
      x.Mn2 = checked_finite((x.As - x.Asf) * fy * (d - x.a / 2.0));
      x.Mn = checked_finite(x.Mn1 + x.Mn2);
      x.rho = checked_div(x.As, x.bw * d);
      x.rho_f = checked_div(x.Asf, x.bw * d);
      x.rho_s = x.rho;
      // The overhangs balance Asf, so the limit rises by ρf. With d = 500: 0.0533 < 0.0303 +
      // 0.0278, so the check is met. The comparison is strict, while the minimum-steel one accepts
      // equality.
      x.max_steel_met = x.rho_s < x.rho_b + x.rho_f;
      x.As_min = checked_finite(formulas::beam_as_min(x.bw, d, fc, fy).as_min);
      x.min_steel_met = x.As >= x.As_min;
      return x;
    }

    // C is found directly and a follows as β·C, which equals a0 again apart from rounding: 39.5 mm
    // and 33.6 mm for As = 2000.
    x.C = checked_div(x.As * fy, 0.85 * fc * x.be * x.beta);
    x.a = x.beta * x.C;
    x.Mn = checked_finite(x.As * fy * (d - x.a / 2.0));
    x.eps_s = checked_div((d - x.C) * 0.003, x.C);
    x.fs = checked_finite(x.eps_s * Es);
    // Based on be, unlike the T branch, which uses bw: 2000 / (1000 · 500) = 0.004, under the
    // balanced 0.0303.
    x.rho = checked_div(x.As, x.be * d);
    x.eps_ty = x.eps_y + 0.003;
    x.rho_max = checked_finite(formulas::compute_rho_max(fc, fy, x.beta, x.eps_y));
    x.under_reinforced = x.rho < x.rho_b;
    // The tension strain decides both the factor and the control class; the member type enters
    // through in.spiral().
    const formulas::StrainPhi phi = formulas::phi_by_strain(x.eps_s, x.eps_y, in.spiral());
    x.phi = phi.phi;
    x.control = phi.control;
    x.phi_Mn = x.phi * x.Mn;
    return x;
  });
}

ResultSteps moment_tshape_rows(const Inputs& in, const Numbers& x, Language language) {
  const TextsTable& t = texts();
  const QString input = t.text(language, "input");
  const QString mm = "mm", mpa = "MPa", mm2 = QString::fromUtf8("mm²"), knm = "kN.m";
  const double fy = in.fy, fc = in.fc, d = in.d, hf = in.hf;
  // Numbers keeps moments in N·mm, so they are converted once here for both the calculation texts
  // and the values.
  const double Mn1_kNm = x.Mn1 / kNmmPerKNm, Mn2_kNm = x.Mn2 / kNmmPerKNm, Mn_kNm = x.Mn / kNmmPerKNm;

  ResultSteps steps;
  RowBuilder add(steps, t.list(language, "param_names"));
  // Section rows come first because Row starts at section_row_count, after their indexes.
  add_section_input_rows(add, in, x.bw, input);
  add_row(add, Ec, "Ec = 4700 * sqrt(fc)", qformat("Ec = 4700 * sqrt({:.2f}) = {:.2f}", fc, x.Ec), f2(x.Ec), mpa);
  add_row(add, As, in.rebar_mode == RebarMode::count_and_diameter ? QString("As = n * 0.25 * pi * db^2") : input,
          qformat("As = {:.2f}", x.As), f2(x.As), mm2);
  add_be_row(add, be, in, x.be, input, language);
  add_row(add, a0, "a = (As * fy) / (0.85 * fc * be)",
          qformat("a = ({:.2f} * {:.2f}) / (0.85 * {:.2f} * {:.2f}) = {:.2f}", x.As, fy, fc, x.be, x.a0), f2(x.a0), mm);

  const QString beta_formula = t.text(language, "beta_formula");
  const QString beta_calc = qformat("β = {:.2f}", x.beta);

  // This branch returns on its own. It has separate Row values, such as a_web and beta_t, for
  // symbols that the rectangular rows also use, since the row index decides the table order.
  if (x.t_section) {
    steps.informations << t.text(language, "t_shape_message");
    add_row(
        add, Asf, "Asf = (0.85 * fc * (be - bw) * hf) / fy",
        qformat("Asf = (0.85 * {:.2f} * ({:.2f} - {:.2f}) * {:.2f}) / {:.2f} = {:.2f}", fc, x.be, x.bw, hf, fy, x.Asf),
        f2(x.Asf), mm2);
    add_row(add, Mn1, "Mn1 = Asf * fy * (d - hf/2)",
            qformat("Mn1 = {:.2f} * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", x.Asf, fy, d, hf, Mn1_kNm), f2(Mn1_kNm),
            knm);
    add_row(
        add, a_web, "a = (As - Asf) * fy / (0.85 * fc * bw)",
        qformat("a = ({:.2f} - {:.2f}) * {:.2f} / (0.85 * {:.2f} * {:.2f}) = {:.2f}", x.As, x.Asf, fy, fc, x.bw, x.a),
        f2(x.a), mm);
    add_row(
        add, Mn2, "Mn2 = (As - Asf) * fy * (d - a/2)",
        qformat("Mn2 = ({:.2f} - {:.2f}) * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", x.As, x.Asf, fy, d, x.a, Mn2_kNm),
        f2(Mn2_kNm), knm);
    add_row(add, Mn_total, "Mn = Mn1 + Mn2", qformat("Mn = {:.2f} + {:.2f} = {:.2f}", Mn1_kNm, Mn2_kNm, Mn_kNm),
            f2(Mn_kNm), knm);
    add_row(add, beta_t, beta_formula, beta_calc, f2(x.beta));
    add_row(add, rho_web, "ρ = As / (bw * d)", qformat("ρ = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.As, x.bw, d, x.rho),
            f6(x.rho));
    add_eps_y_row(add, eps_y_t, in, x);
    add_rho_b_row(add, rho_b_t, in, x);
    add_row(add, rho_f, "ρf = Asf / (bw * d)",
            qformat("ρf = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.Asf, x.bw, d, x.rho_f), f6(x.rho_f));
    add_row(add, rho_s, "ρs = As / (bw * d)",
            qformat("ρs = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.As, x.bw, d, x.rho_s), f6(x.rho_s));
    // The flag selects the sentence that ends the check row, after the two compared ratios.
    const QString max_text = t.text(language, x.max_steel_met ? "max_steel_compliance" : "max_steel_non_compliance");
    add_row(add, max_steel, "Check: ρs < (ρb + ρf)",
            qformat("ρs = {:.6f}, ρb + ρf = {:.6f} → {}", x.rho_s, x.rho_b + x.rho_f, max_text));
    add_row(add, As_min, "As,min = max(0.25 * bw * d * sqrt(fc) / fy, 1.4 * bw * d / fy)",
            qformat("As,min = max(0.25 * {:.2f} * {:.2f} * sqrt({:.2f}) / {:.2f}, 1.4 * {:.2f} * {:.2f} / "
                    "{:.2f}) = {:.2f}",
                    x.bw, d, fc, fy, x.bw, d, fy, x.As_min),
            f2(x.As_min), mm2);
    const QString min_text = t.text(language, x.min_steel_met ? "min_steel_compliance" : "min_steel_non_compliance");
    add_row(add, min_steel, "Check: As ≥ As,min",
            qformat("As = {:.2f}, As,min = {:.2f} → {}", x.As, x.As_min, min_text));
    return steps;
  }

  add_row(add, beta, beta_formula, beta_calc, f2(x.beta));
  add_row(
      add, C, "C = As * fy / (0.85 * fc * be * β)",
      qformat("C = ({:.2f} * {:.2f}) / (0.85 * {:.2f} * {:.2f} * {:.2f}) = {:.2f}", x.As, fy, fc, x.be, x.beta, x.C),
      f2(x.C), mm);
  // Receives only the first row, a. The seven rows from a to rho must stay consecutive in Row,
  // since they are the ones between C and rho_max.
  add_rectangular_block_rows(add, a, in, x);
  add_rho_max_row(add, rho_max, in, x);
  add_row(add, phi, "Φ", qformat("Φ = {:.2f}", x.phi), f2(x.phi));
  const double phi_Mn_kNm = x.phi_Mn / kNmmPerKNm;
  add_row(add, phi_Mn, "ΦMn = Φ * Mn", qformat("ΦMn = {:.2f} * {:.2f} = {:.2f}", x.phi, Mn_kNm, phi_Mn_kNm),
          f2(phi_Mn_kNm), knm);
  // Joins three verdicts in one row: rectangular behaviour, the steel ratio against ρb, and the
  // strain control class.
  add_row(add, status, t.text(language, "status"),
          qformat("{} - {} - {}", t.text(language, "rectangular_behavior"),
                  t.text(language, x.under_reinforced ? "under_reinforced" : "over_reinforced"),
                  t.text(language, control_key(x.control))));
  return steps;
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  const Outcome<Numbers> numbers = compute_moment_tshape(in, language);
  if (!numbers) return numbers.failure();
  return moment_tshape_rows(in, numbers.value(), language);
}

}  // namespace corvalen::MomentTShape
