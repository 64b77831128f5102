#include "Wall/01-Bearing-Wall/BearingWall/wall_section_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/label_checks.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::BearingWall;
using corvalen::testing::in_view;
using corvalen::testing::labels_clear;
using corvalen::testing::test_measure;

namespace {

WallSectionDrawing drawing(const View& v, int width, int height, Language language) {
  return wall_section_drawing(v, width, height, language, test_measure());
}

std::vector<plot::PlacedLabel> all_labels(const WallSectionDrawing& d) {
  return {d.Lw.label, d.t.label, d.vertical.label, d.transverse_label.label};
}

}  // namespace

// The worked example's wall (4000 × 200 mm, Φ12 @ 350) in an 800 × 400 view.
TEST(WallSectionDrawing, WorkedExampleWall) {
  const WallSectionDrawing d = drawing({4000, 200, 350, 12, 10}, 800, 400, Language::en);
  ASSERT_FALSE(d.empty);
  EXPECT_DOUBLE_EQ(d.scale, 0.9 * 680.0 / 4000.0);
  EXPECT_EQ(d.outline, QRect(94, 184, 612, 30));
  EXPECT_EQ(d.transverse, QLine(109, 200, 691, 200));
  ASSERT_EQ(d.bars.size(), 10u);  // 582 px / (350 mm × 0.153 px/mm) = 10.87
  EXPECT_DOUBLE_EQ(d.bars.front().x(), 109.0);
  EXPECT_DOUBLE_EQ(d.bars.back().x(), 691.0);
  EXPECT_NEAR(d.bars[1].x() - d.bars[0].x(), 582.0 / 9.0, 1e-9);
  EXPECT_DOUBLE_EQ(d.bar_radius, 1.0);  // 12 mm is 0.92 px: at least 1
  EXPECT_EQ(d.Lw.dimension.line, QLineF(94, 164, 706, 164));
  EXPECT_EQ(d.Lw.label.text, "Lw = 4000 mm");
  EXPECT_LT(d.Lw.label.box.bottom(), 164.0);
  EXPECT_EQ(d.t.dimension.line, QLineF(74, 184, 74, 214));
  EXPECT_EQ(d.t.label.text, "t = 200 mm");
  // Upright, "t = 200 mm" would start left of the view: it turns along its line, left of it.
  EXPECT_TRUE(d.t.label.turned);
  EXPECT_LT(d.t.label.box.right(), 74.0);
  EXPECT_EQ(d.vertical.label.text, QString::fromUtf8("Long: Φ12 @ 350 mm"));
  // Right of the wall it would run off the view: it stands under the wall's right end, its
  // leader up to the second bar from that end.
  EXPECT_EQ(d.vertical.label.box.right(), 706.0);
  EXPECT_GT(d.vertical.label.box.top(), 214.0);
  EXPECT_EQ(d.vertical.leader.p2(), d.bars[8]);
  EXPECT_EQ(d.transverse_label.label.text, QString::fromUtf8("Trans: Φ10"));
  EXPECT_EQ(d.transverse_label.label.box.left(), 350.0);  // 50 px left of the centre, under the wall
  EXPECT_GT(d.transverse_label.label.box.top(), 214.0);
  EXPECT_NEAR(d.transverse_label.leader.p2().x(), 400.0, 1e-9);  // up to the middle of the transverse bar
  EXPECT_NEAR(d.transverse_label.leader.p2().y(), 200.0, 1e-9);
  EXPECT_TRUE(labels_clear(all_labels(d), QSizeF(800, 400), {QRectF(d.outline)}));
}

TEST(WallSectionDrawing, LabelsStayInsideTheViewAndOffTheWall) {
  const View cases[] = {{4000, 200, 350, 12, 10}, {1000, 200, 5000, 12, 10}, {500, 400, 150, 16, 10},
                        {12000, 150, 300, 10, 8}, {4000, 200, 350, 12, 0}};
  for (const View& v : cases)
    for (Language language : {Language::fa, Language::en})
      for (QSize size : {QSize(800, 400), QSize(880, 440), QSize(1366, 700), QSize(1600, 1000)}) {
        const WallSectionDrawing d = drawing(v, size.width(), size.height(), language);
        EXPECT_TRUE(labels_clear(all_labels(d), QSizeF(size), {QRectF(d.outline)}))
            << v.Lw << " x " << v.t << " in " << size.width();
      }
  // With room right of the wall the label keeps its place there.
  const WallSectionDrawing deep = drawing({500, 400, 150, 16, 10}, 1600, 1000, Language::en);
  EXPECT_GT(deep.vertical.label.box.left(), QRectF(deep.outline).right());
  EXPECT_EQ(deep.vertical.leader.p2(), deep.bars[deep.bars.size() - 2]);
}

TEST(WallSectionDrawing, LabelsInPersianAndEdgeCases) {
  const WallSectionDrawing fa = drawing({4000, 200, 350, 12, 0}, 800, 400, Language::fa);
  EXPECT_EQ(fa.vertical.label.text, QString::fromUtf8("طولی: Φ12 @ 350 mm"));
  EXPECT_TRUE(fa.transverse_label.label.text.isEmpty());  // no transverse bar label without ds
  // A spacing larger than the drawn wall still shows a bar at each end.
  const WallSectionDrawing sparse = drawing({1000, 200, 5000, 12, 10}, 800, 400, Language::en);
  ASSERT_EQ(sparse.bars.size(), 2u);
  EXPECT_NEAR(sparse.bars[0].x(), sparse.transverse.x1(), 1.0);
  EXPECT_NEAR(sparse.bars[1].x(), sparse.transverse.x2(), 1.0);
  EXPECT_TRUE(drawing({4000, 200, 0, 12, 10}, 800, 400, Language::en).empty);
  EXPECT_TRUE(drawing({4000, 0, 350, 12, 10}, 800, 400, Language::en).empty);
  const WallSectionDrawing full = drawing({4000, 200, 350, 12, 10}, 1600, 800, Language::en);
  EXPECT_GT(full.scale, 2 * 0.9 * 680.0 / 4000.0);
}

TEST(WallSectionDrawing, ExtremeValuesGiveABoundedDrawing) {
  for (double x : {0.0, -3.0, 1e-300, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
    for (double View::*field : {&View::Lw, &View::t, &View::Sv, &View::db, &View::ds}) {
      View v{4000, 200, 350, 12, 10};
      v.*field = x;
      const WallSectionDrawing d = drawing(v, 800, 400, Language::en);
      EXPECT_LE(d.bars.size(), 801u);
      for (const plot::PlacedLabel& label : all_labels(d))
        EXPECT_TRUE(label.text.isEmpty() || in_view(label.box, {800, 400})) << x;
    }
  }
}
