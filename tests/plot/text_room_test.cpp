#include <gtest/gtest.h>

#include "plot/layout_rules.h"

using namespace corvalen::plot;

// Bounds 0..100 both ways; each extent is placed by a point at its fraction of the axes box.
TEST(TextRoom, OverflowDividedByTheShareTheRoomMovesIt) {
  const QRectF bounds(0, 0, 100, 100);
  struct Case {
    const char* name;
    QRectF rect;
    QPointF fraction;
    QMarginsF room;  // left, top, right, bottom
  };
  const Case cases[] = {
      {"inside asks for nothing", {10, 10, 50, 20}, {0.5, 0.5}, {0, 0, 0, 0}},
      {"right end: 12 over, moved 0.8 of the room", {60, 40, 52, 10}, {0.8, 0.5}, {0, 0, 15, 0}},
      {"left end: 6 over, moved 0.75 of the room", {-6, 40, 30, 10}, {0.25, 0.5}, {8, 0, 0, 0}},
      {"top: 5 over at the box's top edge", {40, -5, 30, 10}, {0.5, 0.0}, {0, 5, 0, 0}},
      {"bottom: 9 over, moved 0.9 of the room", {40, 95, 30, 14}, {0.5, 0.9}, {0, 0, 0, 10}},
      {"near the far side counts as a half", {90, 40, 20, 10}, {0.1, 0.5}, {0, 0, 20, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QMarginsF room = room_for_extents({{c.rect, c.fraction}}, bounds);
    EXPECT_NEAR(room.left(), c.room.left(), 1e-9);
    EXPECT_NEAR(room.top(), c.room.top(), 1e-9);
    EXPECT_NEAR(room.right(), c.room.right(), 1e-9);
    EXPECT_NEAR(room.bottom(), c.room.bottom(), 1e-9);
  }
  // Several extents: each side takes the most any of them needs.
  const QMarginsF both = room_for_extents(
      {{QRectF(60, 40, 52, 10), {0.8, 0.5}}, {QRectF(95, 40, 10, 10), {1.0, 0.5}}}, bounds);
  EXPECT_NEAR(both.right(), 15, 1e-9);
  EXPECT_NEAR(both.left(), 0, 1e-9);
}
