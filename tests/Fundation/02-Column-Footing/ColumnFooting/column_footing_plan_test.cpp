/*
 * Checks the geometry of the footing plan as plain data, with nothing painted: footing and column
 * rectangles, bar lines, dimension lines and placed labels. The tests go through one helper that
 * builds a drawing from a View, a view size and a language, with a fixed text measure. Exact
 * coordinates are pinned for one footing; the other tests ask for rules that must hold over many
 * shapes, sizes and out-of-range values.
 */
#include "Fundation/02-Column-Footing/ColumnFooting/column_footing_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/label_checks.h"
#include "support/qt_printers.h"

using namespace corvalen;
using namespace corvalen::ColumnFooting;
using corvalen::testing::in_view;
using corvalen::testing::labels_clear;
using corvalen::testing::test_measure;

namespace {

// The shared test measure keeps label boxes independent of installed fonts, so exact boxes can be
// expected.
FootingPlanDrawing drawing(const View& v, int width, int height, Language language) {
  return footing_plan_drawing(v, width, height, language, test_measure());
}

}  // namespace

// The 3.0 × 2.0 m footing of the edge-column example in an 800 × 600 view: the length governs
// the scale (0.8 × 800 / 3000 px per mm).
TEST(FootingPlanDrawing, LongFootingFillsTheViewAlongItsLength) {
  const FootingPlanDrawing d = drawing({3.0, 2.0, 0.4, 0.4, 13, 13}, 800, 600, Language::en);
  ASSERT_FALSE(d.empty);
  EXPECT_DOUBLE_EQ(d.scale, 0.8 * 800 / 3000);
  // Coordinates lose their fraction: 2000 mm gives 426.67 px, so the height is 426 and the top is
  // (600 - 426.67) / 2 = 86.67, cut to 86.
  EXPECT_EQ(d.footing, QRect(80, 86, 640, 426));
  EXPECT_EQ(d.column, QRect(357, 257, 85, 85));
  // Long bars: counted over L, drawn parallel to W and spread across L from cover to cover.
  ASSERT_EQ(d.long_bars.lines.size(), 13u);
  // The 75 mm cover is 16 px at this scale: 80 + 16 = 96 on the left and 720 - 16 = 704 on the
  // right.
  EXPECT_EQ(d.long_bars.lines.front(), QLine(96, 102, 96, 497));
  EXPECT_EQ(d.long_bars.lines.back(), QLine(704, 102, 704, 497));
  EXPECT_EQ(d.long_bars.label.text, "Longitudinal Bars: 13");
  // The caption has 21 characters at 7 px, and its baseline sits 10 px above the footing's top
  // edge at 86.
  EXPECT_EQ(d.long_bars.label.box, plot::baseline_box(QPointF(80, 76), QSizeF(7 * 21, 15)));
  ASSERT_EQ(d.short_bars.lines.size(), 13u);
  EXPECT_EQ(d.short_bars.lines.front(), QLine(96, 102, 704, 102));
  EXPECT_EQ(d.short_bars.lines.back(), QLine(96, 497, 704, 497));
  EXPECT_GT(d.short_bars.label.box.top(), QRectF(d.footing).bottom());
  EXPECT_EQ(d.L.dimension.line, QLineF(80, 563, 720, 563));
  EXPECT_EQ(d.L.label.text, "L = 3.00 m");
  EXPECT_EQ(d.W.dimension.line, QLineF(770, 86, 770, 512));
  EXPECT_EQ(d.W.label.text, "W = 2.00 m");
  // Upright, "W = 2.00 m" would end beyond the view's right edge: it turns along its line.
  EXPECT_TRUE(d.W.label.turned);
  EXPECT_TRUE(labels_clear({d.long_bars.label, d.short_bars.label, d.L.label, d.W.label}, QSizeF(800, 600),
                           {QRectF(d.footing)}));
}

TEST(FootingPlanDrawing, LabelsStayInsideTheViewAndOffTheFooting) {
  // The shapes cover a square, a long, a very tall and a very flat footing, and a column wider
  // than its footing with no short bars.
  const View cases[] = {{2.0, 2.0, 0.4, 0.4, 9, 9}, {3.0, 2.0, 0.4, 0.4, 13, 13}, {1.0, 6.0, 0.3, 0.5, 4, 30},
                        {8.0, 1.0, 0.6, 0.6, 40, 6}, {2.0, 2.0, 3.0, 0.4, 1, 0}};
  for (const View& v : cases)
    for (Language language : {Language::fa, Language::en})
      for (QSize size : {QSize(800, 600), QSize(880, 640), QSize(1600, 1000)}) {
        const FootingPlanDrawing d = drawing(v, size.width(), size.height(), language);
        EXPECT_TRUE(labels_clear({d.long_bars.label, d.short_bars.label, d.L.label, d.W.label}, QSizeF(size),
                                 {QRectF(d.footing)}))
            << v.footing_l_m << " x " << v.footing_w_m << " in " << size.width();
      }
}

TEST(FootingPlanDrawing, FamiliesLabelsAndEdgeCases) {
  const FootingPlanDrawing d = drawing({2.0, 2.0, 3.0, 0.4, 1, 0}, 800, 600, Language::fa);
  ASSERT_EQ(d.long_bars.lines.size(), 1u);
  // One bar leaves no gap to spread over, so it cannot take a place from the cover-to-cover
  // spacing.
  EXPECT_EQ(d.long_bars.lines[0].x1(), 400);  // a single bar on the centre line
  EXPECT_EQ(d.long_bars.label.text, QString::fromUtf8("آرماتورهای طولی: 1"));
  // A count of zero drops the caption together with the lines.
  EXPECT_TRUE(d.short_bars.lines.empty());
  EXPECT_TRUE(d.short_bars.label.text.isEmpty());
  EXPECT_GT(d.column.width(), d.footing.width());  // a column larger than the footing overhangs it
  EXPECT_EQ(d.column.center().x(), d.footing.center().x());
  EXPECT_TRUE(drawing({0, 2.0, 0.4, 0.4, 9, 9}, 800, 600, Language::en).empty);
  const FootingPlanDrawing big = drawing({2.0, 2.0, 0.4, 0.4, 9, 9}, 1600, 1200, Language::en);
  EXPECT_DOUBLE_EQ(big.scale, 2 * drawing({2.0, 2.0, 0.4, 0.4, 9, 9}, 800, 600, Language::en).scale);
}

TEST(FootingPlanDrawing, ExtremeValuesGiveABoundedDrawing) {
  for (double x : {0.0, -3.0, 1e-300, 1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
    for (double View::*field : {&View::footing_l_m, &View::footing_w_m, &View::col_d_m, &View::col_w_m}) {
      View v{3.0, 2.0, 0.4, 0.4, 13, 13};
      // One field is spoiled at a time in a fresh View, so a failure points to that dimension.
      v.*field = x;
      const FootingPlanDrawing d = drawing(v, 800, 600, Language::fa);
      EXPECT_LE(d.long_bars.lines.size() + d.short_bars.lines.size(), 1400u);
      // A label may be left out, which shows as empty text; one that has text must lie inside the
      // view.
      for (const plot::PlacedLabel& label : {d.long_bars.label, d.short_bars.label, d.L.label, d.W.label})
        EXPECT_TRUE(label.text.isEmpty() || in_view(label.box, {800, 600})) << x;
    }
  }
}
