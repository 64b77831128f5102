/*
 * Lays out the footing's cross-section in pixels for a given view size and paints it.
 * footing_section_drawing does all the geometry and label placing without a painter;
 * paint_footing_section calls it with the measure of its own font and draws what comes back. Model
 * lengths pass through one scale in px per mm, while the dimension offsets and the wall's height
 * are set in view terms.
 */
#include "Fundation/01-Wall-Footings/WallFoothing/footing_section_drawing.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "base/number_text.h"
#include "base/pixel.h"

namespace corvalen::WallFoothing {

namespace {

constexpr double kCover = 75.0;  // mm, to the bottom and to each edge
constexpr double kStep = 3.0;    // px a label moves at a time to find room

QPointF whole(double x, double y) { return QPointF(cut_point(x, y)); }

}  // namespace

FootingSectionDrawing footing_section_drawing(const View& v, int width, int height, const plot::TextMeasure& measure) {
  FootingSectionDrawing out;
  // The negated comparisons also catch NaN, and isfinite stops infinity, which would spoil the
  // scale. `out` is returned with `empty` still true.
  if (!(v.b > 0.0) || !(v.te > 0.0) || !std::isfinite(v.b) || !std::isfinite(v.te)) return out;
  const double W = width, H = height;
  // For an 800 × 600 view and b = 2 m the scale is 640 / 2000 = 0.32. A te of 0.5 m then takes 160
  // px and fits; a te of 1 m would take 320 px, over the limit of 300, so the scale drops to 300 /
  // 1000 = 0.3.
  double s = 0.8 * W / (1000.0 * v.b);
  if (1000.0 * v.te * s > 0.5 * H) s = 0.5 * H / (1000.0 * v.te);
  out.empty = false;
  out.scale = s;
  const plot::DrawingStyle& style = plot::painted_view_style();

  const double Bp = 1000.0 * v.b * s, Tp = 1000.0 * v.te * s;
  // Pixel y grows downward: y0 is the footing's underside at 85 % of the height, and its top lies
  // Tp less.
  const double x0 = (W - Bp) / 2.0, y0 = 0.85 * H, top = y0 - Tp;
  const double centre = x0 + Bp / 2.0;
  out.footing = cut_rect(x0, top, Bp, Tp);
  // a is in mm, so it needs no factor of 1000 as b and te do. The wall's height is not to scale,
  // just a share of the footing's width or of the view, whichever is smaller.
  const double wall_width = v.a * s, wall_height = std::min(0.6 * Bp, 0.4 * H);
  const double wall_left = centre - wall_width / 2.0, wall_top = top - wall_height;
  out.wall = cut_rect(wall_left, wall_top, wall_width, wall_height);

  // The bar's centre lies the cover plus half a diameter above the underside.
  const double yb = y0 - kCover * s - v.db * s / 2.0;
  if (v.n > 0) {
    for (double x : spread_evenly(drawn_count(v.n, Bp), x0 + kCover * s, x0 + Bp - kCover * s))
      out.bars.push_back(cut_point(x, yb));
    // At least 2 px keeps thin bars visible: 12 mm at 0.32 px per mm would have a radius of only
    // 1.92.
    out.bar_radius = cut_pixel(std::max(v.db * s / 2.0, 2.0));
  }

  // Dimension lines at the drawing's own offsets: b 40 px under the footing, te 20 px right of
  // it, a 20 px over the wall; their labels on the far side, away from the outlines.
  const QRectF footing(out.footing), wall(out.wall);
  out.b.dimension =
      plot::dimension_at(footing.bottomLeft(), footing.bottomRight(), plot::Side::below, cut_pixel(y0 + 40.0), style);
  out.te.dimension = plot::dimension_at(footing.topRight(), footing.bottomRight(), plot::Side::right,
                                        cut_pixel(x0 + Bp + 20.0), style);
  out.a.dimension =
      plot::dimension_at(wall.topLeft(), wall.topRight(), plot::Side::above, cut_pixel(wall_top - 20.0), style);
  // Outlines and dimension lines are taken out of the free room before the first label is placed;
  // in another order a label could land on them.
  plot::LabelRoom room = plot::view_room(QSizeF(W, H));
  room.take(footing);
  room.take(wall);
  for (const plot::LabelledDimension* d : {&out.b, &out.te, &out.a}) room.take(d->dimension);

  if (v.n > 0)
    // Just under the footing's bottom, clear of the b dimension's extension line.
    out.bar_label = room.place_at_baseline(measure, qformat("{} x Φ{:.0f}", v.n, v.db), whole(x0 + 6.0, yb + 30.0),
                                           QPointF(0, kStep));
  out.b.label = plot::place_dimension_label(room, out.b.dimension, qformat("b = {:.2f} m", v.b), measure);
  out.te.label = plot::place_dimension_label(room, out.te.dimension, qformat("te = {:.2f} m", v.te), measure);
  out.a.label = plot::place_dimension_label(room, out.a.dimension, qformat("a = {:.0f} mm", v.a), measure);
  return out;
}

void paint_footing_section(QPainter& p, QSize size, const View& view) {
  const QFont font = plot::painted_view_font();
  // The labels are measured with the font that later paints them, so the room found for each one
  // matches its drawn size.
  const FootingSectionDrawing d = footing_section_drawing(view, size.width(), size.height(), plot::font_measure(font));
  if (d.empty) return;
  const plot::DrawingStyle& style = plot::painted_view_style();
  // save and restore give the caller's painter its pen, brush and render hints back.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(d.footing);
  p.drawRect(d.wall);
  p.setPen(QPen(Qt::red, 2));
  p.setBrush(Qt::red);
  for (const QPoint& c : d.bars) p.drawEllipse(c, d.bar_radius, d.bar_radius);
  // Clears the red fill so that it does not carry over into the dimensions.
  p.setBrush(Qt::NoBrush);
  for (const plot::LabelledDimension* dim : {&d.b, &d.te, &d.a}) plot::paint_labelled_dimension(p, *dim, font, style);
  plot::paint_label(p, d.bar_label, Qt::red, font);
  p.restore();
}

}  // namespace corvalen::WallFoothing
