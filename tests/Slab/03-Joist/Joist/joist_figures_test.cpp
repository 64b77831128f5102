/*
 * Checks the two joist plots as data, without drawing them: calculate() turns the worked example
 * into PlotValues, the figure functions turn those into axes, and the tests read back the lines,
 * shapes and texts they hold. Items are addressed by their order within a kind, so the order in
 * which a figure adds them matters here. The shear diagram works in metres and kN, the section in
 * millimetres.
 */
#include "Slab/03-Joist/Joist/joist_figures.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <limits>

#include "Slab/03-Joist/Joist/joist_example.h"
#include "support/qt_printers.h"

namespace corvalen::Joist {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Only the bar rows vary; value() needs inputs that calculate() accepts, and an empty list of rows
// is one of them.
PlotValues example_plot(std::vector<BarRow> bars = {{2, 12}}) {
  Inputs in = joist_testing::worked_example();
  in.bottom_bars = std::move(bars);
  return calculate(in, Language::en).value().payload.plot;
}

TEST(JoistFigures, ShearDiagramOfTheRib) {
  const PlotValues p = example_plot();
  // Live load alone, factored by 1.6: 1.6 × 200 × 0.00981 × 0.5 = 1.57 kN/m on the rib, times the
  // 4 m span over 8 gives 0.78 kN, the value shown in the mid-span notes.
  EXPECT_NEAR(midspan_shear(p), 1.6 * 200 * 0.00981 * 0.5 * 4 / 8, 1e-12);
  const plot::Figure f = shear_diagram_figure(p, true);
  ASSERT_EQ(f.axes.size(), 1u);
  const plot::Axes& a = f.axes[0];
  EXPECT_EQ(a.title, u("Shear Diagram"));
  EXPECT_EQ(a.x.label, u("Span Length (m)"));
  EXPECT_EQ(a.y.label, u("Shear Force (kN)"));
  EXPECT_TRUE(a.grid.shown);
  const auto lines = a.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);
  // Half of the 4 m span gives Vu_max = 4.19 × 2 = 8.39 kN, and moving d = 0.22 m in from the
  // support takes off 0.92 to leave 7.47 kN.
  const double vu_max = p.wu * 2, vu_d = vu_max - p.wu * 0.22;
  // Each half has points at its support, at d from it and 1 mm short of mid-span, so the two lines
  // never meet at 2.0 m.
  const std::vector<double> left_x{0.0, 0.22, 1.999}, right_x{2.001, 3.78, 4.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lines[0]->x[i], left_x[i], 1e-12);
    EXPECT_NEAR(lines[1]->x[i], right_x[i], 1e-12);
  }
  EXPECT_DOUBLE_EQ(lines[0]->y[0], vu_max);
  EXPECT_DOUBLE_EQ(lines[0]->y[1], vu_d);
  EXPECT_DOUBLE_EQ(lines[1]->y[2], -vu_max);
  EXPECT_EQ(lines[0]->stroke.color, QColor(Qt::blue));
  const auto zero = a.all<plot::ReferenceLine>();
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_EQ(zero[0]->stroke.width, 0.5);

  const auto notes = a.all<plot::Annotation>();
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(notes[0]->text, u("Vu_max = 8.39 kN"));
  EXPECT_EQ(notes[0]->text_at, QPointF(0.1, 0.9 * vu_max));
  EXPECT_EQ(notes[1]->text, u("Vu at d = 7.47 kN"));
  EXPECT_EQ(notes[3]->text, u("-Vu_middle = -0.78 kN"));
  EXPECT_EQ(notes[5]->point, QPointF(4.0, -vu_max));
  EXPECT_EQ(notes[5]->arrow.shrink, 0.05);
  EXPECT_TRUE(shear_diagram_figure(p, false).axes[0].all<plot::Annotation>().empty());
}

