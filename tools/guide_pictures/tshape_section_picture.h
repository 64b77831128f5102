/*
 * Paints two fixed 700 by 500 pixel diagrams in memory and returns each as a QImage, leaving any
 * saving to the caller. Both functions work in pixel coordinates with y growing downwards: they
 * fill the concrete outline first, then set the font, pen and brush, then call the shared
 * dimension helper, which paints with whatever the painter holds at that moment. Local constants
 * feed both the outline and most of the dimension ends, which keeps the two in step. Qt needs a
 * QGuiApplication to exist before text can be drawn.
 */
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

// The pen colours the line and label, and the brush fills the arrowheads. The points a and b must
// differ, because their distance is a divisor. The label is centred on label_at, wherever the line
// runs.
inline void draw_dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF label_at) {
  p.drawLine(a, b);
  const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF normal(-dir.y(), dir.x());
  auto arrow = [&](QPointF tip, QPointF towards) {
    // The head lies inside the span, its tip exactly on the end point. Two heads take 24 pixels,
    // so a shorter span would make them overlap.
    const QPointF back = tip + towards * 12.0;
    p.drawPolygon(QPolygonF(QVector<QPointF>{tip, back + normal * 5.0, back - normal * 5.0}));
  };
  arrow(a, dir);
  arrow(b, -dir);
  p.drawText(QRectF(label_at.x() - 40, label_at.y() - 14, 80, 28), Qt::AlignCenter, label);
}

inline QImage draw_tshape_section_picture() {
  QImage image(700, 500, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, so it is filled before any painting.
  image.fill(QColor("#FFFFFF"));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  const double left = 110, right = 590, top = 90, hf = 70;
  const double web_left = 290, web_right = 410, bottom = 420;
  QPainterPath section;
  // Runs clockwise from the flange's top left corner; the flange underside is at 90 + 70 = 160.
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
  // The middle bar's 350 is the web centre, (290 + 410) / 2, written out, so it must be changed
  // along with the web faces.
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
  // d runs from the top of the flange to the bar centres, 90 to 375, not to the bottom of the web
  // at 420.
  draw_dimension(p, {left - 40, top}, {left - 40, bars_y}, "d", {left - 70, (top + bars_y) / 2});
  p.setPen(QPen(QColor("#94A3B8"), 1, Qt::DashLine));
  p.drawLine(QPointF(left - 50, bars_y), QPointF(web_left, bars_y));
  p.setPen(QColor("#B91C1C"));
  p.drawText(QRectF(web_right + 20, bars_y - 16, 80, 32), Qt::AlignLeft | Qt::AlignVCenter, "As");
  return image;
}

// A slab on parallel beams: the edge and interior flange widths be over webs bw, the clear spacing
// Sw between webs and the slab thickness hf.
inline QImage draw_tshape_floor_picture() {
  QImage image(700, 500, QImage::Format_ARGB32);
  image.fill(QColor("#FFFFFF"));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  const double top = 150, hf = 50, web_bottom = 360, bw = 70;
  const double webs[] = {70, 330, 590};  // left faces of the webs; the first is an edge beam
  QPainterPath floor;
  floor.moveTo(webs[0], top);
  floor.lineTo(680, top);
  floor.lineTo(680, top + hf);
  // The top edge was drawn left to right, so the underside goes back right to left, dropping round
  // each web in turn. For i = 2 it visits x = 660 and 590, then crosses to 400 for the next web.
  for (int i = 2; i >= 0; --i) {
    floor.lineTo(webs[i] + bw, top + hf);
    floor.lineTo(webs[i] + bw, web_bottom);
    floor.lineTo(webs[i], web_bottom);
    floor.lineTo(webs[i], top + hf);
  }
  floor.closeSubpath();
  p.setPen(QPen(QColor("#374151"), 3));
  p.setBrush(QColor("#CBD5E1"));
  p.drawPath(floor);

  QFont font("Arial");
  font.setPixelSize(22);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QPen(QColor("#10B981"), 2));
  p.setBrush(QColor("#10B981"));
  // The edge flange overhangs on one side only, 70 to 200, while the interior one overhangs on
  // both, 230 to 500. The 30 pixels of slab between them belong to neither.
  const double edge_be_right = webs[0] + bw + 60;
  const double interior_left = webs[1] - 100, interior_right = webs[1] + bw + 100;
  draw_dimension(p, {webs[0], 105}, {edge_be_right, 105}, "be", {(webs[0] + edge_be_right) / 2, 80});
  // Drawn 40 pixels above the edge beam's dimension to keep the two be labels apart.
  draw_dimension(p, {interior_left, 65}, {interior_right, 65}, "be", {webs[1] + bw / 2, 40});
  draw_dimension(p, {webs[0] + bw, 290}, {webs[1], 290}, "Sw", {(webs[0] + bw + webs[1]) / 2, 265});
  draw_dimension(p, {webs[1], 400}, {webs[1] + bw, 400}, "bw", {webs[1] + bw / 2, 425});
  draw_dimension(p, {30, top}, {30, top + hf}, "hf", {30, top + hf + 30});
  p.setPen(QPen(QColor("#94A3B8"), 1, Qt::DashLine));
  p.drawLine(QPointF(edge_be_right, 95), QPointF(edge_be_right, top));
  // Each guide starts 10 pixels above its dimension line and drops to the slab top, tying the
  // width to the slab.
  for (double x : {interior_left, interior_right}) p.drawLine(QPointF(x, 55), QPointF(x, top));
  font.setPixelSize(18);
  font.setBold(false);
  p.setFont(font);
  p.setPen(QColor("#374151"));
  p.drawText(QRectF(webs[0] - 40, 460, 160, 30), Qt::AlignCenter, "Edge");
  p.drawText(QRectF(webs[1] - 45, 460, 160, 30), Qt::AlignCenter, "Interior");
  return image;
}

}  // namespace corvalen::guide_pictures
