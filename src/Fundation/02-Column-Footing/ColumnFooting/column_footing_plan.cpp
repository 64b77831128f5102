#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_plan.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/pixel.h"

namespace corvalen::ColumnFooting {

namespace {

constexpr double kCover = 75.0;    // mm
constexpr double kStep = 3.0;      // px a label moves at a time to find room
constexpr double kEdge = 4.0;      // px kept free along the view's border
constexpr double kLabelGap = 4.0;  // px from a dimension line to its label

QPointF whole(double x, double y) { return QPointF(cut_point(x, y)); }

}  // namespace

FootingPlanDrawing footing_plan_drawing(const View& v, int width, int height, Language language,
                                        const plot::TextMeasure& measure) {
  FootingPlanDrawing out;
  const double L = v.footing_l_m, W = v.footing_w_m;
  if (!(L > 0.0) || !(W > 0.0) || !std::isfinite(L) || !std::isfinite(W)) return out;
  const double Wd = width, Hd = height;
  // The footing fills 80 % of the view in its tighter direction and stands in the middle, unless
  // the texts around it need more room: the long bars' count over it, the L dimension under it and
  // W right of it, each 50 px out with its label.
  const double text = measure(QStringLiteral("L")).height();
  const double top_room = 10.0 + text + kEdge, bottom_room = 50.0 + kLabelGap + text + kEdge;
  const double right_room = 50.0 + kLabelGap + text + kEdge;
  const double s =
      std::max(0.0, std::min({0.8 * Wd / (1000.0 * L), 0.8 * Hd / (1000.0 * W),
                              (Hd - top_room - bottom_room) / (1000.0 * W), (Wd - kEdge - right_room) / (1000.0 * L)}));
  out.empty = false;
  out.scale = s;
  const plot::DrawingStyle& style = plot::painted_view_style();

  const double Lp = 1000.0 * L * s, Wp = 1000.0 * W * s;
  const double x0 = std::min(std::max((Wd - Lp) / 2.0, kEdge), Wd - Lp - right_room);
  const double y0 = std::min(std::max((Hd - Wp) / 2.0, top_room), Hd - Wp - bottom_room);
  out.footing = cut_rect(x0, y0, Lp, Wp);
  const double cw = 1000.0 * v.col_d_m * s, ch = 1000.0 * v.col_w_m * s;
  out.column = cut_rect(x0 + (Lp - cw) / 2.0, y0 + (Wp - ch) / 2.0, cw, ch);

  const double c = kCover * s;
  if (v.n_final_long > 0)
    for (double x : spread_evenly(drawn_count(v.n_final_long, Lp), x0 + c, x0 + Lp - c))
      out.long_bars.lines.push_back(cut_line(x, y0 + c, x, y0 + Wp - c));
  if (v.n_final_short > 0)
    for (double y : spread_evenly(drawn_count(v.n_final_short, Wp), y0 + c, y0 + Wp - c))
      out.short_bars.lines.push_back(cut_line(x0 + c, y, x0 + Lp - c, y));

  // L 50 px under the footing, W 50 px right of it; labels on the far side of their lines.
  const QRectF footing(out.footing);
  out.L.dimension = plot::dimension_at(footing.bottomLeft(), footing.bottomRight(), plot::Side::below,
                                       cut_pixel(y0 + Wp + 50.0), style);
  out.W.dimension = plot::dimension_at(footing.topRight(), footing.bottomRight(), plot::Side::right,
                                       cut_pixel(x0 + Lp + 50.0), style);
  plot::LabelRoom room = plot::view_room(QSizeF(Wd, Hd));
  room.take(footing);
  room.take(QRectF(out.column));
  room.take(out.L.dimension);
  room.take(out.W.dimension);

  const TextsTable& t = texts();
  if (v.n_final_long > 0)
    out.long_bars.label =
        room.place_at_baseline(measure, qformat("{}: {}", t.text(language, "long_bars"), v.n_final_long),
                               whole(x0, y0 - 10.0), QPointF(0, -kStep));
  if (v.n_final_short > 0)
    // Under the footing, clear of the L dimension's extension line at its left edge.
    out.short_bars.label =
        room.place_at_baseline(measure, qformat("{}: {}", t.text(language, "short_bars"), v.n_final_short),
                               whole(x0 + 6.0, y0 + Wp + 25.0), QPointF(kStep, 0));
  out.L.label = plot::place_dimension_label(room, out.L.dimension, qformat("L = {:.2f} m", L), measure);
  out.W.label = plot::place_dimension_label(room, out.W.dimension, qformat("W = {:.2f} m", W), measure);
  return out;
}

void paint_footing_plan(QPainter& p, QSize size, const View& view, Language language) {
  const QFont font = plot::painted_view_font();
  const FootingPlanDrawing d =
      footing_plan_drawing(view, size.width(), size.height(), language, plot::font_measure(font));
  if (d.empty) return;
  plot::DrawingStyle style = plot::painted_view_style();
  style.line_width = 2.0;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(240, 240, 240));
  p.drawRect(d.footing);
  p.setBrush(QColor(180, 180, 180));
  p.drawRect(d.column);
  p.setBrush(Qt::NoBrush);
  const std::pair<const FootingPlanDrawing::Bars*, QColor> families[] = {{&d.long_bars, Qt::blue},
                                                                         {&d.short_bars, Qt::red}};
  for (const auto& [bars, colour] : families) {
    p.setPen(QPen(colour, 2, Qt::DotLine));
    for (const QLine& line : bars->lines) p.drawLine(line);
    plot::paint_label(p, bars->label, colour, font);
  }
  for (const plot::LabelledDimension* dim : {&d.L, &d.W}) plot::paint_labelled_dimension(p, *dim, font, style);
  p.restore();
}

}  // namespace corvalen::ColumnFooting
