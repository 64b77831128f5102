#include "Pre-StressConcrete/size_time_factor.h"

#include <algorithm>
#include <cmath>

#include "base/console.h"

namespace corvalen::prestressed {

namespace {

constexpr double kShortestTime = 1e-6;  // days, for a time of 0 or less

// Where `x` falls among `grid`: the lower index of its bracket and the weight of the upper end.
// A point on a grid line is the lower end of its bracket (weight 0), the last line the upper end
// of the last bracket (weight 1), so either way the grid value comes back unchanged.
template <std::size_t N>
std::pair<std::size_t, double> bracket(const std::array<double, N>& grid, double x) {
  std::size_t i = 0;
  while (i + 2 < N && x >= grid[i + 1]) ++i;
  return {i, (x - grid[i]) / (grid[i + 1] - grid[i])};
}

double between(double low, double high, double weight) { return low * (1.0 - weight) + high * weight; }

}  // namespace

Outcome<double> size_time_factor(double vs_mm, double t_days) {
  if (std::isnan(vs_mm)) return fail(QStringLiteral("V/S is not a number"));
  if (std::isnan(t_days)) return fail(QStringLiteral("t is not a number"));
  static const std::array<double, 5> log_days = [] {
    std::array<double, 5> x{};
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = std::log10(kSizeFactorDays[i]);
    return x;
  }();
  const double t = t_days <= 0.0 ? kShortestTime : t_days;
  const double x = std::clamp(std::log10(t), log_days.front(), log_days.back());
  const double y = std::clamp(vs_mm, kSizeFactorRatios.front(), kSizeFactorRatios.back());
  const auto [column, wx] = bracket(log_days, x);
  const auto [row, wy] = bracket(kSizeFactorRatios, y);
  const auto along = [&](std::size_t r) {
    return between(kSizeFactorGrid[r][column], kSizeFactorGrid[r][column + 1], wx);
  };
  return between(along(row), along(row + 1), wy);
}

double size_time_factor_or_one(double vs_mm, double t_days, const char* console_prefix) {
  const Outcome<double> factor = size_time_factor(vs_mm, t_days);
  if (factor) return factor.value();
  write_console_line(QString::fromUtf8(console_prefix) + factor.message());
  return 1.0;
}

}  // namespace corvalen::prestressed