TEST(JoistFigures, SectionWithBarsAndDimensions) {
  const plot::Figure f = section_figure(example_plot({{2, 12}, {1, 10}}), true, true);
  const plot::Axes& a = f.axes[0];
  EXPECT_EQ(a.title, u("Slab Section"));
  EXPECT_TRUE(a.equal_aspect);
  // The origin is at the bottom of the rib on its centre line, so x runs evenly to both sides. The
  // blocks fill (500 − 100) / 2 = 200 mm on each side of the rib.
  EXPECT_EQ(*a.x.min, -350.0);
  EXPECT_EQ(*a.x.max, 350.0);
  EXPECT_EQ(*a.y.min, -50.0);
  EXPECT_EQ(*a.y.max, 300.0);
  const auto rects = a.all<plot::Rectangle>();
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(QRectF(rects[0]->x, rects[0]->y, rects[0]->width, rects[0]->height), QRectF(-50, 0, 100, 250));  // rib
  EXPECT_EQ(QRectF(rects[1]->x, rects[1]->y, rects[1]->width, rects[1]->height), QRectF(-250, 0, 200, 200));
  EXPECT_EQ(QRectF(rects[2]->x, rects[2]->y, rects[2]->width, rects[2]->height), QRectF(50, 0, 200, 200));
  EXPECT_EQ(QRectF(rects[3]->x, rects[3]->y, rects[3]->width, rects[3]->height), QRectF(-250, 200, 500, 50));

  const auto circles = a.all<plot::Circle>();
  ASSERT_EQ(circles.size(), 4u);  // three bottom bars and the top bar
  // Bars are numbered across the rows: two Φ12, then one Φ10, spread evenly about the centre line
  // on one level.
  const double xs[] = {-30, 0, 30};
  const double radii[] = {6, 6, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(circles[i]->cx, xs[i]);
    EXPECT_DOUBLE_EQ(circles[i]->cy, 30.0);  // h − d
    EXPECT_DOUBLE_EQ(circles[i]->radius, radii[i]);
  }
  EXPECT_EQ(QPointF(circles[3]->cx, circles[3]->cy), QPointF(0, 180));
  QStringList texts;
  for (const plot::Text* t : a.all<plot::Text>()) texts << t->text;
  EXPECT_EQ(texts.mid(0, 5), (QStringList{u("Φ 12.0"), u("Φ 12.0"), u("Φ 10.0"), u("Φ 6.0 @ 250.0"), u("1 Φ 8")}));
  EXPECT_EQ(texts.mid(5), (QStringList{u("b = 500 mm"), u("b_w = 100 mm"), u("h = 250 mm"), u("h_bl = 200 mm"),
                                       u("h_slab = 50 mm")}));
  const auto temperature = a.all<plot::Line>();
  ASSERT_EQ(temperature.size(), 1u);
  // The temperature bar lies at mid-depth of the topping: 200 + 50 / 2 = 225.
  EXPECT_EQ(temperature[0]->y, (std::vector<double>{225.0, 225.0}));
  const auto dims = a.all<plot::DimensionArrow>();
  ASSERT_EQ(dims.size(), 5u);
  EXPECT_EQ(dims[0]->from, QPointF(-150, 260));
  EXPECT_EQ(dims[0]->to, QPointF(150, 260));
  EXPECT_EQ(dims[4]->to, QPointF(270, 250));
}

TEST(JoistFigures, SectionOptionsAndBarCounts) {
  const plot::Axes plain = section_figure(example_plot(), false, false).axes[0];
  EXPECT_TRUE(plain.all<plot::Circle>().empty());
  EXPECT_TRUE(plain.all<plot::Line>().empty());
  EXPECT_TRUE(plain.all<plot::DimensionArrow>().empty());
  EXPECT_TRUE(plain.all<plot::Text>().empty());

  // A lone bar has no neighbours to be spread between and has to land on the centre line.
  const auto single = section_figure(example_plot({{1, 16}}), true, false).axes[0].all<plot::Circle>();
  ASSERT_EQ(single.size(), 2u);
  EXPECT_EQ(single[0]->cx, 0.0);
  EXPECT_EQ(section_figure(example_plot({}), true, false).axes[0].all<plot::Circle>().size(), 1u);  // top bar only
  // The rows are set directly in the plot values, past calculate(). Adding 5 to the largest long
  // long would overflow, so the limit on drawn bars has to hold without forming the full sum; the
  // extra circle is the top bar.
  PlotValues many = example_plot();
  many.bottom_bars = {{std::numeric_limits<long long>::max(), 12}, {5, 10}};
  EXPECT_EQ(section_figure(many, true, false).axes[0].all<plot::Circle>().size(),
            static_cast<std::size_t>(kMostDrawnBars) + 1);
}

}  // namespace
}  // namespace corvalen::Joist
