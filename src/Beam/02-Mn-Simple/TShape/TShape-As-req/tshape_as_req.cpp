/*
 * Finds the tension steel a T-beam needs for a given moment and lays the working out as table
 * rows. calculate runs two stages: compute_tshape_as_req checks the inputs and fills Numbers in N
 * and mm, then tshape_as_req_rows formats those numbers, so a failure in the first stage produces
 * no rows. The steel is first found as if the beam were a rectangle of the flange width; if the
 * resulting stress block is deeper than the flange, it is found again as flange steel plus web
 * steel. The checks and the bar count then use the final As.
 */
#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::TShapeAsReq {

using namespace tshape;

namespace {

// Steel of a rectangle of width b carrying Mu (N·mm) with factor phi.
double closed_form_steel(double Mu, double phi, double fc, double fy, double b, double d) {
  // With block depth a = As * fy / (0.85 * fc * b), Mu = phi * As * fy * (d - a/2) is quadratic in
  // a, and its smaller root is d - sqrt(radicand). For b = 1000, d = 500, fc = 25 and phi = 0.9,
  // Mu = 860.625e6 gives a radicand of 160000 and a = 100. A Mu above 2390.625e6 makes the
  // radicand negative: no block within d can carry it, and checked_sqrt refuses.
  const double radicand = d * d - checked_div(2.0 * Mu, phi * 0.85 * fc * b);
  // The root stays at or below d, and the steel at or above zero, unless d² has lost its digits.
  const double root = checked_sqrt(radicand);
  if (root > d) throw MathError(kMathRange);
  // d - root is the block depth, and its compression force divided by fy is the steel: with the
  // numbers above and fy = 400, 0.85 * 25 / 400 * 1000 * 100 = 5312.5 mm².
  const double steel = checked_finite(0.85 * checked_div(fc, fy) * b * (d - root));
  if (steel < 0.0) throw MathError(kMathRange);
  return steel;
}

}  // namespace

std::vector<Input<Inputs>> inputs() {
  // The five section fields take grid rows 5 to 9, so db has to start at 10. They are bound to
  // SectionInputs members and are converted one by one to inputs of the derived Inputs.
  const std::vector<Input<SectionInputs>> section = joined(flange_width_inputs(), section_fields(5));
  return joined(std::vector<Input<Inputs>>(section.begin(), section.end()),
                {field("db", &Inputs::db).at_row(10), field("Mu", &Inputs::Mu).at_row(11),
                 option("spiral_mode", &Inputs::member_type).at_row(12)});
}

