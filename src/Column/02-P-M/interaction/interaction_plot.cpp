/*
 * Builds the P-M diagram from the texts of the results table: plot_points_from_rows turns the rows
 * back into numbers, and interaction_figure draws them. The two curves and the point labels come
 * first, then, when lines are asked for, the eccentricity lines and the user's own items. Forces
 * are in kN and moments in kN·m, so an eccentricity in mm carries a factor of 1000.
 */
#include "Column/02-P-M/interaction/interaction_plot.h"

#include <algorithm>

#include "base/input_number.h"
#include "base/number_text.h"

namespace corvalen::interaction {

namespace {

const char* const kPointLabels[point_count] = {"A (Pure Compression)", "B (εs_n=0)", "C (Balanced)",
                                               "D (εs_n=0.005)", "E (Pure Bending)"};

// A row too short for the column gives an empty text, which reads as 0 like other texts that are
// not numbers.
double number_in(const QStringList& row, int column) {
  const InputNumber n = parse_input_number(row.value(column));
  return n.is_number() ? n.value : 0.0;
}

plot::TextStyle text_style(double size, bool bold, const QColor& color, plot::HAlign halign) {
  return plot::TextStyle{size, bold, color, halign, plot::VAlign::bottom, 0, plot::TextFormat::plain};
}

}  // namespace

PlotPoints plot_points_from_rows(const std::vector<QStringList>& rows) {
  // Zeroed at the start, so points without a row stay at the origin; rows past the fifth are not
  // read.
  PlotPoints points{};
  for (std::size_t i = 0; i < points.size() && i < rows.size(); ++i)
    points[i] = {number_in(rows[i], 1), number_in(rows[i], 2), number_in(rows[i], 4), number_in(rows[i], 5)};
  return points;
}

plot::Figure interaction_figure(const PlotPoints& points, const PlotUser& user, const PlotOptions& options) {
  using namespace plot;
  const QColor blue = named_color("blue"), red = named_color("red"), green = named_color("green"),
               purple = named_color("purple"), orange = named_color("orange");
  Figure figure(10, 8);
  Axes& axes = figure.add_axes();
  std::vector<double> mn, pn, mr, pr;
  for (const PlotPoint& p : points) {
    mn.push_back(p.Mn);
    pn.push_back(p.Pn);
    mr.push_back(p.Mr);
    pr.push_back(p.Pr);
  }
  Line& nominal = axes.plot(mn, pn, Stroke{blue, 1.5, LineStyle::solid, 1.0}, QStringLiteral("Nominal (Pn-Mn)"));
  nominal.marker = Marker::circle;
  Line& design = axes.plot(mr, pr, Stroke{red, 1.5, LineStyle::solid, 1.0}, QStringLiteral("Design (Pr-Mr)"));
  design.marker = Marker::circle;

  if (options.point_labels) {
    for (int i = 0; i < point_count; ++i) {
      const QString label = QString::fromUtf8(kPointLabels[i]);
      axes.text({points[i].Mn, points[i].Pn}, label, text_style(9, false, blue, HAlign::center)).offset = {0, 15};
      axes.text({points[i].Mr, points[i].Pr}, label, text_style(9, false, red, HAlign::center)).offset = {0, -20};
    }
  }
  axes.x.label = QStringLiteral("Mn/Mr (kN.m)");
  axes.y.label = QStringLiteral("Pn/Pr (kN)");
  axes.set_title(QStringLiteral("P-M Interaction Diagram"));
  axes.grid.shown = true;
  axes.show_legend();
  // Without lines the user's eccentricity line and load point are left out too, even when their
  // values are given.
  if (!options.draw_lines) return figure;

  for (const PlotPoint& p : points) {
    // The eccentricity is Mn / Pn, so a point without axial force has none to print. With Pn 2000
    // kN and Mn 150 kN·m the label reads 75.00 mm.
    if (p.Pn == 0.0) continue;
    axes.plot({0.0, p.Mn}, {0.0, p.Pn}, Stroke{green, 1.5, LineStyle::dashed, 0.7});
    if (options.line_e_labels)
      axes.text({p.Mn / 2.0, p.Pn / 2.0}, qformat("e = {:.2f} mm", 1000.0 * p.Mn / p.Pn),
                text_style(8, false, green, HAlign::left))
          .offset = {5, 5};
  }
  if (user.e && *user.e >= 0.0) {
    double p_max = points[0].Pn;
    for (const PlotPoint& p : points) p_max = std::max(p_max, p.Pn);
    // The line ends at the height of the largest Pn, so it spans the nominal curve: e = 50 mm and
    // p_max = 3000 kN end it at 150 kN·m.
    const double m_end = *user.e * p_max / 1000.0;
    axes.plot({0.0, m_end}, {0.0, p_max}, Stroke{purple, 2.0, LineStyle::solid, 1.0}, QStringLiteral("User e"));
    if (options.user_e_label)
      axes.text({m_end / 2.0, p_max / 2.0}, qformat("User e = {:.2f} mm", *user.e),
                text_style(8, true, purple, HAlign::left))
          .offset = {5, 5};
  }
  // The load point needs both values; Pu alone draws nothing.
  if (user.pu && user.mu && *user.pu >= 0.0 && *user.mu >= 0.0) {
    const double pu = *user.pu, mu = *user.mu;
    Line& point = axes.plot({mu}, {pu}, Stroke{orange, 1.5, LineStyle::none, 1.0}, QStringLiteral("User Pu, Mu"));
    point.marker = Marker::cross;
    point.marker_size = 10;
    axes.plot({0.0, mu}, {0.0, pu}, Stroke{orange, 2.0, LineStyle::dashed, 1.0}, QStringLiteral("User Pu, Mu Line"));
    axes.text({mu, pu}, qformat("Pu = {:.2f}, Mu = {:.2f}", pu, mu), text_style(8, true, orange, HAlign::left))
        .offset = {5, 5};
    // Shown again so that the legend takes in the user's lines plotted since the first call.
    axes.show_legend();
  }
  return figure;
}

}  // namespace corvalen::interaction
