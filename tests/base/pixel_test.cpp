/*
 * Pins how doubles become bounded pixel numbers, evenly spaced positions and a limited count of
 * drawn items, including for NaN and infinity.
 */
#include "base/pixel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace corvalen;

TEST(Pixel, CutsTowardsZeroAndStaysInRange) {
  EXPECT_EQ(cut_pixel(93.7), 93);
  EXPECT_EQ(cut_pixel(93.99999999999997), 94);  // a rounding hair short of 94
  EXPECT_EQ(cut_pixel(-2.5), -2);
  EXPECT_EQ(cut_pixel(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(cut_pixel(1e300), 1000000000);
  EXPECT_EQ(cut_pixel(-std::numeric_limits<double>::infinity()), -1000000000);
}

// Three positions from 10 to 30 lie (30 - 10) / 2 = 10 apart; a single one sits in the middle, at
// 20. A NaN width still leaves one item to draw.
TEST(Pixel, SpreadAndDrawnCounts) {
  EXPECT_EQ(spread_evenly(3, 10, 30), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(spread_evenly(1, 10, 30), (std::vector<double>{20}));
  EXPECT_TRUE(spread_evenly(0, 10, 30).empty());
  EXPECT_EQ(drawn_count(5, 640), 5);
  EXPECT_EQ(drawn_count(100000, 640), 640);
  EXPECT_EQ(drawn_count(7, std::numeric_limits<double>::quiet_NaN()), 1);
}
