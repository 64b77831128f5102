/*
 * Turns a figure's items into the numbers a drawing is laid out with: axis ranges, a legend place
 * and margins. For ranges, the coordinates of the items are folded into one extent per axis, which
 * is then widened unless the axis sets its own limits; a shared x repeats the folding over all
 * axes. The legend is placed by counting points in fractions of the axes box, and the margins are
 * worked out in pixels. No state is kept between calls, so results depend on the arguments alone.
 */
#include "plot/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvalen::plot {

namespace {

// Starts inverted, so the first finite value sets both ends and lo > hi means nothing was added.
// NaN and infinities are skipped, so a gap in the data cannot spoil a range.
struct Extent {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void add(double v) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool empty() const { return lo > hi; }
};

void add_item(const Item& item, Extent& ex, Extent& ey) {
  if (auto* l = std::get_if<Line>(&item)) {
    for (double v : l->x) ex.add(v);
    for (double v : l->y) ey.add(v);
  } else if (auto* r = std::get_if<ReferenceLine>(&item)) {
    (r->orientation == ReferenceLine::Orientation::horizontal ? ey : ex).add(r->value);
  } else if (auto* b = std::get_if<Band>(&item)) {
    for (double v : b->x) ex.add(v);
    for (double v : b->y1) ey.add(v);
    for (double v : b->y2) ey.add(v);
  } else if (auto* rc = std::get_if<Rectangle>(&item)) {
    ex.add(rc->x);
    ex.add(rc->x + rc->width);
    ey.add(rc->y);
    ey.add(rc->y + rc->height);
  } else if (auto* c = std::get_if<Circle>(&item)) {
    ex.add(c->cx - c->radius);
    ex.add(c->cx + c->radius);
    ey.add(c->cy - c->radius);
    ey.add(c->cy + c->radius);
  } else if (auto* p = std::get_if<Polygon>(&item)) {
    for (const QPointF& pt : p->points) {
      ex.add(pt.x());
      ey.add(pt.y());
    }
  } else if (auto* d = std::get_if<DimensionArrow>(&item)) {
    ex.add(d->from.x());
    ex.add(d->to.x());
    ey.add(d->from.y());
    ey.add(d->to.y());
  }
}

std::pair<double, double> widened(const Extent& e, const Axis& axis) {
  double lo = 0, hi = 1;
  if (!e.empty()) {
    lo = e.lo;
    hi = e.hi;
    // On a log axis the 5 % is taken in decades, which makes both margins look equal: data from 1
    // to 100 gives m = 0.1 and a range of about 0.79 to 126.
    if (axis.scale == Scale::log && lo > 0) {
      const double a = std::log10(lo), b = std::log10(hi);
      const double m = (b - a) * 0.05;
      lo = std::pow(10.0, a - m);
      hi = std::pow(10.0, b + m);
    } else if (hi > lo) {
      const double m = (hi - lo) * 0.05;
      lo -= m;
      hi += m;
    } else {
      lo -= 1;
      hi += 1;
    }
  }
  // Each set limit replaces its own end and gets no margin, so one end can be fixed while the
  // other follows the data.
  return {axis.min.value_or(lo), axis.max.value_or(hi)};
}

void extents(const Axes& axes, Extent& ex, Extent& ey) {
  for (const Item& item : axes.items) add_item(item, ex, ey);
}

}  // namespace

Ranges data_limits(const Axes& axes) {
  Extent ex, ey;
  extents(axes, ex, ey);
  auto [x0, x1] = widened(ex, axes.x);
  auto [y0, y1] = widened(ey, axes.y);
  return {x0, x1, y0, y1};
}

std::vector<Ranges> figure_limits(const Figure& figure) {
  std::vector<Ranges> out;
  for (const Axes& a : figure.axes) out.push_back(data_limits(a));
  if (!figure.share_x || figure.axes.size() < 2) return out;
  Extent shared;
  for (const Axes& a : figure.axes) {
    Extent ex, ey;
    extents(a, ex, ey);
    if (!ex.empty()) {
      shared.add(ex.lo);
      shared.add(ex.hi);
    }
  }
  // The union is built from the raw extents, not from the ranges in `out`, so the margin is
  // applied once: data 0..10 and 5..20 give 0..20, then -1..21. Only x is overwritten; each axes
  // keeps its own y range.
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto [x0, x1] = widened(shared, figure.axes[i].x);
    out[i].x_min = x0;
    out[i].x_max = x1;
  }
  return out;
}

