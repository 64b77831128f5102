/*
 * Lays out the slab elevation and the shear diagram as plain geometry, then paints that geometry.
 * Each view has a layout function, which fits one or two equal spans into 0.8 of the view's width
 * and returns lines, points and placed labels, and a paint function, which calls it and draws the
 * result. Within a layout the LabelRoom carries the shared state: shapes are reserved in it first
 * and labels are placed afterwards, so that a label can keep clear of what is already there.
 * Changing that order changes where labels land.
 */
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_drawings.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace corvalen::SlabOneWay {

namespace {

constexpr double kStep = 3.0;          // pixels a label moves at a time to find room
constexpr double kSpanLineGap = 14.0;  // pixels from the supports' points to the span dimension
const QColor kBarBlue(Qt::blue);
const QColor kTempRed(Qt::red);
const QColor kDiagramGreen(0, 150, 0);

int span_count(SpanType span) { return span == SpanType::one_span ? 1 : 2; }

// The prefix is a UTF-8 literal and is put before the text in every language but English.
QString labelled(Language language, const char* persian_prefix, const QString& text) {
  return language == Language::en ? text : QString::fromUtf8(persian_prefix) + text;
}

// The number of temperature bars over the drawn length: one every spacing, both ends included;
// never more than one per pixel of the drawn length, where they could no longer be told apart.
long long temperature_bar_count(double length, double spacing, double drawn_px) {
  if (!(spacing > 0.0) || !(length > 0.0)) return 0;
  const double per_pixel = std::floor(std::clamp(drawn_px, 0.0, 1.0e6)) + 1.0;
  // A length of 4000 mm at 200 mm gives 20 gaps and 21 bars. At 1 mm it would give 4001, which a
  // drawn length of 640 pixels cuts to 641.
  const double count = std::min(std::floor(length / spacing) + 1.0, per_pixel);
  return std::isfinite(count) ? static_cast<long long>(count) : 0;
}

QRectF bounds_of(const std::vector<QPointF>& points) {
  QRectF box;
  // Each point becomes a tiny rectangle because united() ignores a null one: with a zero size the
  // points would leave the box empty.
  for (const QPointF& p : points) box = box.united(QRectF(p, QSizeF(0.01, 0.01)));
  return box;
}

}  // namespace

SlabViewGeometry slab_view_geometry(const SlabDrawing& slab, QSizeF view, SlabViewShown shown, Language language,
                                    const plot::TextMeasure& measure) {
  SlabViewGeometry g;
  const plot::DrawingStyle& style = plot::painted_view_style();
  const double W = view.width(), H = view.height();
  const int n = span_count(slab.span);
  const double L = n * slab.ln;
  const double length = 0.8 * W;
  // Pixels per mm: a 4000 mm single span in a view 800 wide gives 640 / 4000 = 0.16. A length that
  // is zero or not finite gives 0, which collapses the details instead of dividing by zero.
  const double s = L > 0.0 && std::isfinite(L) ? length / L : 0.0;
  g.scale = s;
  const double x0 = 0.1 * W;
  // Thickness follows the length scale up to half the view's height. Only the outline is capped;
  // cover, bar and d offsets keep using s.
  const double t = slab.h * s < 0.5 * H ? slab.h * s : 0.5 * H;
  const double top = H / 2 - t / 2, bottom = H / 2 + t / 2;
  g.outline = QRectF(x0, top, length, t);
  plot::LabelRoom room = plot::view_room(view);
  room.take(g.outline);

  const double span_px = slab.ln * s;
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + i * span_px;
    // n spans have n + 1 supports, all 40 pixels wide. The end ones lie wholly inside the slab's
    // length, and the middle one is centred on its support line.
    const double left = i == 0 ? x : i == n ? x - 40 : x - 20;
    const double right = i == 0 ? x + 40 : i == n ? x : x + 20;
    g.supports.push_back(
        {QPointF(left, bottom), QPointF((left + right) / 2, bottom + kSupportHeight), QPointF(right, bottom)});
    room.take(bounds_of(g.supports.back()));
  }

  // The line runs through the bar's centre, cover plus half a diameter from the face: at 0.16
  // pixels per mm, a cover of 20 and a 12 mm bar put it 4.16 pixels in.
  const double y_b = bottom - (slab.cc + slab.db / 2) * s;
  const double y_t = top + (slab.cc + slab.db / 2) * s;
  struct Wanted {
    QString text;
    QPointF at;
    QPointF step;
  };
  std::vector<Wanted> main_wanted;
  if (shown.main) {
    // Labels of bottom bars look for room downward and those of top bars upward, so each moves
    // away from the slab's middle.
    const QPointF down(0, kStep), up(0, -kStep);
    if (n == 1) {
      g.main_bars.emplace_back(x0, y_b, x0 + length, y_b);
      main_wanted.push_back(
          {labelled(language, "آرماتور اصلی: ", slab.main_reinf), QPointF(x0 + 0.4 * W - 100, y_b + 20), down});
    } else {
      // value() gives an empty string for a missing index, so a short section_bars list leaves a
      // label blank instead of failing.
      const QString exterior = slab.section_bars.value(0), mid = slab.section_bars.value(1),
                    interior = slab.section_bars.value(2);
      const double third = span_px / 3;
      // Top steel covers the outer third of each end span, so the second bar starts one third
      // before the slab's far end.
      for (double start : {x0, x0 + length - third}) {
        g.main_bars.emplace_back(start, y_t, start + third, y_t);
        main_wanted.push_back({exterior, QPointF(start + 10, y_t - 10), up});
      }
      for (int i = 0; i < n; ++i) {
        const double start = x0 + i * span_px;
        g.main_bars.emplace_back(start, y_b, start + span_px, y_b);
        main_wanted.push_back({mid, QPointF(start + span_px / 2 - 50, y_b + 20), down});
      }
      const double support = x0 + span_px;
      // The bar over the interior support reaches a sixth of a span to each side, a third in
      // total.
      g.main_bars.emplace_back(support - span_px / 6, y_t, support + span_px / 6, y_t);
      main_wanted.push_back({interior, QPointF(support - 50, y_t - 10), up});
    }
    // Reserved once all bars are known and before any label is placed, so that the first label
    // also avoids the last bar.
    for (const QLineF& bar : g.main_bars) room.take(bar);
  }

  if (shown.temp) {
    const long long count = temperature_bar_count(L, slab.s_thermal_final, length);
    const double offset = (slab.cc + slab.ds / 2) * s;
    // Bars are spread evenly from end to end rather than at the exact spacing, each as a top and a
    // bottom circle. A single bar goes to mid-length, since count - 1 would then divide by zero.
    for (long long i = 0; i < count; ++i) {
      const double x =
          count == 1 ? x0 + 0.4 * W : x0 + length * static_cast<double>(i) / static_cast<double>(count - 1);
      g.temp_bars.emplace_back(x, top + offset);
      g.temp_bars.emplace_back(x, bottom - offset);
    }
  }

  // Dimension lines are built and reserved here, but their texts wait until the bar labels have
  // their places.
  std::vector<std::pair<plot::Dimension, QString>> dimensions;
  if (shown.dims) {
    // The span dimension stands below the tips of the supports, while its ends start at the tips'
    // level.
    const double span_line = bottom + kSupportHeight + kSpanLineGap;
    for (int i = 0; i < n; ++i) {
      const double start = x0 + i * span_px;
      const double tip = bottom + kSupportHeight;
      dimensions.emplace_back(
          plot::dimension_at(QPointF(start, tip), QPointF(start + span_px, tip), plot::Side::below, span_line, style),
          qformat("<-- Ln = {} mm -->", as_typed(slab.ln)));
    }
    const double right = x0 + length;
    dimensions.emplace_back(
        plot::dimension_at(QPointF(right, top), QPointF(right, bottom), plot::Side::right, right + 20, style),
        qformat("<-- h = {} mm -->", as_typed(slab.h)));
    const double d_px = slab.d * s;
    dimensions.emplace_back(
        plot::dimension_at(QPointF(x0, bottom - d_px), QPointF(x0, bottom), plot::Side::left, x0 - 20, style),
        qformat("<-- d = {} mm -->", as_typed(slab.d)));
    for (const auto& [dimension, text] : dimensions) room.take(dimension);
  }

  // Labels, nearest first: each bar's text by its bar, then the temperature bars', then the
  // dimensions', and the diameters wherever room is left.
  for (const Wanted& w : main_wanted) g.main_labels.push_back(room.place_at_baseline(measure, w.text, w.at, w.step));
  if (shown.temp)
    g.temp_label = room.place_at_baseline(measure, labelled(language, "آرماتور حرارتی: ", slab.temp_reinf),
                                          QPointF(x0 + 0.4 * W - 100, top - 40), QPointF(0, -kStep));
  for (const auto& [dimension, text] : dimensions)
    g.dimensions.push_back({dimension, plot::place_dimension_label(room, dimension, text, measure)});
  if (shown.dims)
    g.diameters =
        room.place_at_baseline(measure, qformat("db = {} mm, ds = {} mm", as_typed(slab.db), as_typed(slab.ds)),
                               QPointF(x0 - 80, H / 2 + 50), QPointF(0, kStep));
  return g;
}

