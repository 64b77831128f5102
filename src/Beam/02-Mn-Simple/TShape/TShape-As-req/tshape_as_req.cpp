#include "Beam/02-Mn-Simple/TShape/TShape-As-req/tshape_as_req.h"

#include "base/math_guard.h"
#include "base/number_reader.h"
#include "base/number_text.h"
#include "base/result_rows.h"

namespace corvalen::TShapeAsReq {

using namespace tshape;

namespace {

// Steel of a rectangle of width b carrying Mu (N·mm) with factor phi.
double closed_form_steel(double Mu, double phi, double fc, double fy, double b, double d) {
  const double radicand = d * d - checked_div(2.0 * Mu, phi * 0.85 * fc * b);
  return checked_finite(0.85 * checked_div(fc, fy) * b * (d - checked_sqrt(radicand)));
}

}  // namespace

Outcome<Inputs> read_tshape_as_req_inputs(const FrameInputs& fields) {
  NumberReader read(fields);
  Inputs in;
  read_section_options(fields, in);
  read_width_fields(fields, read, in);
  read_section_fields(read, in);
  in.db = read("db"), in.Mu = read("Mu");
  if (!read.ok()) return read.failure();
  return in;
}

Outcome<Numbers> compute_tshape_as_req(const Inputs& in, Language language) {
  const Failure invalid{texts().text(language, "error_invalid_input")};
  if (!section_inputs_valid(in) || !all_positive({in.db, in.Mu})) return invalid;

  return guarded([&]() -> Numbers {
    Numbers x;
    const double fy = in.fy, fc = in.fc, d = in.d, hf = in.hf, Es = in.Es;
    x.Mu = checked_finite(in.Mu * kNmmPerKNm);
    const Widths widths = section_widths(in);
    x.be = widths.be, x.bw = widths.bw;
    const double phi = x.phi_design;

    x.As_req = closed_form_steel(x.Mu, phi, fc, fy, x.be, d);
    x.a_req = checked_div(x.As_req * fy, 0.85 * fc * x.be);
    x.t_section = x.a_req > hf;
    if (x.t_section) {
      x.Asf = checked_div(0.85 * fc * (x.be - x.bw) * hf, fy);
      x.phi_Mn1 = checked_finite(phi * x.Asf * fy * (d - hf / 2.0));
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
    x.eps_s = checked_div((d - x.C) * 0.003, x.C);
    x.fs = checked_finite(x.eps_s * Es);
    x.rho_b = checked_finite(formulas::compute_rho_b(fc, fy, x.beta, x.eps_y));
    x.rho = checked_div(x.As, x.be * d);
    x.under_reinforced = x.rho < x.rho_b;
    x.eps_ty = x.eps_y + 0.003;
    x.rho_max = checked_finite(formulas::compute_rho_max(fc, fy, x.beta, x.eps_y));
    const formulas::PhiByStrain by_strain = formulas::compute_phi_by_strain(x.eps_s, x.eps_y, in.spiral, language);
    x.phi = by_strain.phi;
    x.control = by_strain.control;
    const formulas::BarCount bars = formulas::bar_count(x.As, in.db);
    x.n = checked_finite(bars.exact);
    x.n_rounded = bars.bars;
    return x;
  });
}

ResultSteps tshape_as_req_rows(const Inputs& in, const Numbers& x, Language language) {
  const TextsTable& t = texts();
  const QString input = t.text(language, "input");
  const QString mm = "mm", mpa = "MPa", mm2 = QString::fromUtf8("mm²"), knm = "kN.m";
  const double fy = in.fy, fc = in.fc, d = in.d, hf = in.hf, phi = x.phi_design;

  ResultSteps steps;
  auto& rows = steps.rows;
  add_section_input_rows(rows, in, x.bw, input);
  rows.push_back(input_row("db", in.db, mm, input));
  rows.push_back(input_row("Mu", in.Mu, knm, input));
  rows.push_back(be_row(in, x.be, input, language));
  rows.push_back(
      named_row("As_req", "As_req = 0.85 * (fc / fy) * be * (d - sqrt(d^2 - (2 * Mu / (Φ * 0.85 * fc * be))))",
                qformat("As_req = 0.85 * ({:.2f} / {:.2f}) * {:.2f} * ({:.2f} - sqrt({:.2f}^2 - (2 * {:.2f} / "
                        "({:.2f} * 0.85 * {:.2f} * {:.2f})))) = {:.2f}",
                        fc, fy, x.be, d, d, x.Mu, phi, fc, x.be, x.As_req),
                f2(x.As_req), mm2));
  rows.push_back(
      named_row("a", "a = As_req * fy / (0.85 * fc * be)",
                qformat("a = {:.2f} * {:.2f} / (0.85 * {:.2f} * {:.2f}) = {:.2f}", x.As_req, fy, fc, x.be, x.a_req),
                f2(x.a_req), mm));

  const QString status = t.text(language, "status");
  if (x.t_section) {
    const double phi_Mn1 = x.phi_Mn1 / kNmmPerKNm, phi_Mn2 = x.phi_Mn2 / kNmmPerKNm;
    rows.push_back(named_row("status", status, t.text(language, "t_behavior")));
    rows.push_back(named_row(
        "Asf", "Asf = (0.85 * fc * (be - bw) * hf) / fy",
        qformat("Asf = (0.85 * {:.2f} * ({:.2f} - {:.2f}) * {:.2f}) / {:.2f} = {:.2f}", fc, x.be, x.bw, hf, fy, x.Asf),
        f2(x.Asf), mm2));
    rows.push_back(named_row(
        "ΦMn1", "ΦMn1 = Φ * Asf * fy * (d - hf/2)",
        qformat("ΦMn1 = {:.2f} * {:.2f} * {:.2f} * ({:.2f} - {:.2f}/2) = {:.2f}", phi, x.Asf, fy, d, hf, phi_Mn1),
        f2(phi_Mn1), knm));
    rows.push_back(named_row("ΦMn2", "ΦMn2 = Mu - ΦMn1",
                             qformat("ΦMn2 = {:.2f} - {:.2f} = {:.2f}", in.Mu, phi_Mn1, phi_Mn2), f2(phi_Mn2), knm));
    rows.push_back(named_row("Aw", "Aw = 0.85 * (fc / fy) * bw * (d - sqrt(d^2 - (2 * ΦMn2 / (Φ * 0.85 * fc * bw))))",
                             qformat("Aw = 0.85 * ({:.2f} / {:.2f}) * {:.2f} * ({:.2f} - sqrt({:.2f}^2 - (2 * {:.2f} / "
                                     "({:.2f} * 0.85 * {:.2f} * {:.2f})))) = {:.2f}",
                                     fc, fy, x.bw, d, d, x.phi_Mn2, phi, fc, x.bw, x.Aw),
                             f2(x.Aw), mm2));
    rows.push_back(
        named_row("As", "As = Asf + Aw", qformat("As = {:.2f} + {:.2f} = {:.2f}", x.Asf, x.Aw, x.As), f2(x.As), mm2));
  } else {
    rows.push_back(named_row("status", status, t.text(language, "rectangular_behavior")));
    rows.push_back(named_row("As", "As = As_req", qformat("As = {:.2f}", x.As), f2(x.As), mm2));
  }

  rows.push_back(
      named_row("As_min", "As_min = max(0.25 * bw * d * sqrt(fc) / fy, 1.4 * bw * d / fy)",
                qformat("As_min = max(0.25 * {:.2f} * {:.2f} * sqrt({:.2f}) / {:.2f}, 1.4 * {:.2f} * {:.2f} / "
                        "{:.2f}) = {:.2f}",
                        x.bw, d, fc, fy, x.bw, d, fy, x.As_min),
                f2(x.As_min), mm2));
  rows.push_back(
      named_row("min_steel_status", "Check As >= As_min",
                qformat("As = {:.2f}, As_min = {:.2f} → {}", x.As, x.As_min,
                        t.text(language, x.min_steel_met ? "min_steel_satisfied" : "min_steel_not_satisfied"))));
  rows.push_back(named_row("β", "β = 0.85 if fc <= 28 else 0.65 if fc >= 56 else 0.85 - 0.05 * (fc - 28) / 7",
                           qformat("β = {:.2f}", x.beta), f2(x.beta)));
  rows.push_back(named_row(
      "C", "C = As * fy / (0.85 * fc * be * β)",
      qformat("C = {:.2f} * {:.2f} / (0.85 * {:.2f} * {:.2f} * {:.2f}) = {:.2f}", x.As, fy, fc, x.be, x.beta, x.C),
      f2(x.C), mm));
  add_rectangular_block_rows(rows, in, x);
  rows.push_back(named_row("steel_status", "Check ρ < ρb",
                           qformat("ρ = {:.6f}, ρb = {:.6f} → {}", x.rho, x.rho_b,
                                   t.text(language, x.under_reinforced ? "under_reinforced" : "over_reinforced"))));
  rows.push_back(rho_max_row(in, x));
  rows.push_back(named_row("control", "Determine control type based on εs", t.text(language, control_key(x.control))));
  rows.push_back(named_row("Φ", "Φ based on control type", qformat("Φ = {:.2f}", x.phi), f2(x.phi)));
  rows.push_back(named_row("n", "n = As / (0.25 * pi * db^2)",
                           qformat("n = {:.2f} / (0.25 * pi * {:.2f}^2) = {:.2f}", x.As, in.db, x.n), f2(x.n)));
  rows.push_back(named_row("n_rounded", "n_rounded = ceil(n)",
                           qformat("n_rounded = ceil({:.2f}) = {}", x.n, x.n_rounded),
                           ResultValue::whole(x.n_rounded)));
  return steps;
}

Outcome<ResultSteps> calculate_tshape_as_req(const Inputs& in, Language language) {
  const Outcome<Numbers> numbers = compute_tshape_as_req(in, language);
  if (!numbers) return numbers.failure();
  return tshape_as_req_rows(in, numbers.value(), language);
}

}  // namespace corvalen::TShapeAsReq
