#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QVector>
#include <cmath>

// A labelled T-beam cross-section: the flange of effective width be and thickness hf over a web
// of width bw, the tension bars at the effective depth d, with dimension lines.
namespace corvalen::guide_pictures {

inline void draw_dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF label_at) {
  p.drawLine(a, b);
  const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF normal(-dir.y(), dir.x());
  auto arrow = [&](QPointF tip, QPointF towards) {
    const QPointF back = tip + towards * 12.0;
    p.drawPolygon(QPolygonF(QVector<QPointF>{tip, back + normal * 5.0, back - normal * 5.0}));
  };
  arrow(a, dir);
  arrow(b, -dir);
  p.drawText(QRectF(label_at.x() - 40, label_at.y() - 14, 80, 28), Qt::AlignCenter, label);
}

inline QImage draw_tshape_section_picture() {
  QImage image(700, 500, QImage::Format_ARGB32);
  image.fill(QColor("#FFFFFF"));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  const double left = 110, right = 590, top = 90, hf = 70;
  const double web_left = 290, web_right = 410, bottom = 420;
  QPainterPath section;
  section.moveTo(left, top);
  section.lineTo(right, top);
  section.lineTo(right, top + hf);
  section.lineTo(web_right, top + hf);
  section.lineTo(web_right, bottom);
  section.lineTo(web_left, bottom);
  section.lineTo(web_left, top + hf);
  section.lineTo(left, top + hf);
  section.closeSubpath();
  p.setPen(QPen(QColor("#374151"), 3));
  p.setBrush(QColor("#CBD5E1"));
  p.drawPath(section);

  // The slab runs on beyond the effective width.
  p.setPen(QPen(QColor("#94A3B8"), 2, Qt::DashLine));
  p.drawLine(QPointF(30, top), QPointF(left, top));
  p.drawLine(QPointF(30, top + hf), QPointF(left, top + hf));
  p.drawLine(QPointF(right, top), QPointF(670, top));
  p.drawLine(QPointF(right, top + hf), QPointF(670, top + hf));

  const double bars_y = bottom - 45;
  p.setPen(QPen(QColor("#111827"), 1));
  p.setBrush(QColor("#B91C1C"));
  for (double x : {web_left + 25, 350.0, web_right - 25}) p.drawEllipse(QPointF(x, bars_y), 11, 11);

  QFont font("Arial");
  font.setPixelSize(24);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QPen(QColor("#10B981"), 2));
  p.setBrush(QColor("#10B981"));
  draw_dimension(p, {left, 45}, {right, 45}, "be", {350, 25});
  draw_dimension(p, {web_left, 460}, {web_right, 460}, "bw", {350, 482});
  draw_dimension(p, {right + 35, top}, {right + 35, top + hf}, "hf", {right + 75, top + hf / 2});
  draw_dimension(p, {left - 40, top}, {left - 40, bars_y}, "d", {left - 70, (top + bars_y) / 2});
  p.setPen(QPen(QColor("#94A3B8"), 1, Qt::DashLine));
  p.drawLine(QPointF(left - 50, bars_y), QPointF(web_left, bars_y));
  p.setPen(QColor("#B91C1C"));
  p.drawText(QRectF(web_right + 20, bars_y - 16, 80, 32), Qt::AlignLeft | Qt::AlignVCenter, "As");
  return image;
}

}  // namespace corvalen::guide_pictures