void paint_slab_view(QPainter& p, QSize view, const SlabDrawing& slab, SlabViewShown shown, Language language) {
  const QFont font = plot::painted_view_font();
  // Measured with the same font that paints the labels; with another one the reserved room would
  // not fit the drawn text.
  const SlabViewGeometry g = slab_view_geometry(slab, QSizeF(view), shown, language, plot::font_measure(font));
  const plot::DrawingStyle& style = plot::painted_view_style();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(g.outline);
  for (const std::vector<QPointF>& v : g.supports) p.drawPolyline(v.data(), static_cast<int>(v.size()));

  p.setPen(QPen(kBarBlue, 2, Qt::DashLine));
  for (const QLineF& bar : g.main_bars) p.drawLine(bar);
  for (const plot::PlacedLabel& label : g.main_labels) plot::paint_label(p, label, Qt::black, font);

  p.setPen(QPen(kTempRed, 2));
  p.setBrush(kTempRed);
  const double r = kTempBarDiameter / 2;
  for (const QPointF& c : g.temp_bars) p.drawEllipse(c, r, r);
  // The red fill is for the circles only; without this reset it would stay set for the painting
  // that follows.
  p.setBrush(Qt::NoBrush);
  if (g.temp_label) plot::paint_label(p, *g.temp_label, Qt::black, font);

  for (const plot::LabelledDimension& d : g.dimensions) plot::paint_labelled_dimension(p, d, font, style);
  if (g.diameters) plot::paint_label(p, *g.diameters, Qt::black, font);
  p.restore();
}

