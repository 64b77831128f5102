#include "plot/annotation_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvalen::plot {

bool segment_crosses(const QLineF& segment, const QRectF& rect) {
  // Liang-Barsky: clip the segment's parameter range against the four sides.
  if (rect.isNull()) return false;
  const QRectF r = rect.normalized();
  const double x0 = segment.x1(), y0 = segment.y1();
  const double dx = segment.dx(), dy = segment.dy();
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

QPointF arrow_start(const QRectF& box, QPointF point) {
  auto nearest = [](double lo, double hi, double v) {
    const double mid = (lo + hi) / 2;
    double best = lo;
    for (double c : {mid, hi})
      if (std::fabs(c - v) < std::fabs(best - v)) best = c;
    return best;
  };
  const QRectF b = box.normalized();
  return {nearest(b.left(), b.right(), point.x()), nearest(b.top(), b.bottom(), point.y())};
}

namespace {

// The obstacles that can matter for one annotation: those inside the region its search covers.
PlotObstacles near(const PlotObstacles& all, const QRectF& region) {
  PlotObstacles out;
  for (const QLineF& l : all.lines)
    if (segment_crosses(l, region)) out.lines.push_back(l);
  for (const QRectF& m : all.marks)
    if (m.intersects(region)) out.marks.push_back(m);
  for (const QRectF& t : all.texts)
    if (t.intersects(region)) out.texts.push_back(t);
  return out;
}

// How many obstacles a text box (kept `clearance` apart) and its arrow to `point` touch.
int hits(const QRectF& box, QPointF point, const PlotObstacles& obstacles, double clearance) {
  const QRectF kept = box.adjusted(-clearance, -clearance, clearance, clearance);
  int count = 0;
  for (const QLineF& l : obstacles.lines)
    if (segment_crosses(l, kept)) ++count;
  for (const QRectF& m : obstacles.marks)
    if (m.intersects(kept)) ++count;
  const QLineF arrow(arrow_start(box, point), point);
  for (const QRectF& t : obstacles.texts)
    if (t.intersects(kept) || (arrow.length() > 0 && segment_crosses(arrow, t))) ++count;
  return count;
}

// Text boxes of the wanted size around the point at growing distances (in text heights): above
// and below it, slid from lying wholly to its right to wholly to its left, and beside it.
std::vector<QRectF> candidates(QSizeF size, QPointF point, double clearance) {
  const double unit = std::max(size.height(), 1.0);
  const double w = size.width(), h = size.height();
  const double gaps[] = {0.0, 0.5, 1.0, 1.5, 2.5, 4.0, 6.0};
  const double slides[] = {0.1, 0.25, 0.5, 0.75, 0.9};  // share of the width left of the point
  std::vector<QRectF> out;
  for (double gap_units : gaps) {
    const double g = std::max(gap_units * unit, clearance);
    for (double top : {point.y() - g - h, point.y() + g}) {
      out.emplace_back(QPointF(point.x() + g, top), size);
      for (double t : slides) out.emplace_back(QPointF(point.x() - t * w, top), size);
      out.emplace_back(QPointF(point.x() - g - w, top), size);
    }
    out.emplace_back(QPointF(point.x() + g, point.y() - h / 2), size);
    out.emplace_back(QPointF(point.x() - g - w, point.y() - h / 2), size);
  }
  return out;
}

double distance(const QRectF& a, const QRectF& b) { return QLineF(a.center(), b.center()).length(); }

// What moving a text costs: the arrow it needs, and half of how far it strays from where the
// figure put it, so a text keeps near its point and, among near places, to its wanted side.
double cost(const QRectF& box, const QRectF& wanted, QPointF point) {
  return QLineF(arrow_start(box, point), point).length() + 0.5 * distance(box, wanted);
}

struct Placed {
  QRectF box;
  int hits = 0;
};

Placed place_one(const AnnotationText& a, const PlotObstacles& all, const QRectF& bounds,
                 double clearance) {
  const QRectF wanted = a.wanted.normalized();
  const QRectF inner = bounds.adjusted(clearance, clearance, -clearance, -clearance);
  if (!bounds.contains(a.point) || wanted.isEmpty()) return {wanted, 0};
  const double reach = 6.0 * std::max(wanted.height(), 1.0) + wanted.width() + wanted.height() +
                       2 * clearance;
  const QRectF region = QRectF(a.point - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)) | wanted;
  const PlotObstacles obstacles = near(all, region);
  const bool wanted_inside = inner.contains(wanted);
  const int wanted_hits = hits(wanted, a.point, obstacles, clearance);
  if (wanted_inside && wanted_hits == 0) return {wanted, 0};

  Placed best{wanted, wanted_inside ? wanted_hits : std::numeric_limits<int>::max()};
  double best_cost = 0.0;
  for (const QRectF& c : candidates(wanted.size(), a.point, clearance)) {
    if (!inner.contains(c)) continue;
    const int h = hits(c, a.point, obstacles, clearance);
    const double d = cost(c, wanted, a.point);
    if (h < best.hits || (h == best.hits && d < best_cost)) {
      best = {c, h};
      best_cost = d;
    }
  }
  if (best.hits == std::numeric_limits<int>::max()) best.hits = wanted_hits;
  return best;
}

struct Arrangement {
  std::vector<QRectF> boxes;
  std::vector<int> hits;
  int total_hits = 0;
  double total_cost = 0.0;
};

// Places the texts one after another in `order`, each clear of the ones placed before it.
Arrangement arrange(const std::vector<AnnotationText>& annotations, const std::vector<std::size_t>& order,
                    PlotObstacles obstacles, const QRectF& bounds, double clearance) {
  Arrangement out;
  out.boxes.resize(annotations.size());
  out.hits.resize(annotations.size());
  for (std::size_t i : order) {
    const AnnotationText& a = annotations[i];
    const Placed p = place_one(a, obstacles, bounds, clearance);
    out.boxes[i] = p.box;
    out.hits[i] = p.hits;
    out.total_hits += p.hits;
    out.total_cost += cost(p.box, a.wanted.normalized(), a.point);
    obstacles.texts.push_back(p.box);
    obstacles.lines.emplace_back(arrow_start(p.box, a.point), a.point);
  }
  return out;
}

}  // namespace

std::vector<QRectF> place_annotation_texts(const std::vector<AnnotationText>& annotations,
                                           PlotObstacles obstacles, const QRectF& bounds,
                                           double clearance) {
  std::vector<std::size_t> order(annotations.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  Arrangement best = arrange(annotations, order, obstacles, bounds, clearance);
  // A text that found no clear place may have lost it to one placed earlier: place the texts
  // that failed first and keep whichever arrangement touches fewer obstacles.
  for (std::size_t round = 0; round < annotations.size() && best.total_hits > 0; ++round) {
    std::vector<std::size_t> failed_first;
    for (std::size_t i : order)
      if (best.hits[i] > 0) failed_first.push_back(i);
    for (std::size_t i : order)
      if (best.hits[i] == 0) failed_first.push_back(i);
    if (failed_first == order) break;
    order = failed_first;
    Arrangement next = arrange(annotations, order, obstacles, bounds, clearance);
    if (next.total_hits < best.total_hits ||
        (next.total_hits == best.total_hits && next.total_cost < best.total_cost))
      best = std::move(next);
    else
      break;
  }
  return best.boxes;
}

}  // namespace corvalen::plot
