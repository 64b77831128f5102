#include "Pre-StressConcrete/01-Creep/Creep-Col/ks_chart_program_gui.h"

#include <gtest/gtest.h>

#include <sstream>

#include "frame/figure_window_gui.h"
#include "support/frame_driver_gui.h"

using namespace corvalen;
using namespace corvalen::testing;

// Run by itself, the chart writes Kc of V/S 63.5 mm at 365 days to the console and shows its chart
// (drawn as the chart's own tests describe) in a window of its own.
TEST(KsChartProgram, WritesItsKcAndShowsTheChart) {
  close_figure_windows();
  std::ostringstream console;
  FigureWindow* window = CreepCol::run_ks_chart(console);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(console.str(), "Kc for V/S=63.5 mm, t=365.0 days: 0.826\n");
  EXPECT_EQ(figure_windows(), std::vector<FigureWindow*>{window});
  EXPECT_EQ(window->parentWidget(), nullptr);
  EXPECT_EQ(window->windowTitle(), "Kc vs. Time under Load for Different V/S");
  EXPECT_EQ(window->figure().axes.at(0).all<plot::Line>().size(), 8u);
  close_figure_windows();
}
