#pragma once

#include "Beam/04-Torsion/torsion_rows.h"
#include "Beam/04-Torsion/torsion_shear_design.h"
#include "frame/language.h"

// The road from inputs to a shown result both shear-and-torsion calculators take: the design
// numbers first (a refusal ends there), then its rows (and plot record) built guarded.
namespace corvalen::torsion_shear {

template <class Design>
using DesignFn = Outcome<Design> (*)(const Inputs&, Language);
template <class Design>
using RowsFn = ResultSteps (*)(const Design&, const Inputs&, Language);
template <class Design>
using PlotFn = TorsionPlotData (*)(const Design&, const Inputs&);

// The design's rows, or the failure to report.
template <class Design>
Outcome<ResultSteps> design_steps(DesignFn<Design> design, RowsFn<Design> rows, const Inputs& in,
                                  Language language) {
  Outcome<Design> g = design(in, language);
  if (!g) return g.failure();
  return guarded_outcome([&]() -> Outcome<ResultSteps> { return rows(g.value(), in, language); });
}

// The rows and the plot record of one calculation, or the failure to report.
template <class Design>
Outcome<DesignRun> design_run(DesignFn<Design> design, RowsFn<Design> rows, PlotFn<Design> plot,
                              const Inputs& in, Language language) {
  Outcome<Design> g = design(in, language);
  if (!g) return g.failure();
  return guarded_outcome([&]() -> Outcome<DesignRun> {
    return DesignRun{rows(g.value(), in, language), plot(g.value(), in)};
  });
}

}  // namespace corvalen::torsion_shear