Outcome<Numbers> compute_tshape_as_req(const Inputs& in, Language language) {
  if (!section_inputs_valid(in) || !all_positive({in.db, in.Mu}))
    return fail(texts().text(language, "error_invalid_input"));
  // Past the positive-number rule (which refuses a nan): an infinity is out of range.
  if (!finite_inputs({in.bw, in.Sw, in.Ln, in.be, in.bw_manual, in.hf, in.d, in.fy, in.fc, in.Es, in.db, in.Mu}))
    return non_finite_input();

  // The checked helpers throw on a bad result, which abandons the remaining steps; guarded turns
  // that into the failure returned, so no half-filled Numbers gets out.
  return guarded([&]() -> Numbers {
    Numbers x;
    const double fy = in.fy, fc = in.fc, d = in.d, hf = in.hf, Es = in.Es;
    // Mu arrives in kN·m while the formulas need N·mm. A finite input can still overflow here, as
    // 1e303 does when multiplied by 1e6.
    x.Mu = checked_finite(in.Mu * kNmmPerKNm);
    const Widths widths = section_widths(in);
    x.be = widths.be, x.bw = widths.bw;
    // The steel is found with this preset factor throughout. x.phi, derived from the strain
    // further down, is a reported result and does not feed back into As.
    const double phi = x.phi_design;

    x.As_req = closed_form_steel(x.Mu, phi, fc, fy, x.be, d);
    x.a_req = checked_div(x.As_req * fy, 0.85 * fc * x.be);
    // A block exactly as deep as the flange still counts as rectangular, since the compression
    // then lies wholly within width be.
    x.t_section = x.a_req > hf;
    if (x.t_section) {
      // Steel balancing the flange parts outside the web. With be = 1000, bw = 300 and hf = 80 in
      // the example above, a = 100 > 80 leads here, and Asf = 0.85 * 25 * 700 * 80 / 400 = 2975
      // mm².
      x.Asf = checked_div(0.85 * fc * (x.be - x.bw) * hf, fy);
      x.phi_Mn1 = checked_finite(phi * x.Asf * fy * (d - hf / 2.0));
      // The web carries what the overhangs do not: 860.625 - 492.66 = 367.965 kN·m in the example,
      // for which Aw is about 2408 mm². The rest stays positive because a > hf means Mu exceeds
      // what a block filling the flange can carry.
      x.phi_Mn2 = x.Mu - x.phi_Mn1;
      x.Aw = closed_form_steel(x.phi_Mn2, phi, fc, fy, x.bw, d);
      x.As = x.Asf + x.Aw;
    } else {
      x.As = x.As_req;
    }

    x.As_min = checked_finite(formulas::beam_as_min(x.bw, d, fc, fy).as_min);
    x.min_steel_met = x.As >= x.As_min;
    x.beta = formulas::compute_beta(fc);
    x.C = checked_div(x.As * fy, 0.85 * fc * x.be * x.beta);
    x.a = x.beta * x.C;
    x.Mn = checked_finite(x.As * fy * (d - x.a / 2.0));
    x.eps_y = checked_div(fy, Es);
    // Strain at the steel by similar triangles, from 0.003 at the compressed face to zero at depth
    // C.
    x.eps_s = checked_div((d - x.C) * 0.003, x.C);
    x.fs = checked_finite(x.eps_s * Es);
    x.rho_b = checked_finite(formulas::compute_rho_b(fc, fy, x.beta, x.eps_y));
    x.rho = checked_div(x.As, x.be * d);
    x.under_reinforced = x.rho < x.rho_b;
    // Kept for the ρ_max row, which prints it; compute_rho_max itself takes eps_y.
    x.eps_ty = x.eps_y + 0.003;
    x.rho_max = checked_finite(formulas::compute_rho_max(fc, fy, x.beta, x.eps_y));
    const formulas::StrainPhi by_strain = formulas::phi_by_strain(x.eps_s, x.eps_y, in.spiral());
    x.phi = by_strain.phi;
    x.control = by_strain.control;
    // With As = 5383 and db = 25, one bar has 490.87 mm², so the exact count is about 10.97 and
    // the rounded one 11.
    const formulas::BarCount bars = formulas::bar_count(x.As, in.db);
    x.n = checked_finite(bars.exact);
    x.n_rounded = bars.bars;
    return x;
  });
}

