#include "Wall/01-Bearing-Wall/BearingWall/wall_section_drawing.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::BearingWall;

// The worked example's wall (4000 × 200 mm, Φ12 @ 350) in an 800 × 400 view.
TEST(WallSectionDrawing, WorkedExampleWall) {
  const WallSectionDrawing d = wall_section_drawing({4000, 200, 350, 12, 10}, 800, 400, Language::en);
  ASSERT_FALSE(d.empty);
  EXPECT_DOUBLE_EQ(d.scale, 0.9 * 680.0 / 4000.0);
  EXPECT_EQ(d.outline, QRect(94, 184, 612, 30));
  EXPECT_EQ(d.transverse, QLine(109, 200, 691, 200));
  ASSERT_EQ(d.bars.size(), 10u);  // 582 px / (350 mm × 0.153 px/mm) = 10.87
  EXPECT_DOUBLE_EQ(d.bars.front().x(), 109.0);
  EXPECT_DOUBLE_EQ(d.bars.back().x(), 691.0);
  EXPECT_NEAR(d.bars[1].x() - d.bars[0].x(), 582.0 / 9.0, 1e-9);
  EXPECT_DOUBLE_EQ(d.bar_radius, 1.0);  // 12 mm is 0.92 px: at least 1
  EXPECT_EQ(d.Lw.line, QLine(94, 164, 706, 164));
  EXPECT_EQ(d.Lw.tick_start, QLine(94, 159, 94, 169));
  EXPECT_EQ(d.Lw.text_at, QPoint(360, 154));
  EXPECT_EQ(d.Lw.text, "Lw = 4000 mm");
  EXPECT_EQ(d.t.line, QLine(74, 184, 74, 215));
  EXPECT_EQ(d.t.text_at, QPoint(24, 200));
  EXPECT_EQ(d.t.text, "t = 200 mm");
  EXPECT_EQ(d.vertical.text, QString::fromUtf8("Long: Φ12 @ 350 mm"));
  EXPECT_EQ(d.vertical.text_at, QPoint(716, 190));
  EXPECT_EQ(d.vertical.leader, QLine(173, 200, 711, 185));
  EXPECT_EQ(d.transverse_label.text, QString::fromUtf8("Trans: Φ10"));
  EXPECT_EQ(d.transverse_label.text_at, QPoint(350, 245));
  EXPECT_EQ(d.transverse_label.leader, QLine(400, 200, 400, 240));
}

TEST(WallSectionDrawing, LabelsInPersianAndEdgeCases) {
  const WallSectionDrawing fa = wall_section_drawing({4000, 200, 350, 12, 0}, 800, 400, Language::fa);
  EXPECT_EQ(fa.vertical.text, QString::fromUtf8("طولی: Φ12 @ 350 mm"));
  EXPECT_TRUE(fa.transverse_label.text.isEmpty());  // no transverse bar label without ds
  // A spacing larger than the drawn wall still shows a bar at each end.
  const WallSectionDrawing sparse = wall_section_drawing({1000, 200, 5000, 12, 10}, 800, 400, Language::en);
  ASSERT_EQ(sparse.bars.size(), 2u);
  EXPECT_NEAR(sparse.bars[0].x(), sparse.transverse.x1(), 1.0);
  EXPECT_NEAR(sparse.bars[1].x(), sparse.transverse.x2(), 1.0);
  EXPECT_TRUE(wall_section_drawing({4000, 200, 0, 12, 10}, 800, 400, Language::en).empty);
  EXPECT_TRUE(wall_section_drawing({4000, 0, 350, 12, 10}, 800, 400, Language::en).empty);
  const WallSectionDrawing full = wall_section_drawing({4000, 200, 350, 12, 10}, 1600, 800, Language::en);
  EXPECT_GT(full.scale, 2 * 0.9 * 680.0 / 4000.0);
}
