#pragma once

#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <optional>
#include <vector>

#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"
#include "plot/painting_labels.h"

class QPainter;

// The punching-shear plan as it is painted into a view of a given size: plan millimetres from the
// column centre, y upward, drawn around the view's centre at one scale in both directions. Where
// each part goes is data; paint_plan() paints it for the view widget, saved images and tests.
namespace corvalen::SlabPunchingCalc {

// A critical section drawn side by side: only the sides within the slab, each cut to the slab.
struct PlanSection {
  std::vector<QLineF> sides;
  plot::PlacedLabel label;  // wanted just above the unclipped top-left corner (50 mm)
};

struct PlanGeometry {
  std::optional<plot::PlacedLabel> placeholder;  // without data, the only thing drawn
  QSizeF extent;          // mm fitted into 90 % of the view
  double scale = 0;       // pixels per mm
  QRectF slab;            // pixels
  std::optional<plot::PlacedLabel> slab_label;  // beside a slab edge in view; none when no edge shows
  std::optional<QRectF> drop_panel;
  std::optional<plot::PlacedLabel> drop_panel_label;
  std::vector<PlanSection> sections;  // section 1, then section 2 with a drop panel
  QRectF column;
  plot::PlacedLabel column_label;
  bool column_label_inside = true;    // white in the column; black beside it when it does not fit
};

// The view fits the punching zone; `fit_to_slab` widens the extent to at least the slab's own size
// plus 1000 mm (still centred on the column, so a column near an edge may leave the far slab out).
PlanGeometry plan_geometry(const std::optional<PlanData>& data, QSizeF view, bool fit_to_slab,
                           const plot::TextMeasure& measure);
// Fills the view white and paints the plan.
void paint_plan(QPainter& p, QSize view, const std::optional<PlanData>& data, bool fit_to_slab);

}  // namespace corvalen::SlabPunchingCalc
