#pragma once

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "Beam/04-Torsion/torsion_shear_rows.h"
#include "base/calculated.h"
#include "base/language.h"
#include "base/outcome.h"
#include "base/result_row.h"
#include "base/texts_table.h"

// Shear and equilibrium torsion of a beam carrying a cantilever slab: stirrups for shear plus
// torsion, the length over which the close spacing is needed, and the longitudinal torsion steel.
namespace corvalen::TorsionShearBeamCantilever {

using torsion_shear::Inputs;

// Rows in table order; `param` of each row indexes `param_names`. The shared groups X0 .. S
// (updated) and X .. n (rounded) start at core_first and tail_first.
enum Row {
  Wd_Slab, WL_Slab, Wu_Slab, Wd_Beam, WL_beam, Wu_beam, Wu, Tu, Vmax_R, Vmax_L, Vu_middle, m_R, m_L, Vud_R, Vud_L, Vu_d,
  Tu_d, L1, Pcp, Acp, Tth, Phi_Tth, core_first, Tu_final = core_first + torsion_shear::kCoreRows, tail_first,
  row_count = tail_first + torsion_shear::kTailRows
};

// The loads of the slab and the beam; the rest comes from the design both torsion calculators share.
struct Design : torsion_shear::TorsionDesign {
  double Wd_Slab, WL_Slab, Wu_Slab, Wd_Beam, WL_beam, Wu_beam, Wu, Tu;
  double Phi_Tth;
};

const TextsTable& texts();

// The design numbers; a refused or failed design carries its message in `language`.
Outcome<Design> design(const Inputs& in, Language language);
// The 54 rows of a design, messages in `language`.
ResultSteps rows(const Design& design, const Inputs& in, Language language);

// The plot record of a design.
using torsion_shear::plot_data;
// The rows and the plot record of one calculation, or the failure to report.
Outcome<Calculated<TorsionPlotData>> calculate(const Inputs& in, Language language);

}  // namespace corvalen::TorsionShearBeamCantilever
