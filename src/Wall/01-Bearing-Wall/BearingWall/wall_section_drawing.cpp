/*
 * Lays out the wall section for a given view size and then paints it. wall_section_drawing
 * computes all geometry and label places without a painter; paint_wall_section calls it with the
 * size at hand and only draws the result. The layout goes from scale to outline, bars, dimensions
 * and labels, and each label is placed in the room left by what was taken before it.
 */
#include "Wall/01-Bearing-Wall/BearingWall/wall_section_drawing.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/pixel.h"

namespace corvalen::BearingWall {

namespace {

constexpr double kStep = 3.0;  // px a label moves at a time to find room

// The finite test keeps infinity out; NaN fails both tests.
bool drawable(double x) { return std::isfinite(x) && x > 0.0; }

QPointF whole(double x, double y) { return QPointF(cut_point(x, y)); }

WallSectionDrawing::Label leader_label(plot::PlacedLabel label, QPointF target) {
  return {label, QLineF(plot::leader_start(label.box, target), target)};
}

}  // namespace

WallSectionDrawing wall_section_drawing(const View& v, int width, int height, Language language,
                                        const plot::TextMeasure& measure) {
  WallSectionDrawing out;
  // ds is not tested here, because without it only the transverse label is left out.
  if (!drawable(v.t) || !drawable(v.Lw) || !drawable(v.Sv) || !drawable(v.db)) return out;
  const double W = width, H = height;
  // The 120 px are the two 60 px margins, and the factor 0.9 leaves some more space. For Lw 4000
  // and t 150 in an 800 by 400 view the width decides: 0.9 * min(0.17, 1.87) = 0.153 px per mm.
  const double s = 0.9 * std::min((W - 120.0) / v.Lw, (H - 120.0) / v.t);
  // A view no larger than 120 px in either direction gives a scale of 0 or less and stays empty.
  if (!(s > 0.0)) return out;
  out.empty = false;
  out.scale = s;
  const bool fa = language == Language::fa;
  const plot::DrawingStyle& style = plot::painted_view_style();

  const double w = v.Lw * s, h = v.t * s;
  const double x = (W - w) / 2.0, y = (H - h) / 2.0;
  out.outline = cut_rect(x, y, w, h);
  // The transverse bar stops 15 px short of each wall end, or 5 px when the wall is drawn narrower
  // than 30 px.
  const double c = w < 30.0 ? 5.0 : 15.0;
  const double mid = y + h / 2.0;
  const double start = x + c, end = x + w - c;
  out.transverse = cut_line(start, mid, end, mid);

  const double length = end - start;
  // As many bars as whole spacings fit on the line, at least two, at most one per pixel.
  const double fitting = std::floor(length / (v.Sv * s));
  long long bars = 2;
  // At 0.153 px per mm a 4000 mm wall leaves 582 px of line; bars at 350 mm are 53.55 px apart, so
  // 10 spacings fit and 10 bars are drawn. The cap of 1.0e9 comes before the cast, since
  // converting a double too large for long long is undefined.
  if (fitting > 2.0) bars = std::max(2LL, drawn_count(static_cast<long long>(std::min(fitting, 1.0e9)), length + 1.0));
  for (double bx : spread_evenly(bars, start, end)) out.bars.emplace_back(bx, mid);
  out.bar_radius = std::max(v.db * s / 2.0, 1.0);

  // Lw 20 px over the outline, t 20 px left of it; labels on the far side of their lines.
  const QRectF outline(out.outline);
  out.Lw.dimension =
      plot::dimension_at(outline.topLeft(), outline.topRight(), plot::Side::above, cut_pixel(y - 20.0), style);
  out.t.dimension =
      plot::dimension_at(outline.topLeft(), outline.bottomLeft(), plot::Side::left, cut_pixel(x - 20.0), style);
  // The outline and both dimension lines are taken before any label is placed, so that the labels
  // keep off them.
  plot::LabelRoom room = plot::view_room(QSizeF(W, H));
  room.take(outline);
  room.take(out.Lw.dimension);
  room.take(out.t.dimension);
  out.Lw.label = plot::place_dimension_label(room, out.Lw.dimension, qformat("Lw = {:.0f} mm", v.Lw), measure);
  out.t.label = plot::place_dimension_label(room, out.t.dimension, qformat("t = {:.0f} mm", v.t), measure);

  if (v.ds > 0.0) {
    // Centred under the wall, its leader up to the middle of the transverse bar.
    const plot::PlacedLabel label = room.place_at_baseline(measure, qformat("{}: Φ{:.0f}", fa ? "عرضی" : "Trans", v.ds),
                                                           whole(W / 2.0 - 50.0, y + h + 30.0), QPointF(0, kStep));
    out.transverse_label = leader_label(label, QPointF(x + w / 2.0, mid));
    room.take(out.transverse_label.leader);
  }
  // Right of the wall where it fits, else under its right end.
  const QString vertical = qformat("{}: Φ{:.0f} @ {:.0f} mm", fa ? "طولی" : "Long", v.db, v.Sv);
  const QSizeF size = measure(vertical);
  const QRectF beside = plot::baseline_box(whole(x + w + 10.0, H / 2.0 - 10.0), size);
  const QRectF under =
      plot::placed_box(QPointF(outline.right(), outline.bottom() + 8.0), size, Qt::AlignRight | Qt::AlignTop);
  // Both places are offered either way; only their order depends on whether the one beside the
  // wall lies fully inside the view.
  const QRectF box = room.area().contains(beside) ? room.place({beside, under}, QPointF(0, kStep))
                                                  : room.place({under, beside}, QPointF(0, kStep));
  // The second bar from the label's end of the wall.
  const size_t n = out.bars.size();
  const bool right_end = box.center().x() >= x + w / 2.0;
  // With 10 bars a label on the right points at index 8 and one on the left at index 1. The box's
  // final centre decides, as the label may have landed in either place.
  const QPointF second = n > 1 ? out.bars[right_end ? n - 2 : 1] : out.bars.front();
  out.vertical = leader_label({vertical, box, false}, second);
  return out;
}

void paint_wall_section(QPainter& p, QSize size, const View& view, Language language) {
  const QFont font = plot::painted_view_font();
  // Labels are measured with the font they are painted in; another font would make the boxes
  // wrong.
  const WallSectionDrawing d =
      wall_section_drawing(view, size.width(), size.height(), language, plot::font_measure(font));
  if (d.empty) return;
  const plot::DrawingStyle& style = plot::painted_view_style();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(d.outline);
  p.setPen(QPen(kTransverseColour, 2));
  p.drawLine(d.transverse);
  p.setPen(QPen(Qt::blue, 2));
  p.setBrush(Qt::blue);
  for (const QPointF& c : d.bars) p.drawEllipse(c, d.bar_radius, d.bar_radius);
  // Clears the blue fill so that it does not carry over into what is painted next.
  p.setBrush(Qt::NoBrush);
  for (const plot::LabelledDimension* dim : {&d.Lw, &d.t}) plot::paint_labelled_dimension(p, *dim, font, style);
  // A copy, so the smaller arrowheads apply to the leaders and the dimension lines keep the shared
  // style.
  plot::DrawingStyle leader = style;
  leader.arrow_length = 7.0;
  leader.arrow_half_width = 3.0;
  const std::pair<const WallSectionDrawing::Label*, QColor> labels[] = {{&d.vertical, Qt::blue},
                                                                        {&d.transverse_label, kTransverseColour}};
  for (const auto& [label, colour] : labels) {
    // With ds at 0 the transverse label was never filled in, and its leader has no length.
    if (label->label.text.isEmpty()) continue;
    plot::paint_arrow(p, label->leader.p1(), label->leader.p2(), colour, 1.0, leader);
    plot::paint_label(p, label->label, colour, font);
  }
  p.restore();
}

}  // namespace corvalen::BearingWall
