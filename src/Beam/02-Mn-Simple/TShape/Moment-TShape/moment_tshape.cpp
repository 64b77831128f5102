#include "Beam/02-Mn-Simple/TShape/Moment-TShape/moment_tshape.h"

#include "base/math_guard.h"
#include "base/number_reader.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::MomentTShape {

using namespace tshape;

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

Outcome<Inputs> read_moment_tshape_inputs(const FrameInputs& fields) {
  NumberReader read(fields);
  Inputs in;
  read_section_options(fields, in);
  in.rebar_mode = fields.option_index("rebar_mode") == 0 ? RebarMode::count_and_diameter : RebarMode::direct_as;
  read_section_fields(read, in);
  if (in.rebar_mode == RebarMode::count_and_diameter) {
    in.n = read("n"), in.db = read("db");
  } else {
    in.As = read("As");
  }
  read_width_fields(fields, read, in);
  if (!read.ok()) return read.failure();
  return in;
}

Outcome<Numbers> compute_moment_tshape(const Inputs& in, Language language) {
  const bool by_count = in.rebar_mode == RebarMode::count_and_diameter;
  const Failure invalid{texts().text(language, "error_invalid_input")};
  if (!section_inputs_valid(in)) return invalid;
  if (by_count ? !all_positive({in.n, in.db}) : !all_positive({in.As})) return invalid;

  return guarded([&]() -> Numbers {
    Numbers x;
    x.As = checked_finite(by_count ? in.n * 0.25 * kPi * in.db * in.db : in.As);
    x.Ec = checked_finite(formulas::compute_Ec(in.fc));
    const Widths widths = section_widths(in);
    x.be = widths.be, x.bw = widths.bw;
    const double fy = in.fy, fc = in.fc, d = in.d, hf = in.hf, Es = in.Es;
    x.a0 = checked_div(x.As * fy, 0.85 * fc * x.be);
    x.t_section = x.a0 > hf;
    x.beta = formulas::compute_beta(fc);
    x.eps_y = checked_div(fy, Es);
    x.rho_b = checked_finite(0.85 * x.beta * checked_div(fc, fy) * checked_div(0.003, 0.003 + x.eps_y));

    if (x.t_section) {
      x.Asf = checked_div(0.85 * fc * (x.be - x.bw) * hf, fy);
      x.Mn1 = checked_finite(x.Asf * fy * (d - hf / 2.0));
      x.a = checked_div((x.As - x.Asf) * fy, 0.85 * fc * x.bw);
      x.Mn2 = checked_finite((x.As - x.Asf) * fy * (d - x.a / 2.0));
      x.Mn = checked_finite(x.Mn1 + x.Mn2);
      x.rho = checked_div(x.As, x.bw * d);
      x.rho_f = checked_div(x.Asf, x.bw * d);
      x.rho_s = x.rho;
      x.max_steel_met = x.rho_s < x.rho_b + x.rho_f;
      x.As_min = checked_finite(formulas::beam_as_min(x.bw, d, fc, fy).as_min);
      x.min_steel_met = x.As >= x.As_min;
      return x;
    }

    x.C = checked_div(x.As * fy, 0.85 * fc * x.be * x.beta);
    x.a = x.beta * x.C;
    x.Mn = checked_finite(x.As * fy * (d - x.a / 2.0));
    x.eps_s = checked_div((d - x.C) * 0.003, x.C);
    x.fs = checked_finite(x.eps_s * Es);
    x.rho = checked_div(x.As, x.be * d);
    x.eps_ty = x.eps_y + 0.003;
    x.rho_max = checked_finite(formulas::compute_rho_max(fc, fy, x.beta, x.eps_y));
    x.under_reinforced = x.rho < x.rho_b;
    const formulas::PhiByStrain phi = formulas::compute_phi_by_strain(x.eps_s, x.eps_y, in.spiral, language);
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
  const double Mn1 = x.Mn1 / kNmmPerKNm, Mn2 = x.Mn2 / kNmmPerKNm, Mn = x.Mn / kNmmPerKNm;

  ResultSteps steps;
  auto& rows = steps.rows;
  add_section_input_rows(rows, in, x.bw, input);
  rows.push_back(
      named_row("Ec", "Ec = 4700 * sqrt(fc)", qformat("Ec = 4700 * sqrt({:.2f}) = {:.2f}", fc, x.Ec), f2(x.Ec), mpa));
  rows.push_back(
      named_row("As", in.rebar_mode == RebarMode::count_and_diameter ? QString("As = n * 0.25 * pi * db^2") : input,
                qformat("As = {:.2f}", x.As), f2(x.As), mm2));
  rows.push_back(be_row(in, x.be, input, language));
  rows.push_back(named_row(
      "a", "a = (As * fy) / (0.85 * fc * be)",
      qformat("a = ({:.2f} * {:.2f}) / (0.85 * {:.2f} * {:.2f}) = {:.2f}", x.As, fy, fc, x.be, x.a0), f2(x.a0), mm));

  const QString beta_formula = t.text(language, "beta_formula");
  const QString beta_calc = qformat("β = {:.2f}", x.beta);

  if (x.t_section) {
    rows.push_back(named_row(
        "Asf", "Asf = (0.85 * fc * (be - bw) * hf) / fy",
        qformat("Asf = (0.85 * {:.2f} * ({:.2f} - {:.2f}) * {:.2f}) / {:.2f} = {:.2f}", fc, x.be, x.bw, hf, fy, x.Asf),
        f2(x.Asf), mm2));
    rows.push_back(named_row("Mn1", "Mn1 = Asf * fy * (d - hf/2)",
                             qformat("Mn1 = {:.2f} * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", x.Asf, fy, d, hf, Mn1),
                             f2(Mn1), knm));
    rows.push_back(named_row(
        "a", "a = (As - Asf) * fy / (0.85 * fc * bw)",
        qformat("a = ({:.2f} - {:.2f}) * {:.2f} / (0.85 * {:.2f} * {:.2f}) = {:.2f}", x.As, x.Asf, fy, fc, x.bw, x.a),
        f2(x.a), mm));
    rows.push_back(named_row(
        "Mn2", "Mn2 = (As - Asf) * fy * (d - a/2)",
        qformat("Mn2 = ({:.2f} - {:.2f}) * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", x.As, x.Asf, fy, d, x.a, Mn2),
        f2(Mn2), knm));
    rows.push_back(
        named_row("Mn", "Mn = Mn1 + Mn2", qformat("Mn = {:.2f} + {:.2f} = {:.2f}", Mn1, Mn2, Mn), f2(Mn), knm));
    rows.push_back(named_row("β", beta_formula, beta_calc, f2(x.beta)));
    rows.push_back(named_row("ρ", "ρ = As / (bw * d)",
                             qformat("ρ = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.As, x.bw, d, x.rho), f6(x.rho)));
    rows.push_back(eps_y_row(in, x));
    rows.push_back(rho_b_row(in, x));
    rows.push_back(named_row("ρf", "ρf = Asf / (bw * d)",
                             qformat("ρf = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.Asf, x.bw, d, x.rho_f),
                             f6(x.rho_f)));
    rows.push_back(named_row("ρs", "ρs = As / (bw * d)",
                             qformat("ρs = {:.2f} / ({:.2f} * {:.2f}) = {:.6f}", x.As, x.bw, d, x.rho_s), f6(x.rho_s)));
    const QString max_text = t.text(language, x.max_steel_met ? "max_steel_compliance" : "max_steel_non_compliance");
    rows.push_back(named_row("Max Steel Compliance", "Check: ρs < (ρb + ρf)",
                             qformat("ρs = {:.6f}, ρb + ρf = {:.6f} → {}", x.rho_s, x.rho_b + x.rho_f, max_text)));
    rows.push_back(
        named_row("As,min", "As,min = max(0.25 * bw * d * sqrt(fc) / fy, 1.4 * bw * d / fy)",
                  qformat("As,min = max(0.25 * {:.2f} * {:.2f} * sqrt({:.2f}) / {:.2f}, 1.4 * {:.2f} * {:.2f} / "
                          "{:.2f}) = {:.2f}",
                          x.bw, d, fc, fy, x.bw, d, fy, x.As_min),
                  f2(x.As_min), mm2));
    const QString min_text = t.text(language, x.min_steel_met ? "min_steel_compliance" : "min_steel_non_compliance");
    rows.push_back(named_row("Min Steel Compliance", "Check: As ≥ As,min",
                             qformat("As = {:.2f}, As,min = {:.2f} → {}", x.As, x.As_min, min_text)));
    return steps;
  }

  rows.push_back(named_row("β", beta_formula, beta_calc, f2(x.beta)));
  rows.push_back(named_row(
      "C", "C = As * fy / (0.85 * fc * be * β)",
      qformat("C = ({:.2f} * {:.2f}) / (0.85 * {:.2f} * {:.2f} * {:.2f}) = {:.2f}", x.As, fy, fc, x.be, x.beta, x.C),
      f2(x.C), mm));
  add_rectangular_block_rows(rows, in, x);
  rows.push_back(rho_max_row(in, x));
  rows.push_back(named_row("Φ", "Φ", qformat("Φ = {:.2f}", x.phi), f2(x.phi)));
  const double phi_Mn = x.phi_Mn / kNmmPerKNm;
  rows.push_back(
      named_row("ΦMn", "ΦMn = Φ * Mn", qformat("ΦMn = {:.2f} * {:.2f} = {:.2f}", x.phi, Mn, phi_Mn), f2(phi_Mn), knm));
  rows.push_back(named_row("status", t.text(language, "status"),
                           qformat("{} - {} - {}", t.text(language, "rectangular_behavior"),
                                   t.text(language, x.under_reinforced ? "under_reinforced" : "over_reinforced"),
                                   t.text(language, control_key(x.control)))));
  return steps;
}

Outcome<ResultSteps> calculate_moment_tshape(const Inputs& in, Language language) {
  const Outcome<Numbers> numbers = compute_moment_tshape(in, language);
  if (!numbers) return numbers.failure();
  return moment_tshape_rows(in, numbers.value(), language);
}

}  // namespace corvalen::MomentTShape
