#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_plan.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::ColumnFooting;

// The 3.0 × 2.0 m footing of the edge-column example in an 800 × 600 view: the length governs
// the scale (0.8 × 800 / 3000 px per mm).
TEST(FootingPlanDrawing, LongFootingFillsTheViewAlongItsLength) {
  const FootingPlanDrawing d = footing_plan_drawing({3.0, 2.0, 0.4, 0.4, 13, 13}, 800, 600, Language::en);
  ASSERT_FALSE(d.empty);
  EXPECT_DOUBLE_EQ(d.scale, 0.8 * 800 / 3000);
  EXPECT_EQ(d.footing, QRect(80, 86, 640, 426));
  EXPECT_EQ(d.column, QRect(357, 257, 85, 85));
  // Long bars: counted over L, drawn parallel to W and spread across L from cover to cover.
  ASSERT_EQ(d.long_bars.lines.size(), 13u);
  EXPECT_EQ(d.long_bars.lines.front(), QLine(96, 102, 96, 497));
  EXPECT_EQ(d.long_bars.lines.back(), QLine(704, 102, 704, 497));
  EXPECT_EQ(d.long_bars.label, "Longitudinal Bars: 13");
  EXPECT_EQ(d.long_bars.label_at, QPoint(80, 76));
  ASSERT_EQ(d.short_bars.lines.size(), 13u);
  EXPECT_EQ(d.short_bars.lines.front(), QLine(96, 102, 704, 102));
  EXPECT_EQ(d.short_bars.lines.back(), QLine(96, 497, 704, 497));
  EXPECT_EQ(d.short_bars.label_at, QPoint(80, 538));
  EXPECT_EQ(d.L.line, QLine(80, 563, 720, 563));
  EXPECT_EQ(d.L.text_at, QPoint(350, 583));
  EXPECT_EQ(d.L.text, "L = 3.00 m");
  EXPECT_EQ(d.W.line, QLine(770, 86, 770, 513));
  EXPECT_EQ(d.W.text_at, QPoint(780, 300));
  EXPECT_EQ(d.W.text, "W = 2.00 m");
}

TEST(FootingPlanDrawing, FamiliesLabelsAndEdgeCases) {
  const FootingPlanDrawing d = footing_plan_drawing({2.0, 2.0, 3.0, 0.4, 1, 0}, 800, 600, Language::fa);
  ASSERT_EQ(d.long_bars.lines.size(), 1u);
  EXPECT_EQ(d.long_bars.lines[0].x1(), 400);  // a single bar on the centre line
  EXPECT_EQ(d.long_bars.label, QString::fromUtf8("آرماتورهای طولی: 1"));
  EXPECT_TRUE(d.short_bars.lines.empty());
  EXPECT_TRUE(d.short_bars.label.isEmpty());
  EXPECT_GT(d.column.width(), d.footing.width());  // a column larger than the footing overhangs it
  EXPECT_EQ(d.column.center().x(), d.footing.center().x());
  EXPECT_TRUE(footing_plan_drawing({0, 2.0, 0.4, 0.4, 9, 9}, 800, 600, Language::en).empty);
  const FootingPlanDrawing big = footing_plan_drawing({2.0, 2.0, 0.4, 0.4, 9, 9}, 1600, 1200, Language::en);
  EXPECT_DOUBLE_EQ(big.scale, 2 * footing_plan_drawing({2.0, 2.0, 0.4, 0.4, 9, 9}, 800, 600, Language::en).scale);
}
