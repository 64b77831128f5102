/*
 * Turns the plot values into two figures, the rib's shear diagram and the cross-section of one rib
 * spacing. Both start from the same coloured background and get one set of axes, and optional
 * parts are added according to the flags passed in. The section is drawn in mm from the rib's
 * centre line and underside, the shear diagram in metres and kN. Nothing is kept between calls, so
 * the same values give the same figure.
 */
#include "Slab/03-Joist/Joist/joist_figures.h"

#include <algorithm>

#include "base/number_text.h"

namespace corvalen::Joist {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const QColor kBackground(0xF0, 0xF4, 0xF8);

plot::Figure figure_on_background() {
  plot::Figure figure;
  figure.background = kBackground;
  return figure;
}

plot::TextStyle centred(plot::VAlign valign = plot::VAlign::center, double rotation = 0.0) {
  plot::TextStyle style;
  style.halign = plot::HAlign::center;
  style.valign = valign;
  style.rotation = rotation;
  return style;
}

plot::PatchStyle patch(const char* fill) {
  plot::PatchStyle style;
  style.fill = plot::named_color(u(fill));
  style.edge = Qt::black;
  return style;
}

QString mm_text(const char* name, double value) { return qformat("{}{} mm", name, fixed(value, 0)); }

void add_bars(plot::Axes& axes, const PlotValues& p) {
  long long total = 0;
  // Each count is clamped before it is added and the sum is capped again, so a huge count cannot
  // overflow: rows of 150 and 120 bars give a total of 200.
  for (const BarRow& bar : p.bottom_bars)
    total = std::min(total + std::clamp(bar.count, 0LL, kMostDrawnBars), kMostDrawnBars);
  // The effective depth is measured down from the top, so h = 250 and d = 220 put the bars 30 mm
  // above the underside.
  const double y = p.h - p.d;
  // The outer bars sit 20 mm inside the rib's sides: with b_w = 100 the centres run from -30 to
  // 30, and three bars fall at -30, 0 and 30.
  const double first = -p.b_w / 2 + 20, last = p.b_w / 2 - 20;
  long long drawn = 0;
  for (const BarRow& bar : p.bottom_bars) {
    // The counter runs on across the rows, so the second row's bars continue to the right of the
    // first row's at the same height.
    for (long long i = 0; i < bar.count && drawn < total; ++i, ++drawn) {
      // A single bar goes on the centre line; the spacing formula would divide by zero for it.
      const double x = total == 1 ? 0.0 : first + (last - first) * static_cast<double>(drawn) / static_cast<double>(total - 1);
      plot::PatchStyle dot;
      dot.fill = Qt::black;
      axes.circle(x, y, bar.diameter / 2, dot);
      axes.text(QPointF(x, y - 20), u("Φ ") + shortest(bar.diameter), centred(plot::VAlign::top));
    }
  }
  // The temperature bar lies at mid-depth of the topping: 225 for h_bl = 200 and h_slab = 50.
  const double y_temp = p.h_bl + p.h_slab / 2;
  axes.plot({-p.b / 2, p.b / 2}, {y_temp, y_temp}, plot::Stroke{Qt::red, 2.0, plot::LineStyle::solid, 1.0});
  axes.text(QPointF(0, y_temp + 10), qformat("Φ {} @ {}", shortest(p.ds_thermal), shortest(p.b1)),
            centred(plot::VAlign::bottom));
  plot::PatchStyle top;
  top.fill = Qt::black;
  // The top bar's dot has a fixed radius of 5 mm; only the text beside it tells the chosen
  // diameter.
  axes.circle(0, p.h_bl - 20, 5, top);
  axes.text(QPointF(0, p.h_bl - 20 + 10), p.top_bar, centred(plot::VAlign::bottom));
}

void add_dimensions(plot::Axes& axes, const PlotValues& p) {
  const double block_centre = p.b_w / 2 + (p.b - p.b_w) / 4;
  axes.dimension(QPointF(-block_centre, p.h + 10), QPointF(block_centre, p.h + 10));
  axes.text(QPointF(0, p.h + 20), mm_text("b = ", p.b), centred());
  axes.dimension(QPointF(-p.b_w / 2, -10), QPointF(p.b_w / 2, -10));
  axes.text(QPointF(0, -20), mm_text("b_w = ", p.b_w), centred());
  axes.dimension(QPointF(-p.b / 2 - 20, 0), QPointF(-p.b / 2 - 20, p.h));
  axes.text(QPointF(-p.b / 2 - 30, p.h / 2), mm_text("h = ", p.h), centred(plot::VAlign::center, 90));
  axes.dimension(QPointF(p.b / 2 + 20, 0), QPointF(p.b / 2 + 20, p.h_bl));
  axes.text(QPointF(p.b / 2 + 30, p.h_bl / 2), mm_text("h_bl = ", p.h_bl), centred(plot::VAlign::center, 90));
  axes.dimension(QPointF(p.b / 2 + 20, p.h_bl), QPointF(p.b / 2 + 20, p.h_bl + p.h_slab));
  axes.text(QPointF(p.b / 2 + 30, p.h_bl + p.h_slab / 2), mm_text("h_slab = ", p.h_slab),
            centred(plot::VAlign::center, 90));
}

}  // namespace

