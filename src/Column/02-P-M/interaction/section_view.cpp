/*
 * Reads the typed section and draws it to scale as a figure. read_section turns the texts into
 * numbers and drawable layers or a message, and section_figure works on that result alone. The
 * largest bar count of any layer sets the number of slots, which bar_centres then uses for every
 * layer.
 */
#include "Column/02-P-M/interaction/section_view.h"

#include <algorithm>
#include <cmath>

#include "base/input_number.h"
#include "base/number_text.h"

namespace corvalen::interaction {

namespace {

// A bar count drawn: n without its fraction, within the drawing's limit.
int drawn_count(double n) {
  // The negated test also sends NaN to 0. The limit is applied while the value is still a double,
  // since converting one beyond the range of int is undefined: 2.7 gives 2 and 5000 gives 1000.
  if (!(n > 0.0)) return 0;
  return static_cast<int>(std::min(std::floor(n), static_cast<double>(kMaxDrawnBars)));
}

}  // namespace

Outcome<SectionInput> read_section(const QString& b, const QString& h, const QString& cover,
                                   const std::vector<LayerCells>& rows) {
  const InputNumber numbers[] = {parse_input_number(b), parse_input_number(h), parse_input_number(cover)};
  // Only being a number is checked here, not the sign or size of b, h and cover.
  for (const InputNumber& n : numbers)
    if (!n.is_number()) return fail(QString::fromUtf8(kSectionInvalid));
  const Outcome<std::vector<BarLayer>> layers = read_drawn_layers(rows);
  if (!layers.ok()) return fail(QString::fromUtf8(kSectionInvalid));
  if (layers->empty()) return fail(QString::fromUtf8(kSectionNoLayer));
  return SectionInput{numbers[0].value, numbers[1].value, numbers[2].value, layers.value()};
}

std::vector<double> bar_centres(int m, int nmax, double cover, double b) {
  m = std::min(m, kMaxDrawnBars);
  // At least two slots keep the divisor nmax - 1 above zero.
  nmax = std::clamp(nmax, 2, kMaxDrawnBars);
  const double first = cover, last = b - cover;
  // One bar is handled before the spacing is worked out, because m - 1 would be zero.
  if (m == 1) return {b / 2.0};
  std::vector<double> xs;
  if (m == nmax) {
    const double step = (last - first) / (nmax - 1);
    for (int i = 0; i < nmax - 1; ++i) xs.push_back(first + i * step);
    // The last centre is added as the exact value, so rounding in the repeated steps cannot shift
    // the edge bar.
    xs.push_back(last);
    return xs;
  }
  xs.push_back(first);
  // With m = 3, nmax = 5, cover = 50 and b = 450 the ends are 50 and 400, the spacing is 350 / 2 =
  // 175, and the bars stand at 50, 225 and 400.
  const double spacing = (last - first) / (m - 1);
  for (int i = 1; i <= m - 2; ++i) xs.push_back(first + i * spacing);
  xs.push_back(last);
  return xs;
}

plot::Figure section_figure(const SectionInput& s, Language language) {
  using namespace plot;
  const bool fa = language == Language::fa;
  Figure figure(8, 8);
  Axes& axes = figure.add_axes();
  axes.equal_aspect = true;
  axes.rectangle(0, 0, s.b, s.h, PatchStyle{QColor(), Qt::black, 2.0, LineStyle::solid, 1.0});

  int nmax = 2;
  for (const BarLayer& layer : s.layers) nmax = std::max(nmax, drawn_count(layer.n));
  const PatchStyle bar{named_color("#4B5563"), Qt::black, 0.5, LineStyle::solid, 1.0};
  const Stroke depth_line{Qt::black, 0.7, LineStyle::dashed, 0.8};
  const TextStyle depth_text{9, false, Qt::black, HAlign::left, VAlign::center, 0, TextFormat::plain};
  for (const BarLayer& layer : s.layers) {
    // d is measured down from the compression face at the top, while y grows upward from the
    // bottom edge.
    const double y = s.h - layer.d;
    for (double x : bar_centres(drawn_count(layer.n), nmax, s.cover, s.b)) axes.circle(x, y, layer.db / 2.0, bar);
    axes.plot({-0.05 * s.b, 1.05 * s.b}, {y, y}, depth_line);
    axes.text({1.02 * s.b, y}, qformat("d = {:.1f} mm", layer.d), depth_text);
  }

  const Stroke cover_line{named_color("red"), 1.0, LineStyle::dotted, 0.7};
  const TextStyle cover_text{8, false, named_color("red"), HAlign::center, VAlign::top, 0, TextFormat::plain};
  // One dotted line for each side, both labelled with the same cover just below the section.
  for (double x : {s.cover, s.b - s.cover}) {
    axes.plot({x, x}, {-0.05 * s.h, 1.05 * s.h}, cover_line);
    axes.text({x, -0.02 * s.h}, shortest(s.cover), cover_text);
  }

  axes.x.label = fa ? qformat("عرض (b = {:.0f} mm)", s.b) : qformat("Width (b = {:.0f} mm)", s.b);
  axes.y.label = fa ? qformat("ارتفاع (h = {:.0f} mm)", s.h) : qformat("Height (h = {:.0f} mm)", s.h);
  axes.set_title(fa ? QString::fromUtf8("نمای مقطع ستون") : QStringLiteral("Column Section View"));
  // The right margin is wider because the depth labels start at 1.02 b and run to the right.
  axes.set_xlim(-0.1 * s.b, 1.25 * s.b);
  axes.set_ylim(-0.1 * s.h, 1.1 * s.h);
  axes.grid.shown = true;
  axes.grid.stroke.style = LineStyle::dotted;
  axes.grid.stroke.alpha = 0.5;
  return figure;
}

}  // namespace corvalen::interaction
