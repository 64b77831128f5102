/*
 * Designs a beam that carries a cantilever slab and turns the result into table rows. The slab and
 * beam loads are found first, then shear and torsion at distance d from the support, then the
 * section and stirrups, and last the capacity that tells how far the close spacing must run. One
 * Design record is filled in that order by local formulas and by the shared torsion_shear steps,
 * each reading what earlier steps stored. The row builder only formats the finished record, and
 * calculate joins the two behind shared input and arithmetic guards.
 */
#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"

#include <algorithm>

#include "Beam/04-Torsion/torsion_design_run.h"
#include "Beam/04-Torsion/torsion_shear_rows.h"
#include "formulas/beam_flexure.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::TorsionShearBeamCantilever {

using namespace torsion_shear;
using formulas::TorsionTerms;

Outcome<Design> design(const Inputs& in, Language language) {
  const TextsTable& t = texts();
  return guarded_outcome([&]() -> Outcome<Design> {
    Design g{};
    const double b_m = in.b / 1000.0, h_m = in.h / 1000.0, d_m = in.d / 1000.0, hf_m = in.hf / 1000.0;
    // With L = 1.5, hf = 200 and gamma_c = 25 the slab weighs 1.5 * 0.2 * 25 = 7.5 kN/m. If qu_L =
    // 2, WL_Slab is 3 and the envelope is max(1.4 * 7.5, 1.2 * 7.5 + 1.6 * 3) = 13.8 kN/m.
    g.Wd_Slab = in.L * hf_m * in.gamma_c;
    g.WL_Slab = in.qu_L * in.L;
    g.Wu_Slab = formulas::factored_load(g.Wd_Slab, g.WL_Slab, formulas::LoadForm::envelope);
    g.Wd_Beam = b_m * h_m * in.gamma_c;
    g.WL_beam = b_m * in.qu_L;
    g.Wu_beam = formulas::factored_load(in.Wd_Wall + g.Wd_Beam, g.WL_beam, formulas::LoadForm::envelope);
    // Slab and beam each take their own governing load combination before they are added, because
    // Tu needs the slab share alone.
    g.Wu = g.Wu_Slab + g.Wu_beam;
    g.Tu = g.Wu_Slab * 1.0;
    g.shear = shear_envelope(in, g.Wu, g.WL_Slab + g.WL_beam);
    g.Tu_max = g.Tu * in.Ln / 2.0;
    // Tu is spread along the span, so it is multiplied by a length. With Tu = 10, Ln = 6 and d =
    // 500 the support value is 30 and the value at d is 30 - 10 * 0.5 = 25 kN.m.
    g.Tu_d = g.Tu * in.Ln / 2.0 - g.Tu * d_m;
    // Written as a negated comparison so that nan is refused as well. With a positive Tu it
    // refuses beams whose half span is no longer than d; later steps divide by Tu_d.
    if (!(g.Tu_d > 0.0)) return refusal(t.text(language, "error_torsion_at_d"));
    g.terms = formulas::compute_torsion_terms(in.b, in.h, in.hf, in.Cover, in.ds, in.fc);
    // Reads the shear at d, Tu_d and the torsion terms, so all three must be set by now. It
    // supplies the stirrups that the next lines use.
    if (std::optional<Failure> refused = keep_section_design(g, in, t, language)) return *refused;
    g.Phi_Tth = kPhi * g.terms.Tth;
    // Torsion the stirrups can carry at the wider spacing S2. Where the demand drops to this value
    // the close spacing S may end, which is why it must be known before complete_design.
    g.Tu_final = kPhi * formulas::torsion_stirrup_capacity(g.terms, g.stirrups.At, double(g.stirrups.S2), in.fyt);
    complete_design(g, in);
    return g;
  });
}

