#pragma once

#include <QLine>
#include <QRect>
#include <QSize>
#include <vector>

#include "Fundation/02-Column-Footing/ColumnFooting/column_footing.h"
#include "plot/painting_labels.h"

class QPainter;

// The plan of a checked column footing as it is painted into a view of a given size: footing and
// column, the two families of bottom bars as dotted lines with their counts, and the dimensions
// L and W outside the footing; outlines and bars cut to whole pixels, labels placed by their
// measured size inside the view. L runs across the view, W down it.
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
    plot::PlacedLabel label;   // "{name}: {n}", empty with no bars
  };
  Bars long_bars;   // blue
  Bars short_bars;  // red
  plot::LabelledDimension L, W;  // black, 2 px
};

// Fills 80 % of the view in its tighter direction, less where the labels around it need the room;
// bars run between the 75 mm cover lines and are
// spread from cover to cover (a single bar on the centre line); at most one line is drawn per
// pixel of the side it is spread over.
FootingPlanDrawing footing_plan_drawing(const View& view, int width, int height, Language language,
                                        const plot::TextMeasure& measure);
void paint_footing_plan(QPainter& p, QSize size, const View& view, Language language);

}  // namespace corvalen::ColumnFooting
