/*
 * Finds the stresses and curvature of an uncracked concrete section with its steel transformed to
 * concrete, then lays them out as formula rows. calculate refuses non-finite inputs, takes the
 * numbers from calculate_elastic_moment and passes its failure on, or builds the table from its
 * Results. Lengths are in mm and stresses in MPa, so moments are in N·mm inside the computation
 * and in kN·m at its edges.
 */
#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"

#include <algorithm>
#include <cmath>

#include "base/finite_inputs.h"
#include "base/math_guard.h"
#include "base/number_text.h"
#include "base/result_value.h"
#include "base/row_builder.h"
#include "formulas/beam_flexure.h"

namespace corvalen::BeamMomentCrack {

namespace f = corvalen::formulas;

Outcome<Results> calculate_elastic_moment(const Inputs& in) {
  return guarded([&] {
    Results r{};
    r.Ec = f::compute_Ec(in.fc);
    r.n = checked_finite(f::modular_ratio(in.Es, r.Ec));
    // The section uses this whole ratio: fc = 25 and Es = 200000 give Ec = 23500, n = 8.51 and N =
    // 9. A tie such as 8.5 goes to 8.
    r.N = std::nearbyint(r.n);  // ties to even under the default rounding mode
    // The bars take the place of concrete already counted in b·h, so they add N − 1 times their
    // area: 1500 mm² at N = 9 adds 12000 mm².
    const double steel = (r.N - 1.0) * in.As;
    const double gross = checked_finite(in.b * in.h);
    r.At = checked_finite(gross + steel);
    // Depth of the centroid from the compression face. For b = 300, h = 500, d = 450 and the steel
    // above: (37.5e6 + 5.4e6) / 162000 = 264.8 mm.
    r.Yt = checked_div(checked_finite(in.b * in.h * in.h / 2.0 + steel * in.d), r.At);
    const double offset = r.Yt - in.h / 2.0;
    const double cover = in.d - r.Yt;
    // Parallel-axis sum about Yt; the bars' own inertia is left out. It needs the final Yt, so it
    // must follow the centroid step.
    r.It = checked_finite(in.b * in.h * in.h * in.h / 12.0 + gross * offset * offset + steel * cover * cover);
    const double M = checked_finite(in.Mu * 1e6);
    const double yt = in.h - r.Yt;
    r.ft_max = checked_div(M * yt, r.It);
    r.fc_max = checked_div(M * r.Yt, r.It);
    r.f_cr = std::max(r.ft_max, r.fc_max);
    r.fr = f::compute_fr(in.fc);
    r.fs = checked_div(checked_finite(r.N * M * cover), r.It);
    const double stiffness = checked_finite(r.Ec * r.It);
    r.phi = checked_div(M, stiffness);
    // The moment that brings the tension face, h − Yt from the centroid, to fr. With fr = 3.1 the
    // section above gives about 47 kN·m.
    const double M_cr = checked_div(checked_finite(r.fr * r.It), yt);
    r.M_cr = M_cr / 1e6;
    r.Phi_cr = checked_div(M_cr, stiffness);
    return r;
  });
}

Outcome<ResultSteps> calculate(const Inputs& in, Language language) {
  if (!finite_inputs({in.b, in.h, in.d, in.As, in.fc, in.Es, in.Mu})) return non_finite_input();
  const Outcome<Results> out = calculate_elastic_moment(in);
  if (!out) return out.failure();
  const Results& r = out.value();

  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  const auto sci_value = ValueFormat::scientific;
  const QString N = fixed(r.N, 0);  // a whole number that may lie beyond long long

  // The first argument is the Row enumerator, not the Results field of the same name. Keep the
  // calls in enum order, which is the table's order.
  add(Ec, "Ec = 4700 * √(fc)", qformat("Ec = 4700 * √({:.2f})", in.fc), r.Ec, "MPa");
  add(n, "n = Es / Ec (rounded)", qformat("n = {:.2f} / {:.2f} (rounded to {})", in.Es, r.Ec, N), N, "");
  add(At, "At = b * h + (n-1) * As", qformat("At = {:.2f} * {:.2f} + ({}-1) * {:.2f}", in.b, in.h, N, in.As), r.At,
      "mm²");
  add(Yt, "Yt = (b * h² / 2 + (n-1) * As * d) / (b * h + (n-1) * As)",
      qformat("Yt = ({:.2f} * {:.2f}² / 2 + ({}-1) * {:.2f} * {:.2f}) / ({:.2f} * {:.2f} + ({}-1) * {:.2f})", in.b,
              in.h, N, in.As, in.d, in.b, in.h, N, in.As),
      r.Yt, "mm");
  add(It, "It = b * h³ / 12 + b * h * (Yt - h/2)² + (n-1) * As * (d - Yt)²",
      qformat(
          "It = {:.2f} * {:.2f}³ / 12 + {:.2f} * {:.2f} * ({:.2f} - {:.2f})² + ({}-1) * {:.2f} * ({:.2f} - {:.2f})²",
          in.b, in.h, in.b, in.h, r.Yt, in.h / 2.0, N, in.As, in.d, r.Yt),
      r.It, "mm⁴");
  add(ft_max, "ft,max = Mu * (h - Yt) / It",
      qformat("ft,max = {:.2f} * ({:.2f} - {:.2f}) / {:.2f}", in.Mu, in.h, r.Yt, r.It), r.ft_max, "MPa");
  add(fc_max, "fc,max = Mu * Yt / It", qformat("fc,max = {:.2f} * {:.2f} / {:.2f}", in.Mu, r.Yt, r.It), r.fc_max,
      "MPa");
  add(f_cr, "f_cr = max(ft,max, fc,max)", qformat("f_cr = max({:.2f}, {:.2f})", r.ft_max, r.fc_max), r.f_cr, "MPa");
  add(fr, "fr = 0.62 * √(fc)", qformat("fr = 0.62 * √({:.2f})", in.fc), r.fr, "MPa");
  add(fs, "fs = n * (Mu * (d - Yt)) / It",
      qformat("fs = {} * ({:.2f} * ({:.2f} - {:.2f})) / {:.2f}", N, in.Mu, in.d, r.Yt, r.It), r.fs, "MPa");
  // Curvatures are near 1e-6 rad/mm and would read 0.00 with two decimals, hence the scientific
  // format.
  add(phi, "phi = Mu / (Ec * It)", qformat("phi = {:.2f} / ({:.2f} * {:.2f})", in.Mu, r.Ec, r.It), {r.phi, sci_value},
      "rad/mm");
  add(M_cr, "M_cr = fr * It / yt", qformat("M_cr = {:.2f} * {:.2f} / {:.2f}", r.fr, r.It, in.h - r.Yt), r.M_cr, "kN.m");
  add(Phi_cr, "Phi_cr = M_cr / (Ec * It)", qformat("Phi_cr = {:.2f} / ({:.2f} * {:.2f})", r.M_cr, r.Ec, r.It),
      {r.Phi_cr, sci_value}, "rad/mm");
  return steps;
}

}  // namespace corvalen::BeamMomentCrack
