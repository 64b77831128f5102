#pragma once

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "plot/drawing_geometry.h"

// Where the slab elevation and the shear diagram of a one-way slab design place their parts in a
// view of a given size (pixels, x to the right, y downward), refitted at every paint.
namespace corvalen::SlabOneWay {

// The check boxes of the slab view.
struct SlabViewShown {
  bool main = true;
  bool temp = true;
  bool dims = true;
};

struct SlabViewGeometry {
  double scale = 0;       // pixels per mm of length; bars and d use it, the drawn thickness may be capped
  QRectF outline;         // the slab, 0.8 W long from 0.1 W, centred on H/2
  std::vector<std::vector<QPointF>> supports;  // each a V: left end, point, right end
  std::vector<QLineF> main_bars;               // dashed bar lines
  std::vector<plot::PlacedText> main_labels;
  std::vector<QPointF> temp_bars;              // centres of filled circles kTempBarDiameter across
  std::optional<plot::PlacedText> temp_label;  // shown with the temperature bars, even when none fit
  std::vector<plot::DimensionLine> dimensions;  // spans, h, d
  std::optional<plot::PlacedText> diameters;    // "db = … mm, ds = … mm"
};

inline constexpr double kTempBarDiameter = 10.0;  // pixels

SlabViewGeometry slab_view_geometry(const SlabDrawing& slab, QSizeF view, SlabViewShown shown, Language language);

struct ShearDiagramGeometry {
  double scale_x = 0;  // pixels per mm
  double scale_y = 0;  // pixels per kN/m (1 when the shear is not positive)
  QLineF axis;
  std::vector<QLineF> diagram;  // positive shear above the axis
  plot::PlacedText title;
  std::vector<plot::PlacedText> labels;
};

ShearDiagramGeometry shear_diagram_geometry(const ShearDrawing& shear, QSizeF view, Language language);

}  // namespace corvalen::SlabOneWay
