/*
 * Works out where the stirrup and bars of a rectangular section lie, then paints them from that
 * stored geometry. Positions are computed once in section_sketch, so callers can aim dimensions
 * and leaders at the same bar centres that get painted.
 */
#include "guide_pictures/section_sketch.h"

#include "plot/painting_members.h"

namespace corvalen::guide_pictures {

using namespace plot;

SectionSketch section_sketch(const QRectF& outline, const SectionBars& bars, double cover,
                             double stirrup_thickness) {
  SectionSketch s;
  s.outline = outline;
  s.stirrup_thickness = stirrup_thickness;
  s.bottom_radius = bars.bottom_radius;
  s.top_radius = bars.top_radius;
  // The stirrup is kept as its centre line, hence half the thickness: cover 20 and thickness 6
  // inset it by 23, while its inner face lies at 26.
  const double c = cover + stirrup_thickness / 2;
  s.stirrup = outline.adjusted(c, c, -c, -c);
  // Bars rest inside the stirrup, touching it.
  const double inside = cover + stirrup_thickness;
  // With that inner face at 26, an outline bottom at 400 and a radius of 12, the bar centres lie
  // at 362.
  const double by = outline.bottom() - inside - bars.bottom_radius;
  s.bottom_bars = bar_row(outline.left() + inside + bars.bottom_radius,
                          outline.right() - inside - bars.bottom_radius, by, bars.bottom);
  const double ty = outline.top() + inside + bars.top_radius;
  s.top_bars = bar_row(outline.left() + inside + bars.top_radius, outline.right() - inside - bars.top_radius,
                       ty, bars.top);
  // Splits the height between the top and bottom rows evenly: with ty 100, by 400 and two rows,
  // the pairs lie at 200 and 300. Zero rows add none.
  for (int i = 1; i <= bars.side_rows; ++i) {
    const double y = ty + (by - ty) * i / (bars.side_rows + 1);
    s.side_bars.emplace_back(outline.left() + inside + bars.top_radius, y);
    s.side_bars.emplace_back(outline.right() - inside - bars.top_radius, y);
  }
  return s;
}

void paint_section_sketch(QPainter& p, const SectionSketch& s, const DrawingStyle& style) {
  paint_concrete(p, rectangle_path(s.outline), style);
  paint_reinforcement(p, s, style);
}

// Leaves the concrete to the caller, who must paint it first or it would cover the steel. Side
// bars use the top radius, as their positions do.
void paint_reinforcement(QPainter& p, const SectionSketch& s, const DrawingStyle& style) {
  paint_stirrup_section(p, s.stirrup, s.stirrup_thickness, style);
  paint_bar_sections(p, s.bottom_bars, s.bottom_radius, style);
  paint_bar_sections(p, s.top_bars, s.top_radius, style);
  paint_bar_sections(p, s.side_bars, s.top_radius, style);
}

void dimension_width_and_depths(QPainter& p, const QRectF& o, const QString& width,
                                const std::vector<Depth>& depths, const DrawingStyle& style) {
  paint_dimension(p, outside_dimension(o, Side::below, 0, o.bottomLeft(), o.bottomRight(), style), width, style);
  // Each depth takes the next lane in list order, which keeps dimensions that start at the same
  // top edge apart.
  int lane = 0;
  for (const Depth& depth : depths)
    paint_dimension(p, outside_dimension(o, Side::left, lane++, o.topLeft(), QPointF(o.left(), depth.y), style),
                    depth.label, style);
}

void paint_diagram_area(QPainter& p, const QPainterPath& area, const DrawingStyle& style) {
  QColor fill = style.load;
  fill.setAlpha(40);
  // Restores the caller's pen and brush after the translucent fill.
  p.save();
  p.setPen(QPen(style.load, 2));
  p.setBrush(fill);
  p.drawPath(area);
  p.restore();
}

QFont note_font(const DrawingStyle& style) { return drawing_font(style, style.note_pixels); }

}  // namespace corvalen::guide_pictures
