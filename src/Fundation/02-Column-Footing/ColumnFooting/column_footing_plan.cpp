#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_plan.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/pixel.h"

namespace corvalen::ColumnFooting {

namespace {
constexpr double kCover = 75.0;  // mm
}  // namespace

FootingPlanDrawing footing_plan_drawing(const View& v, int width, int height, Language language) {
  FootingPlanDrawing out;
  const double L = v.footing_l_m, W = v.footing_w_m;
  if (!(L > 0.0) || !(W > 0.0) || !std::isfinite(L) || !std::isfinite(W)) return out;
  const double Wd = width, Hd = height;
  const double s = std::min(0.8 * Wd / (1000.0 * L), 0.8 * Hd / (1000.0 * W));
  out.empty = false;
  out.scale = s;

  const double Lp = 1000.0 * L * s, Wp = 1000.0 * W * s;
  const double x0 = (Wd - Lp) / 2.0, y0 = (Hd - Wp) / 2.0;
  out.footing = cut_rect(x0, y0, Lp, Wp);
  const double cw = 1000.0 * v.col_d_m * s, ch = 1000.0 * v.col_w_m * s;
  out.column = cut_rect(x0 + (Lp - cw) / 2.0, y0 + (Wp - ch) / 2.0, cw, ch);

  const double c = kCover * s;
  const TextsTable& t = texts();
  if (v.n_final_long > 0) {
    for (double x : spread_evenly(drawn_count(v.n_final_long, Lp), x0 + c, x0 + Lp - c))
      out.long_bars.lines.push_back(cut_line(x, y0 + c, x, y0 + Wp - c));
    out.long_bars.label = qformat("{}: {}", t.text(language, "long_bars"), v.n_final_long);
    out.long_bars.label_at = cut_point(x0, y0 - 10.0);
  }
  if (v.n_final_short > 0) {
    for (double y : spread_evenly(drawn_count(v.n_final_short, Wp), y0 + c, y0 + Wp - c))
      out.short_bars.lines.push_back(cut_line(x0 + c, y, x0 + Lp - c, y));
    out.short_bars.label = qformat("{}: {}", t.text(language, "short_bars"), v.n_final_short);
    out.short_bars.label_at = cut_point(x0, y0 + Wp + 25.0);
  }

  const double l_line = y0 + Wp + 50.0;
  out.L = {cut_line(x0, l_line, x0 + Lp, l_line), cut_point(x0 + Lp / 2.0 - 50.0, l_line + 20.0),
           qformat("L = {:.2f} m", L)};
  const double w_line = x0 + Lp + 50.0;
  out.W = {cut_line(w_line, y0, w_line, y0 + Wp), cut_point(w_line + 10.0, y0 + Wp / 2.0), qformat("W = {:.2f} m", W)};
  return out;
}

}  // namespace corvalen::ColumnFooting
