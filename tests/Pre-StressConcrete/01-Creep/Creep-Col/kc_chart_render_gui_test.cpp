#include <QImage>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/01-Creep/Creep-Col/kc_chart.h"
#include "plot/figure_canvas_gui.h"
#include "support/render_folder.h"

using namespace corvalen;

// The chart of the chart script; CORVALEN_RENDER_DIR keeps the image for a look.
TEST(KcChartRender, ChartScriptPoint) {
  const auto chart = CreepCol::kc_chart(CreepCol::kChartRatio, CreepCol::kChartDays);
  ASSERT_TRUE(chart.ok());
  const QImage image = plot::render_figure(chart->figure);
  EXPECT_EQ(image.size(), QSize(1000, 600));
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(Qt::red)) ++red;
  EXPECT_GT(red, 10);  // the chosen point
  const QString dir = corvalen::testing::render_folder();
  if (!dir.isEmpty()) image.save(dir + "/kc_chart.png");
}
