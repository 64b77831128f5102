#pragma once

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "frame/language.h"
#include "frame/outcome.h"
#include "frame/result_row.h"
#include "frame/texts_table.h"

// Shear and compatibility torsion of an edge beam carrying half a side slab: the design torsion at d
// is the reduced cracking torsion Φ·Tcr of the section, falling to zero at mid-span.
namespace corvalen::TorsionShearBeamSide {

using torsion_shear::Inputs;

inline constexpr int kRowCount = 53;

// Vc, stress and stirrups come from the section design both torsion calculators share.
struct Design : torsion_shear::SectionDesign {
  double Wd_Slab, WL_Slab, Wd_Beam, Wu, Tu;
  torsion_shear::ShearEnvelope shear;
  formulas::TorsionTerms terms;
  double Phi_Tcr, Tu_d, Tu_max;
  bool torsion_needed;  // Tu_d > Φ·Tth
  double Tu_final;  // Φ·Tth
  torsion_shear::TorsionReach reach;
  torsion_shear::LongitudinalSteel steel;
};

const TextsTable& texts();

Outcome<Design> design(const Inputs& in, Language language);
ResultSteps rows(const Design& design, const Inputs& in, Language language);
Outcome<ResultSteps> calculate_loads(const Inputs& in, Language language);

TorsionPlotData plot_data(const Design& design, const Inputs& in);
// The rows and the plot record of one calculation, or the failure to report.
Outcome<torsion_shear::DesignRun> run(const Inputs& in, Language language);

}  // namespace corvalen::TorsionShearBeamSide
