/*
 * Checks the geometry behind the drawings as plain numbers, with nothing painted: where dimension
 * lines, their extensions and labels land round an outline, then boxes, arrowheads, leaders, bars,
 * stirrups and hatch marks. The functions take points and sizes and return shapes, which the tests
 * compare with worked values. Gaps, lane steps and arrow lengths are read from drawing_style(), so
 * those expectations follow a change of style. The last tests also pass empty, non-finite and huge
 * input, which must give an empty or bounded result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/painting.h"
#include "plot/painting_members.h"

using namespace corvalen::plot;

namespace {

// Spans x from 200 to 440 and y from 100 to 400. As y grows downward, bottom() is the larger
// value.
const QRectF kOutline(200, 100, 240, 300);

// Whether a line (or a box) keeps clear of the outline's inside.
bool clear_of(const QRectF& outline, const QRectF& r) { return !outline.intersects(r.normalized()); }
// The end points may come in either order, so a negative width or height is turned positive.
QRectF box_of(const QLineF& l) { return QRectF(l.p1(), l.p2()).normalized(); }

}  // namespace

TEST(Painting, DimensionsInLanesStandOutsideTheOutlineOnEverySide) {
  const DrawingStyle& s = drawing_style();
  const struct Case {
    Side side;
    QPointF a, b;
    QSizeF label;  // a wide label, to show it stays on the far side
  } cases[] = {
      {Side::below, kOutline.bottomLeft(), kOutline.bottomRight(), {90, 28}},
      {Side::above, kOutline.topLeft(), kOutline.topRight(), {90, 28}},
      {Side::left, kOutline.topLeft(), kOutline.bottomLeft(), {90, 28}},
      {Side::right, kOutline.topRight(), QPointF(kOutline.right(), 350), {90, 28}},
  };
  for (const Case& c : cases) {
    for (int lane = 0; lane < 3; ++lane) {
      const Dimension d = outside_dimension(kOutline, c.side, lane, c.a, c.b, s);
      // Tells a failure's side and lane, as all twelve combinations run through the same checks.
      const std::string name = "side " + std::to_string(static_cast<int>(c.side)) + " lane " + std::to_string(lane);
      EXPECT_EQ(d.side, c.side) << name;
      EXPECT_TRUE(clear_of(kOutline, box_of(d.line))) << name;
      for (LabelTurn turn : {LabelTurn::upright, LabelTurn::along}) {
        const QRectF label = label_box(d, c.label, turn);
        EXPECT_TRUE(clear_of(kOutline, label)) << name;
        // The label lies beyond the line, not across it.
        EXPECT_FALSE(label.intersects(box_of(d.line).adjusted(-0.5, -0.5, 0.5, 0.5))) << name;
      }
      // Extension lines run from the measured points to just past the line.
      for (int i = 0; i < 2; ++i) {
        // Extension 0 belongs to point a and the line's p1, extension 1 to point b and p2, so the
        // line must keep the order of the measured points.
        const QPointF measured = i == 0 ? c.a : c.b;
        const QLineF e = d.extensions[i];
        // Stops the test here, because the distances below need a real extension line.
        ASSERT_FALSE(e.isNull()) << name;
        EXPECT_NEAR(QLineF(measured, e.p1()).length(), s.extension_gap, 1e-9) << name;
        EXPECT_NEAR(QLineF(i == 0 ? d.line.p1() : d.line.p2(), e.p2()).length(), s.extension_overrun, 1e-9) << name;
      }
      // The line measures the points' distance along its side.
      const bool across = c.side == Side::above || c.side == Side::below;
      // The right side's case ends at y = 350, so its line must be 250 long and not the outline's
      // full 300.
      EXPECT_DOUBLE_EQ(d.line.length(), across ? std::fabs(c.b.x() - c.a.x()) : std::fabs(c.b.y() - c.a.y())) << name;
    }
  }
}

TEST(Painting, LanesStepOutwardFromTheOutline) {
  const DrawingStyle& s = drawing_style();
  EXPECT_EQ(lane_position(kOutline, Side::below, 0, s), kOutline.bottom() + s.lane_gap);
  // Lane 0 takes the gap alone and each further lane adds one step, so lane 2 adds two. Above and
  // left subtract the same amounts.
  EXPECT_EQ(lane_position(kOutline, Side::below, 2, s), kOutline.bottom() + s.lane_gap + 2 * s.lane_step);
  EXPECT_EQ(lane_position(kOutline, Side::above, 1, s), kOutline.top() - s.lane_gap - s.lane_step);
  EXPECT_EQ(lane_position(kOutline, Side::left, 0, s), kOutline.left() - s.lane_gap);
  EXPECT_EQ(lane_position(kOutline, Side::right, 1, s), kOutline.right() + s.lane_gap + s.lane_step);
}

TEST(Painting, DimensionOnThePointsLineHasNoExtensionLines) {
  // A clear spacing measured between two faces, its line running between them.
  const Dimension d = dimension_at({140, 280}, {330, 280}, Side::below, 280, drawing_style());
  // A null line stands for no extension: the points already lie at y = 280, where the dimension
  // line runs.
  EXPECT_TRUE(d.extensions[0].isNull());
  EXPECT_TRUE(d.extensions[1].isNull());
  EXPECT_EQ(d.line, QLineF(140, 280, 330, 280));
}

TEST(Painting, ShortDimensionsTakeTheirArrowheadsOutside) {
  const DrawingStyle& s = drawing_style();
  // The shortest length that holds both heads, with 4 to spare between them. Heads 10 long would
  // fit in 24 but not in 23.
  const double fits = 2 * s.arrow_length + 4;
  EXPECT_TRUE(arrows_inside(dimension_at({0, 0}, {fits, 0}, Side::below, 10, s), s));
  EXPECT_FALSE(arrows_inside(dimension_at({0, 0}, {fits - 1, 0}, Side::below, 10, s), s));
}

TEST(Painting, PlacedBoxFollowsTheAlignment) {
  const QSizeF size(40, 20);
  const struct Case {
    Qt::Alignment alignment;
    QRectF box;
  } cases[] = {
      {Qt::AlignLeft | Qt::AlignTop, {100, 50, 40, 20}},
      {Qt::AlignRight | Qt::AlignBottom, {60, 30, 40, 20}},
      {Qt::AlignCenter, {80, 40, 40, 20}},
      {Qt::AlignHCenter | Qt::AlignTop, {80, 50, 40, 20}},
      {Qt::AlignLeft, {100, 40, 40, 20}},  // no vertical part: centred
  };
  // The alignment names the part of the box that sits on the point (100, 50): right and bottom
  // give 100 - 40 = 60 and 50 - 20 = 30, the centre gives 80 and 40.
  for (const Case& c : cases) EXPECT_EQ(placed_box({100, 50}, size, c.alignment), c.box);
}

TEST(Painting, ArrowheadPointsAtItsTip) {
  const QPolygonF head = arrowhead({100, 0}, {0, 0}, 12, 5);
  // Guards the indexing below, which needs all three corners.
  ASSERT_EQ(head.size(), 3);
  EXPECT_EQ(head[0], QPointF(100, 0));
  // The base lies 12 back from the tip, at 100 - 12 = 88, and its corners stand 5 to either side
  // of the shaft, 10 apart.
  EXPECT_NEAR(head[1].x(), 88, 1e-9);
  EXPECT_NEAR(head[2].x(), 88, 1e-9);
  EXPECT_NEAR(std::fabs(head[1].y() - head[2].y()), 10, 1e-9);
  // With tip and tail on one point there is no direction to draw along, so the head is empty.
  EXPECT_TRUE(arrowhead({5, 5}, {5, 5}, 12, 5).isEmpty());
}

TEST(Painting, LeadersLeaveTheSideFacingTheirTarget) {
  const QRectF box(100, 100, 50, 20);
  // The leader starts 3 outside the middle of a side: 100 - 3 = 97 on the left, at the box's
  // mid-height of 110.
  EXPECT_EQ(leader_start(box, {0, 110}), QPointF(97, 110));
  // This target is both right of the box, by 150, and above it, by 100; the leader leaves from the
  // right.
  EXPECT_EQ(leader_start(box, {300, 0}), QPointF(153, 110));
  EXPECT_EQ(leader_start(box, {120, 0}), QPointF(125, 97));
  EXPECT_EQ(leader_start(box, {120, 300}), QPointF(125, 123));
}

TEST(Painting, BarRowsAndStirrupSpacing) {
  EXPECT_TRUE(bar_row(0, 100, 5, 0).empty());
  // A single bar goes to the middle of the row, while three or more reach both ends.
  EXPECT_EQ(bar_row(0, 100, 5, 1), (std::vector<QPointF>{{50, 5}}));
  EXPECT_EQ(bar_row(0, 100, 5, 3), (std::vector<QPointF>{{0, 5}, {50, 5}, {100, 5}}));
  EXPECT_EQ(stirrup_positions(10, 100, 30), (std::vector<double>{10, 40, 70, 100}));
  // The next stirrup would stand at 100, past the end at 99, so the row stops at 70 and none is
  // added at the end itself.
  EXPECT_EQ(stirrup_positions(10, 99, 30), (std::vector<double>{10, 40, 70}));
  // No such spacing can step from the start to the end, so the list is empty.
  for (double bad : {0.0, -5.0, std::nan("")}) EXPECT_TRUE(stirrup_positions(0, 100, bad).empty());
  EXPECT_TRUE(stirrup_positions(0, std::numeric_limits<double>::infinity(), 10).empty());
  EXPECT_TRUE(stirrup_positions(0, 1e12, 1).empty());  // far too many to draw
}

TEST(Painting, AggregateHatchIsFixedInsideItsBoundsAndBounded) {
  // The corner lies off the origin, so marks laid out from (0, 0) instead of from the rectangle
  // would fail the containment check.
  const QRectF r(13, 27, 300, 200);
  const auto marks = aggregate_marks(r);
  // Also keeps the loop below from passing on an empty list.
  EXPECT_GT(marks.size(), 50u);
  EXPECT_EQ(marks, aggregate_marks(r));  // every paint draws the same hatch
  for (const QPointF& m : marks) EXPECT_TRUE(r.contains(m));
  // However large the area, at most 160801 marks come back.
  EXPECT_LE(aggregate_marks(QRectF(0, 0, 1e9, 1e9)).size(), 401u * 401u);
  EXPECT_TRUE(aggregate_marks(QRectF(0, 0, std::numeric_limits<double>::infinity(), 10)).empty());
  EXPECT_TRUE(aggregate_marks(QRectF(std::nan(""), 0, 10, 10)).empty());
}