// Rows appear in the order of the calls, while the Row value passed with each picks its name. A
// new row therefore needs its enum entry, its name and its call in matching places.
ResultSteps tshape_as_req_rows(const Inputs& in, const Numbers& x, Language language) {
  const TextsTable& t = texts();
  const QString input = t.text(language, "input");
  const QString mm = "mm", mpa = "MPa", mm2 = QString::fromUtf8("mm²"), knm = "kN.m";
  const double fy = in.fy, fc = in.fc, d = in.d, hf = in.hf, phi_design = x.phi_design;

  ResultSteps steps;
  RowBuilder add(steps, t.list(language, "param_names"));
  // Takes x.bw, not in.bw, so that the manual mode shows the typed bw_manual.
  add_section_input_rows(add, in, x.bw, input);
  add_input_row(add, db, "db", in.db, mm, input);
  add_input_row(add, Mu, "Mu", in.Mu, knm, input);
  add_be_row(add, be, in, x.be, input, language);
  add_row(add, As_req, "As_req = 0.85 * (fc / fy) * be * (d - sqrt(d^2 - (2 * Mu / (Φ * 0.85 * fc * be))))",
          qformat("As_req = 0.85 * ({:.2f} / {:.2f}) * {:.2f} * ({:.2f} - sqrt({:.2f}^2 - (2 * {:.2f} / "
                  "({:.2f} * 0.85 * {:.2f} * {:.2f})))) = {:.2f}",
                  fc, fy, x.be, d, d, x.Mu, phi_design, fc, x.be, x.As_req),
          f2(x.As_req), mm2);
  add_row(add, a_req, "a = As_req * fy / (0.85 * fc * be)",
          qformat("a = {:.2f} * {:.2f} / (0.85 * {:.2f} * {:.2f}) = {:.2f}", x.As_req, fy, fc, x.be, x.a_req),
          f2(x.a_req), mm);

  const QString status_text = t.text(language, "status");
  if (x.t_section) {
    // Only the display is in kN·m; Numbers stays in N·mm, which is why the Aw row below prints
    // x.phi_Mn2 unconverted inside its square root.
    const double phi_Mn1_kNm = x.phi_Mn1 / kNmmPerKNm, phi_Mn2_kNm = x.phi_Mn2 / kNmmPerKNm;
    add_row(add, status, status_text, t.text(language, "t_behavior"));
    add_row(
        add, Asf, "Asf = (0.85 * fc * (be - bw) * hf) / fy",
        qformat("Asf = (0.85 * {:.2f} * ({:.2f} - {:.2f}) * {:.2f}) / {:.2f} = {:.2f}", fc, x.be, x.bw, hf, fy, x.Asf),
        f2(x.Asf), mm2);
    add_row(add, phi_Mn1, "ΦMn1 = Φ * Asf * fy * (d - hf/2)",
            qformat("ΦMn1 = {:.2f} * {:.2f} * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", phi_design, x.Asf, fy, d, hf,
                    phi_Mn1_kNm),
            f2(phi_Mn1_kNm), knm);
    add_row(add, phi_Mn2, "ΦMn2 = Mu - ΦMn1",
            qformat("ΦMn2 = {:.2f} - {:.2f} = {:.2f}", in.Mu, phi_Mn1_kNm, phi_Mn2_kNm), f2(phi_Mn2_kNm), knm);
    add_row(add, Aw, "Aw = 0.85 * (fc / fy) * bw * (d - sqrt(d^2 - (2 * ΦMn2 / (Φ * 0.85 * fc * bw))))",
            qformat("Aw = 0.85 * ({:.2f} / {:.2f}) * {:.2f} * ({:.2f} - sqrt({:.2f}^2 - (2 * {:.2f} / "
                    "({:.2f} * 0.85 * {:.2f} * {:.2f})))) = {:.2f}",
                    fc, fy, x.bw, d, d, x.phi_Mn2, phi_design, fc, x.bw, x.Aw),
            f2(x.Aw), mm2);
    add_row(add, As_t, "As = Asf + Aw", qformat("As = {:.2f} + {:.2f} = {:.2f}", x.Asf, x.Aw, x.As), f2(x.As), mm2);
  } else {
    add_row(add, status, status_text, t.text(language, "rectangular_behavior"));
    add_row(add, As_rect, "As = As_req", qformat("As = {:.2f}", x.As), f2(x.As), mm2);
  }

  add_row(add, As_min, "As_min = max(0.25 * bw * d * sqrt(fc) / fy, 1.4 * bw * d / fy)",
          qformat("As_min = max(0.25 * {:.2f} * {:.2f} * sqrt({:.2f}) / {:.2f}, 1.4 * {:.2f} * {:.2f} / "
                  "{:.2f}) = {:.2f}",
                  x.bw, d, fc, fy, x.bw, d, fy, x.As_min),
          f2(x.As_min), mm2);
  add_row(add, min_steel_status, "Check As >= As_min",
          qformat("As = {:.2f}, As_min = {:.2f} → {}", x.As, x.As_min,
                  t.text(language, x.min_steel_met ? "min_steel_satisfied" : "min_steel_not_satisfied")));
  add_row(add, beta, "β = 0.85 if fc <= 28 else 0.65 if fc >= 56 else 0.85 - 0.05 * (fc - 28) / 7",
          qformat("β = {:.2f}", x.beta), f2(x.beta));
  add_row(add, C, "C = As * fy / (0.85 * fc * be * β)",
          qformat("C = {:.2f} * {:.2f} / (0.85 * {:.2f} * {:.2f} * {:.2f}) = {:.2f}", x.As, fy, fc, x.be, x.beta, x.C),
          f2(x.C), mm);
  // Fills seven rows by counting up from a, so the enum must keep a, Mn, eps_y, eps_s, fs, rho_b
  // and rho consecutive and in that order.
  add_rectangular_block_rows(add, a, in, x);
  add_row(add, steel_status, "Check ρ < ρb",
          qformat("ρ = {:.6f}, ρb = {:.6f} → {}", x.rho, x.rho_b,
                  t.text(language, x.under_reinforced ? "under_reinforced" : "over_reinforced")));
  add_rho_max_row(add, rho_max, in, x);
  add_row(add, control, "Determine control type based on εs", t.text(language, control_key(x.control)));
  add_row(add, phi, "Φ based on control type", qformat("Φ = {:.2f}", x.phi), f2(x.phi));
  add_row(add, n, "n = As / (0.25 * pi * db^2)",
          qformat("n = {:.2f} / (0.25 * pi * {:.2f}^2) = {:.2f}", x.As, in.db, x.n), f2(x.n));
  add_row(add, n_rounded, "n_rounded = ceil(n)", qformat("n_rounded = ceil({:.2f}) = {}", x.n, x.n_rounded),
          ResultValue::whole(x.n_rounded));
  return steps;
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  const Outcome<Numbers> numbers = compute_tshape_as_req(in, language);
  if (!numbers) return numbers.failure();
  return tshape_as_req_rows(in, numbers.value(), language);
}

}  // namespace corvalen::TShapeAsReq
