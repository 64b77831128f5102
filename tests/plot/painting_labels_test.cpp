#include "plot/painting_labels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/qt_printers.h"

using namespace corvalen::plot;

namespace {

const QRectF kView(0, 0, 400, 300);

}  // namespace

TEST(PaintingLabels, BoxesFromABaselineAndKeptInside) {
  EXPECT_EQ(baseline_box({10, 100}, {50, 20}), QRectF(10, 84.4, 50, 20));
  const struct Case {
    QRectF box, kept;
  } cases[] = {
      {{10, 10, 50, 20}, {10, 10, 50, 20}},    // inside: unchanged
      {{380, 10, 50, 20}, {350, 10, 50, 20}},  // beyond the right edge
      {{-30, 290, 50, 20}, {0, 280, 50, 20}},  // beyond the left and bottom edges
      {{-5, 10, 500, 20}, {0, 10, 500, 20}},   // wider than the view: its left edge on the view's
  };
  for (const Case& c : cases) EXPECT_EQ(kept_inside(c.box, kView), c.kept);
}

TEST(PaintingLabels, LinesMeetBoxesTheyCrossOrEndIn) {
  const QRectF box(100, 100, 50, 20);
  const struct Case {
    QLineF line;
    bool meets;
  } cases[] = {
      {{0, 110, 300, 110}, true},   // straight through
      {{120, 0, 120, 105}, true},   // ends inside
      {{90, 90, 160, 130}, true},   // across a corner region
      {{0, 90, 300, 90}, false},    // above
      {{160, 0, 160, 300}, false},  // right of it
      {{125, 110, 125, 110}, true}, // a point inside
  };
  for (const Case& c : cases) EXPECT_EQ(line_meets_box(c.line, box), c.meets) << c.line.x1() << "," << c.line.y1();
}

// A label goes to the nearest clear place, keeps its clearance, and never over what is taken.
TEST(PaintingLabels, RoomFindsTheNearestClearPlace) {
  LabelRoom room(kView);
  const QRectF wanted(100, 100, 60, 15);
  EXPECT_EQ(room.place(wanted, {0, 3}), wanted);  // clear: taken as it is
  // The same place again is taken: moved down or up by whole steps, the nearest first, here down.
  const QRectF second = room.place(wanted, {0, 3});
  EXPECT_EQ(second.left(), 100.0);
  EXPECT_GE(second.top(), wanted.bottom() + 2);
  EXPECT_EQ(std::fmod(second.top() - 100, 3.0), 0.0);
  // A line across the way: the label moves up past it (nearer than down below the taken boxes).
  room.take(QLineF(0, 95, 400, 95));
  const QRectF third = room.place(QRectF(100, 90, 60, 15), {0, 3});
  EXPECT_LE(third.bottom(), 93.0);
  for (const QRectF& b : {wanted, second}) EXPECT_FALSE(third.intersects(b));
}

TEST(PaintingLabels, OneWayMovesNeverCrossBack) {
  LabelRoom room(kView);
  room.take(QRectF(0, 100, 400, 100));  // an outline across the view
  // Wanted over the outline, moving only upward: it ends above it, never below.
  const QRectF up = room.place(QRectF(50, 120, 60, 15), {0, -3}, LabelRoom::Moves::one_way);
  EXPECT_LE(up.bottom(), 98.0);
  LabelRoom closed(kView);
  closed.take(QRectF(0, 0, 400, 200));
  EXPECT_FALSE(closed.find({QRectF(50, 120, 60, 15)}, {0, -3}, LabelRoom::Moves::one_way));
  // Nowhere clear: the wanted box, kept inside the view.
  EXPECT_EQ(closed.place(QRectF(380, 120, 60, 15), {0, -3}, LabelRoom::Moves::one_way), QRectF(340, 120, 60, 15));
}

TEST(PaintingLabels, DimensionLabelsUprightOrTurnedAlongTheLine) {
  const DrawingStyle& s = painted_view_style();
  const TextMeasure measure = fixed_pitch_measure(7, 15);
  const QRectF outline(100, 100, 200, 60);
  {
    LabelRoom room(kView);
    room.take(outline);
    const Dimension below = outside_dimension(outline, Side::below, 0, outline.bottomLeft(), outline.bottomRight(), s);
    room.take(below);
    const PlacedLabel label = place_dimension_label(room, below, "b = 2.00 m", measure);
    EXPECT_FALSE(label.turned);
    EXPECT_GT(label.box.top(), below.line.y1());
    EXPECT_EQ(label.box.center().x(), outline.center().x());
  }
  {
    // 20 px right of the outline, "te = 0.50 m" upright would end beyond the view's right edge
    // when the view is 380 wide: turned along the line it stays.
    LabelRoom room(QRectF(0, 0, 380, 300));
    room.take(outline);
    const Dimension right = outside_dimension(outline, Side::right, 0, outline.topRight(), outline.bottomRight(), s);
    room.take(right);
    const PlacedLabel label = place_dimension_label(room, right, "te = 0.50 m", measure);
    EXPECT_TRUE(label.turned);
    EXPECT_EQ(label.box.size(), QSizeF(15, 77));
    EXPECT_GT(label.box.left(), right.line.x1());
    LabelRoom wide(QRectF(0, 0, 500, 300));
    wide.take(outline);
    EXPECT_FALSE(place_dimension_label(wide, right, "te = 0.50 m", measure).turned);
  }
}

TEST(PaintingLabels, TextsReadInTheirOwnDirection) {
  const struct Case {
    const char* text;
    int flag;
  } cases[] = {
      {"-13.71", Qt::TextForceLeftToRight},
      {"<-- Ln = 3000.0 mm -->", Qt::TextForceLeftToRight},
      {"Φ 10.0 @ 275", Qt::TextForceLeftToRight},
      {"آرماتور اصلی: Φ 10.0 @ 275", Qt::TextForceRightToLeft},
      {"دیاگرام برش (kN/m)", Qt::TextForceRightToLeft},
  };
  for (const Case& c : cases) EXPECT_EQ(reading_direction_flag(QString::fromUtf8(c.text)), c.flag) << c.text;
}
