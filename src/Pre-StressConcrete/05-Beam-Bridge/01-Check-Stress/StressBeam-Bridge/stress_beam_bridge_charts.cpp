/*
 * Turns the girder's geometry, strand profile and station rows into figures for the chart windows.
 * The section figures share section_outline for the shape and frame_section for the view, so the
 * plain section and the one with the strand appear at the same scale. The station figures read
 * their numbers back from table texts by column index, which ties them to the cell order of
 * station_rows. For the movable strand, strand_position computes the eccentricity and height
 * first, and its result feeds both the figure and the info line.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_charts.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Pre-StressConcrete/chart_window_figure.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::StressBeamBridge {

namespace {

QString text(Language language, const char* key) { return texts().text(language, QString::fromLatin1(key)); }

// The station row cells the charts read (counting from 0).
enum StationColumn { col_X = 0, col_e = 1, col_ti = 5, col_ci = 8, col_cs = 11, col_sus = 14, col_ts = 17 };

// Gives one value per row, so columns read from the same rows have equal lengths and can be
// plotted against each other. A missing cell or a text that is no number becomes 0 rather than an
// error, so a wrong index would show up only as a false curve.
std::vector<double> column(const std::vector<QStringList>& rows, int index) {
  std::vector<double> values;
  values.reserve(rows.size());
  for (const QStringList& row : rows) values.push_back(row.value(index).toDouble());
  return values;
}

void frame_section(plot::Axes& axes, const Geometry& g) {
  const SectionView v = section_view(g);
  axes.set_xlim(v.x_min, v.x_max);
  axes.set_ylim(v.y_min, v.y_max);
  // One millimetre has the same length on both axes; otherwise the section would look stretched.
  axes.equal_aspect = true;
}

plot::PatchStyle outline_style(const char* fill, double edge_width, double alpha) {
  plot::PatchStyle style;
  style.fill = plot::named_color(QString::fromLatin1(fill));
  style.edge = plot::named_color(QStringLiteral("#374151"));
  style.edge_width = edge_width;
  style.alpha = alpha;
  return style;
}

// The facility's colour cycle, which the stress lines take in order.
const QColor kCycle[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c)};

// nth picks the colour from kCycle and must stay within 0 to 2, as it is not checked. The label is
// set to math format so that its $...$ part is drawn as a symbol.
void stress_line(plot::Axes& axes, const std::vector<double>& X, const std::vector<double>& stress, int nth,
                 plot::Marker marker, plot::LineStyle style, const char* label) {
  plot::Line& line = axes.plot(X, stress, plot::Stroke{kCycle[nth], 1.5, style, 1.0}, QString::fromUtf8(label));
  line.marker = marker;
  line.label_format = plot::TextFormat::math;
}

void stress_axes(plot::Axes& axes, const QString& title) {
  axes.set_title(title, 12.0, true);
  axes.x.label = QStringLiteral("Distance from start (mm)");
  axes.y.label = QStringLiteral("Stress (MPa)");
  axes.show_legend();
  chart_window::show_grid(axes, plot::LineStyle::dashed, 0.6);
}

}  // namespace

QString chart_window_title(ChartKind kind, Language language) {
  switch (kind) {
    case ChartKind::section: return text(language, "section_window_title");
    case ChartKind::strand_section: return text(language, "strand_section_window_title");
    case ChartKind::stresses: return text(language, "stress_window_title");
    // Leaves the switch for the return below it, so the function also returns a title when no case
    // matches.
    case ChartKind::strand_profile: break;
  }
  return text(language, "profile_window_title");
}

// The corners run counter-clockwise, up the right side and down the left, and this order matters
// because the polygon joins neighbours. With the default sizes web_top is 150 + 800 = 950 and top
// is 1100, the flanges reach x = ±250 and the web ±75.
std::vector<QPointF> section_outline(const Geometry& g) {
  const double web_top = g.tbf + g.Hw, top = web_top + g.ttf;
  return {{-g.bbf / 2, 0},        {g.bbf / 2, 0},        {g.bbf / 2, g.tbf},    {g.tw / 2, g.tbf},
          {g.tw / 2, web_top},    {g.btf / 2, web_top},  {g.btf / 2, top},      {-g.btf / 2, top},
          {-g.btf / 2, web_top},  {-g.tw / 2, web_top},  {-g.tw / 2, g.tbf},    {-g.bbf / 2, g.tbf}};
}

SectionView section_view(const Geometry& g) {
  const double W = g.width(), H = g.height();
  // The larger extent sets one margin for both directions. A section 500 wide and 1100 high gets
  // 0.2 × 1100 = 220, so the view runs from −470 to 470 across and from −220 to 1320 upwards.
  const double margin = 0.2 * std::max(W, H);
  return {-W / 2 - margin, W / 2 + margin, -margin, H + margin};
}

plot::Figure section_figure(const Geometry& g, Language language) {
  plot::Figure figure(8.0, 8.0, 100.0);
  plot::Axes& axes = figure.add_axes();
  axes.polygon(section_outline(g), outline_style("#9CA3AF", 2.0, 0.8));
  frame_section(axes, g);
  axes.set_title(text(language, "section_plot_title"), 14.0, true);
  chart_window::show_grid(axes, plot::LineStyle::dashed, 0.5);
  axes.axhline(g.Yo, plot::Stroke{plot::named_color(QStringLiteral("#EF4444")), 2.0, plot::LineStyle::dash_dot, 1.0},
               QStringLiteral("Neutral Axis (Yo=") + fixed(g.Yo) + QStringLiteral(" mm)"));
  axes.show_legend();
  return figure;
}

int position_maximum(const ProfileData& profile) {
  // The fraction of a millimetre is dropped: a span of 12.3456 m gives 12345.
  const double span_mm = std::trunc(profile.L * 1000);
  // Written as a negated comparison so that a span that is not a number also ends here, since any
  // comparison with NaN is false. Both limits are tested before the cast because converting a
  // double outside the range of int is undefined.
  if (!(span_mm > static_cast<double>(INT_MIN))) return INT_MIN;
  if (span_mm > static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(span_mm);
}

Outcome<StrandPosition> strand_position(const Geometry& g, const ProfileData& profile, int X_mm) {
  return guarded([&] {
    StrandPosition p;
    p.X = X_mm;
    // Dividing by 1000.0 keeps the fraction: 12345 mm becomes 12.345 m, where an integer division
    // would give 12. An exception thrown here or by checked_finite becomes a failed Outcome
    // through guarded.
    p.e = eccentricity(X_mm / 1000.0, profile);
    p.height = checked_finite(g.Yo - p.e);
    return p;
  });
}

QString strand_position_info(const StrandPosition& p) {
  return qformat("X: {} mm | Eccentricity (e): {} mm | Strand Height: {} mm", p.X, fixed(p.e), fixed(p.height));
}

plot::Figure strand_position_figure(const Geometry& g, const StrandPosition& p) {
  plot::Figure figure(8.0, 8.0, 100.0);
  plot::Axes& axes = figure.add_axes();
  axes.polygon(section_outline(g), outline_style("#E5E7EB", 1.5, 0.5));
  axes.axhline(g.Yo, plot::Stroke{plot::named_color(QStringLiteral("#EF4444")), 1.5, plot::LineStyle::dash_dot, 1.0},
               QStringLiteral("Neutral Axis (CGC)"));
  plot::PatchStyle strand;
  strand.fill = Qt::black;
  strand.edge = Qt::black;
  // The strand mark scales with the section, 500 / 25 = 20 mm for the default width, so it stays
  // readable on small and large girders. It marks the centre of the strand group, not single
  // strands.
  axes.circle(0.0, p.height, g.width() / 25, strand).label = QStringLiteral("Strand Center (CGS)");
  frame_section(axes, g);
  axes.set_title(qformat("X = {} mm", p.X), 14.0, true);
  chart_window::show_grid(axes, plot::LineStyle::dotted, 0.5);
  axes.show_legend(plot::LegendPlace::upper_right);
  return figure;
}

plot::Figure stress_figure(const std::vector<QStringList>& rows, Language language) {
  plot::Figure figure(10.0, 8.0, 100.0);
  figure.tight_layout = true;
  // Creates both axes before references to them are taken below; adding axes later could make
  // those references invalid.
  figure.subplots(2);
  const std::vector<double> X = column(rows, col_X);

  plot::Axes& tension = figure.axes[0];
  stress_line(tension, X, column(rows, col_ti), 0, plot::Marker::circle, plot::LineStyle::solid,
              "$\\sigma_{ti}$ (Initial Tension)");
  stress_line(tension, X, column(rows, col_ts), 1, plot::Marker::square, plot::LineStyle::dashed,
              "$\\sigma_{ts}$ (Final Tension)");
  stress_axes(tension, text(language, "tension_plot_title"));

  // Colour numbers start again at 0 here, so the first line of each plot has the same colour; the
  // legends tell them apart.
  plot::Axes& compression = figure.axes[1];
  stress_line(compression, X, column(rows, col_ci), 0, plot::Marker::circle, plot::LineStyle::solid,
              "$\\sigma_{ci}$ (Initial Comp.)");
  stress_line(compression, X, column(rows, col_cs), 1, plot::Marker::square, plot::LineStyle::dashed,
              "$\\sigma_{cs}$ (Final Comp.)");
  stress_line(compression, X, column(rows, col_sus), 2, plot::Marker::triangle, plot::LineStyle::dash_dot,
              "$\\sigma_{sus}$ (Sustained Comp.)");
  stress_axes(compression, text(language, "compression_plot_title"));
  return figure;
}

plot::Figure strand_profile_figure(const std::vector<QStringList>& rows, const Geometry& g, Language language) {
  plot::Figure figure(10.0, 5.0, 100.0);
  figure.tight_layout = true;
  plot::Axes& axes = figure.add_axes();
  const std::vector<double> X = column(rows, col_X);
  std::vector<double> heights = column(rows, col_e);
  // Eccentricity is positive below the centroid, so it is subtracted: with Yo = 550 and e = 300
  // the strand lies 250 mm above the bottom. The column is overwritten in place and holds heights
  // from here on.
  for (double& h : heights) h = g.Yo - h;
  const double H = g.height();
  // The test for no rows is needed because max_element would return the end iterator, which must
  // not be read. The beam edges stop at the last station, which can lie short of mid-span: a 20.7
  // m span has its middle at 10350 mm but its last station at 10000.
  const double X_max = X.empty() ? 0.0 : *std::max_element(X.begin(), X.end());
  const plot::Stroke edge{Qt::black, 2.0, plot::LineStyle::solid, 1.0};
  axes.plot({0.0, X_max}, {0.0, 0.0}, edge, QStringLiteral("Beam Bottom"));
  axes.plot({0.0, X_max}, {H, H}, edge, QStringLiteral("Beam Top"));
  axes.axhline(g.Yo, plot::Stroke{plot::named_color(QStringLiteral("red")), 1.5, plot::LineStyle::dash_dot, 0.7},
               QStringLiteral("Neutral Axis (CGC)"));
  axes.plot(X, heights, plot::Stroke{plot::named_color(QStringLiteral("blue")), 3.0, plot::LineStyle::solid, 1.0},
            QStringLiteral("Strand Profile (CGS)"));
  axes.set_title(text(language, "profile_plot_title"), 14.0, true);
  axes.x.label = QStringLiteral("Distance from Start (mm)");
  axes.y.label = QStringLiteral("Height from Bottom (mm)");
  axes.set_ylim(-100.0, H + 100.0);
  axes.set_xlim(0.0, X_max);
  axes.show_legend(plot::LegendPlace::upper_right);
  chart_window::show_grid(axes, plot::LineStyle::dotted, 0.5);
  return figure;
}

}  // namespace corvalen::StressBeamBridge
