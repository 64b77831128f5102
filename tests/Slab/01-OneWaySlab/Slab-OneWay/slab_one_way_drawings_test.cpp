#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_drawings.h"

#include <gtest/gtest.h>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_example.h"
#include "base/number_text.h"
#include "support/qt_printers.h"

namespace corvalen::SlabOneWay {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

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

TEST(SlabViewGeometry, OneSpanIsDrawnToScale) {
  const SlabViewGeometry g = slab_view_geometry(one_span_drawing(), QSizeF(880, 440), {}, Language::en);
  EXPECT_EQ(fixed(g.scale, 4), "0.2347");
  EXPECT_DOUBLE_EQ(g.outline.left(), 88.0);
  EXPECT_DOUBLE_EQ(g.outline.width(), 704.0);
  EXPECT_NEAR(g.outline.height(), 35.2, 1e-9);
  EXPECT_NEAR(g.outline.top(), 220 - 17.6, 1e-9);
  ASSERT_EQ(g.supports.size(), 2u);
  EXPECT_EQ(g.supports[0], (std::vector<QPointF>{{88, 237.6}, {108, 267.6}, {128, 237.6}}));
  EXPECT_EQ(g.supports[1], (std::vector<QPointF>{{752, 237.6}, {772, 267.6}, {792, 237.6}}));

  ASSERT_EQ(g.main_bars.size(), 1u);
  const double y_b = 237.6 - 25 * g.scale;
  EXPECT_NEAR(g.main_bars[0].y1(), y_b, 1e-9);
  EXPECT_EQ(g.main_bars[0].x2(), 792.0);
  EXPECT_EQ(g.main_labels[0].text, u("Φ 10.0 @ 275"));
  EXPECT_EQ(g.main_labels[0].at, QPointF(88 + 352 - 100, y_b + 20));

  ASSERT_EQ(g.dimensions.size(), 3u);
  EXPECT_EQ(g.dimensions[0].text.text, u("<-- Ln = 3000.0 mm -->"));
  EXPECT_EQ(g.dimensions[0].line, QLineF(88, 257.6, 792, 257.6));
  EXPECT_EQ(g.dimensions[0].heads[0], QLineF(QPointF(88, 257.6), QPointF(98, 262.6)));
  EXPECT_EQ(g.dimensions[0].heads[3].p2(), QPointF(782, 252.6));
  EXPECT_EQ(g.dimensions[1].text.text, u("<-- h = 150.0 mm -->"));
  EXPECT_EQ(g.dimensions[1].line.x1(), 812.0);
  EXPECT_EQ(g.dimensions[2].text.text, u("<-- d = 120.0 mm -->"));
  EXPECT_NEAR(g.dimensions[2].line.y1(), 237.6 - 120 * g.scale, 1e-9);
  EXPECT_EQ(g.diameters->text, u("db = 10.0 mm, ds = 8.0 mm"));
  EXPECT_EQ(g.diameters->at, QPointF(8, 270));
}

TEST(SlabViewGeometry, TemperatureBarsSpreadOverTheWholeLength) {
  const SlabViewGeometry g = slab_view_geometry(one_span_drawing(), QSizeF(880, 440), {}, Language::en);
  ASSERT_EQ(g.temp_bars.size(), 18u);  // 9 at each face
  EXPECT_DOUBLE_EQ(g.temp_bars.front().x(), 88.0);
  EXPECT_DOUBLE_EQ(g.temp_bars.back().x(), 792.0);
  EXPECT_DOUBLE_EQ(g.temp_bars[2].x() - g.temp_bars[0].x(), 88.0);
  const double offset = 24 * g.scale;
  EXPECT_NEAR(g.temp_bars[0].y(), g.outline.top() + offset, 1e-9);
  EXPECT_NEAR(g.temp_bars[1].y(), g.outline.bottom() - offset, 1e-9);
  EXPECT_EQ(g.temp_label->text, u("Φ 8.0 @ 350"));

  SlabDrawing none = one_span_drawing();
  none.s_thermal_final = 0;
  none.temp_reinf = u("N/A");
  const SlabViewGeometry empty = slab_view_geometry(none, QSizeF(880, 440), {}, Language::fa);
  EXPECT_TRUE(empty.temp_bars.empty());
  ASSERT_TRUE(empty.temp_label.has_value());
  EXPECT_EQ(empty.temp_label->text, u("آرماتور حرارتی: N/A"));

  // Spacings far below a pixel are drawn at most one per pixel.
  SlabDrawing dense = one_span_drawing();
  dense.ln = 1e12;
  dense.s_thermal_final = 25;
  EXPECT_EQ(slab_view_geometry(dense, QSizeF(880, 440), {}, Language::en).temp_bars.size(), 2u * 705u);
}

TEST(SlabViewGeometry, ThickSlabIsCappedWhileBarsKeepTheLengthScale) {
  SlabDrawing thick = one_span_drawing();
  thick.h = 3000;
  thick.ln = 1000;
  thick.d = 2900;
  const SlabViewGeometry g = slab_view_geometry(thick, QSizeF(880, 440), {}, Language::en);
  EXPECT_DOUBLE_EQ(g.outline.height(), 220.0);
  EXPECT_NEAR(g.dimensions[2].line.y1(), g.outline.bottom() - 2900 * g.scale, 1e-9);
  EXPECT_LT(g.dimensions[2].line.y1(), g.outline.top());
}

TEST(SlabViewGeometry, TwoSpansLabelTheirSections) {
  SlabDrawing s = one_span_drawing();
  s.span = SpanType::two_spans;
  s.ln = 4000;
  s.db = 12;
  s.section_bars = QStringList{u("Φ 12.0 @ 400"), u("Φ 12.0 @ 350"), u("Φ 12.0 @ 350")};
  s.main_reinf = u("External Neg: Φ 12.0 @ 400, Mid Pos: Φ 12.0 @ 350, Internal Neg: Φ 12.0 @ 350");
  const SlabViewGeometry g = slab_view_geometry(s, QSizeF(1000, 500), {}, Language::fa);
  const double span = 400.0;  // 4000 mm at 0.1 px/mm
  ASSERT_EQ(g.supports.size(), 3u);
  EXPECT_EQ(g.supports[1][1].x(), 100 + span);
  ASSERT_EQ(g.main_bars.size(), 5u);
  ASSERT_EQ(g.main_labels.size(), 5u);
  EXPECT_EQ(g.main_bars[0], QLineF(100, g.main_bars[0].y1(), 100 + span / 3, g.main_bars[0].y1()));
  EXPECT_NEAR(g.main_bars[1].x1(), 900 - span / 3, 1e-9);
  EXPECT_EQ(g.main_labels[0].text, u("Φ 12.0 @ 400"));
  EXPECT_EQ(g.main_labels[1].text, u("Φ 12.0 @ 400"));
  EXPECT_EQ(g.main_labels[2].text, u("Φ 12.0 @ 350"));
  EXPECT_EQ(g.main_labels[2].at.x(), 100 + span / 2 - 50);
  EXPECT_EQ(g.main_labels[3].text, u("Φ 12.0 @ 350"));
  EXPECT_EQ(g.main_labels[4].text, u("Φ 12.0 @ 350"));
  EXPECT_NEAR(g.main_bars[4].x1(), 500 - span / 6, 1e-9);
  EXPECT_EQ(g.main_labels[4].at.x(), 450.0);
  EXPECT_LT(g.main_bars[0].y1(), g.main_bars[2].y1());  // top bars above the bottom ones
  EXPECT_EQ(g.dimensions.size(), 4u);  // two spans, h, d
}

TEST(SlabViewGeometry, HiddenElementsAreLeftOut) {
  const SlabViewGeometry g =
      slab_view_geometry(one_span_drawing(), QSizeF(880, 440), SlabViewShown{false, false, false}, Language::en);
  EXPECT_FALSE(g.outline.isEmpty());
  EXPECT_EQ(g.supports.size(), 2u);
  EXPECT_TRUE(g.main_bars.empty() && g.main_labels.empty() && g.temp_bars.empty() && g.dimensions.empty());
  EXPECT_FALSE(g.temp_label || g.diameters);
  const SlabViewGeometry fa = slab_view_geometry(one_span_drawing(), QSizeF(880, 440), {}, Language::fa);
  EXPECT_EQ(fa.main_labels[0].text, u("آرماتور اصلی: Φ 10.0 @ 275"));
}

TEST(ShearDiagramGeometry, OneAndTwoSpans) {
  ShearDrawing one{SpanType::one_span, 13.71438, 1.1772, 3000};
  const ShearDiagramGeometry g = shear_diagram_geometry(one, QSizeF(1000, 500), Language::en);
  EXPECT_DOUBLE_EQ(g.scale_y, 200 / 13.71438);
  EXPECT_EQ(g.axis, QLineF(100, 250, 900, 250));
  ASSERT_EQ(g.diagram.size(), 3u);
  EXPECT_EQ(g.diagram[0].p1(), QPointF(100, 50));
  EXPECT_EQ(g.diagram[2].p2(), QPointF(900, 450));
  EXPECT_EQ(g.diagram[1].x1(), 500.0);
  EXPECT_EQ(g.title.text, u("Shear Diagram (kN/m)"));
  EXPECT_EQ(g.title.at, QPointF(400, 100));
  ASSERT_EQ(g.labels.size(), 4u);
  EXPECT_EQ(g.labels[0].text, u("+13.71"));
  EXPECT_EQ(g.labels[0].at, QPointF(70, 40));
  EXPECT_EQ(g.labels[1].text, u("-13.71"));
  EXPECT_EQ(g.labels[1].at, QPointF(910, 460));
  EXPECT_EQ(g.labels[2].text, u("+1.18"));

  ShearDrawing two{SpanType::two_spans, 31.858956, 3.924, 4000};
  const ShearDiagramGeometry g2 = shear_diagram_geometry(two, QSizeF(1000, 500), Language::fa);
  ASSERT_EQ(g2.diagram.size(), 7u);
  EXPECT_EQ(g2.diagram[6], QLineF(500, 450, 500, 50));
  EXPECT_EQ(g2.labels.size(), 6u);
  EXPECT_EQ(g2.title.text, u("دیاگرام برش (kN/m)"));
}

TEST(ShearDiagramGeometry, NoShearLiesFlatOnTheAxis) {
  const ShearDiagramGeometry g = shear_diagram_geometry({SpanType::one_span, 0, 0, 3000}, QSizeF(800, 400), Language::en);
  EXPECT_EQ(g.scale_y, 1.0);
  for (const QLineF& line : g.diagram) {
    EXPECT_EQ(line.y1(), 200.0);
    EXPECT_EQ(line.y2(), 200.0);
  }
  EXPECT_EQ(g.labels[0].text, u("+0.00"));
  EXPECT_EQ(g.labels[3].text, u("-0.00"));
}

TEST(SlabOneWayDrawings, DesignHandsTheDrawingsItsValues) {
  const Outcome<Calculated<Payload>> r = calculate(slab_one_way_testing::two_spans(), Language::en);
  ASSERT_TRUE(r.ok());
  const SlabViewGeometry g = slab_view_geometry(r->payload.slab, QSizeF(900, 500), {}, Language::en);
  EXPECT_EQ(g.main_labels[0].text, u("Φ 12.0 @ 400"));
  EXPECT_EQ(g.main_labels[2].text, u("Φ 12.0 @ 275"));
  EXPECT_EQ(g.main_labels[4].text, u("Φ 12.0 @ 175"));
  EXPECT_EQ(g.temp_bars.size(), 2u * (8000 / 350 + 1));
}

}  // namespace
}  // namespace corvalen::SlabOneWay