// The result is in kN only if g converts kg to kN: LL = 200, g = 0.00981, b = 0.5 and Ln = 5 give
// 1.6·200·0.00981·0.5·5/8 = 0.98.
double midspan_shear(const PlotValues& p) { return 1.6 * p.ll * p.g * p.b_m * p.ln_m / 8.0; }

plot::Figure shear_diagram_figure(const PlotValues& p, bool labels) {
  plot::Figure figure = figure_on_background();
  plot::Axes& axes = figure.add_axes();
  const double d_m = p.d / 1000.0, half = p.ln_m / 2;
  // The shear falls by wu for each metre from the support: wu = 5, Ln = 5 and d = 220 mm give 12.5
  // at the support and 12.5 - 1.1 = 11.4 at d.
  const double vu_max = p.wu * p.ln_m / 2, vu_d = vu_max - p.wu * d_m, vu_mid = midspan_shear(p);
  const plot::Stroke blue{Qt::blue, 1.5, plot::LineStyle::solid, 1.0};
  // Each half stops 1 mm short of mid-span, so the jump from vu_mid to -vu_mid stays a gap and is
  // not joined by a line. The x values rise only while d is less than half the span.
  axes.plot({0.0, d_m, half - 0.001}, {vu_max, vu_d, vu_mid}, blue);
  axes.plot({half + 0.001, p.ln_m - d_m, p.ln_m}, {-vu_mid, -vu_d, -vu_max}, blue);
  axes.axhline(0.0, plot::Stroke{Qt::black, 0.5, plot::LineStyle::solid, 1.0});
  if (labels) {
    struct Label {
      const char* name;
      double value;
      QPointF point, text_at;
    };
    // The last three marks mirror the first three with opposite sign. Text offsets are in the
    // axes' own units, metres and kN, so they do not scale with the span.
    const Label marks[] = {
        {"Vu_max = ", vu_max, {0, vu_max}, {0.1, 0.9 * vu_max}},
        {"Vu at d = ", vu_d, {d_m, vu_d}, {d_m + 0.1, 0.9 * vu_d}},
        {"Vu_middle = ", vu_mid, {half - 0.001, vu_mid}, {half - 0.5, vu_mid + 1}},
        {"-Vu_middle = ", -vu_mid, {half + 0.001, -vu_mid}, {half + 0.1, -vu_mid - 1}},
        {"-Vu at d = ", -vu_d, {p.ln_m - d_m, -vu_d}, {p.ln_m - d_m - 0.5, -vu_d - 1}},
        {"-Vu_max = ", -vu_max, {p.ln_m, -vu_max}, {p.ln_m - 0.5, -0.9 * vu_max}},
    };
    for (const Label& m : marks) {
      plot::Annotation& a = axes.annotate(u(m.name) + fixed(m.value, 2) + u(" kN"), m.point, m.text_at);
      a.arrow.color = Qt::black;
      a.arrow.shrink = 0.05;
    }
  }
  axes.set_title(u("Shear Diagram"));
  axes.x.label = u("Span Length (m)");
  axes.y.label = u("Shear Force (kN)");
  axes.grid.shown = true;
  return figure;
}

plot::Figure section_figure(const PlotValues& p, bool rebars, bool dimensions) {
  plot::Figure figure = figure_on_background();
  plot::Axes& axes = figure.add_axes();
  // Half a block stands on each side of the rib: b = 500 and b_w = 100 give 200 mm, from -250 to
  // -50 and from 50 to 250.
  const double block = (p.b - p.b_w) / 2;
  // The rib has the full height h and the topping starts at h_bl, so they overlap above the
  // blocks. Their tops meet only if h equals h_bl + h_slab, which is not checked here.
  axes.rectangle(-p.b_w / 2, 0, p.b_w, p.h, patch("grey"));
  axes.rectangle(-p.b / 2, 0, block, p.h_bl, patch("lightblue"));
  axes.rectangle(p.b_w / 2, 0, block, p.h_bl, patch("lightblue"));
  axes.rectangle(-p.b / 2, p.h_bl, p.b, p.h_slab, patch("darkgrey"));
  if (rebars) add_bars(axes, p);
  if (dimensions) add_dimensions(axes, p);
  axes.set_title(u("Slab Section"));
  axes.x.label = u("Width (mm)");
  axes.y.label = u("Height (mm)");
  axes.equal_aspect = true;
  // The margins leave room for the dimension lines and texts, which lie up to 30 mm outside the
  // section.
  axes.set_xlim(-p.b / 2 - 100, p.b / 2 + 100);
  axes.set_ylim(-50, p.h + 50);
  axes.grid.shown = true;
  return figure;
}

}  // namespace corvalen::Joist
