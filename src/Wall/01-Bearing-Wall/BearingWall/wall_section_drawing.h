#pragma once

#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

#include "Wall/01-Bearing-Wall/BearingWall/bearing_wall.h"

// The horizontal section of a designed bearing wall as it is painted into a view of a given size
// (white background): outline, transverse bar, vertical bars, dimensions and bar labels. Outlines,
// lines and text positions are cut to whole pixels; bar centres are not.
namespace corvalen::BearingWall {

struct WallSectionDrawing {
  bool empty = true;   // t, Lw, Sv or db not positive: only the background
  double scale = 0;    // px per mm
  QRect outline;       // black, 3 px
  QLine transverse;    // #D946EF, 2 px
  std::vector<QPointF> bars;  // blue filled circles with a blue 2 px outline
  double bar_radius = 0;
  struct Dimension {
    QLine line, tick_start, tick_end;
    QPoint text_at;  // baseline start
    QString text;
  };
  Dimension Lw, t;  // black, 1 px
  struct Label {
    QString text;     // empty: not drawn
    QPoint text_at;   // baseline start
    QLine leader;
  };
  Label vertical;    // blue, 1 px
  Label transverse_label;  // #D946EF, 1 px; only with ds > 0
};

// A margin of 60 px on every side; the bars spread from one end of the transverse bar to the
// other, as many as the spacing allows and at least two (at most one per pixel).
WallSectionDrawing wall_section_drawing(const View& view, int width, int height, Language language);

}  // namespace corvalen::BearingWall
