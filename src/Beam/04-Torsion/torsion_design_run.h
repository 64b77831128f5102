#pragma once

#include "Beam/04-Torsion/torsion_rows.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "base/calculated.h"
#include "base/finite_inputs.h"
#include "base/language.h"

// The road of design_steps with the plot record the shear-and-torsion calculators draw from.
namespace corvalen::torsion_shear {

template <class Design>
using DesignFn = Outcome<Design> (*)(const Inputs&, Language);
template <class Design>
using RowsFn = ResultSteps (*)(const Design&, const Inputs&, Language);

// The rows and the plot record of one calculation, or the failure to report; an input that is no
// finite number is refused before the design begins.
template <class Design>
Outcome<Calculated<TorsionPlotData>> design_calculation(DesignFn<Design> design, RowsFn<Design> rows, const Inputs& in,
                                                        Language language) {
  if (!finite_inputs({in.Ln, in.L, in.hf, in.gamma_c, in.qu_L, in.Wd_Wall, in.b, in.h, in.d, in.Cover, in.ds, in.fc,
                      in.fyt, in.fy, in.db}))
    return non_finite_input();
  Outcome<Design> g = design(in, language);
  if (!g) return g.failure();
  Outcome<ResultSteps> steps = guarded_rows([&] { return rows(g.value(), in, language); });
  if (!steps) return steps.failure();
  return Calculated<TorsionPlotData>{std::move(steps.value()), plot_data(g.value(), in)};
}

}  // namespace corvalen::torsion_shear
