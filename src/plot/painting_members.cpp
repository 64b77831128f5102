/*
 * Draws the parts of a structural drawing: hatched concrete, reinforcing bars, stirrups, supports,
 * ground and loads. Small geometry functions compute points without a painter, and the painting
 * functions stroke or fill shapes in the colours and widths of a DrawingStyle. The hatch depends
 * on position alone, through a hash instead of random numbers, so repainting gives the same marks.
 * Each painting function wraps its own pen and brush changes in save() and restore(), so the
 * caller's painter state survives and the calls can be combined freely; what is painted later
 * covers what came before.
 */
#include "plot/painting_members.h"

#include <QPainter>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace corvalen::plot {

namespace {

constexpr double kHatchCell = 26.0;
// A hatch over a very large area is thinned to at most this many cells across and down.
constexpr int kMaxHatchCells = 400;

std::uint32_t cell_hash(std::int64_t i, std::int64_t j) {
  // The indexes become unsigned before they are multiplied, so negative cells and large products
  // wrap round in a defined way instead of overflowing.
  std::uint64_t h = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<std::uint64_t>(j) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  return static_cast<std::uint32_t>(h >> 32);
}

// A point on the circle of `radius` round `centre` at `degrees`, counter-clockwise on screen.
QPointF on_circle(QPointF centre, double radius, double degrees) {
  const double a = qDegreesToRadians(degrees);
  // The sine is subtracted because y grows downward: 90 degrees gives the point straight above the
  // centre.
  return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

}  // namespace

QPainterPath rectangle_path(const QRectF& rect) {
  QPainterPath path;
  path.addRect(rect);
  return path;
}

QPainterPath outline_path(const std::vector<QPointF>& points) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  path.closeSubpath();
  return path;
}

std::vector<QPointF> aggregate_marks(const QRectF& bounds) {
  std::vector<QPointF> marks;
  const QRectF r = bounds.normalized();
  if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.width()) ||
      !std::isfinite(r.height()))
    return marks;
  // Cells are 26 wide until a side exceeds 400 of them, then they grow: bounds 20800 wide give
  // cells of 52. The number of marks thus stays limited however large the bounds are.
  const double cell = std::max({kHatchCell, r.width() / kMaxHatchCells, r.height() / kMaxHatchCells});
  const double i0 = std::floor(r.left() / cell), j0 = std::floor(r.top() / cell);
  // Within this limit the indexes fit a 64-bit integer, and adding 1 to the double still changes
  // it, so the loops end.
  if (std::fabs(i0) > 1e12 || std::fabs(j0) > 1e12) return marks;
  for (double i = i0; i * cell < r.right(); ++i) {
    for (double j = j0; j * cell < r.bottom(); ++j) {
      const std::uint32_t h = cell_hash(static_cast<std::int64_t>(i), static_cast<std::int64_t>(j));
      // One byte of the hash sets x and the next sets y, each between 15% and 85% of the cell, so
      // marks in neighbouring cells never coincide. Cell (0, 0) hashes to 0, which puts its mark
      // at (3.9, 3.9) for cells of 26.
      const QPointF at((i + 0.15 + 0.7 * (h & 0xFF) / 255.0) * cell,
                       (j + 0.15 + 0.7 * ((h >> 8) & 0xFF) / 255.0) * cell);
      if (r.contains(at)) marks.push_back(at);
    }
  }
  return marks;
}

