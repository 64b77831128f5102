#include "Wall/01-Bearing-Wall/BearingWall/wall_section_drawing.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/pixel.h"

namespace corvalen::BearingWall {

namespace {

bool drawable(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

WallSectionDrawing wall_section_drawing(const View& v, int width, int height, Language language) {
  WallSectionDrawing out;
  if (!drawable(v.t) || !drawable(v.Lw) || !drawable(v.Sv) || !drawable(v.db)) return out;
  const double W = width, H = height;
  const double s = 0.9 * std::min((W - 120.0) / v.Lw, (H - 120.0) / v.t);
  if (!(s > 0.0)) return out;
  out.empty = false;
  out.scale = s;
  const bool fa = language == Language::fa;

  const double w = v.Lw * s, h = v.t * s;
  const double x = (W - w) / 2.0, y = (H - h) / 2.0;
  out.outline = cut_rect(x, y, w, h);
  const double c = w < 30.0 ? 5.0 : 15.0;
  const double mid = y + h / 2.0;
  const double start = x + c, end = x + w - c;
  out.transverse = cut_line(start, mid, end, mid);

  const double length = end - start;
  // As many bars as whole spacings fit on the line, at least two, at most one per pixel.
  const double fitting = std::floor(length / (v.Sv * s));
  long long bars = 2;
  if (fitting > 2.0) bars = std::max(2LL, drawn_count(static_cast<long long>(std::min(fitting, 1.0e9)), length + 1.0));
  for (double bx : spread_evenly(bars, start, end)) out.bars.emplace_back(bx, mid);
  out.bar_radius = std::max(v.db * s / 2.0, 1.0);

  const double top_line = y - 20.0;
  out.Lw = {cut_line(x, top_line, x + w, top_line), cut_line(x, top_line - 5.0, x, top_line + 5.0),
            cut_line(x + w, top_line - 5.0, x + w, top_line + 5.0), cut_point(W / 2.0 - 40.0, top_line - 10.0),
            qformat("Lw = {:.0f} mm", v.Lw)};
  const double side_line = x - 20.0;
  out.t = {cut_line(side_line, y, side_line, y + h), cut_line(side_line - 5.0, y, side_line + 5.0, y),
           cut_line(side_line - 5.0, y + h, side_line + 5.0, y + h), cut_point(side_line - 50.0, H / 2.0),
           qformat("t = {:.0f} mm", v.t)};

  const QPointF second = out.bars.size() > 1 ? out.bars[1] : out.bars.front();
  out.vertical = {qformat("{}: Φ{:.0f} @ {:.0f} mm", fa ? "طولی" : "Long", v.db, v.Sv),
                  cut_point(x + w + 10.0, H / 2.0 - 10.0),
                  cut_line(second.x(), second.y(), x + w + 5.0, H / 2.0 - 15.0)};
  if (v.ds > 0.0) {
    out.transverse_label = {qformat("{}: Φ{:.0f}", fa ? "عرضی" : "Trans", v.ds), cut_point(W / 2.0 - 50.0, y + h + 30.0),
                            cut_line(x + w / 2.0, mid, W / 2.0, y + h + 25.0)};
  }
  return out;
}

}  // namespace corvalen::BearingWall
