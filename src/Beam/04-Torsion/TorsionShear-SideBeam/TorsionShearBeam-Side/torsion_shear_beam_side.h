#pragma once

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "Beam/04-Torsion/torsion_shear_rows.h"
#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Shear and compatibility torsion of an edge beam carrying half a side slab: the design torsion at d
// is the reduced cracking torsion Φ·Tcr of the section, falling to zero at mid-span.
namespace corvalen::TorsionShearBeamSide {

using torsion_shear::Inputs;

// Rows in table order; `param` of each row indexes `param_names`. The shared groups X0 .. S
// (updated) and X .. n (rounded) start at core_first and tail_first.
enum Row {
  Wd_Slab, WL_Slab, Wd_Beam, Wu, Tu, Vmax_R, Vmax_L, Vu_middle, m_R, m_L, Vud_R, Vud_L, Vu_d, Tu_d, Tu_max, L1, Pcp,
  Acp, Tcr, Phi_Tcr, core_first, Tth = core_first + torsion_shear::kCoreRows, Tu_final, tail_first,
  row_count = tail_first + torsion_shear::kTailRows
};

// The loads of the half slab and the beam; the rest comes from the design both torsion calculators
// share (here Tu_max = Tu_d and Tu_final = Φ·Tth).
struct Design : torsion_shear::TorsionDesign {
  double Wd_Slab, WL_Slab, Wd_Beam, Wu, Tu;
  double Phi_Tcr;
};

const TextsTable& texts();

Outcome<Design> design(const Inputs& in, Language language);
ResultSteps rows(const Design& design, const Inputs& in, Language language);

// The plot record of a design.
using torsion_shear::plot_data;
// The rows and the plot record of one calculation, or the failure to report.
Outcome<Calculated<TorsionPlotData>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::TorsionShearBeamSide