void paint_concrete(QPainter& p, const QPainterPath& outline, const DrawingStyle& style, Hatch hatch) {
  p.save();
  p.fillPath(outline, style.concrete);
  if (hatch == Hatch::aggregate) {
    p.setClipPath(outline, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(style.aggregate);
    for (const QPointF& m : aggregate_marks(outline.boundingRect())) {
      // Hashing the mark's rounded position settles its shape and turn, again the same at every
      // paint. A hash divisible by 3 gives a triangle, any other a dot.
      const std::uint32_t h = cell_hash(std::lround(m.x()), std::lround(m.y()));
      if (h % 3 == 0) {
        const double s = 4.0, turn = (h >> 4) % 360;
        p.drawPolygon(QPolygonF({on_circle(m, s, turn), on_circle(m, s, turn + 120),
                                 on_circle(m, s, turn + 240)}));
      } else {
        p.drawEllipse(m, 1.4, 1.4);
      }
    }
    // The outline's stroke straddles the path, so under this clip only its inner half would show.
    p.setClipping(false);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.outline, style.outline_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(outline);
  p.restore();
}

std::vector<QPointF> bar_row(double x0, double x1, double y, int count) {
  std::vector<QPointF> centres;
  if (count < 1) return centres;
  // A single bar is handled apart because the spacing below divides by count - 1. Four bars from 0
  // to 90 stand at 0, 30, 60 and 90.
  if (count == 1) return {QPointF((x0 + x1) / 2, y)};
  for (int i = 0; i < count; ++i) centres.emplace_back(x0 + (x1 - x0) * i / (count - 1), y);
  return centres;
}

void paint_bar_sections(QPainter& p, const std::vector<QPointF>& centres, double radius,
                        const DrawingStyle& style) {
  p.save();
  p.setPen(QPen(style.outline, 1.2));
  p.setBrush(style.steel);
  for (const QPointF& c : centres) p.drawEllipse(c, radius, radius);
  p.restore();
}

void paint_bar_elevation(QPainter& p, QLineF axis, double thickness, const DrawingStyle& style,
                         QPointF hook) {
  QPainterPath path;
  if (!hook.isNull()) path.moveTo(axis.p1() + hook);
  else path.moveTo(axis.p1());
  path.lineTo(axis.p1());
  path.lineTo(axis.p2());
  if (!hook.isNull()) path.lineTo(axis.p2() + hook);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.steel, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.restore();
}

void paint_stirrup_section(QPainter& p, const QRectF& centreline, double thickness,
                           const DrawingStyle& style) {
  // The caps of a third keep the bends and hooks within a small stirrup. A thickness of 4 asks for
  // a bend of 14, but a centreline 30 wide allows 10.
  const double bend = std::min({thickness * 2.0 + 6.0, centreline.width() / 3, centreline.height() / 3});
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.stirrup, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawRoundedRect(centreline, bend, bend);
  // The hooks run from the corner into the core at 45 degrees.
  const double hook = std::min(thickness * 3.0 + 10.0, std::min(centreline.width(), centreline.height()) / 3);
  const QPointF corner = centreline.topLeft();
  // The hooks start just past the rounded corner, at 1.1 times the bend, so that they spring from
  // the straight legs.
  const QPointF on_top = corner + QPointF(bend * 1.1, 0), on_side = corner + QPointF(0, bend * 1.1);
  p.drawLine(on_top, on_top + QPointF(hook, hook) * M_SQRT1_2);
  p.drawLine(on_side, on_side + QPointF(hook, hook) * M_SQRT1_2);
  p.restore();
}

std::vector<double> stirrup_positions(double x0, double x1, double spacing) {
  std::vector<double> xs;
  if (!(spacing > 0) || !std::isfinite(x0) || !std::isfinite(x1)) return xs;
  // The small allowance keeps the last stirrup when rounding falls short: 0.6 / 0.2 comes out just
  // below 3 in doubles, yet must give four positions.
  const double count = std::floor((x1 - x0) / spacing + 1e-9);
  // A reversed range, or one needing more than 10000 steps, gives no stirrups at all, not a
  // shortened row.
  if (!(count >= 0) || count > 10000) return xs;
  for (int i = 0; i <= static_cast<int>(count); ++i) xs.push_back(x0 + i * spacing);
  return xs;
}

void paint_stirrups_elevation(QPainter& p, const std::vector<double>& xs, double top, double bottom,
                              double thickness, const DrawingStyle& style) {
  p.save();
  p.setPen(QPen(style.stirrup, thickness, Qt::SolidLine, Qt::RoundCap));
  for (double x : xs) p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.restore();
}

void paint_support(QPainter& p, QPointF at, SupportKind kind, double size, const DrawingStyle& style) {
  // Both kinds end at the same ground level. With a size of 20 a pin's triangle is 20 high; a
  // roller's is 14, and its two circles of radius 3 fill the remaining 6.
  const double triangle = kind == SupportKind::pin ? size : size * 0.7;
  const double half = triangle * 0.6;
  p.save();
  p.setPen(QPen(style.outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({at, at + QPointF(-half, triangle), at + QPointF(half, triangle)}));
  double ground = at.y() + triangle;
  if (kind == SupportKind::roller) {
    const double r = (size - triangle) / 2;
    for (double dx : {-half * 0.5, half * 0.5}) p.drawEllipse(QPointF(at.x() + dx, ground + r), r, r);
    ground += 2 * r;
  }
  p.restore();
  paint_ground(p, QPointF(at.x() - half * 1.4, ground), QPointF(at.x() + half * 1.4, ground), style);
}

void paint_ground(QPainter& p, QPointF a, QPointF b, const DrawingStyle& style) {
  const QLineF line(a, b);
  // Written so that a NaN length returns too; a zero length would divide by zero below.
  if (!(line.length() > 0)) return;
  const QPointF along = (b - a) / line.length();
  const QPointF right(-along.y(), along.x());  // the right-hand side of the walk, y down
  p.save();
  p.setPen(QPen(style.outline, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(line);
  p.setPen(QPen(style.outline, 1.2));
  const double step = 9.0, tick = 9.0;
  for (double s = step / 2; s < line.length(); s += step) {
    const QPointF from = a + along * s;
    p.drawLine(from, from + (right - along) * (tick * M_SQRT1_2));
  }
  p.restore();
}

void paint_uniform_load(QPainter& p, double x0, double x1, double top, double height,
                        const QString& label, const DrawingStyle& style) {
  const double tail = top - height;
  // Arrows stand about 32 apart, with at least three of them: a load 200 wide gets 6 gaps and so 7
  // arrows.
  const int gaps = std::max(2, static_cast<int>(std::lround(std::fabs(x1 - x0) / 32.0)));
  p.save();
  p.setPen(QPen(style.load, 2));
  p.drawLine(QPointF(x0, tail), QPointF(x1, tail));
  p.restore();
  for (int i = 0; i <= gaps; ++i) {
    const double x = x0 + (x1 - x0) * i / gaps;
    paint_arrow(p, QPointF(x, tail), QPointF(x, top - 1), style.load, 1.6, style);
  }
  if (!label.isEmpty())
    paint_text(p, QPointF((x0 + x1) / 2, tail - 4), label, Qt::AlignHCenter | Qt::AlignBottom,
               style.load, drawing_font(style, style.note_pixels));
}

void paint_moment(QPainter& p, QPointF centre, double radius, double start_degrees,
                  double span_degrees, const QColor& colour, const DrawingStyle& style) {
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  arc.arcMoveTo(box, start_degrees);
  // The arc stops short of the tip so the head covers its end.
  const double head_degrees = qRadiansToDegrees(style.arrow_length * 0.6 / std::max(radius, 1.0));
  // A span shorter than the head leaves a shaft of zero instead of one running backwards. With an
  // arrow length of 10 and a radius of 20, the head takes 0.3 radians, about 17 degrees, so a span
  // of 270 draws about 253.
  const double shaft = span_degrees >= 0 ? std::max(0.0, span_degrees - head_degrees)
                                         : std::min(0.0, span_degrees + head_degrees);
  arc.arcTo(box, start_degrees, shaft);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(arc);
  p.restore();
  const double end = start_degrees + span_degrees;
  // The second point lies one arrow length back along the arc, against the direction of the span,
  // so the head follows the curve whichever way it turns.
  const double back = end - (span_degrees >= 0 ? 1 : -1) * qRadiansToDegrees(style.arrow_length / std::max(radius, 1.0));
  paint_arrowhead(p, on_circle(centre, radius, end), on_circle(centre, radius, back), colour, style);
}

}  // namespace corvalen::plot