// Calculation texts show numbers rounded to two decimals while the value cell gets the unrounded
// result, so reworking a shown formula may differ slightly. num throws on inf or nan, so the call
// has to stay inside a guard, as it is in design_calculation.
ResultSteps rows(const Design& g, const Inputs& in, Language language) {
  const TorsionTerms& terms = g.terms;
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  add_row(add, Wd_Slab, QString::fromUtf8("Wd_Slab = L * hf * γc"),
          qformat("{} * {}/1000 * {}", num(in.L), num(in.hf), num(in.gamma_c)), g.Wd_Slab, "kN/m");
  add_row(add, WL_Slab, "WL_Slab = qu_L * L", qformat("{} * {}", num(in.qu_L), num(in.L)), g.WL_Slab, "kN/m");
  add_row(add, Wu_Slab, "Wu_Slab = max(1.4 * Wd_Slab, 1.2 * Wd_Slab + 1.6 * WL_Slab)",
          qformat("max(1.4 * {}, 1.2 * {} + 1.6 * {})", num(g.Wd_Slab), num(g.Wd_Slab), num(g.WL_Slab)), g.Wu_Slab,
          "kN/m");
  add_beam_dead_load_row(add, Wd_Beam, in, g.Wd_Beam);
  add_row(add, WL_beam, "WL_beam = b * qu_L", qformat("{}/1000 * {}", num(in.b), num(in.qu_L)), g.WL_beam, "kN/m");
  add_row(add, Wu_beam, "Wu_beam = max(1.4 * (Wd_Wall + Wd_Beam), 1.2 * (Wd_Wall + Wd_Beam) + 1.6 * WL_beam)",
          qformat("max(1.4 * ({} + {}), 1.2 * ({} + {}) + 1.6 * {})", num(in.Wd_Wall), num(g.Wd_Beam), num(in.Wd_Wall),
                  num(g.Wd_Beam), num(g.WL_beam)),
          g.Wu_beam, "kN/m");
  add_row(add, Wu, "Wu = Wu_Slab + Wu_beam", qformat("{} + {}", num(g.Wu_Slab), num(g.Wu_beam)), g.Wu, "kN/m");
  add_row(add, Tu, "Tu = Wu_Slab * 1", qformat("{} * 1", num(g.Wu_Slab)), g.Tu, "kN.m");
  // Group helpers receive the first row of their group. Vmax_L has no call of its own here, so the
  // order within Row has to stay in step with them.
  add_support_shear_rows(add, Vmax_R, in, g.Wu, g.shear);
  add_middle_shear_row(add, Vu_middle, in, "(WL_Slab + WL_beam)", qformat("({} + {})", num(g.WL_Slab), num(g.WL_beam)),
                       g.shear);
  add_shear_at_d_rows(add, m_R, in, g.shear);
  add_row(add, Tu_d, QString::fromUtf8("Tu_d = Tu * Ln/2 – Tu * d"),
          qformat("{} * {}/2 – {} * {}/1000", num(g.Tu), num(in.Ln), num(g.Tu), num(in.d)), g.Tu_d, "kN.m");
  add_flange_rows(add, L1, in, terms);
  add_row(add, Tth, QString::fromUtf8("Tth = 0.083 * √fc * (Acp²) / Pcp"),
          qformat("0.083 * √{} * ({}²) / {} / 1000000", num(in.fc), num(terms.Acp), num(terms.Pcp)), terms.Tth, "kN.m",
          "9-8-6-2-1");
  add_row(add, Phi_Tth, QString::fromUtf8("Φ Tth = 0.75 * Tth"), qformat("0.75 * {}", num(terms.Tth)), g.Phi_Tth,
          "kN.m");
  add_core_to_spacing_rows(
      add, core_first, in,
      core_rows_input(terms, g.Vc, g.shear.Vu_d, g.Tu_d, g.stress, g.torsion_needed, g.stirrups, texts(), language));
  add_row(add, Tu_final, QString::fromUtf8("Tu_final=( 2*Φ * A0*fyt)*(At/ S2)"),
          qformat("(2 * 0.75 * {} * {}) * ({} / {}) / 1000000 = {}", num(terms.A0), num(in.fyt), num(g.stirrups.At),
                  num(double(g.stirrups.S2)), num(g.Tu_final)),
          g.Tu_final, "kN.m");
  add_reach_and_steel_rows(add, tail_first, in, terms, g.stirrups.At_over_S, g.Tu_d, g.Tu_final, g.reach, g.steel);
  return steps;
}

Outcome<Calculated<TorsionPlotData>> calculate(const Inputs& in, Language language) {
  return design_calculation<Design>(&design, &rows, in, language);
}

}  // namespace corvalen::TorsionShearBeamCantilever
