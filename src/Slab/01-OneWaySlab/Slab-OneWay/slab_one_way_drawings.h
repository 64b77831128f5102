#pragma once

#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <optional>
#include <vector>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way.h"
#include "plot/painting_labels.h"

class QPainter;

// The slab elevation and the shear diagram of a one-way slab design, as they are painted into a
// view of a given size (pixels, x to the right, y downward) and refitted at every paint: where
// each part goes (checked as data), and the paint functions the dialogs, saved images and tests
// share. Labels are placed by their measured size inside the view, clear of the outline, the
// supports and the dimension lines, which stand outside the slab.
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
  std::vector<plot::PlacedLabel> main_labels;
  std::vector<QPointF> temp_bars;              // centres of filled circles kTempBarDiameter across
  std::optional<plot::PlacedLabel> temp_label;  // shown with the temperature bars, even when none fit
  std::vector<plot::LabelledDimension> dimensions;  // each span, then h, then d
  std::optional<plot::PlacedLabel> diameters;       // "db = … mm, ds = … mm"
};

inline constexpr double kTempBarDiameter = 10.0;  // pixels
inline constexpr double kSupportHeight = 30.0;    // pixels, from the bottom face to the support's point

SlabViewGeometry slab_view_geometry(const SlabDrawing& slab, QSizeF view, SlabViewShown shown, Language language,
                                    const plot::TextMeasure& measure);
void paint_slab_view(QPainter& p, QSize view, const SlabDrawing& slab, SlabViewShown shown, Language language);

struct ShearDiagramGeometry {
  double scale_x = 0;  // pixels per mm
  double scale_y = 0;  // pixels per kN/m (1 when the shear is not positive)
  QLineF axis;
  std::vector<QLineF> diagram;  // positive shear above the axis
  plot::PlacedLabel title;
  std::vector<plot::PlacedLabel> labels;  // "+vu" at the start, "-vu" at the end, then ± vu_middle per span
};

ShearDiagramGeometry shear_diagram_geometry(const ShearDrawing& shear, QSizeF view, Language language,
                                            const plot::TextMeasure& measure);
void paint_shear_diagram(QPainter& p, QSize view, const ShearDrawing& shear, Language language);

}  // namespace corvalen::SlabOneWay
