#pragma once

#include "Slab/03-Joist/Joist/joist.h"
#include "plot/figure.h"

// The joist design's two plots as figures of the plotting layer (English only, as their dialogs).
namespace corvalen::Joist {

// The mid-span ordinate of the rib's shear diagram: the factored live load on half the span,
// 1.6 LL g b Ln / 8 (kN per rib).
double midspan_shear(const PlotValues& p);

// "Shear Diagram": both halves of the rib's shear, the zero line, and with `labels` the six
// annotated ordinates.
plot::Figure shear_diagram_figure(const PlotValues& p, bool labels);

// At most this many bottom bars are drawn one by one; more could not be told apart in the rib.
inline constexpr long long kMostDrawnBars = 200;

// "Slab Section": rib, blocks and topping in mm (x = 0 on the rib's centre line, y = 0 at its
// underside), with `rebars` the bottom, temperature and top bars and with `dimensions` the five
// dimensions.
plot::Figure section_figure(const PlotValues& p, bool rebars, bool dimensions);

}  // namespace corvalen::Joist
