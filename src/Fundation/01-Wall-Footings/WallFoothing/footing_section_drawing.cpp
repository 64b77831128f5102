#include "Fundation/01-Wall-Footings/WallFoothing/footing_section_drawing.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/pixel.h"

namespace corvalen::WallFoothing {

namespace {
constexpr double kCover = 75.0;  // mm, to the bottom and to each edge
}  // namespace

FootingSectionDrawing footing_section_drawing(const View& v, int width, int height) {
  FootingSectionDrawing out;
  if (!(v.b > 0.0) || !(v.te > 0.0) || !std::isfinite(v.b) || !std::isfinite(v.te)) return out;
  const double W = width, H = height;
  double s = 0.8 * W / (1000.0 * v.b);
  if (1000.0 * v.te * s > 0.5 * H) s = 0.5 * H / (1000.0 * v.te);
  out.empty = false;
  out.scale = s;

  const double Bp = 1000.0 * v.b * s, Tp = 1000.0 * v.te * s;
  const double x0 = (W - Bp) / 2.0, y0 = 0.85 * H, top = y0 - Tp;
  const double centre = x0 + Bp / 2.0;
  out.footing = cut_rect(x0, top, Bp, Tp);
  const double wall_width = v.a * s, wall_height = std::min(0.6 * Bp, 0.4 * H);
  const double wall_left = centre - wall_width / 2.0, wall_top = top - wall_height;
  out.wall = cut_rect(wall_left, wall_top, wall_width, wall_height);

  const double yb = y0 - kCover * s - v.db * s / 2.0;
  if (v.n > 0) {
    for (double x : spread_evenly(drawn_count(v.n, Bp), x0 + kCover * s, x0 + Bp - kCover * s))
      out.bars.push_back(cut_point(x, yb));
    out.bar_radius = cut_pixel(std::max(v.db * s / 2.0, 2.0));
    out.bar_label = qformat("{} x Φ{:.0f}", v.n, v.db);
    out.bar_label_at = cut_point(x0, yb + 30.0);
  }

  const double b_line = y0 + 40.0;
  out.b = {cut_line(x0, b_line, x0 + Bp, b_line), cut_point(centre - 50.0, b_line + 20.0),
           qformat("b = {:.2f} m", v.b)};
  const double te_line = x0 + Bp + 20.0;
  out.te = {cut_line(te_line, top, te_line, y0), cut_point(te_line + 10.0, y0 - Tp / 2.0),
            qformat("te = {:.2f} m", v.te)};
  const double a_line = wall_top - 20.0;
  out.a = {cut_line(wall_left, a_line, wall_left + wall_width, a_line), cut_point(centre - 30.0, a_line - 10.0),
           qformat("a = {:.0f} mm", v.a)};
  return out;
}

}  // namespace corvalen::WallFoothing
