/*
 * Checks the three torsion figures as data, without rendering them: lines, annotations, rectangles
 * and texts are read from the axes and compared with expected coordinates. The cantilever design
 * produces the plot record from the worked example, so the path from inputs through design and
 * plot_data to the figures is covered as well. The last test sets a negative X1 by hand to see how
 * the zones and the torsion line follow it.
 */
#include <gtest/gtest.h>

#include "Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever/torsion_shear_beam_cantilever.h"
#include "Beam/04-Torsion/torsion_plots.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::torsion_plots;

namespace {

// The plot record of the cantilever-slab beam's worked example.
TorsionPlotData worked_example() {
  torsion_shear::Inputs in;
  // Spans are in metres and section sizes in millimetres; the plot record has d in metres, so 450
  // here shows up as 0.45 in the diagrams.
  in.Ln = 6, in.L = 1.5, in.hf = 150, in.gamma_c = 25, in.qu_L = 3, in.Wd_Wall = 5;
  in.b = 300, in.h = 500, in.d = 450, in.Cover = 40, in.ds = 10, in.fc = 25, in.fyt = 400, in.fy = 400, in.db = 16;
  Outcome<TorsionShearBeamCantilever::Design> g = TorsionShearBeamCantilever::design(in, Language::en);
  // ASSERT_TRUE can be used only in functions returning void, hence EXPECT_TRUE here.
  EXPECT_TRUE(g.ok());
  return TorsionShearBeamCantilever::plot_data(g.value(), in);
}

struct ExpectedAnnotation {
  const char* text;
  QPointF point;
  QPointF text_at;
};

// Matches annotations by position, so the expected list must follow the order in which the diagram
// adds them. The 0.005 tolerance allows for expected values written with two decimals.
void expect_annotations(const plot::Axes& axes, const std::vector<ExpectedAnnotation>& expected) {
  const auto found = axes.all<plot::Annotation>();
  // Stops this helper before it indexes past the shorter list; the calling test itself carries on
  // afterwards.
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(found[i]->text, QString::fromUtf8(expected[i].text));
    EXPECT_NEAR(found[i]->point.x(), expected[i].point.x(), 0.005) << expected[i].text;
    EXPECT_NEAR(found[i]->point.y(), expected[i].point.y(), 0.005) << expected[i].text;
    EXPECT_NEAR(found[i]->text_at.x(), expected[i].text_at.x(), 0.005) << expected[i].text;
    EXPECT_NEAR(found[i]->text_at.y(), expected[i].text_at.y(), 0.005) << expected[i].text;
    EXPECT_EQ(found[i]->arrow.color, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(found[i]->arrow.shrink, 0.05);
  }
}

}  // namespace

TEST(TorsionPlots, ShearDiagramOfTheWorkedExample) {
  const TorsionPlotData p = worked_example();
  const plot::Figure f = shear_diagram(p);
  ASSERT_EQ(f.axes.size(), 1u);
  EXPECT_DOUBLE_EQ(f.width_inches, 6.4);
  const plot::Axes& a = f.axes[0];
  const auto lines = a.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);
  // The vectors are compared exactly, without a tolerance. The points are the support, the section
  // at d and midspan; the second line mirrors them with negative shear.
  EXPECT_EQ(lines[0]->x, std::vector<double>({0.0, 0.45, 3.0}));
  EXPECT_EQ(lines[0]->y, std::vector<double>({p.Vmax_L, p.Vud_L, 0.0}));
  EXPECT_EQ(lines[1]->x, std::vector<double>({3.0, 6.0 - 0.45, 6.0}));
  // -0.0 compares equal to 0.0, so this list doesn't test the sign of zero. The sign does show in
  // the labels below, where midspan reads "-0.00" for the right half.
  EXPECT_EQ(lines[1]->y, std::vector<double>({-0.0, -p.Vud_R, -p.Vmax_R}));
  for (const plot::Line* line : lines) {
    EXPECT_EQ(line->stroke.color, QColor(0, 0, 255));
    EXPECT_EQ(line->stroke.style, plot::LineStyle::solid);
  }
  const auto middle = a.all<plot::ReferenceLine>();
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_EQ(middle[0]->orientation, plot::ReferenceLine::Orientation::vertical);
  EXPECT_DOUBLE_EQ(middle[0]->value, 3.0);
  EXPECT_EQ(middle[0]->stroke.style, plot::LineStyle::dashed);
  EXPECT_EQ(middle[0]->stroke.color, QColor(0, 0, 255));
  // Each text stands 0.1 m beside its point and 5 kN farther from the axis: 78.6 gives 83.6, and
  // -66.81 gives -71.81. The last one moves to the left instead, from 6 to 5.9.
  expect_annotations(a, {
      {"Vmax_L = 78.60 kN", {0, 78.6}, {0.1, 83.6}},
      {"Vud_L = 66.81 kN", {0.45, 66.81}, {0.55, 71.81}},
      {"Vu_middle = 0.00 kN", {3, 0}, {3.1, 5}},
      {"Vu_middle = -0.00 kN", {3, 0}, {3.1, -5}},
      {"Vud_R = -66.81 kN", {5.55, -66.81}, {5.65, -71.81}},
      {"Vmax_R = -78.60 kN", {6, -78.6}, {5.9, -83.6}},
  });
  EXPECT_EQ(a.x.label, "Length (m)");
  EXPECT_EQ(a.y.label, "Shear Force (kN)");
  EXPECT_EQ(a.title, "Shear Diagram");
  EXPECT_TRUE(a.grid.shown);
  EXPECT_FALSE(a.x.min.has_value());  // ranges chosen from the data
}

