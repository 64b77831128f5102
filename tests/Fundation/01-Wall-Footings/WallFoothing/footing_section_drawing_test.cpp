#include "Fundation/01-Wall-Footings/WallFoothing/footing_section_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/label_checks.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::WallFoothing;
using corvalen::testing::in_view;
using corvalen::testing::labels_clear;
using corvalen::testing::test_measure;

namespace {

FootingSectionDrawing drawing(const View& v, int width, int height) {
  return footing_section_drawing(v, width, height, test_measure());
}

std::vector<plot::PlacedLabel> all_labels(const FootingSectionDrawing& d) {
  return {d.bar_label, d.b.label, d.te.label, d.a.label};
}

}  // namespace

// The first worked example's footing, 2.20 m wide and 0.5 m thick under a 200 mm wall, in an
// 800 × 600 view: scaled by its width, 0.8 × 800 / 2200 px per mm.
TEST(FootingSectionDrawing, WideFootingScaledByItsWidth) {
  const FootingSectionDrawing d = drawing({2.2, 0.5, 200, 16, 4}, 800, 600);
  ASSERT_FALSE(d.empty);
  EXPECT_DOUBLE_EQ(d.scale, 0.8 * 800 / 2200);
  EXPECT_EQ(d.footing, QRect(80, 364, 640, 145));
  EXPECT_EQ(d.wall, QRect(370, 124, 58, 240));
  EXPECT_EQ(d.bars, (std::vector<QPoint>{{101, 485}, {300, 485}, {499, 485}, {698, 485}}));
  EXPECT_EQ(d.bar_radius, 2);
  EXPECT_EQ(d.bar_label.text, QString::fromUtf8("4 x Φ16"));
  // Under the footing, not across its bottom edge.
  EXPECT_GT(d.bar_label.box.top(), QRectF(d.footing).bottom());
  EXPECT_EQ(d.b.dimension.line, QLineF(80, 550, 720, 550));
  EXPECT_EQ(d.b.label.text, "b = 2.20 m");
  EXPECT_GT(d.b.label.box.top(), 550.0);
  EXPECT_EQ(d.b.label.box.center().x(), 400.0);
  EXPECT_EQ(d.te.dimension.line, QLineF(740, 364, 740, 509));
  EXPECT_EQ(d.te.label.text, "te = 0.50 m");
  EXPECT_EQ(d.a.dimension.line, QLineF(370, 104, 428, 104));
  EXPECT_EQ(d.a.label.text, "a = 200 mm");
  EXPECT_LT(d.a.label.box.bottom(), 104.0);
}

// "te = 0.50 m" written upright 10 px right of its line would end beyond the 800 px view: it
// turns along the line. Every label stays in the view and off the outlines at every size.
TEST(FootingSectionDrawing, LabelsStayInsideTheViewAndOffTheOutlines) {
  EXPECT_TRUE(drawing({2.2, 0.5, 200, 16, 4}, 800, 600).te.label.turned);
  EXPECT_FALSE(drawing({2.2, 0.5, 200, 16, 4}, 1600, 1200).te.label.turned);
  const View cases[] = {{2.2, 0.5, 200, 16, 4}, {1.0, 2.0, 300, 20, 3}, {3.0, 0.5, 300, 16, 14}, {6.3, 0.6, 300, 12, 25},
                        {1.5, 0.5, 200, 16, 1}, {2.2, 0.5, 200, 16, 0}, {0.2, 0.5, 2000, 16, 2}};
  for (const View& v : cases)
    for (QSize size : {QSize(800, 600), QSize(880, 640), QSize(1600, 1000)}) {
      const FootingSectionDrawing d = drawing(v, size.width(), size.height());
      EXPECT_TRUE(labels_clear(all_labels(d), QSizeF(size), {QRectF(d.footing), QRectF(d.wall)}))
          << v.b << " x " << v.te << " in " << size.width();
    }
}

TEST(FootingSectionDrawing, ThickNarrowFootingScaledByItsThickness) {
  const FootingSectionDrawing d = drawing({1.0, 2.0, 300, 20, 3}, 800, 600);
  EXPECT_DOUBLE_EQ(d.scale, 0.5 * 600 / 2000);
  EXPECT_EQ(d.footing.height(), 300);
  EXPECT_EQ(d.footing.width(), 150);
}

TEST(FootingSectionDrawing, BarsSingleNoneThinAndTooMany) {
  const FootingSectionDrawing one = drawing({2.2, 0.5, 200, 16, 1}, 800, 600);
  ASSERT_EQ(one.bars.size(), 1u);
  EXPECT_EQ(one.bars[0].x(), 400);  // the wall's centre line
  const FootingSectionDrawing none = drawing({2.2, 0.5, 200, 16, 0}, 800, 600);
  EXPECT_TRUE(none.bars.empty());
  EXPECT_TRUE(none.bar_label.text.isEmpty());
  const FootingSectionDrawing large = drawing({2.2, 0.5, 200, 40, 4}, 1600, 1200);
  EXPECT_EQ(large.bar_radius, 11);  // 40 mm × 0.58 px/mm / 2
  // A count beyond the footing's pixels draws one bar per pixel; the label keeps the count.
  const FootingSectionDrawing crowded = drawing({2.2, 0.5, 200, 16, 100000}, 800, 600);
  EXPECT_EQ(crowded.bars.size(), 640u);
  EXPECT_EQ(crowded.bar_label.text, QString::fromUtf8("100000 x Φ16"));
}

TEST(FootingSectionDrawing, ResizingRescalesAndNothingWithoutAFooting) {
  const FootingSectionDrawing small = drawing({2.2, 0.5, 200, 16, 4}, 800, 600);
  const FootingSectionDrawing big = drawing({2.2, 0.5, 200, 16, 4}, 1600, 1200);
  EXPECT_DOUBLE_EQ(big.scale, 2 * small.scale);
  EXPECT_EQ(big.footing.width(), 1280);
  EXPECT_TRUE(drawing({0, 0.5, 200, 16, 4}, 800, 600).empty);
  EXPECT_TRUE(drawing({2.2, 0, 200, 16, 4}, 800, 600).empty);
}

// Whatever it is handed, the drawing stays a bounded set of whole pixels with its labels in view.
TEST(FootingSectionDrawing, ExtremeValuesGiveABoundedDrawing) {
  for (double x : {0.0, -3.0, 1e-300, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
    for (double View::*field : {&View::b, &View::te, &View::a, &View::db}) {
      View v{2.2, 0.5, 200, 16, 4};
      v.*field = x;
      const FootingSectionDrawing d = drawing(v, 800, 600);
      EXPECT_LE(d.bars.size(), 800u);
      for (const plot::PlacedLabel& label : all_labels(d))
        EXPECT_TRUE(label.text.isEmpty() || in_view(label.box, {800, 600})) << x;
    }
  }
  EXPECT_LE(drawing({2.2, 0.5, 200, 16, std::numeric_limits<long long>::max()}, 800, 600).bars.size(), 800u);
}
