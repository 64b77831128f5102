#include <gtest/gtest.h>

#include "plot/annotation_placement.h"
#include "support/qt_printers.h"

using namespace corvalen::plot;

namespace {

// An axes box of 540 x 370 px, as the default figure lays it out.
const QRectF kBox(0, 0, 540, 370);
constexpr double kClear = 2.8;  // 2 points at 100 dpi

// A text box of the size "Vu_d = -250.20 kN" takes, with its bottom-left corner at `at`.
QRectF text_at(QPointF at) { return QRectF(at.x(), at.y() - 17, 130, 17); }

bool crosses_any(const QRectF& box, const std::vector<QLineF>& lines) {
  for (const QLineF& l : lines)
    if (segment_crosses(l, box)) return true;
  return false;
}

// What a text must satisfy once placed: inside the box, clear of every line by the clearance.
void expect_clear(const QRectF& placed, const std::vector<QLineF>& lines) {
  EXPECT_TRUE(kBox.adjusted(kClear, kClear, -kClear, -kClear).contains(placed)) << placed;
  EXPECT_FALSE(crosses_any(placed.adjusted(-kClear, -kClear, kClear, kClear), lines)) << placed;
}

// A shear envelope falling from the top left to the bottom right of the box, in two branches.
std::vector<QLineF> envelope() {
  return {QLineF(20, 20, 50, 43), QLineF(50, 43, 270, 170), QLineF(270, 200, 490, 327),
          QLineF(490, 327, 520, 350)};
}

}  // namespace

TEST(AnnotationPlacement, SegmentCrossesARectangle) {
  const QRectF r(10, 10, 20, 10);
  struct Case {
    const char* name;
    QLineF segment;
    bool crosses;
  } cases[] = {
      {"through the middle", {0, 15, 40, 15}, true},
      {"wholly inside", {12, 12, 14, 14}, true},
      {"ending inside", {0, 0, 15, 15}, true},
      {"passing above", {0, 5, 40, 5}, false},
      {"stopping short", {0, 15, 9, 15}, false},
      {"diagonal past the corner", {25, 0, 40, 12}, false},
      {"vertical through it", {20, 0, 20, 40}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(segment_crosses(c.segment, r), c.crosses) << c.name;
}

TEST(AnnotationPlacement, ArrowLeavesTheCornerOrEdgeMiddleNearestThePoint) {
  const QRectF box(100, 100, 80, 20);
  struct Case {
    QPointF point;
    QPointF start;
  } cases[] = {
      {{90, 130}, {100, 120}},   // below left: bottom-left corner
      {{140, 60}, {140, 100}},   // above the middle: top edge's middle
      {{300, 110}, {180, 110}},  // far right, level: right edge's middle
      {{300, 0}, {180, 100}},    // above right: top-right corner
  };
  for (const Case& c : cases) EXPECT_EQ(arrow_start(box, c.point), c.start) << c.point;
}

// A text that is clear and inside stays exactly where the figure put it.
TEST(AnnotationPlacement, AClearTextStaysWhereItWasPut) {
  const QPointF point(270, 170);
  const QRectF wanted = text_at({278, 150});  // above and right of the mid-span end: clear
  const auto placed = place_annotation_texts({{wanted, point}}, {envelope(), {}, {}}, kBox, kClear);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0], wanted);
}