TEST(TorsionPlots, TorsionDiagramOfTheWorkedExample) {
  const TorsionPlotData p = worked_example();
  const plot::Figure f = torsion_diagram(p);
  const plot::Axes& a = f.axes.at(0);
  const auto lines = a.all<plot::Line>();
  ASSERT_EQ(lines.size(), 2u);
  // Distance from the support at which the torsion line has come down to Tu_final. The line drops
  // 41.85 / 3 = 13.95 per metre, so going from 35.57 to 26.41 takes about 0.66 m, and the point
  // lies at 0.45 + 0.66 = 1.11.
  const double reach = 0.45 + p.X1;
  EXPECT_EQ(lines[0]->x, std::vector<double>({0.0, 0.45, reach, 3.0}));
  EXPECT_EQ(lines[0]->y, std::vector<double>({p.Tu_max, p.Tu_d, p.Tu_final, 0.0}));
  EXPECT_EQ(lines[1]->x, std::vector<double>({3.0, 6.0 - 0.45 - p.X1, 5.55, 6.0}));
  EXPECT_EQ(lines[1]->y, std::vector<double>({0.0, -p.Tu_final, -p.Tu_d, -p.Tu_max}));
  EXPECT_EQ(lines[0]->stroke.color, QColor(255, 0, 0));
  EXPECT_EQ(a.all<plot::ReferenceLine>().at(0)->stroke.color, QColor(255, 0, 0));
  // The same layout as in the shear diagram, with a vertical offset of 0.5. At midspan there is a
  // single "0" and not one label per half.
  expect_annotations(a, {
      {"Tu_max = 41.85 kN.m", {0, 41.85}, {0.1, 42.35}},
      {"Tu_d = 35.57 kN.m", {0.45, 35.5725}, {0.55, 36.0725}},
      {"Tu_final = 26.41 kN.m", {reach, p.Tu_final}, {reach + 0.1, p.Tu_final + 0.5}},
      {"0", {3, 0}, {3.1, 0.5}},
      {"Tu_final = -26.41 kN.m", {6 - reach, -p.Tu_final}, {6.1 - reach, -p.Tu_final - 0.5}},
      {"Tu_d = -35.57 kN.m", {5.55, -35.5725}, {5.65, -36.0725}},
      {"Tu_max = -41.85 kN.m", {6, -41.85}, {5.9, -42.35}},
  });
  EXPECT_EQ(a.y.label, "Torsion Moment (kN.m)");
  EXPECT_EQ(a.title, "Torsion Diagram");
}

