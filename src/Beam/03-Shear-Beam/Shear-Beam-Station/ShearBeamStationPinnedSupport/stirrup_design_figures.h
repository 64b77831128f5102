#pragma once

#include <QString>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"
#include "plot/figure.h"

// The two plots of the stirrup design, described from the kept plot values as figures of the
// plotting layer. Texts are English in both languages.
namespace corvalen::ShearBeamStationPinnedSupport {

// The shear diagram: default figure size, one axes; the envelope in blue with the mid-span line
// dashed, six annotated values with filled black arrows.
plot::Figure shear_diagram_figure(const PlotValues& values);
// The stirrup regions along the beam: 10 × 2 inches, axes hidden, x 0..Ln, y 0..1; a complete
// design only (values.regions present).
plot::Figure stirrup_regions_figure(const PlotValues& values);

// "Φ10.0@( 100 )": Φ, ds and the spacing in their shortest form.
QString spacing_label(double ds, const QString& spacing);

}  // namespace corvalen::ShearBeamStationPinnedSupport
