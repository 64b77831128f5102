#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design.h"

// What the two plots of the stirrup design draw, as plain data built from the kept plot values,
// so the drawing can be checked without pixels. Texts are English in both languages.
namespace corvalen::ShearBeamStationPinnedSupport {

struct DiagramLine {
  std::vector<QPointF> points;
  QColor color;
  bool dashed = false;
};

// A text with a filled black arrow from the text to its point, shortened at both ends.
struct ArrowAnnotation {
  QString text;
  QPointF point;
  QPointF text_at;
  double shrink = 0.05;  // of the arrow's length, at each end
};

struct ShearDiagramPlot {
  DiagramLine left;
  DiagramLine right;
  double mid_span_x = 0.0;  // a dashed blue vertical line across the whole height
  std::vector<ArrowAnnotation> annotations;
  QString x_label, y_label, title;
  bool grid = true;
};
ShearDiagramPlot shear_diagram_plot(const PlotValues& values);

struct RegionBand {
  double x = 0.0;
  double length = 0.0;  // never negative
  double y = 0.4;
  double height = 0.2;
  QString face_name;  // CSS colour name
  QColor face;
  QColor edge = QColor(0, 0, 0);
};

struct CentredText {
  QString text;
  double x = 0.0;
  double y = 0.0;
  int font_size = 10;
};

struct StirrupRegionsPlot {
  double width_in = 10.0;
  double height_in = 2.0;
  double x_max = 0.0;  // x from 0 to Ln, y from 0 to 1, axes hidden
  std::vector<RegionBand> bands;
  std::vector<CentredText> texts;
};
// Only for a complete design (values.regions present).
StirrupRegionsPlot stirrup_regions_plot(const PlotValues& values);

// "Φ10.0@( 100 )": Φ, ds and the spacing in their shortest form.
QString spacing_label(double ds, const QString& spacing);

}  // namespace corvalen::ShearBeamStationPinnedSupport