ShearDiagramGeometry shear_diagram_geometry(const ShearDrawing& shear, QSizeF view, Language language,
                                            const plot::TextMeasure& measure) {
  ShearDiagramGeometry g;
  const double W = view.width(), H = view.height();
  const int n = span_count(shear.span);
  const double L = n * shear.ln;
  const double length = 0.8 * W;
  g.scale_x = L > 0.0 && std::isfinite(L) ? length / L : 0.0;
  // The larger ordinate takes 0.4 of the height on each side of the axis, which leaves a tenth at
  // the top and the bottom for labels.
  const double v_max = std::max(shear.vu, shear.vu_middle);
  g.scale_y = v_max > 0.0 && std::isfinite(v_max) ? 0.4 * H / v_max : 1.0;
  const double x0 = 0.1 * W, y0 = H / 2;
  g.axis = QLineF(x0, y0, x0 + length, y0);

  const double vu = shear.vu * g.scale_y, vm = shear.vu_middle * g.scale_y;
  const double span_px = shear.ln * g.scale_x;
  // Each span is three lines: falling from +vu to +vu_middle, a vertical drop at mid-span, then
  // falling to -vu. In a view 400 high with vu = 20 and vu_middle = 5 the scale is 8, so y runs
  // from 40 to 160, drops to 240 and ends at 360.
  for (int i = 0; i < n; ++i) {
    const double xs = x0 + i * span_px, xe = xs + span_px, xm = xs + span_px / 2;
    g.diagram.emplace_back(xs, y0 - vu, xm, y0 - vm);
    g.diagram.emplace_back(xm, y0 - vm, xm, y0 + vm);
    g.diagram.emplace_back(xm, y0 + vm, xe, y0 + vu);
  }
  // Joins the first span's end at -vu to the second span's start at +vu over the interior support.
  if (n == 2) g.diagram.emplace_back(x0 + span_px, y0 + vu, x0 + span_px, y0 - vu);

  plot::LabelRoom room = plot::view_room(view);
  room.take(g.axis);
  for (const QLineF& line : g.diagram) room.take(line);
  const QPointF up(0, -kStep), down(0, kStep);
  // Placed before the values, so the title has first choice of the room the diagram leaves.
  g.title = room.place_at_baseline(
      measure,
      language == Language::en ? QStringLiteral("Shear Diagram (kN/m)") : QString::fromUtf8("دیاگرام برش (kN/m)"),
      QPointF(x0 + 0.4 * W - 100, y0 - 0.3 * H), up);
  const QString v_text = fixed(shear.vu, 2), vm_text = fixed(shear.vu_middle, 2);
  g.labels.push_back(room.place_at_baseline(measure, "+" + v_text, QPointF(x0 - 30, y0 - vu - 10), up));
  // The end values are written once for the whole length, not per span, so the jump at an interior
  // support carries no number.
  g.labels.push_back(room.place_at_baseline(measure, "-" + v_text, QPointF(x0 + length + 10, y0 + vu + 10), down));
  for (int i = 0; i < n; ++i) {
    const double xm = x0 + i * span_px + span_px / 2;
    g.labels.push_back(room.place_at_baseline(measure, "+" + vm_text, QPointF(xm - 30, y0 - vm - 10), up));
    g.labels.push_back(room.place_at_baseline(measure, "-" + vm_text, QPointF(xm - 30, y0 + vm + 10), down));
  }
  return g;
}

void paint_shear_diagram(QPainter& p, QSize view, const ShearDrawing& shear, Language language) {
  const QFont font = plot::painted_view_font();
  const ShearDiagramGeometry g = shear_diagram_geometry(shear, QSizeF(view), language, plot::font_measure(font));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(g.axis);
  p.setPen(QPen(kDiagramGreen, 3));
  for (const QLineF& line : g.diagram) p.drawLine(line);
  plot::paint_label(p, g.title, Qt::black, font);
  for (const plot::PlacedLabel& label : g.labels) plot::paint_label(p, label, Qt::black, font);
  p.restore();
}

}  // namespace corvalen::SlabOneWay
