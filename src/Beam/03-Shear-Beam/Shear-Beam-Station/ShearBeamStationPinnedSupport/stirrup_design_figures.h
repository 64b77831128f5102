#pragma once

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_plots.h"
#include "plot/figure.h"

// The two plots of the stirrup design as figures of the plotting layer.
namespace corvalen::ShearBeamStationPinnedSupport {

// Default figure size, one axes.
plot::Figure shear_diagram_figure(const ShearDiagramPlot& plot);
// 10 × 2 inches, axes hidden, x 0..Ln, y 0..1.
plot::Figure stirrup_regions_figure(const StirrupRegionsPlot& plot);

}  // namespace corvalen::ShearBeamStationPinnedSupport
