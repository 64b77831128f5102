/*
 * Designs an edge beam that carries half of a side slab, taking the design torsion from the
 * section's cracking strength instead of from the loads. The loads feed the shear envelope, the
 * section geometry gives the torsion, and the shared torsion_shear steps then size stirrups, reach
 * and longitudinal steel. One Design record collects the numbers in that order, the row builder
 * formats it, and calculate runs both behind shared guards.
 */
#include "Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side/torsion_shear_beam_side.h"

#include <cmath>

#include "Beam/04-Torsion/torsion_design_run.h"
#include "Beam/04-Torsion/torsion_shear_rows.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::TorsionShearBeamSide {

using namespace torsion_shear;
using formulas::TorsionTerms;

Outcome<Design> design(const Inputs& in, Language language) {
  const TextsTable& t = texts();
  return guarded_outcome([&]() -> Outcome<Design> {
    Design g{};
    const double b_m = in.b / 1000.0, h_m = in.h / 1000.0, hf_m = in.hf / 1000.0;
    // Half the slab width L goes to this beam, for dead and live load alike.
    g.Wd_Slab = (in.L / 2.0) * hf_m * in.gamma_c;
    g.WL_Slab = in.qu_L * (in.L / 2.0);
    g.Wd_Beam = b_m * h_m * in.gamma_c;
    // All loads are summed before the two combinations are compared. With a dead total of 10 and
    // WL_Slab = 5 the result is max(14, 12 + 8) = 20 kN/m; with WL_Slab = 1 it is max(14, 13.6) =
    // 14, so the first form governs once live load falls below an eighth of the dead load.
    g.Wu = std::max(1.4 * (g.Wd_Slab + g.Wd_Beam + in.Wd_Wall),
                    1.2 * (g.Wd_Beam + g.Wd_Slab + in.Wd_Wall) + 1.6 * g.WL_Slab);
    // Shown in the table only: stirrups, reach and steel are worked out from Tu_d below.
    g.Tu = g.Wu * (in.L / 2.0) / 2.0;
    g.shear = shear_envelope(in, g.Wu, g.WL_Slab);
    g.terms = formulas::compute_torsion_terms(in.b, in.h, in.hf, in.Cover, in.ds, in.fc);
    g.Phi_Tcr = kPhi * g.terms.Tcr;
    // 0.2475 is 0.75 * 0.33, and the last division turns N.mm into kN.m. With fc = 25, Acp =
    // 200000 and Pcp = 1800 this gives 0.2475 * 5 * 200000² / 1800 / 1000000 = 27.5 kN.m. It needs
    // the terms computed just above.
    g.Tu_d = checked_div(0.2475 * checked_sqrt(in.fc) * g.terms.Acp * g.terms.Acp, g.terms.Pcp) / 1000000.0;
    g.Tu_max = g.Tu_d;
    // Refuses zero and nan too; torsion_reach later divides by this value.
    if (!(g.Tu_d > 0.0)) return refusal(t.text(language, "error_torsion_at_d"));
    if (std::optional<Failure> refused = keep_section_design(g, in, t, language)) return *refused;
    // The close spacing runs until torsion falls to the reduced threshold, so this must be set
    // before complete_design works out the reach.
    g.Tu_final = kPhi * g.terms.Tth;
    complete_design(g, in);
    return g;
  });
}

// Tth and Tu_final are placed after the shared core group, as enum Row orders them, although Tth
// is already known from the section terms. As num may throw, callers need the guard that
// design_calculation provides.
ResultSteps rows(const Design& g, const Inputs& in, Language language) {
  const TorsionTerms& terms = g.terms;
  ResultSteps steps;
  RowBuilder add(steps, texts().list(language, QStringLiteral("param_names")));
  add_row(add, Wd_Slab, QString::fromUtf8("Wd_Slab = (L/2) * hf * γc"),
          qformat("({}/2) * {}/1000 * {}", num(in.L), num(in.hf), num(in.gamma_c)), g.Wd_Slab, "kN/m");
  add_row(add, WL_Slab, "WL_Slab = qu_L * (L/2)", qformat("{} * ({}/2)", num(in.qu_L), num(in.L)), g.WL_Slab, "kN/m");
  add_beam_dead_load_row(add, Wd_Beam, in, g.Wd_Beam);
  add_row(add, Wu, "Wu = max(1.4 * (Wd_Slab + Wd_Beam + Wd_Wall), 1.2 * (Wd_Beam + Wd_Slab + Wd_Wall) + 1.6 * WL_Slab)",
          qformat("max(1.4 * ({} + {} + {}), 1.2 * ({} + {} + {}) + 1.6 * {})", num(g.Wd_Slab), num(g.Wd_Beam),
                  num(in.Wd_Wall), num(g.Wd_Beam), num(g.Wd_Slab), num(in.Wd_Wall), num(g.WL_Slab)),
          g.Wu, "kN/m");
  add_row(add, Tu, "Tu = Wu * (L/2)/2", qformat("{} * ({}/2)/2", num(g.Wu), num(in.L)), g.Tu, "kN.m");
  add_support_shear_rows(add, Vmax_R, in, g.Wu, g.shear);
  add_middle_shear_row(add, Vu_middle, in, "WL_Slab", num(g.WL_Slab), g.shear);
  add_shear_at_d_rows(add, m_R, in, g.shear);
  add_row(
      add, Tu_d, QString::fromUtf8("Tu_d = 0.75 * 0.33 * √fc * (Acp²) / Pcp"),
      qformat("0.75 * 0.33 * √{} * ({}²) / {} / 1000000 = {}", num(in.fc), num(terms.Acp), num(terms.Pcp), num(g.Tu_d)),
      g.Tu_d, "kN.m");
  add_row(add, Tu_max, "Tu_max = Tu_d", num(g.Tu_max), g.Tu_max, "kN.m");
  add_flange_rows(add, L1, in, terms);
  add_row(add, Tcr, QString::fromUtf8("Tcr = 0.33 * √fc * (Acp²) / Pcp"),
          qformat("0.33 * √{} * ({}²) / {} / 1000000", num(in.fc), num(terms.Acp), num(terms.Pcp)), terms.Tcr, "kN.m",
          "9-8-6-2-1");
  add_row(add, Phi_Tcr, QString::fromUtf8("Φ Tcr = 0.75 * Tcr"), qformat("0.75 * {}", num(terms.Tcr)), g.Phi_Tcr,
          "kN.m");
  add_core_to_spacing_rows(
      add, core_first, in,
      core_rows_input(terms, g.Vc, g.shear.Vu_d, g.Tu_d, g.stress, g.torsion_needed, g.stirrups, texts(), language));
  add_row(
      add, Tth, QString::fromUtf8("Tth = 0.083 * √fc * (Acp²) / Pcp"),
      qformat("0.083 * √{} * ({}²) / {} / 1000000 = {}", num(in.fc), num(terms.Acp), num(terms.Pcp), num(terms.Tth)),
      terms.Tth, "kN.m");
  add_row(add, Tu_final, "Tu_final = Φ * Tth", qformat("0.75 * {} = {}", num(terms.Tth), num(g.Tu_final)), g.Tu_final,
          "kN.m");
  add_reach_and_steel_rows(add, tail_first, in, terms, g.stirrups.At_over_S, g.Tu_d, g.Tu_final, g.reach, g.steel);
  return steps;
}

Outcome<Calculated<TorsionPlotData>> calculate(const Inputs& in, Language language) {
  return design_calculation<Design>(&design, &rows, in, language);
}

}  // namespace corvalen::TorsionShearBeamSide
