/*
 * Looks up Kc for one ratio and time, then draws that point over the family of curves it belongs
 * to. The lookup comes first, so a failure returns before any drawing starts. All curves share one
 * set of days and use the same size_time_factor as the marked point, which therefore agrees with
 * them.
 */
#include "Pre-StressConcrete/01-Creep/Creep-Col/kc_chart.h"

#include <algorithm>
#include <cmath>

#include "Pre-StressConcrete/size_time_factor.h"
#include "base/math_guard.h"
#include "base/number_text.h"

namespace corvalen::CreepCol {

namespace {

constexpr int kCurvePoints = 100;  // evenly spaced on log10 t from 1 to 10000 days

// The plotting facility's default colour cycle, one colour per chart ratio.
const char* const kCycle[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b"};

// Dividing by kCurvePoints - 1 makes both ends exact members of the range: i = 0 gives 10^0 = 1
// day and i = 99 gives 10^4 = 10000 days. The 4.0 keeps the division out of integer arithmetic.
std::vector<double> curve_days() {
  std::vector<double> days(kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) days[i] = std::pow(10.0, 4.0 * i / (kCurvePoints - 1));
  return days;
}

// Takes each looked-up value without testing for failure, so the ratio must be one that the lookup
// accepts at all the given days.
std::vector<double> curve(double vs_mm, const std::vector<double>& days) {
  std::vector<double> kc;
  kc.reserve(days.size());
  for (double t : days) kc.push_back(prestressed::size_time_factor(vs_mm, t).value());
  return kc;
}

QString ratio_label(double vs_mm) { return qformat("V/S = {} mm", shortest(vs_mm)); }

}  // namespace

Outcome<KcChart> kc_chart(double vs_mm, double t_days) {
  // Written as a negation so that a NaN time is refused here too, with this message; the next line
  // then catches an infinite time and a ratio that is not finite.
  if (!(t_days > 0.0)) return fail(QStringLiteral("Time t must be positive."));
  if (!std::isfinite(vs_mm) || !std::isfinite(t_days)) return fail(QString::fromUtf8(kMathRange));
  const Outcome<double> kc = prestressed::size_time_factor(vs_mm, t_days);
  if (!kc) return kc.failure();
  KcChart chart;
  chart.kc = kc.value();
  chart.report = qformat("Kc for V/S={} mm, t={} days: {:.3f}", shortest(vs_mm), shortest(t_days), chart.kc);

  chart.figure = plot::Figure(10.0, 6.0);
  plot::Axes& axes = chart.figure.add_axes();
  const std::vector<double> days = curve_days();
  for (std::size_t i = 0; i < prestressed::kSizeFactorRatios.size(); ++i) {
    const double ratio = prestressed::kSizeFactorRatios[i];
    // kCycle is indexed by the ratio's position, so it must hold at least as many colours as there
    // are chart ratios.
    axes.plot(days, curve(ratio, days), plot::Stroke{plot::named_color(kCycle[i]), 1.5, plot::LineStyle::solid, 1.0},
              ratio_label(ratio));
  }
  const auto& ratios = prestressed::kSizeFactorRatios;
  // The comparison is exact: a ratio that differs from a chart ratio only by rounding still gets
  // its own dashed curve.
  if (std::find(ratios.begin(), ratios.end(), vs_mm) == ratios.end())
    axes.plot(days, curve(vs_mm, days), plot::Stroke{Qt::black, 1.5, plot::LineStyle::dashed, 1.0},
              ratio_label(vs_mm));
  // A line of a single point with no stroke style; only the marker set below makes it visible.
  plot::Line& point = axes.plot({t_days}, {chart.kc}, plot::Stroke{Qt::red, 1.5, plot::LineStyle::none, 1.0},
                                qformat("Kc = {:.3f}", chart.kc));
  point.marker = plot::Marker::circle;
  point.marker_size = 8.0;
  axes.x.scale = plot::Scale::log;
  axes.x.label = QStringLiteral("Time under Load t (days)");
  axes.y.label = QStringLiteral("Kc");
  axes.set_title(QStringLiteral("Kc vs. Time under Load for Different V/S"));
  axes.grid.shown = true;
  axes.show_legend();
  chart.figure.tight_layout = true;
  return chart;
}

}  // namespace corvalen::CreepCol
