/*
 * Checks the geometry of the slab view and the shear diagram as plain numbers, without painting.
 * Sample drawings go through slab_view_geometry or shear_diagram_geometry together with a view
 * size, a language and test_measure, whose fixed text sizes make label boxes predictable. The
 * tests pin the scale, bar positions and label texts, then check that labels keep clear of the
 * drawing and that odd values still give a bounded result. The last test starts from calculate, to
 * show that the design fills the same drawing data.
 */
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_drawings.h"

#include <gtest/gtest.h>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_example.h"
#include "base/number_text.h"
#include "support/label_checks.h"
#include "support/qt_printers.h"

namespace corvalen::SlabOneWay {
namespace {

using corvalen::testing::labels_clear;
using corvalen::testing::test_measure;

QString u(const char* s) { return QString::fromUtf8(s); }

// The base drawing that other tests alter. Bar texts and numbers are separate fields: labels show
// the texts, while positions and bar counts come from the numbers, so a test that changes one has
// to change the other where both matter.
SlabDrawing one_span_drawing() {
  SlabDrawing s;
  s.span = SpanType::one_span;
  s.h = 150;
  s.ln = 3000;
  s.d = 120;
  s.db = 10;
  s.ds = 8;
  s.cc = 20;
  s.s_bar_final = 275;
  s.s_thermal_final = 350;
  s.main_reinf = u("Φ 10.0 @ 275");
  s.section_bars = QStringList{s.main_reinf};
  s.temp_reinf = u("Φ 8.0 @ 350");
  return s;
}

// The section_bars follow the order external top, mid-span bottom, interior top. The view labels
// its bars from these three texts, whereas main_reinf joins them into one.
SlabDrawing two_span_drawing() {
  SlabDrawing s = one_span_drawing();
  s.span = SpanType::two_spans;
  s.ln = 4000;
  s.db = 12;
  s.section_bars = QStringList{u("Φ 12.0 @ 400"), u("Φ 12.0 @ 350"), u("Φ 12.0 @ 350")};
  s.main_reinf = u("External Neg: Φ 12.0 @ 400, Mid Pos: Φ 12.0 @ 350, Internal Neg: Φ 12.0 @ 350");
  return s;
}

// The measure counts 7 px a character and 15 px in height for the texts checked below: the 12
// characters of "Φ 10.0 @ 275" make a box of 84 by 15.
SlabViewGeometry slab_at(const SlabDrawing& slab, QSizeF view, Language language = Language::en,
                         SlabViewShown shown = {}) {
  return slab_view_geometry(slab, view, shown, language, test_measure());
}

// Gathers labels from the four places where the geometry keeps them, so the overlap and bounds
// checks miss none. The temperature label and the diameters are optional and are skipped when
// absent.
std::vector<plot::PlacedLabel> all_labels(const SlabViewGeometry& g) {
  std::vector<plot::PlacedLabel> labels = g.main_labels;
  if (g.temp_label) labels.push_back(*g.temp_label);
  for (const plot::LabelledDimension& d : g.dimensions) labels.push_back(d.label);
  if (g.diameters) labels.push_back(*g.diameters);
  return labels;
}

TEST(SlabViewGeometry, OneSpanIsDrawnToScale) {
  const SlabViewGeometry g = slab_at(one_span_drawing(), QSizeF(880, 440));
  // The slab takes 80% of the view's width: 704 px for 3000 mm is 0.2347 px/mm, with 88 px left at
  // each side. The thickness uses the same scale, 150 mm giving 35.2 px, centred on y = 220, so
  // the slab runs from 202.4 to 237.6.
  EXPECT_EQ(fixed(g.scale, 4), "0.2347");
  EXPECT_DOUBLE_EQ(g.outline.left(), 88.0);
  EXPECT_DOUBLE_EQ(g.outline.width(), 704.0);
  EXPECT_NEAR(g.outline.height(), 35.2, 1e-9);
  EXPECT_NEAR(g.outline.top(), 220 - 17.6, 1e-9);
  ASSERT_EQ(g.supports.size(), 2u);
  // Each support is a triangle hanging from the slab's underside, 40 px wide and 30 px deep, with
  // its point in the middle. The supports lie inside the slab's ends, not centred on them.
  EXPECT_EQ(g.supports[0], (std::vector<QPointF>{{88, 237.6}, {108, 267.6}, {128, 237.6}}));
  EXPECT_EQ(g.supports[1], (std::vector<QPointF>{{752, 237.6}, {772, 267.6}, {792, 237.6}}));

  ASSERT_EQ(g.main_bars.size(), 1u);
  // The bar's centre lies 25 mm above the underside: cover 20 plus half of the 10 mm bar.
  const double y_b = 237.6 - 25 * g.scale;
  EXPECT_NEAR(g.main_bars[0].y1(), y_b, 1e-9);
  EXPECT_EQ(g.main_bars[0].x2(), 792.0);
  // Under a thin slab the bar label keeps its place: its baseline 20 px under the bar.
  EXPECT_EQ(g.main_labels[0].text, u("Φ 10.0 @ 275"));
  // The label starts 100 px left of the view's middle at 440.
  EXPECT_EQ(g.main_labels[0].box, plot::baseline_box(QPointF(340, y_b + 20), QSizeF(84, 15)));

  ASSERT_EQ(g.dimensions.size(), 3u);
  const plot::Dimension& span = g.dimensions[0].dimension;
  EXPECT_EQ(g.dimensions[0].label.text, u("<-- Ln = 3000.0 mm -->"));
  // Under the supports' points, measured from the first support to the last.
  EXPECT_EQ(span.line, QLineF(88, 281.6, 792, 281.6));
  // The extension lines start 3 px below the supports' points, so they do not touch them.
  EXPECT_NEAR(span.extensions[0].y1(), 267.6 + 3, 1e-9);
  EXPECT_GT(g.dimensions[0].label.box.top(), span.line.y1());
  EXPECT_EQ(g.dimensions[1].label.text, u("<-- h = 150.0 mm -->"));
  EXPECT_EQ(g.dimensions[1].dimension.line, QLineF(812, g.outline.top(), 812, g.outline.bottom()));
  EXPECT_EQ(g.dimensions[2].label.text, u("<-- d = 120.0 mm -->"));
  EXPECT_EQ(g.dimensions[2].dimension.line.x1(), 68.0);
  // The d line is measured up from the underside and uses the given d, not one worked out from
  // cover and bar size.
  EXPECT_NEAR(g.dimensions[2].dimension.line.y1(), 237.6 - 120 * g.scale, 1e-9);
  EXPECT_EQ(g.diameters->text, u("db = 10.0 mm, ds = 8.0 mm"));
}

// The h and d texts are wider than the 88 px margins: they turn along their lines rather than run
// off the view or over the slab; the diameters' text moves from over the slab's end to a free place.
TEST(SlabViewGeometry, LabelsStayInsideTheViewAndOffTheSlab) {
  SlabDrawing thick = one_span_drawing();
  thick.h = 3000;
  thick.ln = 1000;
  thick.d = 2900;
  const struct Case {
    const char* name;
    SlabDrawing slab;
    QSizeF view;
  } cases[] = {
      {"one span, smallest view", one_span_drawing(), {800, 400}},
      {"one span, dialog", one_span_drawing(), {880, 440}},
      {"one span, full screen", one_span_drawing(), {1366, 700}},
      {"two spans, dialog", two_span_drawing(), {880, 440}},
      {"two spans, large", two_span_drawing(), {1600, 1000}},
      {"thick slab on a short span", thick, {800, 400}},
  };
  for (const Case& c : cases) {
    for (Language language : {Language::fa, Language::en}) {
      const SlabViewGeometry g = slab_at(c.slab, c.view, language);
      std::vector<QRectF> outlines{g.outline};
      // This is the box around a support triangle: from its first corner to its third, extended
      // down by the 30 px depth of its point.
      for (const auto& v : g.supports) outlines.push_back(QRectF(v[0], v[2] + QPointF(0, 30)));
      EXPECT_TRUE(labels_clear(all_labels(g), c.view, outlines)) << c.name;
      for (const plot::LabelledDimension& d : g.dimensions)
        EXPECT_FALSE(g.outline.intersects(QRectF(d.dimension.line.p1(), d.dimension.line.p2()).normalized()))
            << c.name << ": a dimension line crosses the slab";
    }
  }
  // The h text has 20 characters, so 140 px, and must turn to fit the 88 px margin. The span text
  // runs along a 704 px line and stays level.
  const SlabViewGeometry g = slab_at(one_span_drawing(), QSizeF(880, 440));
  EXPECT_TRUE(g.dimensions[1].label.turned);
  EXPECT_TRUE(g.dimensions[2].label.turned);
  EXPECT_FALSE(g.dimensions[0].label.turned);
}

TEST(SlabViewGeometry, TemperatureBarsSpreadOverTheWholeLength) {
  const SlabViewGeometry g = slab_at(one_span_drawing(), QSizeF(880, 440));
  // The bars at one face number 3000 / 350 = 8.57, cut to 8 gaps, plus 1, which gives 9.
  ASSERT_EQ(g.temp_bars.size(), 18u);  // 9 at each face
  EXPECT_DOUBLE_EQ(g.temp_bars.front().x(), 88.0);
  EXPECT_DOUBLE_EQ(g.temp_bars.back().x(), 792.0);
  // Bars are stored in pairs, top then bottom, so the next bar along the same face is two places
  // on. The 8 gaps share the full 704 px, 88 px each, rather than the 82 px that 350 mm would take
  // to scale.
  EXPECT_DOUBLE_EQ(g.temp_bars[2].x() - g.temp_bars[0].x(), 88.0);
  // The offset is cover 20 plus half of the 8 mm bar, the same from either face.
  const double offset = 24 * g.scale;
  EXPECT_NEAR(g.temp_bars[0].y(), g.outline.top() + offset, 1e-9);
  EXPECT_NEAR(g.temp_bars[1].y(), g.outline.bottom() - offset, 1e-9);
  EXPECT_EQ(g.temp_label->text, u("Φ 8.0 @ 350"));
  EXPECT_LT(g.temp_label->box.bottom(), g.outline.top());

  SlabDrawing none = one_span_drawing();
  // A spacing of zero must not be divided by. It means no bars, while the label stays and shows
  // N/A.
  none.s_thermal_final = 0;
  none.temp_reinf = u("N/A");
  const SlabViewGeometry empty = slab_at(none, QSizeF(880, 440), Language::fa);
  EXPECT_TRUE(empty.temp_bars.empty());
  ASSERT_TRUE(empty.temp_label.has_value());
  EXPECT_EQ(empty.temp_label->text, u("آرماتور حرارتی: N/A"));

  // Spacings far below a pixel are drawn at most one per pixel.
  SlabDrawing dense = one_span_drawing();
  dense.ln = 1e12;
  dense.s_thermal_final = 25;
  // Unlimited, this would be 4e10 bars a face. A width of 704 px has 705 whole-pixel positions
  // counting both ends, for each of two faces.
  EXPECT_EQ(slab_at(dense, QSizeF(880, 440)).temp_bars.size(), 2u * 705u);
}

TEST(SlabViewGeometry, ThickSlabIsCappedWhileBarsKeepTheLengthScale) {
  SlabDrawing thick = one_span_drawing();
  thick.h = 3000;
  thick.ln = 1000;
  thick.d = 2900;
  const SlabViewGeometry g = slab_at(thick, QSizeF(880, 440));
  // At 0.704 px/mm the thickness would be 2112 px, so it is held to half the view's height, 220
  // px.
  EXPECT_DOUBLE_EQ(g.outline.height(), 220.0);
  // The depth is not capped with the outline: 2900 mm is still 2041.6 px, so its line ends above
  // the slab's top.
  EXPECT_NEAR(g.dimensions[2].dimension.line.y1(), g.outline.bottom() - 2900 * g.scale, 1e-9);
  EXPECT_LT(g.dimensions[2].dimension.line.y1(), g.outline.top());
  // The bottom bar's label, wanted inside the thick slab, moves under it.
  EXPECT_GT(g.main_labels[0].box.top(), g.outline.bottom());
}

TEST(SlabViewGeometry, TwoSpansLabelTheirSections) {
  const SlabViewGeometry g = slab_at(two_span_drawing(), QSizeF(1000, 500), Language::fa);
  // Two spans make 8000 mm over 800 px, with 100 px margins, so the interior support is at x =
  // 500.
  const double span = 400.0;  // 4000 mm at 0.1 px/mm
  ASSERT_EQ(g.supports.size(), 3u);
  EXPECT_EQ(g.supports[1][1].x(), 100 + span);
  // The order is outer top bars left and right, bottom bars of the two spans, then the top bar
  // over the interior support. The labels follow the same order, so three section texts serve five
  // bars.
  ASSERT_EQ(g.main_bars.size(), 5u);
  ASSERT_EQ(g.main_labels.size(), 5u);
  // Outer top bars reach a third of a span inwards, 133.3 px. The interior one starts a sixth of a
  // span, 66.7 px, before its support.
  EXPECT_EQ(g.main_bars[0], QLineF(100, g.main_bars[0].y1(), 100 + span / 3, g.main_bars[0].y1()));
  EXPECT_NEAR(g.main_bars[1].x1(), 900 - span / 3, 1e-9);
  EXPECT_EQ(g.main_labels[0].text, u("Φ 12.0 @ 400"));
  EXPECT_EQ(g.main_labels[1].text, u("Φ 12.0 @ 400"));
  EXPECT_EQ(g.main_labels[2].text, u("Φ 12.0 @ 350"));
  EXPECT_EQ(g.main_labels[2].box.left(), 100 + span / 2 - 50);
  EXPECT_EQ(g.main_labels[3].text, u("Φ 12.0 @ 350"));
  EXPECT_EQ(g.main_labels[4].text, u("Φ 12.0 @ 350"));
  EXPECT_NEAR(g.main_bars[4].x1(), 500 - span / 6, 1e-9);
  EXPECT_EQ(g.main_labels[4].box.left(), 450.0);
  EXPECT_LT(g.main_bars[0].y1(), g.main_bars[2].y1());  // top bars above the bottom ones
  // Top bars' labels over the slab, bottom bars' under it.
  EXPECT_LT(g.main_labels[0].box.bottom(), g.outline.top());
  EXPECT_GT(g.main_labels[2].box.top(), g.outline.bottom());
  EXPECT_EQ(g.dimensions.size(), 4u);  // two spans, h, d
}

TEST(SlabViewGeometry, HiddenElementsAreLeftOut) {
  // With all three flags off, the outline and supports remain, as no flag governs them.
  const SlabViewGeometry g = slab_at(one_span_drawing(), QSizeF(880, 440), Language::en, SlabViewShown{false, false, false});
  EXPECT_FALSE(g.outline.isEmpty());
  EXPECT_EQ(g.supports.size(), 2u);
  EXPECT_TRUE(g.main_bars.empty() && g.main_labels.empty() && g.temp_bars.empty() && g.dimensions.empty());
  EXPECT_FALSE(g.temp_label || g.diameters);
  const SlabViewGeometry fa = slab_at(one_span_drawing(), QSizeF(880, 440), Language::fa);
  // A single span gets a Persian prefix before its bar text, while the section labels of two spans
  // stay bare in Persian too.
  EXPECT_EQ(fa.main_labels[0].text, u("آرماتور اصلی: Φ 10.0 @ 275"));
}

TEST(SlabViewGeometry, ExtremeValuesGiveAFiniteDrawing) {
  for (double x : {0.0, -5.0, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
    // Five fields times five values make 25 drawings, each with only one field changed from the
    // one-span sample.
    for (double SlabDrawing::*field : {&SlabDrawing::h, &SlabDrawing::ln, &SlabDrawing::d, &SlabDrawing::cc,
                                       &SlabDrawing::s_thermal_final}) {
      SlabDrawing s = one_span_drawing();
      s.*field = x;
      const SlabViewGeometry g = slab_at(s, QSizeF(880, 440));
      for (const plot::PlacedLabel& label : all_labels(g))
        EXPECT_TRUE(QRectF(0, 0, 880, 440).contains(label.box)) << label.text.toStdString() << " at " << x;
      // The limit of one bar per pixel at each face must hold for a zero or negative spacing and
      // an infinite length as well.
      EXPECT_LE(g.temp_bars.size(), 2u * 705u);
    }
  }
}

// The title is kept apart from the other labels, so it is added here for the overlap check.
std::vector<plot::PlacedLabel> all_labels(const ShearDiagramGeometry& g) {
  std::vector<plot::PlacedLabel> labels = g.labels;
  labels.push_back(g.title);
  return labels;
}

TEST(ShearDiagramGeometry, OneAndTwoSpans) {
  ShearDrawing one{SpanType::one_span, 13.71438, 1.1772, 3000};
  const ShearDiagramGeometry g = shear_diagram_geometry(one, QSizeF(1000, 500), Language::en, test_measure());
  // The larger shear always takes 200 px, so the diagram reaches from y = 50 to y = 450 around the
  // axis at 250, whatever the loads.
  EXPECT_DOUBLE_EQ(g.scale_y, 200 / 13.71438);
  EXPECT_EQ(g.axis, QLineF(100, 250, 900, 250));
  ASSERT_EQ(g.diagram.size(), 3u);
  EXPECT_EQ(g.diagram[0].p1(), QPointF(100, 50));
  EXPECT_EQ(g.diagram[2].p2(), QPointF(900, 450));
  EXPECT_EQ(g.diagram[1].x1(), 500.0);
  EXPECT_EQ(g.title.text, u("Shear Diagram (kN/m)"));
  EXPECT_EQ(g.title.box, plot::baseline_box(QPointF(400, 100), QSizeF(140, 15)));  // clear where it is wanted
  ASSERT_EQ(g.labels.size(), 4u);
  // Labels round to two decimals, while the lines use the full value.
  EXPECT_EQ(g.labels[0].text, u("+13.71"));
  EXPECT_EQ(g.labels[0].box, plot::baseline_box(QPointF(70, 40), QSizeF(42, 15)));
  EXPECT_EQ(g.labels[1].text, u("-13.71"));
  EXPECT_EQ(g.labels[1].box.left(), 910.0);
  EXPECT_EQ(g.labels[2].text, u("+1.18"));
  // The mid-span label, wanted across the sloping line, moves up off it.
  EXPECT_LT(g.labels[2].box.bottom(), 250 - 1.1772 * g.scale_y - 10);
  EXPECT_TRUE(labels_clear(all_labels(g), QSizeF(1000, 500), {}));

  ShearDrawing two{SpanType::two_spans, 31.858956, 3.924, 4000};
  const ShearDiagramGeometry g2 = shear_diagram_geometry(two, QSizeF(1000, 500), Language::fa, test_measure());
  ASSERT_EQ(g2.diagram.size(), 7u);
  // The last line is the vertical jump at the interior support, from the lowest point to the
  // highest.
  EXPECT_EQ(g2.diagram[6], QLineF(500, 450, 500, 50));
  EXPECT_EQ(g2.labels.size(), 6u);
  EXPECT_EQ(g2.title.text, u("دیاگرام برش (kN/m)"));
  // The title, wanted across the line at the interior support, moves clear of it.
  for (const QLineF& line : g2.diagram) EXPECT_FALSE(plot::line_meets_box(line, g2.title.box));
  EXPECT_TRUE(labels_clear(all_labels(g2), QSizeF(1000, 500), {}));
}

TEST(ShearDiagramGeometry, NoShearLiesFlatOnTheAxis) {
  const ShearDiagramGeometry g =
      shear_diagram_geometry({SpanType::one_span, 0, 0, 3000}, QSizeF(800, 400), Language::en, test_measure());
  // Zero shear would make the scale 200 / 0, so it falls back to 1 and the lines lie on the axis.
  EXPECT_EQ(g.scale_y, 1.0);
  for (const QLineF& line : g.diagram) {
    EXPECT_EQ(line.y1(), 200.0);
    EXPECT_EQ(line.y2(), 200.0);
  }
  // The sign is chosen by the label's place, not by the number, so zero appears with both signs.
  EXPECT_EQ(g.labels[0].text, u("+0.00"));
  EXPECT_EQ(g.labels[3].text, u("-0.00"));
  for (const plot::PlacedLabel& label : g.labels) EXPECT_FALSE(plot::line_meets_box(g.axis, label.box));
}

TEST(SlabOneWayDrawings, DesignHandsTheDrawingsItsValues) {
  const Outcome<Calculated<Payload>> r = calculate(slab_one_way_testing::two_spans(), Language::en);
  ASSERT_TRUE(r.ok());
  const SlabViewGeometry g = slab_at(r->payload.slab, QSizeF(900, 500));
  // Indices 0, 2 and 4 pick one label of each section: external, mid-span and interior.
  EXPECT_EQ(g.main_labels[0].text, u("Φ 12.0 @ 400"));
  EXPECT_EQ(g.main_labels[2].text, u("Φ 12.0 @ 275"));
  EXPECT_EQ(g.main_labels[4].text, u("Φ 12.0 @ 175"));
  // Whole-number division is meant here: 8000 / 350 gives 22 gaps, so 23 bars at each face and 46
  // in all.
  EXPECT_EQ(g.temp_bars.size(), 2u * (8000 / 350 + 1));
}

}  // namespace
}  // namespace corvalen::SlabOneWay
