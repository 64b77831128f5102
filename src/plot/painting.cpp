/*
 * Draws texts, arrows and dimensions with a QPainter, working out positions in functions that need
 * no painter. A dimension passes from outside_dimension() through lane_position() and
 * dimension_at() to paint_dimension(), which asks label_box() where its label goes. A leader is a
 * painted text whose box gives leader_start() the point its arrow sets out from. Sizes come from
 * the DrawingStyle passed in, and pen, brush, font and transform changes are made between save()
 * and restore(), so a caller's painter settings survive.
 */
#include "plot/painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace corvalen::plot {

namespace {

bool horizontal(Side side) { return side == Side::above || side == Side::below; }

// +1 where the side lies towards growing coordinates (below: y grows down; right: x grows).
double outward(Side side) { return side == Side::below || side == Side::right ? 1.0 : -1.0; }

// An extension line from a measured coordinate to just past the line, or a null line when the
// point lies on the line already.
QLineF extension(QPointF point, Side side, double at, const DrawingStyle& style) {
  const double from = horizontal(side) ? point.y() : point.x();
  const double direction = at >= from ? 1.0 : -1.0;
  const double start = from + direction * style.extension_gap;
  const double end = at + direction * style.extension_overrun;
  // A point within extension_gap of the line gets no extension. With a gap of 3 and an overrun of
  // 7, a point at y = 100 and a line at y = 140 give an extension from 103 to 147.
  if ((end - start) * direction <= 0 || std::fabs(at - from) <= style.extension_gap) return {};
  return horizontal(side) ? QLineF(point.x(), start, point.x(), end)
                          : QLineF(start, point.y(), end, point.y());
}

}  // namespace

const DrawingStyle& drawing_style() {
  // Built on the first call and shared from then on; whoever needs other sizes changes a copy, as
  // paint_leader() does.
  static const DrawingStyle style;
  return style;
}

QImage paint_picture(QSize size, const std::function<void(QPainter&)>& paint) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so the fill must come before any painting.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  paint(painter);
  painter.end();
  return image;
}

// Qt decides by the first character with a strong direction, so a text of digits and signs alone
// counts as left to right, and a mixed text follows its first letter.
int reading_direction_flag(const QString& text) {
  return text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
}

QFont drawing_font(const DrawingStyle& style, double pixels, bool bold) {
  QFont font(style.font_family);
  // Qt accepts only pixel sizes above zero, so a size that rounds to 0 becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  return font;
}

// The two directions are decided separately, and each starts from the centred position. If
// opposite flags are both set, left and top win.
QRectF placed_box(QPointF at, QSizeF size, Qt::Alignment alignment) {
  double x = at.x() - size.width() / 2;
  if (alignment & Qt::AlignLeft) x = at.x();
  else if (alignment & Qt::AlignRight) x = at.x() - size.width();
  double y = at.y() - size.height() / 2;
  if (alignment & Qt::AlignTop) y = at.y();
  else if (alignment & Qt::AlignBottom) y = at.y() - size.height();
  return QRectF(x, y, size.width(), size.height());
}

QRectF paint_text(QPainter& p, QPointF at, const QString& text, Qt::Alignment alignment,
                  const QColor& colour, const QFont& font) {
  const QFontMetricsF metrics(font);
  const QRectF box = placed_box(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()), alignment);
  p.save();
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter | reading_direction_flag(text), text);
  p.restore();
  return box;
}

// Sideways is tested first, so a target diagonal to the box is reached from its left or right
// side: a box from (0, 0) to (100, 20) and a target at (150, 80) start the line at (103, 10). A
// target below the box, or inside it, starts from the bottom.
QPointF leader_start(const QRectF& box, QPointF target) {
  constexpr double gap = 3.0;
  if (target.x() < box.left()) return QPointF(box.left() - gap, box.center().y());
  if (target.x() > box.right()) return QPointF(box.right() + gap, box.center().y());
  if (target.y() < box.top()) return QPointF(box.center().x(), box.top() - gap);
  return QPointF(box.center().x(), box.bottom() + gap);
}

