#include <QImage>
#include <gtest/gtest.h>

#include "Slab/03-Joist/Joist/joist_example.h"
#include "Slab/03-Joist/Joist/joist_figures.h"
#include "plot/figure_canvas_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::Joist;

// Renders both plots of the worked example with two bar rows; CORVALEN_RENDER_DIR keeps them.
TEST(JoistFigures, RenderTheWorkedExample) {
  Inputs in = joist_testing::worked_example();
  in.bottom_bars = {{2, 12}, {1, 10}};
  const PlotValues p = calculate(in, Language::en).value().payload.plot;
  const QImage shear = plot::render_figure(shear_diagram_figure(p, true), QSize(800, 520));
  const QImage section = plot::render_figure(section_figure(p, true, true), QSize(800, 520));
  EXPECT_EQ(section.size(), QSize(800, 520));
  // The figure's own background shows in the corner.
  EXPECT_EQ(section.pixelColor(2, 2), QColor(0xF0, 0xF4, 0xF8));
  const QString dir = corvalen::testing::render_folder();
  if (!dir.isEmpty()) {
    shear.save(dir + "/joist_shear_diagram.png");
    section.save(dir + "/joist_section.png");
  }
}
