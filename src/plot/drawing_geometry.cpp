#include "plot/drawing_geometry.h"

#include <cmath>

namespace corvalen::plot {

std::array<QLineF, 4> arrowheads(const QLineF& line, double length, double half_width) {
  const double dx = line.x2() - line.x1();
  const double dy = line.y2() - line.y1();
  const double n = std::hypot(dx, dy);
  // A line of no length has no direction: its heads collapse onto its point.
  const QPointF along = n > 0.0 ? QPointF(dx / n, dy / n) : QPointF(0.0, 0.0);
  const QPointF across(-along.y(), along.x());
  const QPointF a = line.p1(), b = line.p2();
  return {QLineF(a, a + along * length + across * half_width), QLineF(a, a + along * length - across * half_width),
          QLineF(b, b - along * length + across * half_width), QLineF(b, b - along * length - across * half_width)};
}

}  // namespace corvalen::plot
