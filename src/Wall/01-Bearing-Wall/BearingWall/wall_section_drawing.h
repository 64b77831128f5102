#pragma once

#include <QLine>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <vector>

#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"
#include "plot/painting_labels.h"

class QPainter;

// The horizontal section of a designed bearing wall as it is painted into a view of a given size
// (white background): outline, transverse bar, vertical bars, the dimensions Lw and t outside the
// outline and the two bar labels with their leaders. Outlines and lines are cut to whole pixels,
// bar centres are not; labels are placed by their measured size inside the view, off the outline.
namespace corvalen::BearingWall {

struct WallSectionDrawing {
  bool empty = true;   // t, Lw, Sv or db not positive: only the background
  double scale = 0;    // px per mm
  QRect outline;       // black, 3 px
  QLine transverse;    // #D946EF, 2 px
  std::vector<QPointF> bars;  // blue filled circles with a blue 2 px outline
  double bar_radius = 0;
  plot::LabelledDimension Lw, t;  // black, 1 px
  struct Label {
    plot::PlacedLabel label;  // empty text: not drawn
    QLineF leader;            // from the label's box to the bar it names
  };
  Label vertical;          // blue, 1 px
  Label transverse_label;  // #D946EF, 1 px; only with ds > 0
};

inline const QColor kTransverseColour{0xD9, 0x46, 0xEF};

// A margin of 60 px on every side; the bars spread from one end of the transverse bar to the
// other, as many as the spacing allows and at least two (at most one per pixel).
WallSectionDrawing wall_section_drawing(const View& view, int width, int height, Language language,
                                        const plot::TextMeasure& measure);
void paint_wall_section(QPainter& p, QSize size, const View& view, Language language);

}  // namespace corvalen::BearingWall