QRectF paint_leader(QPainter& p, QPointF at, Qt::Alignment alignment, const QString& text,
                    QPointF target, const QColor& colour, const DrawingStyle& style) {
  const QRectF box = paint_text(p, at, text, alignment, colour, drawing_font(style, style.note_pixels));
  const QPointF start = leader_start(box, target);
  DrawingStyle small = style;
  small.arrow_length = 8.0;
  small.arrow_half_width = 3.5;
  paint_arrow(p, start, target, colour, 1.2, small);
  return box;
}

QPolygonF arrowhead(QPointF tip, QPointF from, double length, double half_width) {
  QLineF back(tip, from);
  // Without a direction there is no head; written this way, the test turns away a NaN length as
  // well.
  if (!(back.length() > 0)) return {};
  back.setLength(length);
  const QPointF base = back.p2();
  // The normal starts at the tip, so only its offset is used, applied at the base. For a tip at
  // (0, 0), `from` at (20, 0), length 12 and half width 5, the base is (12, 0) and the corners lie
  // at (12, 5) and (12, -5). `from` gives only the direction, so a head may reach beyond it.
  QLineF normal = back.normalVector();
  normal.setLength(half_width);
  const QPointF side = normal.p2() - normal.p1();
  return QPolygonF({tip, base + side, base - side});
}

void paint_arrowhead(QPainter& p, QPointF tip, QPointF from, const QColor& colour,
                     const DrawingStyle& style) {
  const QPolygonF head = arrowhead(tip, from, style.arrow_length, style.arrow_half_width);
  if (head.isEmpty()) return;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
  p.restore();
}

void paint_arrow(QPainter& p, QPointF from, QPointF tip, const QColor& colour, double width,
                 const DrawingStyle& style) {
  // With a head of 12, a 20 px arrow gets a shaft of 12.8. The clamp to zero matters for arrows
  // under 7.2 px, whose shaft would otherwise turn round and run backwards.
  QLineF shaft(from, tip);
  if (!(shaft.length() > 0)) return;
  // The shaft stops inside the head so that its square end does not blunt the point.
  shaft.setLength(std::max(0.0, shaft.length() - style.arrow_length * 0.6));
  p.save();
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(shaft);
  p.restore();
  paint_arrowhead(p, tip, from, colour, style);
}

Dimension dimension_at(QPointF a, QPointF b, Side side, double at, const DrawingStyle& style) {
  Dimension d;
  d.side = side;
  // Only the coordinate along the measured direction is taken from a and b, so the line stays
  // level or upright even when the points are offset from each other; the extensions make up the
  // difference. p1 belongs to a and p2 to b.
  d.line = horizontal(side) ? QLineF(a.x(), at, b.x(), at) : QLineF(at, a.y(), at, b.y());
  d.extensions[0] = extension(a, side, at, style);
  d.extensions[1] = extension(b, side, at, style);
  const QPointF middle = d.line.center();
  const double gap = outward(side) * style.label_gap;
  d.label_anchor = horizontal(side) ? middle + QPointF(0, gap) : middle + QPointF(gap, 0);
  return d;
}

double lane_position(const QRectF& outline, Side side, int lane, const DrawingStyle& style) {
  // With the default style, lane 1 below an outline that ends at y = 350 lies at 350 + 28 + 44 =
  // 422.
  const double distance = style.lane_gap + lane * style.lane_step;
  switch (side) {
    case Side::above: return outline.top() - distance;
    case Side::below: return outline.bottom() + distance;
    case Side::left: return outline.left() - distance;
    case Side::right: return outline.right() + distance;
  }
  return 0;
}

Dimension outside_dimension(const QRectF& outline, Side side, int lane, QPointF a, QPointF b,
                            const DrawingStyle& style) {
  return dimension_at(a, b, side, lane_position(outline, side, lane, style), style);
}

