#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing.h"

// The cross-section of a designed wall footing as it is painted into a view of a given size:
// footing and wall outlines, the bottom bars, the dimensions b, te and a and the bar label, every
// coordinate already cut to a whole pixel. Language-free: every text reads the same in both.
namespace corvalen::WallFoothing {

struct FootingSectionDrawing {
  bool empty = true;   // b or te not positive: nothing is drawn
  double scale = 0;    // px per mm
  QRect footing;       // black outline, 2 px
  QRect wall;
  std::vector<QPoint> bars;  // red filled circles, centres
  int bar_radius = 0;
  QString bar_label;         // "{n} x Φ{db}", empty without bars; red, 1 px
  QPoint bar_label_at;
  struct Dimension {
    QLine line;
    QPoint text_at;  // where the text's baseline starts
    QString text;
  };
  Dimension b, te, a;  // black, 1 px
};

// Scaled by the width (80 % of the view) unless the thickness would then exceed half its height.
// Bars sit 75 mm above the bottom, the outer ones 75 mm inside the edges, a single one on the
// wall's centre line; at most one bar is drawn per pixel of the footing's width.
FootingSectionDrawing footing_section_drawing(const View& view, int width, int height);

}  // namespace corvalen::WallFoothing
