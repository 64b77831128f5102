/*
 * Draws the section to scale in millimetres, with the origin at the bottom left corner of the
 * concrete for positive sizes. Bar positions and the spacing of the dimension lanes are worked out
 * by two small helpers, and the plotting function combines them with the typed depths. Depths are
 * measured from the top face, so each is subtracted from h to get a height. Every offset outside
 * the concrete derives from the lane width, which keeps the proportions alike for small and large
 * sections.
 */
#include "Beam/07-Serviceability/Section_I_crack_UnCrack/section_drawing.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"

namespace corvalen::SectionICrackUnCrack {

std::vector<double> bar_positions(double count, double b, double cover) {
  std::vector<double> xs;
  // The negated form also returns no bars for a NaN count.
  if (!(count > 0)) return xs;
  // Handled apart because the step below divides by count - 1.
  if (count == 1) return {b / 2};
  // The cap is applied while the count is still a double, so the later cast to int cannot
  // overflow.
  const double whole = std::min(std::floor(count), static_cast<double>(kMaxDrawnBars));
  // Four bars with b = 300 and cover = 40 give a step of 220 / 3, so x is 40, 113.3, 186.7 and
  // 260. The cover is used as the distance from the side to the bar's centre.
  const double step = (b - 2 * cover) / (count - 1);
  for (int i = 0; i < static_cast<int>(whole); ++i) xs.push_back(cover + i * step);
  return xs;
}

double dimension_lane(const SectionGeometry& s) {
  const double size = std::max(std::fabs(s.b), std::fabs(s.h));
  // Absolute values keep the lane positive for negative sizes, and the fallback covers zero or
  // infinite ones. A 300 by 500 section gets lanes of 50.
  return std::isfinite(size) && size > 0 ? 0.1 * size : 50.0;
}

void plot_section(plot::Figure& figure, const SectionGeometry& s) {
  using namespace plot;
  // Emptied first so that drawing again into the same figure does not add a second set of axes.
  figure.clear();
  Axes& a = figure.add_axes();
  a.equal_aspect = true;
  a.title = QStringLiteral("Section View");
  a.x.label = QStringLiteral("Width (mm)");
  a.y.label = QStringLiteral("Height (mm)");
  a.rectangle(0, 0, s.b, s.h, PatchStyle{named_color("lightgray"), named_color("black"), 1.0,
                                         LineStyle::solid, 1.0});
  const PatchStyle bar{named_color("black"), named_color("black"), 1.0, LineStyle::solid, 1.0};
  for (double x : bar_positions(s.n_t, s.b, s.cover)) a.circle(x, s.h - s.d, s.ds / 2, bar);
  for (double x : bar_positions(s.n_prime, s.b, s.cover))
    a.circle(x, s.h - s.d_prime, s.ds_prime / 2, bar);

  // Dimension lines in lanes outside the section (b below, h on the left, d and d' on the right,
  // both measured down from the top face), each joined to what it measures by extension lines,
  // with its text on the side away from the section.
  const double lane = dimension_lane(s), overrun = 0.15 * lane;
  // The true edges are sorted out here because a negative b or h would otherwise put the lanes
  // inside the rectangle.
  const double left = std::min(0.0, s.b), right = std::max(0.0, s.b);
  const double bottom = std::min(0.0, s.h), top = std::max(0.0, s.h);
  // For a 300 by 500 section the b line lies at y = -50, the h line at x = -50, and d and d' at x
  // = 350 and 400.
  const double b_at = bottom - lane, h_at = left - lane, d_at = right + lane, d_prime_at = right + 2 * lane;
  const QColor ink = named_color("dimgray");
  const Stroke extension{ink, 0.6, LineStyle::solid, 1.0};
  auto extend = [&](QPointF from, QPointF to) { a.plot({from.x(), to.x()}, {from.y(), to.y()}, extension); };
  extend({0, bottom}, {0, b_at - overrun});
  extend({s.b, bottom}, {s.b, b_at - overrun});
  extend({left, 0}, {h_at - overrun, 0});
  extend({left, s.h}, {h_at - overrun, s.h});
  // The top-face line runs to the outer lane because both d and d' start from it.
  extend({right, s.h}, {d_prime_at + overrun, s.h});
  extend({right, s.h - s.d}, {d_at + overrun, s.h - s.d});
  extend({right, s.h - s.d_prime}, {d_prime_at + overrun, s.h - s.d_prime});
  const ArrowStyle arrow{ink, 1.0, 8.0, true, 0.0};
  a.dimension({0, b_at}, {s.b, b_at}).arrow = arrow;
  a.dimension({h_at, 0}, {h_at, s.h}).arrow = arrow;
  a.dimension({d_at, s.h}, {d_at, s.h - s.d}).arrow = arrow;
  a.dimension({d_prime_at, s.h}, {d_prime_at, s.h - s.d_prime}).arrow = arrow;

  const TextStyle under{10, false, Qt::black, HAlign::center, VAlign::top, 0, TextFormat::plain};
  const TextStyle left_of{10, false, Qt::black, HAlign::right, VAlign::center, 90, TextFormat::plain};
  const TextStyle right_of{10, false, Qt::black, HAlign::left, VAlign::center, 90, TextFormat::plain};
  constexpr double gap = 3;  // points between a dimension line and its text
  a.text({s.b / 2, b_at}, "b = " + shortest(s.b), under).offset = {0, -gap};
  a.text({h_at, s.h / 2}, "h = " + shortest(s.h), left_of).offset = {-gap, 0};
  a.text({d_at, s.h - s.d / 2}, "d = " + shortest(s.d), right_of).offset = {gap, 0};
  a.text({d_prime_at, s.h - s.d_prime / 2}, "d' = " + shortest(s.d_prime), right_of).offset = {gap, 0};
  // The extra lane and a half leaves room for the texts outside the dimension lines: x runs from
  // -125 to 475 in the 300 by 500 case.
  a.set_xlim(h_at - 1.5 * lane, d_prime_at + 1.5 * lane);
  a.set_ylim(b_at - 1.5 * lane, top + lane);
  a.grid.shown = true;
}

}  // namespace corvalen::SectionICrackUnCrack
