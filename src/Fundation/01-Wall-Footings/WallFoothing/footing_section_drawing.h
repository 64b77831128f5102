#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"
#include "plot/painting_labels.h"

class QPainter;

// The cross-section of a designed wall footing as it is painted into a view of a given size:
// footing and wall outlines, the bottom bars, the dimensions b, te and a outside the outlines and
// the bar label, outlines and bars cut to whole pixels, labels placed by their measured size
// inside the view. Language-free: every text reads the same in both.
namespace corvalen::WallFoothing {

struct FootingSectionDrawing {
  bool empty = true;   // b or te not positive: nothing is drawn
  double scale = 0;    // px per mm
  QRect footing;       // black outline, 2 px
  QRect wall;
  std::vector<QPoint> bars;  // red filled circles, centres
  int bar_radius = 0;
  plot::PlacedLabel bar_label;  // "{n} x Φ{db}", empty without bars; red
  plot::LabelledDimension b, te, a;  // black, 1 px
};

// Scaled by the width (80 % of the view) unless the thickness would then exceed half its height.
// Bars sit 75 mm above the bottom, the outer ones 75 mm inside the edges, a single one on the
// wall's centre line; at most one bar is drawn per pixel of the footing's width.
FootingSectionDrawing footing_section_drawing(const View& view, int width, int height,
                                              const plot::TextMeasure& measure);
void paint_footing_section(QPainter& p, QSize size, const View& view);

}  // namespace corvalen::WallFoothing
