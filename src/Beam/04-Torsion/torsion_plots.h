#pragma once

#include <QString>

#include "Beam/04-Torsion/torsion_plot_data.h"
#include "plot/figure.h"

// The three plots of the torsion design calculators, as figure data built from the kept plot
// record. Texts are English in both languages.
namespace corvalen::torsion_plots {

plot::Figure shear_diagram(const TorsionPlotData& data);
plot::Figure torsion_diagram(const TorsionPlotData& data);
// The stirrup regions along the beam, 10 × 2 inches.
plot::Figure reinforcement_areas(const TorsionPlotData& data);

// "Φ10.0@(100)": the stirrup diameter in its shortest form and the spacing in parentheses.
QString spacing_label(double ds, long long spacing);

}  // namespace corvalen::torsion_plots
