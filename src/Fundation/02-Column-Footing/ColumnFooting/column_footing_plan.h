#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"

// The plan of a checked column footing as it is painted into a view of a given size: footing and
// column, the two families of bottom bars as dotted lines with their counts, and the dimensions
// L and W, every coordinate cut to a whole pixel. L runs across the view, W down it.
//
// Each family is drawn the way the design counts it: the long bars are counted over the width L
// (their cantilever runs along W), so they are drawn parallel to W and spread across L; the short
// bars parallel to L, spread across W.
namespace corvalen::ColumnFooting {

struct FootingPlanDrawing {
  bool empty = true;  // L or W not positive: nothing is drawn
  double scale = 0;   // px per mm
  QRect footing;      // grey (240, 240, 240), black outline 2 px
  QRect column;       // grey (180, 180, 180), black outline 2 px
  struct Bars {
    std::vector<QLine> lines;  // dotted, 2 px
    QString label;             // "{name}: {n}", empty with no bars
    QPoint label_at;
  };
  Bars long_bars;   // blue
  Bars short_bars;  // red
  struct Dimension {
    QLine line;
    QPoint text_at;
    QString text;
  };
  Dimension L, W;  // black, 2 px
};

// Fills 80 % of the view in its tighter direction; bars run between the 75 mm cover lines and are
// spread from cover to cover (a single bar on the centre line); at most one line is drawn per
// pixel of the side it is spread over.
FootingPlanDrawing footing_plan_drawing(const View& view, int width, int height, Language language);

}  // namespace corvalen::ColumnFooting
