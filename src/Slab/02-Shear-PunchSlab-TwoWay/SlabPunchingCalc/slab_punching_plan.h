#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching.h"
#include "plot/drawing_geometry.h"

// Where the punching-shear plan places its parts in a view of a given size: plan millimetres from
// the column centre, y upward, drawn around the view's centre at one scale in both directions.
namespace corvalen::SlabPunchingCalc {

// A critical section drawn side by side: only the sides within the slab, each cut to the slab.
struct PlanSection {
  std::vector<QLineF> sides;
  plot::PlacedText label;  // at the unclipped top-left corner plus 50 mm
};

struct PlanGeometry {
  std::optional<plot::PlacedText> placeholder;  // without data, the only thing drawn
  QSizeF extent;          // mm fitted into 90 % of the view
  double scale = 0;       // pixels per mm
  QRectF slab;            // pixels
  plot::PlacedText slab_label;
  std::optional<QRectF> drop_panel;
  std::optional<plot::PlacedText> drop_panel_label;
  std::vector<PlanSection> sections;  // section 1, then section 2 with a drop panel
  QRectF column;
  QString column_label;   // centred in the column
};

// The view fits the punching zone; `fit_to_slab` widens the extent to at least the slab's own size
// plus 1000 mm (still centred on the column, so a column near an edge may leave the far slab out).
PlanGeometry plan_geometry(const std::optional<PlanData>& data, QSizeF view, bool fit_to_slab);

}  // namespace corvalen::SlabPunchingCalc
