/*
 * Draws the shear, torsion and reinforcement figures from a hand-filled record, checks two of the
 * image sizes and saves all three pictures in the temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "Beam/04-Torsion/torsion_plots.h"
#include "plot/figure_canvas_gui.h"

using namespace corvalen;

// Renders the three plots of a worked example for a look at them.
TEST(TorsionPlotsRender, ThreePlotsRenderAtTheirSizes) {
  TorsionPlotData p;
  // Ln, d and X1 are in metres, while ds and the spacings are in millimetres.
  p.Ln = 6, p.d = 0.45, p.ds = 10, p.S = 100, p.S2 = 150, p.X1 = 0.6585;
  p.Vmax_L = p.Vmax_R = 78.6, p.Vud_L = p.Vud_R = 66.81, p.Vu_middle = 0;
  p.Tu_max = 41.85, p.Tu_d = 35.5725, p.Tu_final = 26.41;
  const QString dir = QDir::temp().filePath("corvalen_torsion_plots");
  QDir().mkpath(dir);
  const QImage shear = plot::render_figure(torsion_plots::shear_diagram(p));
  const QImage torsion = plot::render_figure(torsion_plots::torsion_diagram(p));
  const QImage regions = plot::render_figure(torsion_plots::reinforcement_areas(p));
  // 6.4 inches become 640 pixels, and the 10 by 2 inch strip becomes 1000 by 200.
  EXPECT_EQ(shear.size(), QSize(640, 480));
  EXPECT_EQ(regions.size(), QSize(1000, 200));
  EXPECT_TRUE(shear.save(dir + "/shear.png"));
  EXPECT_TRUE(torsion.save(dir + "/torsion.png"));
  EXPECT_TRUE(regions.save(dir + "/regions.png"));
}
