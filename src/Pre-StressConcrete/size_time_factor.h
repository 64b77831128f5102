#pragma once

#include <array>

#include "base/outcome.h"

// The size-and-time factor of creep (Kc) and shrinkage (Ks): a chart of the factor over the time
// (under load, or of drying) for several volume-to-surface ratios, read by bilinear interpolation
// on log10 t. The 40 mm member is the reference (factor 1.0 at every age).
namespace corvalen::prestressed {

inline constexpr std::array<double, 6> kSizeFactorRatios{25, 40, 50, 75, 100, 150};  // V/S, mm
inline constexpr std::array<double, 5> kSizeFactorDays{1, 10, 100, 1000, 10000};
// The factor by row (ratio) and column (days).
inline constexpr std::array<std::array<double, 5>, 6> kSizeFactorGrid{{
    {1.3, 1.25, 1.17, 1.1, 1.08},
    {1.0, 1.0, 1.0, 1.0, 1.0},
    {0.8, 0.84, 0.89, 0.92, 0.94},
    {0.5, 0.55, 0.7, 0.8, 0.84},
    {0.36, 0.38, 0.57, 0.7, 0.78},
    {0.17, 0.18, 0.36, 0.6, 0.7},
}};

// The factor at V/S (mm) and t (days). A time of 0 or less is read as 1e-6 days; the time is held
// to 1..10000 days and the ratio to 25..150 mm, so the chart's edge rows and columns carry on
// beyond it. On a grid line the grid value itself is returned. A ratio or a time that is not a
// number is a failure with its description.
Outcome<double> size_time_factor(double vs_mm, double t_days);

// The lookup as the calculators use it: a failed lookup writes `console_prefix` followed by the
// failure's description to the console and gives 1.0, so the calculation goes on.
double size_time_factor_or_one(double vs_mm, double t_days, const char* console_prefix);

}  // namespace corvalen::prestressed