QRectF label_box(const Dimension& dimension, QSizeF size, LabelTurn turn) {
  // `size` is the unturned text and a copy, so swapping its sides here leaves the caller's value
  // as it was: 80 by 24 takes a box of 24 by 80. The alignments below put the edge facing the line
  // on the anchor.
  if (!horizontal(dimension.side) && turn == LabelTurn::along) size.transpose();
  switch (dimension.side) {
    case Side::above: return placed_box(dimension.label_anchor, size, Qt::AlignHCenter | Qt::AlignBottom);
    case Side::below: return placed_box(dimension.label_anchor, size, Qt::AlignHCenter | Qt::AlignTop);
    case Side::left: return placed_box(dimension.label_anchor, size, Qt::AlignRight | Qt::AlignVCenter);
    case Side::right: return placed_box(dimension.label_anchor, size, Qt::AlignLeft | Qt::AlignVCenter);
  }
  return {};
}

bool arrows_inside(const Dimension& dimension, const DrawingStyle& style) {
  // Two heads and 4 px of bare line between them: at least 28 px with heads of 12.
  return dimension.line.length() >= 2 * style.arrow_length + 4;
}

QRectF paint_dimension(QPainter& p, const Dimension& d, const QString& label,
                       const DrawingStyle& style, LabelTurn turn) {
  p.save();
  p.setPen(QPen(style.dimension, style.extension_width));
  for (const QLineF& e : d.extensions)
    if (!e.isNull()) p.drawLine(e);
  p.setPen(QPen(style.dimension, style.line_width, Qt::SolidLine, Qt::FlatCap));
  const QPointF a = d.line.p1(), b = d.line.p2();
  if (d.line.length() > 0) {
    if (arrows_inside(d, style)) {
      p.drawLine(d.line);
      paint_arrowhead(p, a, b, style.dimension, style);
      paint_arrowhead(p, b, a, style.dimension, style);
    } else {
      // Heads outside pointing in, each on a short tail.
      QLineF out_a(a, b), out_b(b, a);
      // A negative length sends the end point the opposite way, outside the measured span. For
      // ends at 100 and 120 with heads of 12, the tails end at 76 and 144; one line joins them
      // across the span, and the heads touch 100 and 120 from outside.
      out_a.setLength(-(style.arrow_length * 2));
      out_b.setLength(-(style.arrow_length * 2));
      p.drawLine(QLineF(out_a.p2(), out_b.p2()));
      paint_arrowhead(p, a, out_a.p2(), style.dimension, style);
      paint_arrowhead(p, b, out_b.p2(), style.dimension, style);
    }
  }
  p.restore();
  // The extensions and the line are already painted, and the painter restored; without a label the
  // returned box is null.
  if (label.isEmpty()) return {};
  const QFont font = drawing_font(style, style.label_pixels);
  const QFontMetricsF metrics(font);
  const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
  const QRectF box = label_box(d, size, turn);
  p.save();
  p.setFont(font);
  p.setPen(style.dimension);
  if (!horizontal(d.side) && turn == LabelTurn::along) {
    // The origin moves to the middle of the box before the turn, so the text rectangle is centred
    // on zero and keeps the unturned size. The box returned stays in the caller's coordinates.
    p.translate(box.center());
    p.rotate(-90);
    p.drawText(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
               Qt::AlignCenter | reading_direction_flag(label), label);
  } else {
    p.drawText(box, Qt::AlignCenter | reading_direction_flag(label), label);
  }
  p.restore();
  return box;
}

void paint_dashed_line(QPainter& p, QPointF a, QPointF b, const DrawingStyle& style) {
  p.save();
  // Qt measures dashes in pen widths, so another width would also change the length of dashes and
  // gaps.
  p.setPen(QPen(style.hidden, 1.5, Qt::DashLine));
  p.drawLine(a, b);
  p.restore();
}

}  // namespace corvalen::plot