TEST(TorsionPlots, StirrupRegionsOfTheWorkedExample) {
  const TorsionPlotData p = worked_example();
  const plot::Figure f = reinforcement_areas(p);
  EXPECT_DOUBLE_EQ(f.width_inches, 10.0);
  EXPECT_DOUBLE_EQ(f.height_inches, 2.0);
  const plot::Axes& a = f.axes.at(0);
  EXPECT_TRUE(a.axis_hidden);
  // The strip sets its ranges itself: x is the span in metres, y a plain 0 to 1 scale for placing
  // the bands and their texts.
  EXPECT_EQ(a.x.min, 0.0);
  EXPECT_EQ(a.x.max, 6.0);
  EXPECT_EQ(a.y.min, 0.0);
  EXPECT_EQ(a.y.max, 1.0);
  EXPECT_TRUE(a.title.isEmpty());
  struct Band {
    double from, to;
    QColor fill;
  };
  // The first rectangle covers the whole span; the others lie within it and leave its light grey
  // for the stretches up to d. The dark zones run from 0.45 to 0.45 + X1 = 1.11 and, mirrored,
  // from 6 - 1.11 = 4.89 to 5.55. The middle zones meet at midspan.
  const Band bands[] = {
      {0.0, 6.0, QColor(211, 211, 211)},  {0.45, 1.11, QColor(128, 128, 128)},
      {4.89, 5.55, QColor(128, 128, 128)}, {1.11, 3.0, QColor(169, 169, 169)},
      {3.0, 4.89, QColor(169, 169, 169)},
  };
  const auto rects = a.all<plot::Rectangle>();
  ASSERT_EQ(rects.size(), 5u);
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_NEAR(rects[i]->x, bands[i].from, 0.005) << i;
    EXPECT_NEAR(rects[i]->x + rects[i]->width, bands[i].to, 0.005) << i;
    EXPECT_DOUBLE_EQ(rects[i]->y, 0.4);
    EXPECT_DOUBLE_EQ(rects[i]->height, 0.2);
    EXPECT_EQ(rects[i]->style.fill, bands[i].fill) << i;
    EXPECT_EQ(rects[i]->style.edge, QColor(Qt::black));
  }
  struct Label {
    const char* text;
    double x, y;
  };
  // Each text is centred on its zone: 0.45 / 2 = 0.225, (0.45 + 1.11) / 2 = 0.78 and (1.11 + 3) /
  // 2 = 2.055, with mirrored positions such as 6 - 0.78 = 5.22. The zone next to d carries the
  // closer spacing of 100, the middle one the wider 150.
  const Label labels[] = {
      {"No Reinforcement (up to d)", 0.225, 0.3}, {"d", 0.225, 0.1},
      {"No Reinforcement (up to d)", 5.775, 0.3}, {"d", 5.775, 0.1},
      {"Φ10.0@(100)", 0.78, 0.7},                {"X1", 0.78, 0.2},
      {"Φ10.0@(100)", 5.22, 0.7},                {"X1", 5.22, 0.2},
      {"Φ10.0@(150)", 2.055, 0.7},               {"(Ln/2 - d - X1)", 2.055, 0.2},
      {"Φ10.0@(150)", 3.945, 0.7},               {"(Ln/2 - d - X1)", 3.945, 0.2},
  };
  const auto texts = a.all<plot::Text>();
  ASSERT_EQ(texts.size(), std::size(labels));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->text, QString::fromUtf8(labels[i].text)) << i;
    EXPECT_NEAR(texts[i]->at.x(), labels[i].x, 0.005) << i;
    EXPECT_DOUBLE_EQ(texts[i]->at.y(), labels[i].y) << i;
    EXPECT_EQ(texts[i]->style.halign, plot::HAlign::center);
    EXPECT_DOUBLE_EQ(texts[i]->style.size, 10.0);
  }
}

TEST(TorsionPlots, SpacingLabelAndNegativeReach) {
  // The diameter is printed with one decimal even when it is whole, and the spacing without any.
  EXPECT_EQ(spacing_label(10, 100), QString::fromUtf8("Φ10.0@(100)"));
  EXPECT_EQ(spacing_label(12.5, 150), QString::fromUtf8("Φ12.5@(150)"));
  TorsionPlotData p = worked_example();
  // Set after the design has run, so only the drawing code sees the negative value.
  p.X1 = -0.2;  // the wider spacing already carries the torsion at d
  const plot::Figure regions = reinforcement_areas(p);
  const auto rects = regions.axes[0].all<plot::Rectangle>();
  EXPECT_DOUBLE_EQ(rects[1]->x, 0.45);
  // The width is passed on with its sign and not cut off at zero, so the zone still begins at 0.45
  // and ends at 0.25.
  EXPECT_DOUBLE_EQ(rects[1]->width, -0.2);  // reaches back towards the support
  // The middle zone starts where the zone before it ends, 0.45 - 0.2 = 0.25. The small tolerance
  // absorbs the rounding of that sum.
  EXPECT_NEAR(rects[3]->x, 0.25, 1e-12);
  const plot::Figure torsion = torsion_diagram(p);
  const auto line = torsion.axes[0].all<plot::Line>()[0];
  // The torsion line uses the same reach, so its third point falls back behind the second one at
  // 0.45.
  EXPECT_NEAR(line->x[2], 0.25, 1e-12);
}
