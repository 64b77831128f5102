#include "Beam/07-Serviceability/Section_I_crack_UnCrack/section_drawing.h"

#include <cmath>

#include "base/number_text.h"

namespace corvalen::SectionICrackUnCrack {

std::vector<double> bar_positions(double count, double b, double cover) {
  std::vector<double> xs;
  if (!(count > 0)) return xs;
  if (count == 1) return {b / 2};
  const double whole = std::min(std::floor(count), static_cast<double>(kMaxDrawnBars));
  const double step = (b - 2 * cover) / (count - 1);
  for (int i = 0; i < static_cast<int>(whole); ++i) xs.push_back(cover + i * step);
  return xs;
}

void plot_section(plot::Figure& figure, const SectionGeometry& s) {
  using namespace plot;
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
  const TextStyle under{10, false, Qt::black, HAlign::center, VAlign::bottom, 0, TextFormat::plain};
  const TextStyle upright{10, false, Qt::black, HAlign::left, VAlign::center, 90, TextFormat::plain};
  a.text({s.b / 2, -20}, "b = " + shortest(s.b), under);
  a.text({-20, s.h / 2}, "h = " + shortest(s.h), upright);
  a.text({-30, s.h - s.d}, "d = " + shortest(s.d), upright);
  a.text({-30, s.h - s.d_prime}, "d' = " + shortest(s.d_prime), upright);
  a.set_xlim(-50, s.b + 50);
  a.set_ylim(-50, s.h + 50);
  a.grid.shown = true;
}

}  // namespace corvalen::SectionICrackUnCrack
