#include "Fundation/01-Wall-Footings/WallFoothing/footing_section_drawing.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::WallFoothing;

// The first worked example's footing, 2.20 m wide and 0.5 m thick under a 200 mm wall, in an
// 800 × 600 view: scaled by its width, 0.8 × 800 / 2200 px per mm.
TEST(FootingSectionDrawing, WideFootingScaledByItsWidth) {
  const FootingSectionDrawing d = footing_section_drawing({2.2, 0.5, 200, 16, 4}, 800, 600);
  ASSERT_FALSE(d.empty);
  EXPECT_DOUBLE_EQ(d.scale, 0.8 * 800 / 2200);
  EXPECT_EQ(d.footing, QRect(80, 364, 640, 145));
  EXPECT_EQ(d.wall, QRect(370, 124, 58, 240));
  EXPECT_EQ(d.bars, (std::vector<QPoint>{{101, 485}, {300, 485}, {499, 485}, {698, 485}}));
  EXPECT_EQ(d.bar_radius, 2);
  EXPECT_EQ(d.bar_label, QString::fromUtf8("4 x Φ16"));
  EXPECT_EQ(d.bar_label_at, QPoint(80, 515));
  EXPECT_EQ(d.b.line, QLine(80, 550, 720, 550));
  EXPECT_EQ(d.b.text_at, QPoint(350, 570));
  EXPECT_EQ(d.b.text, "b = 2.20 m");
  EXPECT_EQ(d.te.line, QLine(740, 364, 740, 510));
  EXPECT_EQ(d.te.text_at, QPoint(750, 437));
  EXPECT_EQ(d.te.text, "te = 0.50 m");
  EXPECT_EQ(d.a.line, QLine(370, 104, 429, 104));
  EXPECT_EQ(d.a.text_at, QPoint(370, 94));
  EXPECT_EQ(d.a.text, "a = 200 mm");
}

TEST(FootingSectionDrawing, ThickNarrowFootingScaledByItsThickness) {
  const FootingSectionDrawing d = footing_section_drawing({1.0, 2.0, 300, 20, 3}, 800, 600);
  EXPECT_DOUBLE_EQ(d.scale, 0.5 * 600 / 2000);
  EXPECT_EQ(d.footing.height(), 300);
  EXPECT_EQ(d.footing.width(), 150);
}

TEST(FootingSectionDrawing, BarsSingleNoneThinAndTooMany) {
  const FootingSectionDrawing one = footing_section_drawing({2.2, 0.5, 200, 16, 1}, 800, 600);
  ASSERT_EQ(one.bars.size(), 1u);
  EXPECT_EQ(one.bars[0].x(), 400);  // the wall's centre line
  const FootingSectionDrawing none = footing_section_drawing({2.2, 0.5, 200, 16, 0}, 800, 600);
  EXPECT_TRUE(none.bars.empty());
  EXPECT_TRUE(none.bar_label.isEmpty());
  const FootingSectionDrawing large = footing_section_drawing({2.2, 0.5, 200, 40, 4}, 1600, 1200);
  EXPECT_EQ(large.bar_radius, 11);  // 40 mm × 0.58 px/mm / 2
  // A count beyond the footing's pixels draws one bar per pixel; the label keeps the count.
  const FootingSectionDrawing crowded = footing_section_drawing({2.2, 0.5, 200, 16, 100000}, 800, 600);
  EXPECT_EQ(crowded.bars.size(), 640u);
  EXPECT_EQ(crowded.bar_label, QString::fromUtf8("100000 x Φ16"));
}

TEST(FootingSectionDrawing, ResizingRescalesAndNothingWithoutAFooting) {
  const FootingSectionDrawing small = footing_section_drawing({2.2, 0.5, 200, 16, 4}, 800, 600);
  const FootingSectionDrawing big = footing_section_drawing({2.2, 0.5, 200, 16, 4}, 1600, 1200);
  EXPECT_DOUBLE_EQ(big.scale, 2 * small.scale);
  EXPECT_EQ(big.footing.width(), 1280);
  EXPECT_TRUE(footing_section_drawing({0, 0.5, 200, 16, 4}, 800, 600).empty);
  EXPECT_TRUE(footing_section_drawing({2.2, 0, 200, 16, 4}, 800, 600).empty);
}
