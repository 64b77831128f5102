#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "plot/painting.h"

// A rectangular beam section as the guide pictures sketch it: concrete, a closed stirrup at the
// cover and rows of bars inside it. Not to scale; the pieces' positions are kept for the
// dimensions and leaders drawn round it.
namespace corvalen::guide_pictures {

struct SectionSketch {
  QRectF outline;
  QRectF stirrup;  // the stirrup's centre line
  double stirrup_thickness = 5;
  std::vector<QPointF> bottom_bars, top_bars, side_bars;
  double bottom_radius = 12, top_radius = 9;
  double bottom_y() const { return bottom_bars.empty() ? outline.bottom() : bottom_bars.front().y(); }
  double top_y() const { return top_bars.empty() ? outline.top() : top_bars.front().y(); }
};

struct SectionBars {
  int bottom = 4;
  int top = 0;
  int side_rows = 0;  // further bars up both sides, between the top and bottom rows
  double bottom_radius = 12;
  double top_radius = 9;
};

SectionSketch section_sketch(const QRectF& outline, const SectionBars& bars, double cover = 22,
                             double stirrup_thickness = 5);
// The concrete with the reinforcement, or the reinforcement alone (for a section whose concrete
// outline is drawn with more than the rectangle, such as a beam with its slab).
void paint_section_sketch(QPainter& p, const SectionSketch& section,
                          const plot::DrawingStyle& style = plot::drawing_style());
void paint_reinforcement(QPainter& p, const SectionSketch& section,
                         const plot::DrawingStyle& style = plot::drawing_style());

// The width below the section and, in the left lanes from the nearest out, the depths measured
// from its top face down to each given y.
struct Depth {
  double y;
  QString label;
};
void dimension_width_and_depths(QPainter& p, const QRectF& outline, const QString& width,
                                const std::vector<Depth>& depths,
                                const plot::DrawingStyle& style = plot::drawing_style());

// A stress or force diagram: the area filled lightly in the load colour and outlined.
void paint_diagram_area(QPainter& p, const QPainterPath& area,
                        const plot::DrawingStyle& style = plot::drawing_style());

// The common label sizes of the pictures.
QFont note_font(const plot::DrawingStyle& style = plot::drawing_style());

}  // namespace corvalen::guide_pictures
