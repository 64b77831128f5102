#pragma once

#include <QString>

#include "base/outcome.h"
#include "plot/figure.h"

// The size-and-time factor chart beside the creep calculator: Kc over 1 to 10000 days on a
// logarithmic time axis for the six ratios of the chart, with a chosen ratio and time marked.
namespace corvalen::CreepCol {

// The ratio and time the chart marks when it is opened by itself.
inline constexpr double kChartRatio = 63.5;  // mm
inline constexpr double kChartDays = 365.0;

struct KcChart {
  double kc = 0;         // Kc at the chosen point
  QString report;        // "Kc for V/S=63.5 mm, t=365.0 days: 0.826"
  plot::Figure figure;
};

// The curve of the chosen ratio is drawn dashed black when it is no ratio of the chart, and the
// chosen point as a red dot. A time of 0 or less fails with "Time t must be positive.", a ratio or
// time that is not finite with "math range error": the chart draws no point it cannot place.
Outcome<KcChart> kc_chart(double vs_mm, double t_days);

}  // namespace corvalen::CreepCol