// The texts of the design diagrams, put a little right of and above or below their points:
// each one crossing its line or running past the box moves clear, near its point.
TEST(AnnotationPlacement, TextsOverTheirLineOrPastTheEdgeMoveClearAndNear) {
  struct Case {
    const char* name;
    QPointF point;
    QRectF wanted;
  } cases[] = {
      {"over the falling line", {50, 43}, text_at({56, 46})},
      {"past the right edge", {520, 350}, text_at({514, 355})},
      {"above the top edge", {20, 20}, text_at({26, 14})},
      {"over the lower branch", {490, 327}, text_at({496, 332})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto placed = place_annotation_texts({{c.wanted, c.point}}, {envelope(), {}, {}}, kBox, kClear);
    ASSERT_EQ(placed.size(), 1u);
    expect_clear(placed[0], envelope());
    EXPECT_EQ(placed[0].size(), c.wanted.size());
    // Near its point: the arrow is at most a few text heights long.
    EXPECT_LT(QLineF(arrow_start(placed[0], c.point), c.point).length(), 6 * 17.0);
  }
}

// Markers, other texts and the arrows already drawn are kept clear of too.
TEST(AnnotationPlacement, MarkersTextsAndArrowsAreKeptClearOf) {
  const QPointF point(200, 200);
  const QRectF wanted = text_at({206, 195});
  const QRectF marker(226, 184, 8, 8);          // under the wanted text
  const QRectF legend(150, 150, 200, 30);       // above the point
  const PlotObstacles obstacles{{}, {marker}, {legend}};
  const auto placed = place_annotation_texts({{wanted, point}}, obstacles, kBox, kClear);
  ASSERT_EQ(placed.size(), 1u);
  const QRectF kept = placed[0].adjusted(-kClear, -kClear, kClear, kClear);
  EXPECT_FALSE(kept.intersects(marker));
  EXPECT_FALSE(kept.intersects(legend));
  EXPECT_FALSE(segment_crosses(QLineF(arrow_start(placed[0], point), point), legend));
}

// Two points close together near the box's corner, the first one's natural place being the only
// one left for the second: both end up clear of the line and of each other.
TEST(AnnotationPlacement, CrowdedTextsShareTheRoom) {
  const std::vector<AnnotationText> texts{{text_at({496, 332}), {490, 327}},
                                          {text_at({514, 355}), {520, 350}}};
  const auto placed = place_annotation_texts(texts, {envelope(), {}, {}}, kBox, kClear);
  ASSERT_EQ(placed.size(), 2u);
  for (const QRectF& p : placed) expect_clear(p, envelope());
  EXPECT_FALSE(placed[0].adjusted(-kClear, -kClear, kClear, kClear).intersects(placed[1]));
  EXPECT_FALSE(segment_crosses(QLineF(arrow_start(placed[1], texts[1].point), texts[1].point), placed[0]));
}

// A point out of the view (zoomed or panned away) leaves its text alone; with no clear place at all,
// a text keeps inside the box where it touches the fewest obstacles.
TEST(AnnotationPlacement, PointsOutOfViewAndNoRoomAtAll) {
  const QRectF wanted = text_at({600, 100});
  EXPECT_EQ(place_annotation_texts({{wanted, {590, 110}}}, {envelope(), {}, {}}, kBox, kClear)[0], wanted);

  std::vector<QLineF> hatching;  // lines every 10 px across the whole box
  for (int y = 5; y < 370; y += 10) hatching.emplace_back(0, y, 540, y);
  const QRectF crowded = text_at({500, 60});  // past the right edge
  const QRectF placed = place_annotation_texts({{crowded, {480, 50}}}, {hatching, {}, {}}, kBox, kClear)[0];
  EXPECT_TRUE(kBox.contains(placed)) << placed;
}

// A pocket that holds one text: the second text's only place is taken by the first one, which
// has room elsewhere near its own point. The texts that found no place go first on a retry.
TEST(AnnotationPlacement, ATextWithOnePlaceGetsItFromOneWithOthers) {
  std::vector<QLineF> lines;
  for (int y = 0; y <= 370; y += 10)  // hatching over the left part, leaving the pocket's rows
    if (y <= 80 || y >= 120) lines.emplace_back(0, y, 350, y);
  lines.emplace_back(96, 80, 96, 120);    // the pocket's walls
  lines.emplace_back(270, 80, 270, 120);
  const QPointF pocket_point(100, 100), open_point(450, 300);
  const std::vector<AnnotationText> texts{{QRectF(110, 91.5, 130, 17), open_point},
                                          {QRectF(104, 91.5, 130, 17), pocket_point}};
  const auto placed = place_annotation_texts(texts, {lines, {}, {}}, kBox, kClear);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1], texts[1].wanted);
  expect_clear(placed[0], lines);
  EXPECT_FALSE(placed[0].adjusted(-kClear, -kClear, kClear, kClear).intersects(placed[1]));
}
