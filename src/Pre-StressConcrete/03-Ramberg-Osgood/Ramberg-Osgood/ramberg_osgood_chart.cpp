/*
 * Draws kept Curves as two plots over the same strains: stresses with the fpu limit, and each
 * strand's deviation from the elastic line. Nothing is recalculated, so the chart shows the
 * results as they were stored, including the fpu they were capped at. Titles and axis labels
 * follow the language, while the legend entries are fixed English.
 */
#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_chart.h"

#include "Pre-StressConcrete/chart_window_figure.h"
#include "base/number_text.h"

namespace corvalen::RambergOsgood {

namespace {

plot::Stroke stroke(const char* color, double width, plot::LineStyle style) {
  return plot::Stroke{plot::named_color(QString::fromLatin1(color)), width, style, 1.0};
}

}  // namespace

QString chart_window_title(Language language) {
  return texts().text(language, QStringLiteral("chart_window_title"));
}

plot::Figure chart(const Curves& c, Language language) {
  const TextsTable& t = texts();
  auto text = [&](const char* key) { return t.text(language, QString::fromLatin1(key)); };
  // The figure must come with two axes, since both are reached by index below.
  plot::Figure figure = chart_window::shell_figure(2);

  plot::Axes& stress = figure.axes[0];
  stress.plot(c.strain, c.stress_lr, stroke("#10B981", 2.5, plot::LineStyle::solid), QStringLiteral("Low Relaxation"));
  // Dashed and drawn after the solid curve, so both strands can still be told apart where they
  // meet at fpu.
  stress.plot(c.strain, c.stress_sr, stroke("#3B82F6", 2.5, plot::LineStyle::dashed),
              QStringLiteral("Stress-Relieved"));
  // Uses the fpu stored with the curves, so the line matches their flat top even if the input
  // field has changed since.
  stress.axhline(c.fpu, stroke("#EF4444", 2.0, plot::LineStyle::dotted),
                 QStringLiteral("fpu = ") + shortest(c.fpu) + QStringLiteral(" MPa"));
  chart_window::style_axes(stress, text("chart_stress_title"), text("chart_strain_axis"), text("chart_stress_axis"));
  stress.show_legend(plot::LegendPlace::lower_right);

  plot::Axes& error = figure.axes[1];
  error.plot(c.strain, c.error_lr, stroke("#EF4444", 2.0, plot::LineStyle::solid),
             QStringLiteral("Error: Low Relaxation"));
  error.plot(c.strain, c.error_sr, stroke("#F59E0B", 2.0, plot::LineStyle::dashed),
             QStringLiteral("Error: Stress-Relieved"));
  chart_window::style_axes(error, text("chart_error_title"), text("chart_strain_axis"), text("chart_error_axis"));
  error.show_legend(plot::LegendPlace::best);
  return figure;
}

}  // namespace corvalen::RambergOsgood
