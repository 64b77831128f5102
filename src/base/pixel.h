#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace corvalen {

// A painted coordinate cut to a whole pixel (towards zero; a rounding hair short of a whole
// pixel counts as that pixel), kept inside a range any painter accepts, so a drawing of extreme
// values never converts out of range; not-a-number is 0.
inline int cut_pixel(double x) {
  constexpr double limit = 1.0e9;
  constexpr double hair = 1.0e-6;
  if (std::isnan(x)) return 0;
  if (x > limit) return static_cast<int>(limit);
  if (x < -limit) return static_cast<int>(-limit);
  return static_cast<int>(x < 0.0 ? x - hair : x + hair);
}

inline QPoint cut_point(double x, double y) { return {cut_pixel(x), cut_pixel(y)}; }
inline QLine cut_line(double x1, double y1, double x2, double y2) {
  return {cut_point(x1, y1), cut_point(x2, y2)};
}
inline QRect cut_rect(double x, double y, double w, double h) {
  return {cut_pixel(x), cut_pixel(y), cut_pixel(w), cut_pixel(h)};
}

// How many of `count` evenly spread marks are drawn over `pixels`: all of them, but never more
// than one per whole pixel (and at least one).
inline long long drawn_count(long long count, double pixels) {
  const double room = std::isfinite(pixels) && pixels > 1.0 ? std::floor(std::min(pixels, 1.0e6)) : 1.0;
  return count < static_cast<long long>(room) ? count : static_cast<long long>(room);
}

// n positions spread evenly from `from` to `to`, both ends included; a single one midway.
inline std::vector<double> spread_evenly(long long n, double from, double to) {
  std::vector<double> out;
  if (n <= 0) return out;
  if (n == 1) return {(from + to) / 2.0};
  out.reserve(static_cast<size_t>(n));
  const double gap = (to - from) / static_cast<double>(n - 1);
  for (long long i = 0; i < n; ++i) out.push_back(from + static_cast<double>(i) * gap);
  return out;
}

}  // namespace corvalen