LegendPlace best_legend_place(const Axes& axes, const Ranges& view, double bw, double bh) {
  // Axes fractions, through the log of a log axis.
  const bool log_x = axes.x.scale == Scale::log, log_y = axes.y.scale == Scale::log;
  // A value that has no logarithm is sent far off the axes, where no legend box can count it.
  auto t = [](double v, bool log) { return log ? (v > 0 ? std::log10(v) : -1e300) : v; };
  const double x0 = t(view.x_min, log_x), y0 = t(view.y_min, log_y);
  const double w = t(view.x_max, log_x) - x0, h = t(view.y_max, log_y) - y0;
  std::vector<QPointF> pts;
  auto add = [&](double x, double y) {
    // A view without width or height yields no points; every candidate then covers none and upper
    // right is returned.
    if (w > 0 && h > 0) pts.emplace_back((t(x, log_x) - x0) / w, (t(y, log_y) - y0) / h);
  };
  for (const Item& item : axes.items) {
    if (auto* l = std::get_if<Line>(&item)) {
      for (std::size_t i = 0; i < std::min(l->x.size(), l->y.size()); ++i) {
        add(l->x[i], l->y[i]);
        // Counting middles lets a long segment weigh on a box that holds neither of its ends: a
        // line of two points adds three.
        if (i + 1 < std::min(l->x.size(), l->y.size()))  // the segment's middle too
          add((l->x[i] + l->x[i + 1]) / 2, (l->y[i] + l->y[i + 1]) / 2);
      }
    } else if (auto* b = std::get_if<Band>(&item)) {
      for (std::size_t i = 0; i < b->x.size(); ++i) {
        if (i < b->y1.size()) add(b->x[i], b->y1[i]);
        if (i < b->y2.size()) add(b->x[i], b->y2[i]);
      }
    }
  }
  const double pad = 0.02;
  struct Candidate {
    LegendPlace place;
    double x0, y0;  // lower-left corner, axes fraction
  };
  const Candidate candidates[] = {
      {LegendPlace::upper_right, 1 - pad - bw, 1 - pad - bh},
      {LegendPlace::upper_left, pad, 1 - pad - bh},
      {LegendPlace::lower_left, pad, pad},
      {LegendPlace::lower_right, 1 - pad - bw, pad},
      {LegendPlace::right, 1 - pad - bw, 0.5 - bh / 2},
      {LegendPlace::center_left, pad, 0.5 - bh / 2},
      {LegendPlace::center_right, 1 - pad - bw, 0.5 - bh / 2},
      {LegendPlace::lower_center, 0.5 - bw / 2, pad},
      {LegendPlace::upper_center, 0.5 - bw / 2, 1 - pad - bh},
      {LegendPlace::center, 0.5 - bw / 2, 0.5 - bh / 2}};
  LegendPlace best = LegendPlace::upper_right;
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  for (const Candidate& c : candidates) {
    std::size_t covered = 0;
    for (const QPointF& p : pts)
      if (p.x() >= c.x0 && p.x() <= c.x0 + bw && p.y() >= c.y0 && p.y() <= c.y0 + bh) ++covered;
    // The strict comparison keeps the earlier candidate on a tie, so the order of the table is the
    // order of preference.
    if (covered < fewest) {
      fewest = covered;
      best = c.place;
    }
  }
  return best;
}

QMarginsF room_for_extents(const std::vector<PlacedExtent>& extents, const QRectF& bounds) {
  auto share = [](double f) { return std::max(f, 0.5); };
  double left = 0, top = 0, right = 0, bottom = 0;
  for (const PlacedExtent& e : extents) {
    if (e.rect.isEmpty()) continue;
    const double u = e.fraction.x(), v = e.fraction.y();
    // Each side keeps its largest need, starting from 0, so no margin is negative. An extent
    // placed at u = 0.75 and 30 px over the right edge asks for 30 / 0.75 = 40 px, since the
    // narrower box moves it by 0.75 of that. At u = 0.1 an overflow of 10 px asks for 10 / 0.5 =
    // 20, not 100.
    left = std::max(left, (bounds.left() - e.rect.left()) / share(1 - u));
    right = std::max(right, (e.rect.right() - bounds.right()) / share(u));
    top = std::max(top, (bounds.top() - e.rect.top()) / share(1 - v));
    bottom = std::max(bottom, (e.rect.bottom() - bounds.bottom()) / share(v));
  }
  return QMarginsF(left, top, right, bottom);
}

}  // namespace corvalen::plot
