/*
 * Draws the relaxed stress of a calculated result as two stacked plots, over years on top and over
 * hours below. chart makes a two-plot shell, splits the rows into columns and lets either one_kind
 * or comparison fill both plots. The two plots show the same stresses and differ only in their
 * time scale. Colours and the stress axis label are shared, so a kind of strand looks the same in
 * each mode.
 */
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_chart.h"

#include "Pre-StressConcrete/chart_window_figure.h"

namespace corvalen::StrandRelaxationCalculator {

namespace {

// These are curve colours; the stress-relieved button in the window has a different one.
const QColor kLowRelaxationColor(0x10, 0xB9, 0x81);   // #10B981
const QColor kStressRelievedColor(0x3B, 0x82, 0xF6);  // #3B82F6
const char* const kStressAxis = "Relaxation Stress (fp) [MPa]";

// The four vectors have equal length, and one index means the same year in each.
struct Columns {
  std::vector<double> years, hours, fp_LR, fp_SR;
};

Columns columns(const Relaxation& r) {
  Columns c;
  for (const YearRow& y : r.rows) {
    c.years.push_back(static_cast<double>(y.year));
    c.hours.push_back(y.hours);
    c.fp_LR.push_back(y.fp_LR);
    c.fp_SR.push_back(y.fp_SR);
  }
  return c;
}

// The hours axis takes a power of ten out of its ticks from 10^4 up (and at 10^0 and below).
void hours_axis(plot::Axes& axes) {
  axes.x.scientific = true;
  axes.x.power_low = 0;
  axes.x.power_high = 4;
}

void one_kind(plot::Figure& figure, const Columns& c, bool low_relaxation) {
  const QString name = low_relaxation ? QStringLiteral("Low-Relaxation") : QStringLiteral("Stress-Relieved");
  // The flag picks name, colour and stresses together, so a curve cannot carry the other kind's
  // label.
  const QColor color = low_relaxation ? kLowRelaxationColor : kStressRelievedColor;
  const std::vector<double>& fp = low_relaxation ? c.fp_LR : c.fp_SR;
  const QString label = name + QStringLiteral(" Stress (fp)");
  const QString title = name + QStringLiteral(" Relaxation Stress (fp) vs. Time in ");

  // Indexes 0 and 1 rely on the two axes chart asked shell_figure for.
  plot::Axes& by_year = figure.axes[0];
  by_year.plot(c.years, fp, plot::Stroke{color, 2.5, plot::LineStyle::solid, 1.0}, label);
  chart_window::style_axes(by_year, title + QStringLiteral("Years"), QStringLiteral("Time (Years)"), kStressAxis);
  by_year.show_legend(plot::LegendPlace::lower_left);

  plot::Axes& by_hour = figure.axes[1];
  by_hour.plot(c.hours, fp, plot::Stroke{color, 2.0, plot::LineStyle::solid, 1.0}, label);
  chart_window::style_axes(by_hour, title + QStringLiteral("Hours"), QStringLiteral("Time (Hours)"), kStressAxis);
  // Only the hours get this: forty years end at 350400 hours, well above 10^4, while years stay
  // small enough for plain ticks.
  hours_axis(by_hour);
  by_hour.show_legend(plot::LegendPlace::best);
}

void compared(plot::Axes& axes, const std::vector<double>& x, const Columns& c) {
  // The solid curve goes first and the dashed one second. At a ratio of 0.55 or less neither
  // strand loses stress and the curves coincide; the gaps in the dashes then let the solid one
  // show through.
  axes.plot(x, c.fp_LR, plot::Stroke{kLowRelaxationColor, 2.5, plot::LineStyle::solid, 1.0},
            QStringLiteral("Low-Relaxation (LR)"));
  axes.plot(x, c.fp_SR, plot::Stroke{kStressRelievedColor, 2.5, plot::LineStyle::dashed, 1.0},
            QStringLiteral("Stress-Relieved (SR)"));
}

// Same layout as one_kind, with both strands in each plot.
void comparison(plot::Figure& figure, const Columns& c) {
  plot::Axes& by_year = figure.axes[0];
  compared(by_year, c.years, c);
  chart_window::style_axes(by_year, QStringLiteral("Relaxation Stress (fp) vs. Time in Years - Comparison"),
                           QStringLiteral("Time (Years)"), kStressAxis);
  by_year.show_legend(plot::LegendPlace::lower_left);

  plot::Axes& by_hour = figure.axes[1];
  compared(by_hour, c.hours, c);
  chart_window::style_axes(by_hour, QStringLiteral("Relaxation Stress (fp) vs. Time in Hours - Comparison"),
                           QStringLiteral("Time (Hours)"), kStressAxis);
  hours_axis(by_hour);
  by_hour.show_legend(plot::LegendPlace::best);
}

}  // namespace

plot::Figure chart(const Relaxation& r, PlotMode mode) {
  plot::Figure figure = chart_window::shell_figure(2);
  const Columns c = columns(r);
  // Comparison is sorted out first, so the flag for one_kind only has to tell LR from SR.
  if (mode == PlotMode::Comparison) comparison(figure, c);
  else one_kind(figure, c, mode == PlotMode::LR);
  return figure;
}

QString chart_window_title(PlotMode mode) {
  switch (mode) {
    case PlotMode::LR: return QStringLiteral("Low-Relaxation Relaxation Charts");
    case PlotMode::SR: return QStringLiteral("Stress-Relieved Relaxation Charts");
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enum.
    case PlotMode::Comparison: break;
  }
  return QStringLiteral("Comparison of Low-Relaxation and Stress-Relieved");
}

}  // namespace corvalen::StrandRelaxationCalculator
