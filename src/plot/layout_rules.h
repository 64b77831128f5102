#pragma once

// The choices the renderer makes from a figure's data: axis ranges and the legend's place.
// Pure, so the ranges a drawing will show are tested without a window.

#include <QMarginsF>
#include <QRectF>

#include "plot/figure.h"

namespace corvalen::plot {

// The ranges an axes shows before any navigation: set limits where given, otherwise the data's
// extent widened by 5 % on each side (a flat extent is widened by one unit; no data gives 0..1).
// Texts and annotations do not widen the ranges; reference lines widen only their own axis.
Ranges data_limits(const Axes& axes);

// The same for stacked axes sharing x: every x range is the union of their data x ranges,
// unless an axes sets its own.
std::vector<Ranges> figure_limits(const Figure& figure);

// The legend place that covers the fewest data points, for a legend box of the given size as
// fractions of the axes box; candidates in the facility's order (upper right first).
LegendPlace best_legend_place(const Axes& axes, const Ranges& view, double box_width_fraction,
                              double box_height_fraction);

// Something drawn over an axes (a text's box, an arrow) in pixels, and where the point it is placed
// by lies as a fraction of the axes box, measured from the box's top-left corner.
struct PlacedExtent {
  QRectF rect;
  QPointF fraction;
};

// The room to add on each side of the axes box so that every extent lies inside `bounds`.
// Widening the room on one side moves an extent by its fraction of that room (the box keeps
// its data limits), so the growth on a side is the overflow divided by that fraction; a fraction
// under a half counts as a half and leaves the rest to a further pass.
QMarginsF room_for_extents(const std::vector<PlacedExtent>& extents, const QRectF& bounds);

}  // namespace corvalen::plot
