#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_drawings.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace corvalen::SlabOneWay {

namespace {

int span_count(SpanType span) { return span == SpanType::one_span ? 1 : 2; }

QString labelled(Language language, const char* persian_prefix, const QString& text) {
  return language == Language::en ? text : QString::fromUtf8(persian_prefix) + text;
}

// The number of temperature bars over the drawn length: one every spacing, both ends included;
// never more than one per pixel of the drawn length, where they could no longer be told apart.
long long temperature_bar_count(double length, double spacing, double drawn_px) {
  if (!(spacing > 0.0) || !(length > 0.0)) return 0;
  const double per_pixel = std::floor(std::max(drawn_px, 0.0)) + 1.0;
  const double count = std::min(std::floor(length / spacing) + 1.0, per_pixel);
  return std::isfinite(count) ? static_cast<long long>(count) : 0;
}

}  // namespace

SlabViewGeometry slab_view_geometry(const SlabDrawing& slab, QSizeF view, SlabViewShown shown, Language language) {
  SlabViewGeometry g;
  const double W = view.width(), H = view.height();
  const int n = span_count(slab.span);
  const double L = n * slab.ln;
  const double length = 0.8 * W;
  const double s = L > 0.0 ? length / L : 0.0;
  g.scale = s;
  const double x0 = 0.1 * W;
  const double t = slab.h * s < 0.5 * H ? slab.h * s : 0.5 * H;
  const double top = H / 2 - t / 2, bottom = H / 2 + t / 2;
  g.outline = QRectF(x0, top, length, t);

  const double span_px = slab.ln * s;
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + i * span_px;
    const double left = i == 0 ? x : i == n ? x - 40 : x - 20;
    const double right = i == 0 ? x + 40 : i == n ? x : x + 20;
    g.supports.push_back({QPointF(left, bottom), QPointF((left + right) / 2, bottom + 30), QPointF(right, bottom)});
  }

  if (shown.main) {
    const double y_b = bottom - (slab.cc + slab.db / 2) * s;
    const double y_t = top + (slab.cc + slab.db / 2) * s;
    if (n == 1) {
      g.main_bars.emplace_back(x0, y_b, x0 + length, y_b);
      g.main_labels.push_back({labelled(language, "آرماتور اصلی: ", slab.main_reinf), QPointF(x0 + 0.4 * W - 100, y_b + 20)});
    } else {
      const QString exterior = slab.section_bars.value(0), mid = slab.section_bars.value(1),
                    interior = slab.section_bars.value(2);
      const double third = span_px / 3;
      for (double start : {x0, x0 + length - third}) {
        g.main_bars.emplace_back(start, y_t, start + third, y_t);
        g.main_labels.push_back({exterior, QPointF(start + 10, y_t - 10)});
      }
      for (int i = 0; i < n; ++i) {
        const double start = x0 + i * span_px;
        g.main_bars.emplace_back(start, y_b, start + span_px, y_b);
        g.main_labels.push_back({mid, QPointF(start + span_px / 2 - 50, y_b + 20)});
      }
      const double support = x0 + span_px;
      g.main_bars.emplace_back(support - span_px / 6, y_t, support + span_px / 6, y_t);
      g.main_labels.push_back({interior, QPointF(support - 50, y_t - 10)});
    }
  }

  if (shown.temp) {
    const long long count = temperature_bar_count(L, slab.s_thermal_final, length);
    const double offset = (slab.cc + slab.ds / 2) * s;
    for (long long i = 0; i < count; ++i) {
      const double x = count == 1 ? x0 + 0.4 * W : x0 + length * static_cast<double>(i) / static_cast<double>(count - 1);
      g.temp_bars.emplace_back(x, top + offset);
      g.temp_bars.emplace_back(x, bottom - offset);
    }
    g.temp_label = plot::PlacedText{labelled(language, "آرماتور حرارتی: ", slab.temp_reinf), QPointF(x0 + 0.4 * W - 100, top - 40)};
  }

  if (shown.dims) {
    for (int i = 0; i < n; ++i) {
      const double start = x0 + i * span_px;
      g.dimensions.push_back(plot::dimension_line(
          QLineF(start, bottom + 20, start + span_px, bottom + 20),
          {qformat("<-- Ln = {} mm -->", shortest(slab.ln)), QPointF(start + span_px / 2 - 50, bottom + 40)}));
    }
    const double x_h = x0 + length + 20;
    g.dimensions.push_back(plot::dimension_line(QLineF(x_h, top, x_h, bottom),
                                                {qformat("<-- h = {} mm -->", shortest(slab.h)), QPointF(x_h + 10, H / 2)}));
    const double d_px = slab.d * s;
    g.dimensions.push_back(plot::dimension_line(
        QLineF(x0 - 20, bottom - d_px, x0 - 20, bottom),
        {qformat("<-- d = {} mm -->", shortest(slab.d)), QPointF(x0 - 80, bottom - d_px / 2)}));
    g.diameters = plot::PlacedText{qformat("db = {} mm, ds = {} mm", shortest(slab.db), shortest(slab.ds)),
                                   QPointF(x0 - 80, H / 2 + 50)};
  }
  return g;
}

ShearDiagramGeometry shear_diagram_geometry(const ShearDrawing& shear, QSizeF view, Language language) {
  ShearDiagramGeometry g;
  const double W = view.width(), H = view.height();
  const int n = span_count(shear.span);
  const double L = n * shear.ln;
  const double length = 0.8 * W;
  g.scale_x = L > 0.0 ? length / L : 0.0;
  const double v_max = std::max(shear.vu, shear.vu_middle);
  g.scale_y = v_max > 0.0 ? 0.4 * H / v_max : 1.0;
  const double x0 = 0.1 * W, y0 = H / 2;
  g.axis = QLineF(x0, y0, x0 + length, y0);

  const double vu = shear.vu * g.scale_y, vm = shear.vu_middle * g.scale_y;
  const double span_px = shear.ln * g.scale_x;
  for (int i = 0; i < n; ++i) {
    const double xs = x0 + i * span_px, xe = xs + span_px, xm = xs + span_px / 2;
    g.diagram.emplace_back(xs, y0 - vu, xm, y0 - vm);
    g.diagram.emplace_back(xm, y0 - vm, xm, y0 + vm);
    g.diagram.emplace_back(xm, y0 + vm, xe, y0 + vu);
  }
  if (n == 2) g.diagram.emplace_back(x0 + span_px, y0 + vu, x0 + span_px, y0 - vu);

  g.title = {language == Language::en ? QStringLiteral("Shear Diagram (kN/m)") : QString::fromUtf8("دیاگرام برش (kN/m)"),
             QPointF(x0 + 0.4 * W - 100, y0 - 0.3 * H)};
  const QString v_text = fixed(shear.vu, 2), vm_text = fixed(shear.vu_middle, 2);
  g.labels.push_back({"+" + v_text, QPointF(x0 - 30, y0 - vu - 10)});
  g.labels.push_back({"-" + v_text, QPointF(x0 + length + 10, y0 + vu + 10)});
  for (int i = 0; i < n; ++i) {
    const double xm = x0 + i * span_px + span_px / 2;
    g.labels.push_back({"+" + vm_text, QPointF(xm - 30, y0 - vm - 10)});
    g.labels.push_back({"-" + vm_text, QPointF(xm - 30, y0 + vm + 10)});
  }
  return g;
}

}  // namespace corvalen::SlabOneWay
